// The segment lookup: the first segment or vector between two given points, in either order.
#pragma once

#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

// The item's own test also refuses ends that are not points.
class znDoc::FindEquivalentLineSegmentVisitor final
    : public znVisitKinds<
          znDocFindFirstGiven<&znLineSegment::HasEndPoints, gobject_ptr, gobject_ptr>,
          znLineSegment, znVector> {
 public:
  using znVisitKind::znVisitKind;
};
