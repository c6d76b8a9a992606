// The constraint-conflict resolution mode: marking, trial relaxation, and settling.
#include "view/modes/znResolveConstraintConflictMode.h"

#include <wx/event.h>
#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znCongruenceConstraint.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znParallelConstraint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znHighlightConflictingConstraintsVisitor.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znRestoreAutoHideVisitor.h"

znResolveConstraintConflictMode::znResolveConstraintConflictMode(
    znModeHost* owner, std::shared_ptr<znDocConstraintAddedReport> conflict)
    : znDrawViewMode(owner), report(std::move(conflict)) {}

znResolveConstraintConflictMode::~znResolveConstraintConflictMode() {
  if (dialog) {
    dialog->mode = nullptr;
    dialog->Destroy();
  }
  if (view) {
    view->SetConflictModeAlive(false);
    view->SetResolvingConflict(false);
  }
  // Ended without a choice (the view set another mode): the figure must not keep a conflict.
  if (!finished && report && report->undo) report->undo->RequestRollBack();
  // The add's step ends here, stored or rolled back.
  report.reset();
}

wxString znResolveConstraintConflictMode::GetPrompt() {
  return wxGetTranslation("Resolving Constraint Conflicts");
}

const wxCursor* znResolveConstraintConflictMode::GetCursor() {
  return wxSTANDARD_CURSOR;
}

bool znResolveConstraintConflictMode::IsTrialRelaxed(const znItemHandle& item) const {
  znDoc* document = view ? view->GetDoc() : nullptr;
  return document && document->IsTrialRelaxed(item);
}

bool znResolveConstraintConflictMode::CanRelaxAddedConstraint(const znItemHandle& handle) {
  const auto item = handle.lock();
  return item && item->GetConstraintKind() != znConstraintKind::none &&
         !Is<znParallelConstraint>(item) && !Is<znCongruenceConstraint>(item);
}

int znResolveConstraintConflictMode::CountOtherConflicts() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return 0;
  document->Replan();
  znHighlightConflictingConstraintsVisitor visitor(document, 0, GetAddedItem());
  document->Accept(visitor, false);
  if (!IsAddedTrialRelaxed()) inConflict = visitor.found;
  return visitor.count - visitor.midpointCount;
}

void znResolveConstraintConflictMode::MarkConflicts(bool colours) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  planFails = document->Replan();
  // The added constraint tried out relaxed leaves nothing inactive: what it conflicts with is
  // still what the figure marks and the dialog counts.
  const bool addedRelaxed = IsAddedTrialRelaxed();
  znHighlightConflictingConstraintsVisitor visitor(document, colours ? 2 : 3, GetAddedItem());
  if (addedRelaxed) visitor.remembered = &inConflict;
  document->Accept(visitor, false);
  conflictCount = planFails || addedRelaxed ? visitor.count : 0;
  // The added constraint is relaxed without being selected, so that it keeps its own colour.
  selectedCount = document->GetSelectionCount() + (addedRelaxed ? 1 : 0);
  if (const auto added = GetAddedItem().lock()) {
    if (!colours)
      added->highlight = -1;
    else
      added->highlight = IsResolved() ? kFoundHighlightCategory : kSearchHighlightCategory;
  }
  if (dialog) {
    ShowCounts();
    if (colours) dialog->Refresh();
  }
  document->UpdateAllViews();
}

void znResolveConstraintConflictMode::ShowCounts() {
  if (!dialog) return;
  dialog->SetCounts(conflictCount, selectedCount, planFails);
  // The legend's swatch in the colour the added constraint is drawn in.
  dialog->SetAddedColour(znDisplayProperties().GetLineColour(
      IsResolved() ? kFoundHighlightCategory : kSearchHighlightCategory));
}

bool znResolveConstraintConflictMode::SetTrialRelaxed(const znItemHandle& handle, bool relax) {
  const auto item = handle.lock();
  const auto added = GetAddedItem().lock();
  const bool isAdded = item && item == added;
  if (isAdded ? !canRelaxAdded : !canRelaxOther) return false;
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || !item) return false;
  if (!isAdded && !document->IsConstraintInactive(handle)) return false;
  if (relax == document->IsTrialRelaxed(handle)) return false;
  if (relax) {
    // The added constraint is only ever given up alone.
    if (isAdded) {
      document->RestoreAllTrialRelaxed();
      document->ClearSelection();
    }
    document->TrialRelax(handle);
  } else {
    document->TrialRestore(handle);
  }
  if (isAdded) document->ClearSelection();
  // The other trial-relaxed constraints are exactly the selected ones; the added one is drawn
  // in its own colour, not the selection's.
  if (!isAdded) item->SetSelected(relax);
  document->OnSelectionChanged();
  MarkConflicts(true);
  return true;
}

