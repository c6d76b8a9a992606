// The managers that make a removal take or release what belongs to the removed items.
#include "document/znRemovalFollowersManager.h"

#include <utility>
#include <vector>

#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPlotData.h"
#include "document/items/znPointTrace.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znTableBox.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"

// Adjusts the selection and the items tied to it before a removal runs. Each manager walks the
// selection, skips the kinds it doesn't handle, and then selects further items, switches off a
// trace, or hides an item in place of its removal. The box manager also walks the whole document,
// as the boxes that show a removed result need not be selected themselves.
void znFunctionEquationConstraintManager::BeforeRemoveItems(
    znDoc&, const std::list<znItemHandle>& selection, const std::shared_ptr<znDocUndo>&) {
  for (const znItemHandle& handle : selection) {
    const auto equation = AsPtr<znFunctionEquationConstraint>(handle.lock());
    if (!equation) continue;
    if (const auto curve = equation->GetParent(0).lock()) curve->SetSelected(true);
  }
}

void znPointTraceManager::BeforeRemoveItems(znDoc&, const std::list<znItemHandle>& selection,
                                            const std::shared_ptr<znDocUndo>&) {
  for (const znItemHandle& handle : selection) {
    const auto trace = AsPtr<znPointTrace>(handle.lock());
    if (!trace) continue;
    const auto point = trace->GetParent(0).lock();
    if (!point) continue;
    // The whole property set is copied and handed back with one flag cleared, so the point's other
    // display properties keep their values.
    znDisplayProperties properties = *point->GetDisplayProperties();
    properties.SetPointTrace(false);
    point->SetDisplayProperties(properties);
  }
}

// Removal takes two stages: a visible acceleration is hidden and dropped from the selection, and
// only one already hidden, or any under finalRemoval, has its parent freed and stays selected to
// be removed.
void znResultantAccelerationManager::BeforeRemoveItems(znDoc& document,
                                                       const std::list<znItemHandle>& selection,
                                                       const std::shared_ptr<znDocUndo>& undo) {
  std::list<znItemHandle> kept;
  for (const znItemHandle& handle : selection) {
    const auto acceleration = AsPtr<znResultantAcceleration>(handle.lock());
    if (!acceleration) continue;
    if (acceleration->visible && !document.finalRemoval) {
      acceleration->visible = false;
      kept.push_back(handle);
    } else {
      acceleration->ClearParentFreed();
    }
  }
  // Without a newly hidden item neither the selection nor the document was changed here, so no
  // notice is sent.
  if (kept.empty()) return;
  // Hidden items must leave the selection, or the removal would take them along.
  document.SetItemsSelected(kept, false, false);
  document.OnSelectionChanged();
  // Hiding alone changes the document, even if the removal then takes nothing. The undo record may
  // be null, hence the test below.
  document.Modify(true);
  if (undo) undo->discard = 0;
}

// An acceleration already released in BeforeRemoveItems can arrive here too, so ClearParentFreed
// has to bear a second call.
void znResultantAccelerationManager::OnItemRemoved(znDoc&, const std::shared_ptr<znItem>& item) {
  if (const auto acceleration = AsPtr<znResultantAcceleration>(item))
    acceleration->ClearParentFreed();
}

namespace {
namespace znRemovalFollowersParts {

// Each box drops the removed results, the first output of each name; the boxes then empty.
class VisualOutputRemoverVisitor final : public znItemVisitor {
 public:
  explicit VisualOutputRemoverVisitor(std::vector<znResult> removed)
      : removed_(std::move(removed)) {}
  void VisitPlotBox(znPlotBox& box, const znItemHandle& self) override {
    for (const znResult& result : removed_) box.RemoveResult(result);
    Empty(box.GetPlotData(), self);
  }
  void VisitTableBox(znTableBox& box, const znItemHandle& self) override {
    const std::shared_ptr<znPlotData> data = box.GetTableData();
    // A table may have no data yet; Empty then counts it as showing nothing.
    if (data)
      for (const znResult& result : removed_) data->RemoveResult(result);
    Empty(data, self);
  }
  // Filled during the walk and used after it, so no box's selection changes while the document is
  // being visited.
  std::vector<znItemHandle> emptied;

 private:
  // A box without data shows nothing either.
  void Empty(const std::shared_ptr<znPlotData>& data, const znItemHandle& self) {
    if (!data || data->entries.empty()) emptied.push_back(self);
  }
  std::vector<znResult> removed_;
};

}  // namespace znRemovalFollowersParts
}  // namespace

// Results are gathered first so that one walk over the document serves them all. If a plot shows
// only results A and B and both are selected, both entries go and the plot is selected; with A
// alone selected, the plot stays with B.
void znVisualOutputManager::BeforeRemoveItems(znDoc& document,
                                              const std::list<znItemHandle>& selection,
                                              const std::shared_ptr<znDocUndo>&) {
  std::vector<znResult> removed;
  for (const znItemHandle& handle : selection) {
    const std::shared_ptr<znItem> item = handle.lock();
    if (auto* result = AsPtr<znItemSymbolicResult>(item.get()))
      removed.push_back(result->generator.GetResult(false));
  }
  znRemovalFollowersParts::VisualOutputRemoverVisitor visitor(std::move(removed));
  document.Accept(visitor, false);
  bool selected = false;
  for (const znItemHandle& handle : visitor.emptied)
    if (const auto box = handle.lock()) {
      box->SetSelected(true);
      selected = true;
    }
  // One notice covers all the boxes selected above.
  if (selected) document.OnSelectionChanged();
}
