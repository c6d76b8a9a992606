// The arc-distance lookup: the first arc-distance annotation or measure along a given arc object.
#pragma once

#include "document/items/znArcDistance.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDoc::FindEquivalentArcDistanceVisitor final
    : public znVisitKinds<znDocFindFirstGiven<&znArcDistance::HasArc, gobject_ptr>,
                          znArcDistanceAnnotation, znArcDistanceMeasure> {
 public:
  using znVisitKind::znVisitKind;
};
