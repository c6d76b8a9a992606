// The plot dialog: the variable a plot is drawn against, the outputs it plots and the range of
// the variable, for a new plot box and for the box's own edit.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;
class znDoc;
class znPlotData;

class znPlotDialog : public wxDialog {
 public:
  znPlotDialog(znDoc* document, wxWindow* parent, const wxString& title);

  // Modal over the data: true when OK filled it.
  bool RunCreate(znPlotData& data);
  // The same with the data's own choices shown and its variable fixed.
  bool RunEdit(znPlotData& data);

  // The dialog from its resource with its controls found and filled; false when one is missing.
  bool Load();
  // The outputs that depend on the chosen variable, the still listed ones kept selected.
  void OnVariableChanged(wxCommandEvent& event);
  void FillFrom(const znPlotData& data);
  bool Validate() override;
  // The chosen variable, range and outputs into the data. Nothing changes unless at least one
  // chosen output is still the figure's.
  bool Apply(znPlotData& data);

  // The dialog while it runs, for those who drive it; null otherwise.
  static znPlotDialog* Shown();

  wxChoice* variables = nullptr;
  wxListBox* expressions = nullptr;
  wxButton* ok = nullptr;
  wxTextCtrl* start = nullptr;
  wxTextCtrl* end = nullptr;

 private:
  int RunModal();

  wxWindow* parent_;
  wxString title_;
  znDoc* document_;
};
