// Whether any item of a figure is drawn with transparency, which some exports cannot render.
#pragma once

#include "document/items/znItemVisitor.h"

class znHasAlphaVisitor : public znItemVisitor {
 public:
  // An item whose category fills or fades counts when its transparency is above 0.
  void VisitItem(znItem& item, const znItemHandle& self) override;
  // A picture counts when it is faded, or when its image has an alpha channel or a mask.
  void VisitPicture(znPicture& picture, const znItemHandle& self) override;
  bool HasAlpha() const { return hasAlpha; }

  // Only ever goes from false to true.
  bool hasAlpha = false;
};
