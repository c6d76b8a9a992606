// The view's generator driver: one undo step and one solve around a generator's run, the new
// item placed, edited and evaluated as the generator asks; the handler and the enabling of the
// selection-driven commands, all read from the generator table.
#include <memory>

#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "document/model/znDocUndo.h"
#include "document/model/znSelectionType.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "view/generators/znFunctionGenerator.h"
#include "view/generators/znGeneratorRow.h"
#include "view/generators/znItemGenerator.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/znDrawView.h"

void znDrawView::BindGeneratorCommands() {
  for (const znGeneratorRow& row : GeneratorTable()) {
    const int id = wxXmlResource::GetXRCID(row.command);
    Bind(wxEVT_MENU, &znDrawView::OnGeneratorCommand, this, id);
    Bind(wxEVT_BUTTON, &znDrawView::OnGeneratorCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &znDrawView::UpdateGeneratorCommand, this, id);
  }
  const int function = wxXmlResource::GetXRCID("DRAW_FUNCTION");
  Bind(wxEVT_MENU, &znDrawView::OnAddFunction, this, function);
  Bind(wxEVT_BUTTON, &znDrawView::OnAddFunction, this, function);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateAddFunction, this, function);
  const int area = wxXmlResource::GetXRCID("CONSTRUCT_AREA_UNDER_ARC");
  Bind(wxEVT_MENU, &znDrawView::OnConstructAreaUnderArc, this, area);
  Bind(wxEVT_BUTTON, &znDrawView::OnConstructAreaUnderArc, this, area);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateConstructAreaUnderArc, this, area);
}

void znDrawView::OnAddFunction(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  {
    // The graph and its constraint are one step under the command's name.
    znDocUndo undo(document, wxGetTranslation("Add Function"));
    FunctionGenerator function;
    RunGenerator(function);
    if (!function.createdFunction.expired()) {
      FunctionEquationConstraintGenerator constraint(function.createdFunction, 0);
      RunGenerator(constraint);
      undo.discard = 0;
    }
  }
  SetMode(std::make_shared<znSelectMode>(this));
}

void znDrawView::OnUpdateAddFunction(wxUpdateUIEvent& event) {
  // No mode carries the command's id, so it is never checked.
  event.Check(false);
  event.Enable(!conflictLock);
}

void znDrawView::OnGeneratorCommand(wxCommandEvent& event) {
  const znGeneratorRow* row = FindGeneratorRow(event.GetId());
  if (row && row->run && row->HasWork()) row->run(*this, *row);
}

void znDrawView::RunGenerator(ItemGenerator& generator) {
  znDoc* document = GetDoc();
  if (!document) return;
  std::shared_ptr<znDocUndo> undo = generator.MakeUndoScope(document);
  auto resolve = std::make_shared<znDocResolveConstraints>(document);
  const std::size_t before = document->itemSet ? document->itemSet->Size() : 0;
  std::shared_ptr<znItem> item = generator.Generate(*document).lock();
  if (item) {
    // An equal item the document handed back is no new step: nothing is placed or edited.
    const bool reused = document->itemSet && document->itemSet->Size() == before;
    if (reused) {
      EndCurrentMode();
    } else {
      undo->discard = 0;
      generator.PlaceNewItem(*this, item);
      // The rules for distances, angles and the read-outs around a point choose a readable
      // place of their own; the stock place (a shape's anchor, a circle's rim) is shared by
      // every label on the shape, so it is checked once the label's size is known.
      if (generator.row.placement == znGeneratorPlacement::stock) AwaitFreePlace(item);
      // The select mode's work ends before the editor opens over it, so the end cannot reach
      // the editor.
      const bool edit = generator.WantsValueEdit();
      if (edit) {
        EndCurrentMode();
        EditNewItem(item, undo, resolve, nullptr, true);
      }
      if (generator.WantsImmediateResult()) document->UpdateSymbolicResult(item, false);
      if (!edit) EndCurrentMode();
    }
  } else if (generator.status.code != 0) {
    ShowErrorDialog(generator.status.GetMessage());
  }
  item.reset();
  resolve.reset();
  undo.reset();
}

bool znDrawView::IsCommandAllowedInGraph(int id) {
  const znGeneratorRow* row = FindGeneratorRow(id);
  return !row || !row->graphExcluded;
}

void znDrawView::UpdateGeneratorCommand(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  if (!document) return;
  const znGeneratorRow* row = FindGeneratorRow(event.GetId());
  bool enabled = false;
  if (row && !(document->documentType == 1 && !IsCommandAllowedInGraph(event.GetId()))) {
    if (row->selectionRule)
      enabled = row->HasWork() && row->selectionRule(document->GetSelectionType()) &&
                (row->capability < 0 || document->GetSelectionCapabilities().Has(row->capability));
    else
      enabled = !conflictLock && GetCurrentModeId() == kSelectModeId && row->HasWork() &&
                document->GetSelectionCapabilities().Has(row->capability);
  }
  event.Enable(enabled);
}
