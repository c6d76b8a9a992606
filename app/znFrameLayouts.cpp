// The main frame's pane layouts: the view menu's pane toggles and the named tool-panel
// configurations kept in the settings store.
#include <utility>

#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/persist/toplevel.h>
#include <wx/textdlg.h>
#include <wx/xrc/xmlres.h>

#include "app/znFrame.h"
#include "toolkit/PerspectiveStore.h"

namespace znFrameLayouts_cpp {

// The store's current path is shared by everyone who uses it, so a relative key lands in whichever
// group was set last. With no store set up, `Get(false)` creates none and nothing happens.
void AtRoot() {
  if (wxConfigBase* store = wxConfigBase::Get(false)) store->SetPath(L"/");
}

// A choice dialog whose place and size the toolkit's persistence keeps under its name, at the
// store's root whatever group the layout store left the store in. The destroy event, on which
// the toolkit saves, is sent here, while the window is still whole.
template <class Dialog>
class PersistedDialog : public Dialog {
 public:
  template <class... Arguments>
  explicit PersistedDialog(const wxString& name, Arguments&&... arguments)
      : Dialog(std::forward<Arguments>(arguments)...) {
    this->SetName(name);
    // Registering restores the saved geometry at once, so the path has to be right before that
    // call.
    AtRoot();
    wxPersistentRegisterAndRestore(static_cast<wxTopLevelWindow*>(this), name);
  }
  // The path is set again because work done while the dialog was open, such as deleting layouts,
  // may have moved it since the constructor.
  ~PersistedDialog() override {
    AtRoot();
    this->SendDestroyEvent();
  }
};

}  // namespace znFrameLayouts_cpp

// By command, never by the item's label: a translated label names no pane.
const znFrame::PaneToggleRow znFrame::kPaneToggles[12] = {
    {"VIEW_TOOL_PANEL_MAIN", "Main Toolbar"},
    {"VIEW_TOOL_PANEL_DRAWING", "Draw"},
    {"VIEW_TOOL_PANEL_CONSTRAINTS", "Constrain (Input)"},
    {"VIEW_TOOL_PANEL_ANNOTATIONS", "Annotate"},
    {"VIEW_TOOL_PANEL_CONSTRUCTIONS", "Construct"},
    {"VIEW_TOOL_PANEL_CALCULATIONS", "Calculate (Output)"},
    {"VIEW_TOOL_PANEL_MECHANICS_INPUT", ""},
    {"VIEW_TOOL_PANEL_MECHANICS_OUTPUT", ""},
    {"VIEW_TOOL_PANEL_OUTPUT", ""},
    {"VIEW_TOOL_PANEL_SYMBOLS", "Symbols"},
    {"VIEW_TOOL_PANEL_ANNOTATION_SYMBOLS", "Annotation Symbols"},
    {"VIEW_TOOL_PANEL_VARIABLES", "Variables"},
};

// An empty result means either an unknown id or a row without a pane, and callers treat both
// alike. The id of VIEW_TOOL_PANEL_DRAWING gives "Draw", while that of VIEW_TOOL_PANEL_OUTPUT
// gives "".
wxString znFrame::PaneOfToggle(int id) {
  for (const PaneToggleRow& row : kPaneToggles)
    if (wxXmlResource::GetXRCID(row.command) == id) return row.pane;
  return wxString();
}

void znFrame::BindLayoutCommands() {
  // Rows with an empty pane name are bound too, so that the update handler keeps their menu items
  // unchecked. One pair of handlers serves all rows and finds the row again from the event's id.
  for (const PaneToggleRow& row : kPaneToggles) {
    const int id = wxXmlResource::GetXRCID(row.command);
    Bind(wxEVT_MENU, &znFrame::OnToolPanelView, this, id);
    Bind(wxEVT_UPDATE_UI, &znFrame::OnUpdateToolPanelView, this, id);
  }
  const int add = wxXmlResource::GetXRCID(L"VIEW_TOOL_CONFIG_ADD");
  const int remove = wxXmlResource::GetXRCID(L"VIEW_TOOL_CONFIG_DELETE");
  const int set = wxXmlResource::GetXRCID(L"VIEW_TOOL_CONFIG_SET");
  const int reset = wxXmlResource::GetXRCID(L"VIEW_TOOL_CONFIG_DEFAULT");
  Bind(wxEVT_MENU, &znFrame::OnAddToolConfiguration, this, add);
  Bind(wxEVT_MENU, &znFrame::OnDeleteToolConfiguration, this, remove);
  Bind(wxEVT_UPDATE_UI, &znFrame::OnUpdateToolConfiguration, this, remove);
  Bind(wxEVT_MENU, &znFrame::OnSetToolConfiguration, this, set);
  Bind(wxEVT_UPDATE_UI, &znFrame::OnUpdateToolConfiguration, this, set);
  Bind(wxEVT_MENU, &znFrame::OnDefaultToolConfiguration, this, reset);
}

