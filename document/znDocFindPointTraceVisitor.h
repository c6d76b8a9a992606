// Finds the first point trace, in visiting order, that traces a given point item.
#pragma once

#include "document/items/znPointTrace.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDocFindPointTraceVisitor final : public znVisitKind<znPointTrace, znDocFirstChildOf> {
 public:
  using znVisitKind::znVisitKind;
};
