// The table dialog's lists, checks and the filling of a table's description.
#include "dialogs/znTableDialog.h"

#include <map>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/znOutputList.h"
#include "dialogs/znProgramBoxDialogs.h"
#include "document/items/znPlotData.h"
#include "document/model/znVariable.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/SymExpressionObject.h"

namespace znTableDialog_cpp {

// Lets the user choose a variable, its range, a row count and the results to tabulate, then writes
// the choices into a table's data. RunCreate and RunEdit both call Load for the controls, run the
// dialog modally and finish with Apply; RunEdit also calls FillFrom to show the data's own values.
// OnVariableChanged rebuilds the result list and resets both limits, so code that sets the limits
// must come after it. Validate guards OK, and Apply parses the controls again before it changes
// the data. This pointer names the dialog now running.
znTableDialog* shown = nullptr;

// The variable's category of number formats.
constexpr int kVariableCategory = 16;
// The equation node's type code: an equation is no value to tabulate.
constexpr int kEquationCode = 21;

// Null when the name is absent or the control is of another class; Load gives up in either case.
template <class T>
T* Control(wxWindow& dialog, const char* name) {
  return dynamic_cast<T*>(dialog.FindWindow(XRCID(name)));
}

// Numbers are typed with a decimal point whatever the language.
bool Number(const wxString& text, double& out) {
  // The whole text must parse, apart from blanks at its ends: " 2.5 " gives 2.5, while "2,5" is
  // refused.
  return text.Strip(wxString::both).ToCDouble(&out);
}

// The whole text as a base-10 row count inside the table's limit.
bool RowCount(const wxString& text, long& out) {
  return text.ToLong(&out, 10) && out >= 1 && out <= znPlotData::kMaxTableRows;
}

bool IsEquation(const znValuePtr& value) {
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar() || !expression.Object()) return false;
  const SymScalar scalar = expression.Object()->AsScalar();
  return scalar.Node() && scalar.Node()->TypeCode() == kEquationCode;
}

}  // namespace znTableDialog_cpp

znTableDialog* znTableDialog::Shown() {
  return znTableDialog_cpp::shown;
}

znTableDialog::znTableDialog(znDoc* document, wxWindow* parent)
    : parent_(parent), document_(document) {}

int znTableDialog::RunModal() {
  // The earlier pointer is kept and put back, so a dialog run inside another hands Shown back to
  // the outer one instead of clearing it.
  znTableDialog* const before = znTableDialog_cpp::shown;
  znTableDialog_cpp::shown = this;
  const int answer = ShowModal();
  znTableDialog_cpp::shown = before;
  return answer;
}

bool znTableDialog::RunCreate(znPlotData& data) {
  // The modal run needs the controls, so Load comes first; if it fails or the user cancels, the
  // data is left alone.
  if (!Load() || RunModal() != wxID_OK) return false;
  return Apply(data);
}

bool znTableDialog::RunEdit(znPlotData& data) {
  if (!Load()) return false;
  // Load has just set the variable's own limits; FillFrom puts the data's limits over them.
  FillFrom(data);
  variables->Disable();
  // The old results stay until OK brings new ones: Apply replaces them only then.
  if (RunModal() != wxID_OK) return false;
  return Apply(data);
}

bool znTableDialog::Load() {
  using znTableDialog_cpp::Control;
  if (!document_) return false;
  if (!wxXmlResource::Get()->LoadDialog(this, parent_, "EDIT_TABLE_DIALOG")) return false;
  variables = Control<wxChoice>(*this, "TABLE_VARIABLES");
  expressions = Control<wxListBox>(*this, "TABLE_EXPRESSIONS");
  // XRCID maps the name wxID_OK to the stock id, so this finds the standard OK button.
  ok = Control<wxButton>(*this, "wxID_OK");
  rows = Control<wxTextCtrl>(*this, "TABLE_ROW_COUNT");
  start = Control<wxTextCtrl>(*this, "TABLE_VAR_START");
  end = Control<wxTextCtrl>(*this, "TABLE_VAR_END");
  if (!expressions || !variables || !ok || !rows || !start || !end) return false;
  for (const auto& [name, variable] : document_->variables.records)
    variables->Append(variable.GetNameString());
  variables->Bind(wxEVT_CHOICE, &znTableDialog::OnVariableChanged, this);
  if (variables->GetCount() > 0) variables->SetSelection(0);
  // Selecting from code sends no choice event, so the handler is called by hand to fill the list
  // and limits for the first variable.
  wxCommandEvent none;
  OnVariableChanged(none);
  return true;
}

