// Finds the first label, in visiting order, that hangs on a given point item.
#pragma once

#include "document/items/znLabel.h"
#include "document/znDocFindEquivalentItemVisitor.h"

class znDocFindLabelForPointVisitor final : public znVisitKind<znLabel, znDocFirstChildOf> {
 public:
  using znVisitKind::znVisitKind;
};
