// The plot dialog's lists, checks and the filling of a plot's description.
#include "dialogs/znPlotDialog.h"

#include <algorithm>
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
#include "engine/simplify/SymExpressionObject.h"

namespace znPlotDialog_cpp {

// Asks for a variable, the outputs to plot against it and a range, then writes them into a plot's
// description. Creating and editing take the same path: Load builds the dialog from its resource,
// RunModal shows it, and Apply reads the controls again after OK; editing first lets FillFrom show
// the plot's own choices. OnVariableChanged rebuilds the output list and range for the selected
// variable, and Load and FillFrom call it directly as well. The data is written in Apply alone, so
// a cancelled dialog leaves it as it was.
znPlotDialog* shown = nullptr;

// The variable's category of number formats.
constexpr int kVariableCategory = 16;

template <class T>
T* Control(wxWindow& dialog, const char* name) {
  // Null both when no control has the name and when the control is of another class; Load tests
  // each pointer before the dialog is used.
  return dynamic_cast<T*>(dialog.FindWindow(XRCID(name)));
}

// Numbers are typed with a decimal point whatever the language.
bool Number(const wxString& text, double& out) {
  // The whole text must be a number once outer blanks are gone: " 2.5 " gives 2.5, while "2,5" and
  // an empty field fail.
  return text.Strip(wxString::both).ToCDouble(&out);
}

}  // namespace znPlotDialog_cpp

znPlotDialog* znPlotDialog::Shown() {
  return znPlotDialog_cpp::shown;
}

znPlotDialog::znPlotDialog(znDoc* document, wxWindow* parent, const wxString& title)
    : parent_(parent), title_(title), document_(document) {}

int znPlotDialog::RunModal() {
  // The previous pointer is put back afterwards rather than null, so a dialog run inside another
  // leaves Shown() right for the outer one.
  znPlotDialog* const before = znPlotDialog_cpp::shown;
  znPlotDialog_cpp::shown = this;
  const int answer = ShowModal();
  znPlotDialog_cpp::shown = before;
  return answer;
}

bool znPlotDialog::RunCreate(znPlotData& data) {
  if (!Load() || RunModal() != wxID_OK) return false;
  return Apply(data);
}

bool znPlotDialog::RunEdit(znPlotData& data) {
  if (!Load()) return false;
  // Must follow Load, which creates the controls and selects the first variable.
  FillFrom(data);
  // A disabled choice keeps its selection, so Validate and Apply still read the variable from it.
  variables->Disable();
  if (RunModal() != wxID_OK) return false;
  return Apply(data);
}

bool znPlotDialog::Load() {
  using znPlotDialog_cpp::Control;
  if (!document_) return false;
  if (!wxXmlResource::Get()->LoadDialog(this, parent_, "EDIT_PLOT_DIALOG")) return false;
  SetTitle(title_);
  expressions = Control<wxListBox>(*this, "PLOT_EXPRESSIONS");
  variables = Control<wxChoice>(*this, "PLOT_VARIABLES");
  ok = Control<wxButton>(*this, "wxID_OK");
  start = Control<wxTextCtrl>(*this, "PLOT_VAR_START");
  end = Control<wxTextCtrl>(*this, "PLOT_VAR_END");
  if (!expressions || !variables || !ok || !start || !end) return false;
  for (const auto& [name, variable] : document_->variables.records)
    variables->Append(variable.GetNameString());
  variables->Bind(wxEVT_CHOICE, &znPlotDialog::OnVariableChanged, this);
  if (variables->GetCount() > 0) variables->SetSelection(0);
  // SetSelection sends no event, so the handler is called by hand to fill the list and range for
  // the first variable.
  wxCommandEvent none;
  OnVariableChanged(none);
  return true;
}

void znPlotDialog::OnVariableChanged(wxCommandEvent&) {
  if (!document_ || !variables || !expressions || !ok || !start || !end) return;
  // Taken before Clear, which drops the selection along with the rows; KeepChosen selects again
  // those that are still listed.
  const std::vector<wxString> remembered = znOutputList::Chosen(*expressions);
  expressions->Clear();
  const wxString name = variables->GetStringSelection();
  znOutputMap measurements, expressionResults;
  document_->GetMeasurementsAndExpressions(measurements, expressionResults);
  // Measurements are listed ahead of expressions.
  for (const znOutputMap* map : {&measurements, &expressionResults})
    for (const auto& [output, result] : *map) {
      const SymExpression value = GetValueExpression(result.GetValue(), 0);
      // Outputs whose value is not a scalar are left out, whatever variables they use.
      if (!value.HoldsScalar()) continue;
      std::map<std::wstring, znVariable> used;
      document_->GetVariablesOf(used, value);
      // With "a" selected, an output whose value uses a and b is listed, and one that uses only b
      // is not.
      if (used.count(name.ToStdWstring())) expressions->Append(output);
    }
  znOutputList::KeepChosen(*expressions, remembered);
  znVariable variable;
  // A name the document doesn't know gives the limits of a default variable.
  if (!document_->variables.FindVariable(name, variable)) variable = znVariable();
  start->ChangeValue(variable.GetMinimumText());
  end->ChangeValue(variable.GetMaximumText());
  // With no output depending on the variable there is nothing to plot, so OK is greyed until
  // another variable is chosen.
  ok->Enable(!expressions->IsEmpty());
}

