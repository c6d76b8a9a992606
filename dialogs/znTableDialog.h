// The table dialog: the variable a table runs over, the results it lists, its row count and the
// variable's first and last value, for a new table box and for the edit dialog's edit rows.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;
class znDoc;
class znPlotData;

class znTableDialog : public wxDialog {
 public:
  znTableDialog(znDoc* document, wxWindow* parent);

  // Modal over the data: true when OK filled it.
  bool RunCreate(znPlotData& data);
  // The same with the data's own choices shown and its variable fixed.
  bool RunEdit(znPlotData& data);

  // The dialog from its resource with its controls found and filled; false when one is missing.
  bool Load();
  // The results that depend on the chosen variable, the still listed ones kept selected.
  void OnVariableChanged(wxCommandEvent& event);
  void FillFrom(const znPlotData& data);
  bool Validate() override;
  // The row count, variable, range and results into the data. Nothing changes unless at least
  // one chosen result is still the figure's.
  bool Apply(znPlotData& data);

  // The dialog while it runs, for those who drive it; null otherwise.
  static znTableDialog* Shown();

  wxChoice* variables = nullptr;
  wxListBox* expressions = nullptr;
  wxButton* ok = nullptr;
  wxTextCtrl* rows = nullptr;
  wxTextCtrl* start = nullptr;
  wxTextCtrl* end = nullptr;

 private:
  int RunModal();

  wxWindow* parent_;
  znDoc* document_;
};