void znResolveConstraintConflictMode::OnActivate() {
  if (!view) return;
  if (const auto added = GetAddedItem().lock()) added->force_shown = true;
  MarkConflicts(false);
  canRelaxAdded = CanRelaxAddedConstraint(GetAddedItem());
  canRelaxOther = CountOtherConflicts() > 0;
  view->SetShowHidden(true);
  // The figure is shown as it would be without the added constraint.
  if (canRelaxAdded) RelaxAdded(true);
  MarkConflicts(true);
  // A mode that lay over this one has gone: the dialog is still open.
  if (dialog || !wxXmlResource::Get()) return;
  view->SetVariablesPanelState(1);
  auto* made = new znRCCDialog();
  made->canRelaxAdded = canRelaxAdded;
  made->canRelaxOther = canRelaxOther;
  made->mode = this;
  wxWindow* parent = view->GetFrameWindow();
  dialog = made;
  wxRect canvas, figure;
  if (wxWindow* window = view->GetCanvas()) {
    canvas = window->GetScreenRect();
    const wxRect drawn = view->GetDrawnExtent();
    if (!drawn.IsEmpty())
      figure = wxRect(window->ClientToScreen(drawn.GetPosition()), drawn.GetSize());
  }
  if (!made->Create(parent, GetAddedItem(), conflictCount, selectedCount, planFails, canvas,
                    figure)) {
    dialog = nullptr;
    made->mode = nullptr;
    made->Destroy();
    return;
  }
  ShowCounts();
}

void znResolveConstraintConflictMode::OnDeactivate() {
  if (!view) return;
  view->SetShowHidden(false);
  MarkConflicts(false);
  RestoreAutoHide();
  if (znDoc* document = view->GetDoc()) {
    document->RestoreAllTrialRelaxed();
    document->ClearSelection();
  }
}

void znResolveConstraintConflictMode::RestoreAutoHide() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  znRestoreAutoHideVisitor visitor;
  document->Accept(visitor, false);
}

void znResolveConstraintConflictMode::OnMouse(wxMouseEvent& event) {
  if (!event.LeftUp() || !view) return;
  const std::shared_ptr<znItemTarget> target = view->PickTarget(event.GetPosition(), 2, 0);
  if (!target || target->item.expired()) return;
  const bool changed = SetTrialRelaxed(target->item, !IsTrialRelaxed(target->item));
  if (changed && dialog) dialog->discardChosen = false;
}

void znResolveConstraintConflictMode::RelaxChosenConstraints() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  // The selection outlives the restore: what was tried out is what is relaxed now, inside the
  // add's still open step.
  std::list<znItemHandle> chosen = document->GetSelection();
  if (IsAddedTrialRelaxed()) chosen.push_back(GetAddedItem());
  document->RestoreAllTrialRelaxed();
  document->RelaxItems(chosen);
}

void znResolveConstraintConflictMode::DiscardAddedConstraint() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  document->RestoreAllTrialRelaxed();
  if (report && report->undo) report->undo->RequestRollBack();
}

void znResolveConstraintConflictMode::Finish(int buttonId) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  // A mode over this one (a drag that began outside the canvas, a marquee) must not keep the
  // dialog from closing: the select mode below ends them all.
  if (!document || finished || !view->HoldsMode(this)) return;
  finished = true;
  // The select mode lets this mode go; it lives until the end of this call.
  const std::shared_ptr<znResolveConstraintConflictMode> keep = shared_from_this();
  if (buttonId == kOk) {
    RelaxChosenConstraints();
  } else {
    document->resultsDirty = false;
    document->resultsSuspended = true;
    DiscardAddedConstraint();
    document->resultsSuspended = false;
  }
  view->SetResolvingConflict(false);
  view->SetSelectMode();
  if (view) view->SetVariablesPanelState(0);
}
