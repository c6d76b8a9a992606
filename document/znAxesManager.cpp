// The manager that keeps the coordinate axes out of removals and drags.
#include "document/znAxesManager.h"

#include "document/items/znLine.h"
#include "document/znDoc.h"

namespace znAxesManagerFile {

// Folds the selected axes into a bit mask while walking the items: with both axes selected, 0 | 1
// | 2 leaves state at 3.
class DetermineSelectionVisitor : public znItemVisitor {
 public:
  void VisitLineAxis(znLineAxis& axis, const znItemHandle&) override {
    if (axis.IsSelected()) state |= axis.GetAxis() == 0 ? 1 : 2;
  }
  std::int32_t state = 0;
};

class SelectVisitor : public znItemVisitor {
 public:
  SelectVisitor(std::int32_t state, bool select) : state_(state), select_(select) {}
  void VisitLineAxis(znLineAxis& axis, const znItemHandle&) override {
    // State 3 matches whatever the axis index, 1 and 2 match one index each, and 0 matches
    // nothing, so a walk with an empty note changes no axis.
    const bool noted =
        state_ == 3 || (state_ == 1 && axis.GetAxis() == 0) || (state_ == 2 && axis.GetAxis() == 1);
    if (noted) axis.SetSelected(select_);
  }

 private:
  std::int32_t state_;
  bool select_;
};

}  // namespace znAxesManagerFile

void znAxesManager::Init(znDoc& document) {
  znAxesManagerFile::DetermineSelectionVisitor determine;
  document.Accept(determine, 0);
  // Assigned before the early return, so that a note left by an earlier call cannot be restored
  // when no axis is selected now.
  state = determine.state;
  if (state == 0) return;
  znAxesManagerFile::SelectVisitor deselect(state, false);
  document.Accept(deselect, 0);
  document.OnSelectionChanged();
}

void znAxesManager::Restore(znDoc& document) {
  znAxesManagerFile::SelectVisitor select(state, true);
  document.Accept(select, 0);
  if (state != 0) document.OnSelectionChanged();
}

void znAxesManager::BeforeRemoveItems(znDoc& document, const std::list<znItemHandle>&,
                                      const std::shared_ptr<znDocUndo>&) {
  // Init overwrites state, so the enclosing removal's note is saved first; the outermost removal
  // has none to save.
  if (depth_ > 0) outer_.push_back(state);
  ++depth_;
  Init(document);
}

void znAxesManager::AfterRemoveItems(znDoc& document) {
  Restore(document);
  if (depth_ > 0) --depth_;
  // Back in an enclosing removal: its own note is restored at its end.
  if (depth_ > 0 && !outer_.empty()) {
    // Taken back only after Restore has used the inner note. If the outer removal noted 3, a
    // nested one notes 0 and reselects nothing, then state returns to 3 for the outer end.
    state = outer_.back();
    outer_.pop_back();
  }
}
