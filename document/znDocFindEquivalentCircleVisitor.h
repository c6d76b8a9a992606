// The circle lookup: the first circle about a given centre through a given point, in that order.
#pragma once

#include "document/items/znCircle.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDoc::FindEquivalentCircleVisitor final
    : public znVisitKind<znCircle,
                         znDocFindFirstGiven<&znCircle::IsDefinedBy, gobject_ptr, gobject_ptr>> {
 public:
  using znVisitKind::znVisitKind;
};
