// The locus dialog's fields, checks and the edit of an existing locus.
#include "dialogs/znLocusDialog.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znItemCast.h"
#include "document/items/znLocus.h"
#include "document/znDoc.h"

namespace znLocusDialogFile {

// One remembered text serves the whole program. As a function-local static it is created on first
// use, so it does not depend on the start-up order of other globals.
znRememberedText& Remembered() {
  static znRememberedText text(L"LocusEdit.DefaultLocusVariable");
  return text;
}

}  // namespace znLocusDialogFile

znLocusDialog::znLocusDialog(znDoc* figure) : document(figure) {}

wxString znLocusDialog::GetDefaultVariable() {
  return znLocusDialogFile::Remembered().Get();
}

void znLocusDialog::SetDefaultVariable(const wxString& text) {
  znLocusDialogFile::Remembered().Set(text);
}

void znLocusDialog::ForgetDefaultVariable() {
  znLocusDialogFile::Remembered().Forget();
}

bool znLocusDialog::LoadDialog(const znItemHandle& edited) {
  item = edited;
  if (!document) return false;
  // These are fallbacks for a new locus: the remembered variable, or the document's first one when
  // nothing is remembered, over 0 to 1. An existing locus replaces them through GetCurveDomain.
  wxString variable = GetDefaultVariable(), start = "0", end = "1";
  if (variable.empty()) variable = FirstVariableName(document);
  GetCurveDomain(item, &variable, &start, &end);
  if (!wxXmlResource::Get()->LoadDialog(this, nullptr, "EDIT_LOCUS_DIALOG")) return false;
  variableChoice = dynamic_cast<wxChoice*>(FindWindow(XRCID("EDIT_LOCUS_PARAMETRIC_VARIABLE")));
  startControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_LOCUS_START_VALUE")));
  endControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_LOCUS_END_VALUE")));
  if (!variableChoice || !startControl || !endControl) return false;
  startControl->ChangeValue(start);
  endControl->ChangeValue(end);
  FillVariableChoice(*variableChoice, document, variable);
  variableChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnParametricVariableChanged(); });
  // Filling a choice from code sends no selection event, so the handler is called by hand; this
  // gives a new locus the range of its preselected variable in place of 0 to 1.
  OnParametricVariableChanged();
  return true;
}

void znLocusDialog::OnParametricVariableChanged() {
  if (!variableChoice) return;
  const wxString chosen = variableChoice->GetStringSelection();
  wxString parameter, start, end;
  // The empty branch is intended: the condition has already put the locus's own domain into start
  // and end. Going back to the variable the locus uses thus restores its domain, another variable
  // offers its own range, and one without a range leaves the fields alone.
  if (GetCurveDomain(item, &parameter, &start, &end) && parameter == chosen) {
  } else if (!GetVariableRange(document, chosen, &start, &end)) {
    return;
  }
  startControl->ChangeValue(start);
  endControl->ChangeValue(end);
}

bool znLocusDialog::ValidateFields(ZQReal& start, ZQReal& end, SymScalar& variable, bool show) {
  if (!variableChoice) return false;
  // The symbol is made from the chosen name with value 0, and is set even when the domain check
  // then fails.
  variable = SymScalar(variableChoice->GetStringSelection().ToStdWstring(), ZQReal(0), false);
  return ValidateDomain(start, end, show);
}

bool znLocusDialog::Validate() {
  ZQReal start(0), end(0);
  SymScalar variable;
  return ValidateFields(start, end, variable, true);
}

bool znLocusDialog::ApplyToItem(const znItemHandle& edited) {
  if (!document || !AsPtr<znLocus>(edited.lock()) || !variableChoice || !startControl ||
      !endControl)
    return false;
  ZQReal start(0), end(0);
  SymScalar variable;
  if (!ValidateFields(start, end, variable, false)) return false;
  // The document gets the field texts; the numbers parsed above serve only to check them.
  document->SetCurveParameters(edited, variableChoice->GetStringSelection(),
                               startControl->GetValue(), endControl->GetValue(), true);
  // The choice is remembered after the checks have passed, so a refused edit does not alter the
  // default.
  SetDefaultVariable(wxString(variable.AsString(15)));
  return true;
}

bool znLocusDialog::EditLocus(const znItemHandle& edited) {
  if (!LoadDialog(edited) || ShowModal() != wxID_OK) return false;
  // The return value reports that the dialog was confirmed, not the outcome of applying it.
  ApplyToItem(edited);
  return true;
}

// The outputs are the caller's own variables and may be partly written when the check fails; they
// are meaningful only on true.
bool znLocusDialog::AskNewLocus(SymScalar& variable, ZQReal& start, ZQReal& end) {
  if (!LoadDialog(znItemHandle()) || ShowModal() != wxID_OK) return false;
  if (!ValidateFields(start, end, variable, false)) return false;
  SetDefaultVariable(wxString(variable.AsString(15)));
  return true;
}
