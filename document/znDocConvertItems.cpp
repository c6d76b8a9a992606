// Turning a valued constraint into the measure of its quantity and a measure into a constraint
// on a fresh symbol, each as one step that leaves the figure as it was when the new item
// cannot be made.
#include <list>
#include <memory>

#include <wx/intl.h>

#include "document/edit/znDocAddEquivalentConstraintVisitor.h"
#include "document/edit/znDocAddEquivalentMeasurementVisitor.h"
#include "document/edit/znDocAddScope.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znItem.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocItemSet.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocConvertMeasurementVisitor.h"
#include "document/znDocResolveConstraints.h"

namespace znDocConvertItemsFile {

// The new item's label stands where the old one's stood.
void CopyPlacement(const std::shared_ptr<znItem>& from, const std::shared_ptr<znItem>& to) {
  auto* source = AsPtr<znAttachedItem>(from.get());
  auto* target = AsPtr<znAttachedItem>(to.get());
  if (!source || !target || source == target) return;
  if (!source->GetAttachment() || !target->GetAttachment()) return;
  target->SetPosition(source->GetStoredPosition(), true);
}

}  // namespace znDocConvertItemsFile

bool znDoc::ConvertConstraintToMeasurement(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item || !item->CanConvertToMeasurement()) return false;
  // The lock ends before the step, so the figure solves inside it.
  znDocUndo undo(this, wxGetTranslation("Convert Constraint to Measurement"));
  std::shared_ptr<znItem> made;
  {
    znDocResolveConstraints lock(this);
    ClearSelection();
    item->SetSelected(true);
    RemoveSelectedItems();
    AddEquivalentMeasurementVisitor visitor(AddEditContext());
    item->Accept(visitor, handle);
    made = visitor.added;
    if (!visitor.done || !made) {
      // The user's constraint comes back: no step, the figure as it was.
      undo.RequestRollBack();
      return false;
    }
    znDocConvertItemsFile::CopyPlacement(item, made);
  }
  undo.discard = 0;
  return true;
}

bool znDoc::ConvertMeasurementToConstraint(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item || documentType == 1 || !item->CanConvertToConstraint()) return false;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Convert Measurement to Constraint"));
  ClearSelection();
  item->SetSelected(true);
  RemoveSelectedItems();
  AddEquivalentConstraintVisitor visitor(AddEditContext());
  item->Accept(visitor, handle);
  const std::shared_ptr<znItem> made = visitor.GetConstraint();
  if (!made || !itemSet || !itemSet->FindShared(made.get())) {
    // The user's measure comes back: no step, the figure as it was.
    if (scope.Undo()) scope.Undo()->RequestRollBack();
    return false;
  }
  znDocConvertItemsFile::CopyPlacement(item, made);
  scope.Added(made);
  return true;
}

bool znDoc::ConvertMeasurementMode(const znItemHandle& handle) {
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item) return false;
  const bool exact = item->GetResultMode() == 0;
  znDocUndo undo(this, wxGetTranslation(exact ? "Convert to Real" : "Convert to Symbolic"));
  // Only the converted measure leaves: the rest of the selection is given back afterwards.
  const std::list<znItemHandle> selected = GetSelection();
  std::list<znItemHandle> others = selected;
  others.remove_if([&](const znItemHandle& h) { return h.lock() == item || h.expired(); });
  const std::list<znItemHandle> attached = GetItemsAttachedTo(handle);
  ConvertMeasurementVisitor visitor(this);
  {
    znDocResolveConstraints lock(this);
    ClearSelection();
    item->SetSelected(true);
    item->Accept(visitor, handle);
    if (!visitor.visited) {
      ClearSelection();
      SetItemsSelected(selected, true, false);
      return false;
    }
    const std::shared_ptr<znItem> made = visitor.added;
    if (!made || !itemSet || !itemSet->FindShared(made.get())) {
      undo.RequestRollBack();
      return false;
    }
    made->CopyDisplayPropertiesFrom(item);
    znDocConvertItemsFile::CopyPlacement(item, made);
    ReplaceParentInItems(attached, handle, made);
    ReAddItems(attached);
    visitor.Finish();
  }
  ClearSelection();
  SetItemsSelected(others, true, false);
  OnSelectionChanged();
  undo.discard = 0;
  return true;
}
