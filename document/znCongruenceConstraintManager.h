// The manager of the congruence groups: one congruence constraint per group of segments of one
// length, merged as pairs are added.
#pragma once

#include "document/znGroupConstraintManager.h"

class znCongruenceConstraintManager : public znGroupConstraintManagerOf<znCongruenceConstraint> {
 public:
  using znGroupConstraintManagerOf::znGroupConstraintManagerOf;
  std::shared_ptr<znItem> AddCongruence(znDoc& document, const znItemHandle& first,
                                        const znItemHandle& second, bool renumberFirst) {
    return AddPair(document, first, second, renumberFirst);
  }
};
