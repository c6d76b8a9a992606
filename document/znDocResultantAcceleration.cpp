// Freed constraints: the resultant accelerations made, shown and removed for good.
#include <wx/intl.h>

#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znItemCast.h"
#include "document/items/znResultantAcceleration.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentResultantAccelerationVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsModel.h"

namespace znDocResultantAccelerationFile {

// Lengths, coordinate pairs, angles and directions, incidences.
bool CanBeFreed(const znItemHandle& item) {
  // One of the four codes is enough; an item that classifies to none of them is refused.
  znSelectionType type;
  ClassifyItems(type, item);
  return HasAnyCode(type, {42, 43, 44, 45});
}

// Walks the document for an acceleration on this relation object; null when there is none.
std::shared_ptr<znResultantAcceleration> FindAcceleration(znDoc& document,
                                                          const gobject_ptr& relation) {
  znDoc::FindEquivalentResultantAccelerationVisitor search(relation);
  document.Accept(search, false);
  return AsPtr<znResultantAcceleration>(search.GetFound().lock());
}

}  // namespace znDocResultantAccelerationFile

// A relation keeps one acceleration. If the one found has valueMode equal to type, it is shown and
// returned; with valueMode 0 and type 1, it is removed and a new one is built below. Returns null
// when the item cannot be freed or the model refuses the object.
std::shared_ptr<znItem> znDoc::AddResultantAcceleration(const znItemHandle& constraint, int type,
                                                        const znValuePtr& value,
                                                        const wxString* name, bool paste,
                                                        bool visible) {
  using namespace znDocResultantAccelerationFile;
  const auto item = constraint.lock();
  ClearSelection();
  if (!item || !CanBeFreed(constraint)) return nullptr;
  const gobject_ptr relation = item->GetGeometry();
  if (!relation) return nullptr;
  std::shared_ptr<znItem> result;
  if (const auto found = FindAcceleration(*this, relation)) {
    if (found->valueMode == type) {
      if (!found->visible) {
        found->visible = true;
        found->SetResultSettings(znResultSettings());
      }
      result = found;
    } else {
      // The other type leaves for good, its free coordinate with it.
      SetItemsSelected({found}, true, true);
      // Removal works on the selection, so the item is selected first; the flag is raised for this
      // one removal and lowered at once.
      finalRemoval = true;
      RemoveSelectedItems();
      finalRemoval = false;
    }
  }
  if (result) {
    SetItemHidden(result, false);
    return result;
  }
  // Locals are destroyed in reverse order, so the lock declared after the undo step ends first,
  // and EndResolve runs while the step is still open.
  znDocUndo undo(this, wxGetTranslation("Add Resultant Acceleration"));
  znDocResolveConstraints lock(this);
  MechanicsModel* model = EnsureMechanicsModel();
  if (!model) return nullptr;
  const gobject_ptr free(new FreeConstraint(relation, *model));
  if (!model->AddObject(free)) return nullptr;
  MarkResultsDirty();
  auto added = std::make_shared<znResultantAcceleration>(
      free, znResultSettings(), resultManager, evaluateHandler, constraint, type, value, visible);
  if (name && !name->empty()) added->generator.SetName(ZQName(CEString(name->ToStdWstring())));
  // A pasted item is evaluated again whatever it brought.
  if (paste) added->stale = true;
  AddItem(added);
  // Reached only once the item is added; the early returns above leave discard as the constructor
  // set it.
  undo.discard = 0;
  return added;
}

void znDoc::FreeConstraints() {
  znDocUndo undo(this, wxGetTranslation("Free Constraints"));
  // The list is a copy because AddResultantAcceleration clears the selection on each call, which
  // would otherwise cut the loop short.
  const std::list<znItemHandle> items = GetSelection();
  for (const znItemHandle& item : items)
    AddResultantAcceleration(item, 1, nullptr, nullptr, false, false);
  if (!items.empty()) undo.discard = 0;
  ClearSelection();
}

// Works in two passes: the accelerations of all selected constraints are gathered first, then
// removed together. Selected items without geometry or without an acceleration are passed over.
void znDoc::PreventConstraintsFromAccelerating() {
  using namespace znDocResultantAccelerationFile;
  znDocUndo undo(this, wxGetTranslation("Prevent Constraints from Accelerating"));
  const std::list<znItemHandle> items = GetSelection();
  ClearSelection();
  std::list<znItemHandle> accelerations;
  for (const znItemHandle& handle : items) {
    const auto item = handle.lock();
    if (!item || !item->GetGeometry()) continue;
    if (const auto found = FindAcceleration(*this, item->GetGeometry()))
      accelerations.push_back(found);
  }
  // With nothing to remove, the step ends without discard being set to 0.
  if (accelerations.empty()) return;
  SetItemsSelected(accelerations, true, true);
  finalRemoval = true;
  RemoveSelectedItems();
  finalRemoval = false;
  undo.discard = 0;
}
