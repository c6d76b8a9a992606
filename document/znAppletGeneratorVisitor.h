// The app generator's walk over a figure's items; so far the query its visits of the
// resultant-acceleration and velocity-acceleration items ask: whether a driving quantity is a
// bare variable.
#pragma once

#include "document/items/znItemVisitor.h"

class gobject;

class znAppletGeneratorVisitor : public znItemVisitor {
 public:
  // Whether the value of the quantity relation (distance, angle, direction, radius, animation
  // or proportional point) is a single variable. An angle or a direction in the program's
  // degree mode is judged in degrees and sets inDegrees. False for any other object.
  static bool IsVariableQuantity(gobject* edge, bool& inDegrees);
};
