// The manager of the parallel groups: one parallel constraint per group of parallel lines,
// merged as pairs are added.
#pragma once

#include "document/znGroupConstraintManager.h"

class znParallelConstraintManager : public znGroupConstraintManagerOf<znParallelConstraint> {
 public:
  using znGroupConstraintManagerOf::znGroupConstraintManagerOf;
  std::shared_ptr<znItem> AddParallel(znDoc& document, const znItemHandle& first,
                                      const znItemHandle& second, bool renumberFirst) {
    return AddPair(document, first, second, renumberFirst);
  }
};
