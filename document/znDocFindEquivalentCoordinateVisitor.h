// The coordinate lookups: the first coordinate item of a role on a given point object.
#pragma once

#include "document/items/znCoordinate.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

// An item whose parent is a point on the object.
class znDoc::FindEquivalentCoordinateVisitor
    : public znDocFindFirstGiven<&znCoordinate::HasPoint, gobject_ptr> {
 public:
  using znDocFirstMatch::znDocFirstMatch;
};

QUIRELLE_FIND_EQUIVALENT_ROLES(Coordinate, Coordinate)
