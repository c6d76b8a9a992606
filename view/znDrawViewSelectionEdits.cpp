// The selection's edit commands of the view: conversions, the drawing order and selecting.
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "document/znItem.h"
#include "view/znDrawView.h"
#include "view/znSelectByClassVisitor.h"

namespace znDrawViewSelectionEditsFile {

int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// The select-by-kind commands and the class each selects.
struct SelectByClassRow {
  const char* command;
  znItemClass wanted;
};
constexpr SelectByClassRow kSelectByClass[] = {
    {"EDIT_SELECT_ALL_POINTS", znItemClass::point},
    {"EDIT_SELECT_ALL_LABELS", znItemClass::label},
    {"EDIT_SELECT_ALL_CONSTRAINTS", znItemClass::constraint},
    {"EDIT_SELECT_ALL_MEASUREMENTS", znItemClass::measure},
    {"EDIT_SELECT_ALL_ANNOTATIONS", znItemClass::annotation},
};

}  // namespace znDrawViewSelectionEditsFile

void znDrawView::BindSelectionEditCommands() {
  using znDrawViewSelectionEditsFile::Id;
  for (const char* name : {"BRING_TO_FRONT", "BRING_FORWARD", "SEND_BACKWARD", "SEND_TO_BACK"}) {
    Bind(wxEVT_MENU, &znDrawView::OnArrangeCommand, this, Id(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(name));
  }
  Bind(wxEVT_MENU, &znDrawView::OnSelectAllCommand, this, Id("EDIT_SELECT_ALL"));
  Bind(wxEVT_MENU, &znDrawView::OnClearSelectionCommand, this, Id("EDIT_CLEAR_SELECTION"));
  for (const char* name : {"EDIT_SELECT_ALL", "EDIT_CLEAR_SELECTION"})
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(name));
  for (const auto& row : znDrawViewSelectionEditsFile::kSelectByClass) {
    Bind(wxEVT_MENU, &znDrawView::OnSelectByClassCommand, this, Id(row.command));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(row.command));
  }
  for (const char* name :
       {"EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT", "EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT",
        "EDIT_CONVERT_SYMBOLIC_TO_REAL", "EDIT_CONVERT_REAL_TO_SYMBOLIC"}) {
    Bind(wxEVT_MENU, &znDrawView::OnConvertCommand, this, Id(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateConvertCommand, this, Id(name));
  }
}

void znDrawView::OnConvertCommand(wxCommandEvent& event) {
  using znDrawViewSelectionEditsFile::Id;
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  const znItemHandle item = document->GetFirstSelectedItem();
  bool converted = false;
  if (event.GetId() == Id("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"))
    converted = document->ConvertConstraintToMeasurement(item);
  else if (event.GetId() == Id("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"))
    converted = document->ConvertMeasurementToConstraint(item);
  else
    converted = document->ConvertMeasurementMode(item);
  if (converted) OnUpdate(this, nullptr);
}

void znDrawView::OnUpdateConvertCommand(wxUpdateUIEvent& event) {
  using znDrawViewSelectionEditsFile::Id;
  znDoc* document = GetDoc();
  const std::shared_ptr<znItem> item = document ? document->GetFirstSelectedItem().lock() : nullptr;
  bool enabled = false;
  if (item && !conflictLock) {
    if (event.GetId() == Id("EDIT_CONVERT_CONSTRAINT_TO_MEASUREMENT"))
      enabled = item->CanConvertToMeasurement();
    else if (event.GetId() == Id("EDIT_CONVERT_MEASUREMENT_TO_CONSTRAINT"))
      enabled = document->documentType == 0 && item->CanConvertToConstraint();
    else if (event.GetId() == Id("EDIT_CONVERT_SYMBOLIC_TO_REAL"))
      enabled = item->CanConvertToReal();
    else
      enabled = item->CanConvertToSymbolic();
  }
  event.Enable(enabled);
}

void znDrawView::OnArrangeCommand(wxCommandEvent& event) {
  znDoc* document = GetDoc();
  if (!document) return;
  const int id = event.GetId();
  // Bring to front 0, forward 1, send to back 2, backward 3.
  int mode = 0;
  if (id == wxXmlResource::GetXRCID("BRING_FORWARD"))
    mode = 1;
  else if (id == wxXmlResource::GetXRCID("SEND_TO_BACK"))
    mode = 2;
  else if (id == wxXmlResource::GetXRCID("SEND_BACKWARD"))
    mode = 3;
  document->Arrange(mode, 1);
}

void znDrawView::OnSelectAllCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  SetSelectMode();
  document->SelectAll();
  document->OnSelectionChanged();
  document->UpdateAllViews();
}

void znDrawView::OnClearSelectionCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document) return;
  SetSelectMode();
  document->ClearSelection();
  document->OnSelectionChanged();
  document->UpdateAllViews();
}

void znDrawView::OnSelectByClassCommand(wxCommandEvent& event) {
  using namespace znDrawViewSelectionEditsFile;
  znDoc* document = GetDoc();
  if (!document) return;
  for (const auto& row : kSelectByClass) {
    if (Id(row.command) != event.GetId()) continue;
    SetSelectMode();
    znSelectByClassVisitor visitor(row.wanted);
    document->Accept(visitor, false);
    document->SetItemsSelected(visitor.found, true, true);
    document->OnSelectionChanged();
    document->UpdateAllViews();
    return;
  }
}
