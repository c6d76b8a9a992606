// The manager of the parallel groups: one parallel constraint per group of parallel lines,
// merged as pairs are added.
#pragma once

#include "document/znGroupConstraintManager.h"

class znParallelConstraintManager : public znGroupConstraintManager {
 public:
  using znGroupConstraintManager::znGroupConstraintManager;
  std::shared_ptr<znItem> AddParallel(znDoc& document, const znItemHandle& first,
                                      const znItemHandle& second, bool renumberFirst) {
    return AddPair(document, first, second, renumberFirst);
  }

 protected:
  gobject_ptr MakeRelation(figure_engine& engine, gobject* a, gobject* b) const override;
  std::shared_ptr<znMultiConstraintBase> MakeGroup(const gobject_ptr& relation) const override;
  znMultiConstraintBase* AsGroup(znItem& item) const override;
};
