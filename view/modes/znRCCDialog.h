// The modeless dialog of the constraint-conflict resolution: discard the added constraint,
// relax it, or relax other conflicting constraints picked in the view, with the counts of
// constraints in conflict and relaxed.
#pragma once

#include <wx/dialog.h>

#include "document/items/znItem.h"

class znResolveConstraintConflictMode;

class znRCCDialog : public wxDialog {
 public:
  znRCCDialog() = default;

  // Loads the valued or the plain form for the added constraint, labels it, shows the counts
  // and shows it, modeless, beside the figure (see Place); false when the item is gone, no
  // resources are loaded or the form cannot be loaded. `canvas` and `figure` are screen
  // rectangles of the figure's canvas and of what it drew.
  bool Create(wxWindow* parent, const znItemHandle& added, int conflicts, int selected,
              bool planFails, const wxRect& canvas = wxRect(), const wxRect& figure = wxRect());
  // Where a dialog of the size goes on the screen: beside the canvas when it fits there, else
  // in the canvas corner that covers least of the figure; never over the menus above the canvas.
  static wxPoint Place(const wxSize& size, const wxRect& canvas, const wxRect& figure,
                       const wxRect& screen);
  // The labels name the added constraint's type: two placeholders in "RCC_STATIC", one in the
  // radios' and "RCC_ADDED_STATIC"'s labels.
  void SetLabels(const znItemHandle& added);
  void SetCounts(int conflicts, int selected, bool planFails);
  void SetAddedColour(const wxColour& colour);

  // The label with each "%s" replaced by the type name in turn, when it holds exactly
  // `placeholders` of them and no other conversion ("%%" stands for "%"); otherwise false and
  // the label stays as it is.
  static bool FormatTypeLabel(const wxString& format, const wxString& type, int placeholders,
                              wxString& out);
  // The resource names of the two forms.
  static constexpr const char* kValuedResource = "RESOLVE_CONSTRAINT_CONFLICT_DLG";
  static constexpr const char* kPlainResource = "RESOLVE_CONSTRAINT_CONFLICT_QUAL_DLG";
  // The help page of the Help button.
  static constexpr const char* kHelpPage = "Constraint_Conflicts.htm";

  bool discardChosen = false;
  bool canRelaxAdded = true;
  bool canRelaxOther = true;
  // Not owned; cleared when the mode lets the dialog go.
  znResolveConstraintConflictMode* mode = nullptr;
  // The form that was loaded.
  wxString resourceName;

 private:
  bool AnyRelaxation() const { return canRelaxAdded || canRelaxOther; }
  void OnDiscardAdded(wxCommandEvent& event);
  void OnRelaxAdded(wxCommandEvent& event);
  void OnRelaxOther(wxCommandEvent& event);
  void OnUpdateDiscardAdded(wxUpdateUIEvent& event);
  void OnUpdateRelaxAdded(wxUpdateUIEvent& event);
  void OnUpdateRelaxOther(wxUpdateUIEvent& event);
  void OnUpdateInformation(wxUpdateUIEvent& event);
  void OnUpdateOk(wxUpdateUIEvent& event);
  void OnOk(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnInitDialog(wxInitDialogEvent& event);
  void OnClose(wxCloseEvent& event);
  void SetColourOf(const char* name, const wxColour& colour);
  void SetStaticText(const char* name, const wxString& text);

  wxDECLARE_EVENT_TABLE();
};
