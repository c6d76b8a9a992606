// The managers that make a removal take or release what belongs to the removed items: the
// curve of a function equation goes with it, a removed point trace switches its point's trace
// off, a resultant acceleration is hidden or frees its constraint; and the one whose kinds
// (plots and tables) come later.
#pragma once

#include "document/znItemManager.h"

// The common no-op answers of the managers that only look at the removal's start.
class znBeforeRemovalManager : public znItemManager {
 public:
  void AfterRemoveItems(znDoc&) override {}
  void OnItemRemoved(znDoc&, const std::shared_ptr<znItem>&) override {}
  std::shared_ptr<znItem> FindItem(const gobject*) override { return nullptr; }
};

class znFunctionEquationConstraintManager : public znBeforeRemovalManager {
 public:
  // Each function equation's curve is selected, so the removal takes it too.
  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>& undo) override;
};

class znPointTraceManager : public znBeforeRemovalManager {
 public:
  // Each removed trace's point stops tracing.
  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>& undo) override;
};

// A removed visible resultant acceleration is only hidden and keeps its constraint free, unless
// it was hidden already or the document removes for good; one that leaves frees its constraint.
class znResultantAccelerationManager : public znBeforeRemovalManager {
 public:
  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>& undo) override;
  void OnItemRemoved(znDoc& document, const std::shared_ptr<znItem>& item) override;
};

// Plot and table boxes drop the outputs of removed results; a box left showing nothing is
// selected, so that the same removal takes it.
class znVisualOutputManager : public znBeforeRemovalManager {
 public:
  void BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>& selection,
                         const std::shared_ptr<znDocUndo>& undo) override;
};