void znFrame::OnToolPanelView(wxCommandEvent& event) {
  const wxString name = PaneOfToggle(event.GetId());
  if (name.empty()) return;
  // Taken by reference, since `Show` must change the manager's own record and not a copy.
  wxAuiPaneInfo& pane = auiManager_.GetPaneByName(name);
  // An unknown name yields wxAUI's shared invalid pane, which must not be modified.
  if (!pane.IsOk()) return;
  pane.Show(event.IsChecked());
  // `Show` only sets a flag; the window appears or goes when the manager lays out again.
  auiManager_.Update();
}

// The check mark is read from the pane itself, so it stays right when a loaded layout or the
// pane's close button changes the visibility.
void znFrame::OnUpdateToolPanelView(wxUpdateUIEvent& event) {
  const wxString name = PaneOfToggle(event.GetId());
  bool shown = false;
  if (!name.empty()) {
    const wxAuiPaneInfo& pane = auiManager_.GetPaneByName(name);
    shown = pane.IsOk() && pane.IsShown();
  }
  event.Check(shown);
  event.Enable(!locked_);
}

// Read afresh on each call, so the next dialog reflects layouts added or deleted since.
wxArrayString znFrame::ToolConfigurationNames() const {
  wxArrayString names;
  PerspectiveStore().GetNames(names);
  return names;
}

void znFrame::OnAddToolConfiguration(wxCommandEvent&) {
  wxTextEntryDialog dialog(this, _("Configuration name"), _("Save Tool Panel Configuration"),
                           wxString(), wxOK | wxCANCEL | wxCENTRE);
  if (dialog.ShowModal() != wxID_OK) return;
  // The store trims the name, and stores nothing for one of blanks alone.
  PerspectiveStore().Save(dialog.GetValue(), auiManager_.SavePerspective());
}

void znFrame::OnDeleteToolConfiguration(wxCommandEvent&) {
  const wxArrayString names = ToolConfigurationNames();
  znFrameLayouts_cpp::PersistedDialog<wxMultiChoiceDialog> dialog(
      L"ToolConfigurationDeleteDialog", this, _("Select configurations to delete"),
      _("Delete Tool Panel Configuration"), names, wxCHOICEDLG_STYLE, wxDefaultPosition);
  if (dialog.ShowModal() != wxID_OK) return;
  const PerspectiveStore store;
  // The selections index the `names` array taken before the dialog opened, which deleting does not
  // shift: with A, B, C and selections 0 and 2, A and C go.
  for (int index : dialog.GetSelections())
    if (index >= 0 && static_cast<size_t>(index) < names.size()) store.Delete(names[index]);
}

void znFrame::OnSetToolConfiguration(wxCommandEvent&) {
  const wxArrayString names = ToolConfigurationNames();
  znFrameLayouts_cpp::PersistedDialog<wxSingleChoiceDialog> dialog(
      L"ToolConfigurationSetDialog", this, _("Select configuration"),
      _("Set Tool Panel Configuration"), names, static_cast<void**>(nullptr), wxCHOICEDLG_STYLE,
      wxDefaultPosition);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxString chosen = dialog.GetStringSelection();
  // Empty when no entry was selected.
  if (chosen.empty()) return;
  // Passing false leaves the layout pass to the caller, so `Update` runs once, and only after a
  // successful load.
  if (auiManager_.LoadPerspective(PerspectiveStore().Get(chosen), false)) auiManager_.Update();
}

// Serves both the delete and set commands, which need at least one layout to choose from.
void znFrame::OnUpdateToolConfiguration(wxUpdateUIEvent& event) {
  event.Enable(PerspectiveStore().GetCount() > 0);
}

// The default layout is held by the frame, not read from the layout store, so this command needs
// no update handler that counts stored layouts.
void znFrame::OnDefaultToolConfiguration(wxCommandEvent&) {
  if (auiManager_.LoadPerspective(defaultPerspective_, false)) auiManager_.Update();
}
