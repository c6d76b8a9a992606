// The envelope dialog's fields, checks and the edit of an existing envelope.
#include "dialogs/znEnvelopeDialog.h"

#include <cmath>

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znEnvelope.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"

namespace znEnvelopeDialogFile {

znRememberedText& Remembered() {
  static znRememberedText text(L"EnvelopeEdit.DefaultEnvelopeVariable");
  return text;
}

}  // namespace znEnvelopeDialogFile

znEnvelopeDialog::znEnvelopeDialog(znDoc* figure) : document(figure) {}

wxString znEnvelopeDialog::GetDefaultVariable() {
  return znEnvelopeDialogFile::Remembered().Get();
}

void znEnvelopeDialog::SetDefaultVariable(const wxString& text) {
  znEnvelopeDialogFile::Remembered().Set(text);
}

void znEnvelopeDialog::ForgetDefaultVariable() {
  znEnvelopeDialogFile::Remembered().Forget();
}

bool znEnvelopeDialog::GetEnvelopeTexts(const znItemHandle& handle, wxString* variable,
                                        wxString* start, wxString* end, wxString* steps) {
  const auto envelope = AsPtr<znEnvelope>(handle.lock());
  if (!envelope) return false;
  SymScalar parameter;
  ZQReal first(0), last(0), count(0);
  envelope->GetParameters(parameter, first, last, count);
  if (variable) *variable = wxString(parameter.AsString(15));
  if (start) *start = NumberText(first);
  if (end) *end = NumberText(last);
  if (steps) *steps = NumberText(count);
  return true;
}

bool znEnvelopeDialog::LoadDialog(const znItemHandle& edited) {
  item = edited;
  if (!document) return false;
  wxString variable = GetDefaultVariable(), start = "0", end = "1", steps = "50";
  GetEnvelopeTexts(item, &variable, &start, &end, &steps);
  if (variable.empty()) variable = FirstVariableName(document);
  if (!wxXmlResource::Get()->LoadDialog(this, nullptr, "EDIT_ENVELOPE_DIALOG")) return false;
  variableChoice = dynamic_cast<wxChoice*>(FindWindow(XRCID("EDIT_ENVELOPE_PARAMETRIC_VARIABLE")));
  startControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_ENVELOPE_START_VALUE")));
  endControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_ENVELOPE_END_VALUE")));
  stepsControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_ENVELOPE_STEP_COUNT")));
  if (!variableChoice || !startControl || !endControl || !stepsControl) return false;
  startControl->ChangeValue(start);
  endControl->ChangeValue(end);
  stepsControl->ChangeValue(steps);
  FillVariableChoice(*variableChoice, document, variable);
  variableChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnParametricVariableChanged(); });
  OnParametricVariableChanged();
  return true;
}

void znEnvelopeDialog::OnParametricVariableChanged() {
  if (!variableChoice) return;
  const wxString chosen = variableChoice->GetStringSelection();
  wxString variable, start, end, steps;
  if (GetEnvelopeTexts(item, &variable, &start, &end, &steps)) {
    stepsControl->ChangeValue(steps);
    if (variable == chosen) {
      startControl->ChangeValue(start);
      endControl->ChangeValue(end);
      return;
    }
  }
  if (!GetVariableRange(document, chosen, &start, &end)) return;
  startControl->ChangeValue(start);
  endControl->ChangeValue(end);
}

bool znEnvelopeDialog::ValidateFields(ZQReal& start, ZQReal& end, ZQReal& steps,
                                      SymScalar& variable, bool show) {
  if (!variableChoice || !stepsControl) return false;
  const wxString chosen = variableChoice->GetStringSelection();
  if (chosen.empty()) {
    ReportFieldError(stepsControl, wxGetTranslation("Please choose a valid <Parametric Varaible>."),
                     wxGetTranslation("Error in <Parametric Variable>"), show);
    return false;
  }
  variable = SymScalar(chosen.ToStdWstring(), ZQReal(0), false);
  // A count of traced positions is whole: 2.5 is refused like 0 and 201.
  if (!ParseConstant(stepsControl->GetValue(), steps) || !steps.IsFinite() ||
      steps.value < kMinimumSteps || steps.value > kMaximumSteps ||
      steps.value != std::floor(steps.value)) {
    ReportFieldError(stepsControl,
                     wxGetTranslation("<Step Count> must be an integer value between 1 and 200."),
                     wxGetTranslation("Error in <Step Count>"), show);
    return false;
  }
  return ValidateDomain(start, end, show);
}

bool znEnvelopeDialog::Validate() {
  ZQReal start(0), end(0), steps(0);
  SymScalar variable;
  return ValidateFields(start, end, steps, variable, true);
}

bool znEnvelopeDialog::ApplyTraceParameters(const znItemHandle& edited) {
  const auto envelope = AsPtr<znEnvelope>(edited.lock());
  if (!document || !envelope || !variableChoice || !startControl || !endControl || !stepsControl)
    return false;
  ZQReal start(0), end(0), steps(0);
  SymScalar variable;
  if (!ValidateFields(start, end, steps, variable, false)) return false;
  znDocUndo undo(document, wxGetTranslation("Set Trace Parameters"));
  SetDefaultVariable(wxString(variable.AsString(15)));
  if (!envelope->SetParameters(variable, start, end, steps)) return false;
  envelope->NotifyListeners(edited);
  document->UpdateAllViews();
  document->Modify(true);
  undo.discard = 0;
  return true;
}

bool znEnvelopeDialog::EditEnvelope(const znItemHandle& edited) {
  if (!LoadDialog(edited) || ShowModal() != wxID_OK) return false;
  ApplyTraceParameters(edited);
  return true;
}

bool znEnvelopeDialog::AskNewEnvelope(SymScalar& variable, ZQReal& start, ZQReal& end,
                                      ZQReal& steps) {
  if (!LoadDialog(znItemHandle()) || ShowModal() != wxID_OK) return false;
  if (!ValidateFields(start, end, steps, variable, false)) return false;
  SetDefaultVariable(wxString(variable.AsString(15)));
  return true;
}
