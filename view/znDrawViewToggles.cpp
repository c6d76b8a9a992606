// The view's display switches: axes, grid, page boundaries, hidden items, markup icons and the
// output pane below the canvas.
#include <wx/docview.h>

#include "document/items/znItemVisitor.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/renderers/znItemIcons.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znFramePage.h"
#include "view/znViewOutput.h"

namespace znDrawViewToggles_cpp {

// Whether some item of the document is hidden.
class HiddenItemFinder : public znItemVisitor {
 public:
  void VisitItem(znItem& item, const znItemHandle&) override {
    // An item without display properties of its own is passed over. The flag is set and never
    // cleared, so one hidden item settles the answer whatever the rest of the visit meets.
    const znDisplayProperties* own = item.GetDisplayProperties();
    if (own && !own->GetVisible(item.GetDisplayCategory())) found = true;
  }
  bool found = false;
};

// The next (axes, grid) of the cycle nothing, axes, axes and grid, nothing.
void NextGridState(bool& axes, bool& grid) {
  // The pair (false, true), a grid without axes, is not a step of the cycle but joins it: like
  // axes alone, it moves on to both shown.
  if (axes && grid) {
    axes = grid = false;
  } else if (axes || grid) {
    axes = grid = true;
  } else {
    axes = true;
  }
}

}  // namespace znDrawViewToggles_cpp

void znDrawView::OnViewAxesCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  // The undo object is built before the first change, and its discard flag is cleared as the last
  // step, once the change has gone through. The two grid commands keep the same order.
  znDocUndo undo(document, wxGetTranslation("Toggle Axes"));
  axesProperties.SetVisible(!AxesVisible());
  OnUpdate(nullptr, nullptr);
  document->Modify(true);
  undo.discard = 0;
}

void znDrawView::OnViewGridCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  znDocUndo undo(document, wxGetTranslation("Toggle Grid"));
  majorGridProperties.SetVisible(!majorGridProperties.GetVisible(kMajorGridCategory));
  OnUpdate(nullptr, nullptr);
  document->Modify(true);
  undo.discard = 0;
}

void znDrawView::OnToggleGridCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  znDocUndo undo(document, wxGetTranslation("Toggle Grid"));
  // Both flags are read before either is written, because the next state depends on the pair.
  bool axes = AxesVisible();
  bool grid = majorGridProperties.GetVisible(kMajorGridCategory);
  znDrawViewToggles_cpp::NextGridState(axes, grid);
  axesProperties.SetVisible(axes);
  majorGridProperties.SetVisible(grid);
  ApplyAxesVisibility();
  OnUpdate(nullptr, nullptr);
  document->Modify(true);
  undo.discard = 0;
}

void znDrawView::OnPageBoundariesCommand(wxCommandEvent& event) {
  // The defaults are the program's: every window follows.
  znDisplayProperties::SetDefaultVisible(event.IsChecked(), kPageBoundaryCategory);
  // Unlike the axes and grid commands, this one opens no undo step and marks no document modified,
  // since the setting does not belong to a figure.
  if (wxDocument* document = GetDocument()) {
    if (wxDocManager* manager = document->GetDocumentManager()) {
      for (wxDocument* open : manager->GetDocumentsVector()) open->UpdateAllViews();
    }
  }
  // Runs even when the view has no document or manager, in which case the loop above reaches no
  // view at all.
  OnUpdate(nullptr, nullptr);
}

void znDrawView::OnShowCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (document && document->ShowHiddenItems()) OnUpdate(nullptr, nullptr);
}

void znDrawView::OnToggleMarkupCommand(wxCommandEvent&) {
  // The switch belongs to znItemIcons as a whole and not to this view, so all views of the
  // document are updated, not just this one.
  znItemIcons::SetMarkupShown(!znItemIcons::IsMarkupShown());
  if (wxDocument* document = GetDocument()) document->UpdateAllViews();
}

void znDrawView::OnOutputCommand(wxCommandEvent& event) {
  // The wanted state comes from the event, so asking for the state the pane already has ends at an
  // early return in ShowOutputPane.
  ShowOutputPane(event.IsChecked());
}

void znDrawView::OnUpdateViewAxes(wxUpdateUIEvent& event) {
  event.Check(AxesVisible());
  event.Enable(!conflictLock);
}

void znDrawView::OnUpdateViewGrid(wxUpdateUIEvent& event) {
  event.Check(majorGridProperties.GetVisible(kMajorGridCategory));
  event.Enable(!conflictLock);
}

void znDrawView::OnUpdatePageBoundaries(wxUpdateUIEvent& event) {
  // A newly constructed property object has had nothing set on it, so it answers with the default
  // that OnPageBoundariesCommand writes.
  event.Check(znDisplayProperties().GetVisible(kPageBoundaryCategory));
  event.Enable(!conflictLock);
}

void znDrawView::OnUpdateHide(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  if (!document) {
    event.Enable(false);
    return;
  }
  const znSelectionType type = document->GetSelectionType();
  event.Enable(!type.Has(39) && !type.Has(40) && document->GetSelectionCount() > 0);
}

void znDrawView::OnUpdateShow(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  znDrawViewToggles_cpp::HiddenItemFinder finder;
  // The whole document is walked at each update of the command. Without a document the finder
  // stays at false and the command is greyed.
  if (document) document->Accept(finder, false);
  event.Enable(finder.found);
}

void znDrawView::OnUpdateOutput(wxUpdateUIEvent& event) {
  if (!page) return;
  event.Check(IsOutputPaneShown());
  event.Enable(!conflictLock);
}

void znDrawView::AddItemResultsToOutput(const znItemHandle& handle) {
  // The locked pointer keeps the item alive through the loop; a handle whose item is gone locks to
  // null and adds nothing.
  const std::shared_ptr<znItem> item = handle.lock();
  if (!item || !output || item->GetResultMode() != 0) return;
  const int count = item->GetResultCount();
  for (int index = 0; index < count; ++index) output->ShowItemResult(handle, index);
}

bool znDrawView::IsOutputPaneShown() const {
  // The splitter itself is the record of whether the pane is open; no separate flag has to be kept
  // in step with it.
  return page && page->IsSplit();
}

void znDrawView::ShowOutputPane(bool show) {
  if (!page || !output || !output->GetPanel()) return;
  if (show) {
    if (IsOutputPaneShown()) return;
    // Zero means that no position has been remembered yet. A negative sash position gives the
    // height of the lower pane: a canvas 800 high yields -25 * 800 / 100 = -200, a pane of 200.
    if (outputSashPosition == 0 && canvas)
      outputSashPosition = -25 * canvas->GetClientSize().y / 100;
    // Unsplit hides the window it removes, so a pane that was closed before must be shown again
    // before the split.
    output->GetPanel()->Show(true);
    // The canvas's first size became its minimum, which would leave the pane no room.
    if (canvas) canvas->SetMinSize(wxDefaultSize);
    page->SplitHorizontally(canvas, output->GetPanel(), outputSashPosition);
  } else {
    if (!IsOutputPaneShown()) return;
    // Must be read before Unsplit, while there is still a sash; the next opening restores the pane
    // at this position.
    outputSashPosition = page->GetSashPosition();
    page->Unsplit(output->GetPanel());
    if (znDoc* document = GetDoc()) document->InvalidateCurveCaches();
  }
}