void znTableDialog::OnVariableChanged(wxCommandEvent&) {
  if (!document_ || !variables || !expressions || !ok || !start || !end) return;
  // Read before the list is cleared, so results that also depend on the new variable can be
  // selected again at the end.
  const std::vector<wxString> remembered = znOutputList::Chosen(*expressions);
  expressions->Clear();
  const wxString name = variables->GetStringSelection();
  znOutputMap measurements, expressionResults;
  document_->GetMeasurementsAndExpressions(measurements, expressionResults);
  const auto dependsOn = [&](const znResult& result) {
    std::map<std::wstring, znVariable> used;
    document_->GetVariablesOf(used, GetValueExpression(result.GetValue(), 0));
    return used.count(name.ToStdWstring()) > 0;
  };
  for (const auto& [output, result] : measurements) {
    // The original value decides whether a measurement is a scalar and no equation; the dependence
    // on the variable is tested on the result's GetValue.
    const SymExpression original = GetValueExpression(result.GetOriginalValue(), 0);
    if (!original.HoldsScalar() || znTableDialog_cpp::IsEquation(result.GetOriginalValue()))
      continue;
    if (dependsOn(result)) expressions->Append(output);
  }
  for (const auto& [output, result] : expressionResults)
    if (dependsOn(result)) expressions->Append(output);
  znOutputList::KeepChosen(*expressions, remembered);
  znVariable variable;
  if (!document_->variables.FindVariable(name, variable)) variable = znVariable();
  start->ChangeValue(variable.GetMinimumText());
  end->ChangeValue(variable.GetMaximumText());
  // OK needs only a listed result, not a chosen one; Apply refuses when no result could be copied.
  ok->Enable(!expressions->IsEmpty());
}

void znTableDialog::FillFrom(const znPlotData& data) {
  if (!document_ || !variables || !expressions || !rows || !start || !end) return;
  rows->ChangeValue(wxString::Format("%d", data.rows));
  const int at = variables->FindString(data.variable, true);
  if (at != wxNOT_FOUND) variables->SetSelection(at);
  wxCommandEvent none;
  // Must run before the limits and choices below: it resets both limits to the variable's own and
  // rebuilds the list that ChooseEntries works on.
  OnVariableChanged(none);
  znVariable variable;
  if (document_->variables.FindVariable(variables->GetStringSelection(), variable)) {
    const int flags =
        variable.displayProperties.GetNumberFormatFlags(znTableDialog_cpp::kVariableCategory);
    start->ChangeValue(wxString(ZQReal(data.minimum).ToString(flags)));
    end->ChangeValue(wxString(ZQReal(data.maximum).ToString(flags)));
  } else {
    start->ChangeValue(wxString::FromCDouble(data.minimum, 6));
    end->ChangeValue(wxString::FromCDouble(data.maximum, 6));
  }
  znOutputList::ChooseEntries(*expressions, data);
}

// The toolkit calls this on OK and keeps the dialog open on false. The row count is checked first,
// then the limits; equal limits pass.
bool znTableDialog::Validate() {
  if (!rows || !start || !end) return true;
  const wxString caption = wxGetTranslation("Table Error");
  long count = 0;
  if (!znTableDialog_cpp::RowCount(rows->GetValue(), count)) {
    // The maximum itself is accepted, so the message names the number after it.
    wxMessageBox(wxString::Format(wxGetTranslation("The number of rows in a table must be an "
                                                   "integer greater than zero and less than %d."),
                                  znPlotData::kMaxTableRows + 1),
                 caption, wxOK | wxICON_ERROR, this);
    rows->SetFocus();
    rows->SelectAll();
    return false;
  }
  double low = 0, high = 0;
  if (!znTableDialog_cpp::Number(start->GetValue(), low) ||
      !znTableDialog_cpp::Number(end->GetValue(), high)) {
    wxMessageBox(wxGetTranslation("The variable limits must be numeric."), caption,
                 wxOK | wxICON_ERROR, this);
    start->SetFocus();
    start->SelectAll();
    return false;
  }
  // Reversed limits are swapped in the boxes, not just in the local numbers, because Apply reads
  // the boxes again: 10 and 0 become 0 and 10.
  if (high < low) {
    const wxString first = start->GetValue();
    start->ChangeValue(end->GetValue());
    end->ChangeValue(first);
  }
  return true;
}

bool znTableDialog::Apply(znPlotData& data) {
  if (!document_ || !variables || !expressions || !rows || !start || !end) return false;
  long count = 0;
  if (!znTableDialog_cpp::RowCount(rows->GetValue(), count)) return false;
  znVariable variable;
  const wxString name = variables->GetStringSelection();
  if (!document_->variables.FindVariable(name, variable)) return false;
  double low = 0, high = 0;
  if (!znTableDialog_cpp::Number(start->GetValue(), low) ||
      !znTableDialog_cpp::Number(end->GetValue(), high))
    return false;
  const SymScalar symbol = variable.value;
  // The new list is made first: a table whose chosen results have all gone keeps what it had.
  const std::vector<znResult> outputs =
      znOutputList::CopyChosen(*document_, *expressions, symbol, znOutputList::Source::kValue);
  if (outputs.empty()) return false;
  // The checks that can refuse are all behind us, so a refusal never leaves the data half changed.
  // RowCount has bounded the count, so the cast loses nothing.
  data.rows = static_cast<std::int32_t>(count);
  data.variable = name;
  data.minimum = low;
  data.maximum = high;
  data.entries.clear();
  for (const znResult& result : outputs) data.AddResult(result);
  return true;
}

bool znProgramBoxContentDialogs::RunForNewTable(znDoc& document, znPlotData& data) {
  znTableDialog dialog(&document, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  return dialog.RunCreate(data);
}
