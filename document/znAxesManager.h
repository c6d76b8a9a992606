// The manager that keeps the coordinate axes out of removals and drags of the selection: their
// selection is noted and cleared before, and restored after. Nested removals keep the outer
// removal's state.
#pragma once

#include <cstdint>
#include <vector>

#include "document/znItemManager.h"

class znAxesManager : public znItemManager {
 public:
  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>&,
                         const std::shared_ptr<znDocUndo>&) override;
  void AfterRemoveItems(znDoc& document) override;
  void OnItemRemoved(znDoc&, const std::shared_ptr<znItem>&) override {}
  std::shared_ptr<znItem> FindItem(const gobject*) override { return nullptr; }

  // Notes which axes are selected (bit 0 the axis of index 0, bit 1 the other) and deselects
  // them.
  void Init(znDoc& document);
  // Selects the noted axes again; the note stays.
  void Restore(znDoc& document);

  std::int32_t state = 0;

 private:
  // The states of the removals that enclose the current one.
  std::vector<std::int32_t> outer_;
  int depth_ = 0;
};