void znPlotDialog::FillFrom(const znPlotData& data) {
  if (!document_ || !variables || !expressions || !start || !end) return;
  // The match is case-sensitive. If the plot's variable is no longer listed, the selection made by
  // Load stays.
  const int at = variables->FindString(data.variable, true);
  if (at != wxNOT_FOUND) variables->SetSelection(at);
  wxCommandEvent none;
  // This puts the variable's own limits into the range fields, so the plot's range has to be
  // written after it, and the outputs can be selected only once the list is refilled.
  OnVariableChanged(none);
  znVariable variable;
  if (document_->variables.FindVariable(variables->GetStringSelection(), variable)) {
    const int flags =
        variable.displayProperties.GetNumberFormatFlags(znPlotDialog_cpp::kVariableCategory);
    start->ChangeValue(wxString(ZQReal(data.minimum).ToString(flags)));
    end->ChangeValue(wxString(ZQReal(data.maximum).ToString(flags)));
  }
  znOutputList::ChooseEntries(*expressions, data);
}

// Runs when OK is pressed; false keeps the dialog open.
bool znPlotDialog::Validate() {
  if (!document_ || !variables || !expressions || !start || !end) return true;
  const wxString caption = wxGetTranslation("Plot Error");
  znVariable variable;
  if (!document_->variables.FindVariable(variables->GetStringSelection(), variable)) {
    wxMessageBox(wxGetTranslation("Please select a variable to plot against."), caption,
                 wxOK | wxICON_ERROR, this);
    return false;
  }
  wxArrayInt chosen;
  if (expressions->GetSelections(chosen) == 0) {
    wxMessageBox(wxGetTranslation("Please select at least one measurement to plot."), caption,
                 wxOK | wxICON_ERROR, this);
    return false;
  }
  double low = 0, high = 0;
  if (!znPlotDialog_cpp::Number(start->GetValue(), low) ||
      !znPlotDialog_cpp::Number(end->GetValue(), high)) {
    wxMessageBox(wxGetTranslation("The domain must be numeric."), caption, wxOK | wxICON_ERROR,
                 this);
    start->SetFocus();
    start->SelectAll();
    return false;
  }
  // Reversed limits are exchanged, not refused: 5 to 2 becomes 2 to 5. The texts are swapped, so
  // each number stays as it was typed. Equal limits pass.
  if (high < low) {
    const wxString first = start->GetValue();
    start->ChangeValue(end->GetValue());
    end->ChangeValue(first);
  }
  return true;
}

// Every check that can fail comes before the first write, so false means the data is unchanged.
bool znPlotDialog::Apply(znPlotData& data) {
  if (!document_ || !variables || !expressions || !start || !end) return false;
  znVariable variable;
  const wxString name = variables->GetStringSelection();
  if (!document_->variables.FindVariable(name, variable)) return false;
  double low = 0, high = 0;
  if (!znPlotDialog_cpp::Number(start->GetValue(), low) ||
      !znPlotDialog_cpp::Number(end->GetValue(), high))
    return false;
  const SymScalar symbol = variable.value;
  // The new list is made first: a plot whose chosen outputs have all gone keeps what it had.
  const std::vector<znResult> outputs =
      znOutputList::CopyChosen(*document_, *expressions, symbol, znOutputList::Source::kOriginal);
  if (outputs.empty()) return false;
  data.variable = name;
  // Ordered here too, because Apply can be called without Validate having swapped the fields.
  data.minimum = std::min(low, high);
  data.maximum = std::max(low, high);
  data.entries.clear();
  for (const znResult& result : outputs) data.AddResult(result);
  // The old region framed the old curves. With a default one, the plot window's Rebuild can store
  // the box of the new curves.
  data.viewRegion = znPlotViewRegion();
  return true;
}

bool znProgramBoxContentDialogs::RunForNewPlot(znDoc& document, znPlotData& data) {
  znPlotDialog dialog(&document, wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                      wxGetTranslation("Create Plot"));
  return dialog.RunCreate(data);
}
