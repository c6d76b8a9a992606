// The distance lookups: the first distance item between two given objects, in either order.
#pragma once

#include "document/items/znDistance.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

// An item that joins the two objects.
class znDoc::FindEquivalentDistanceVisitor
    : public znDocFindFirstGiven<&znDistance::Connects, gobject_ptr, gobject_ptr> {
 public:
  using znDocFirstMatch::znDocFirstMatch;
};

QUIRELLE_FIND_EQUIVALENT_ROLES(Distance, Distance)
