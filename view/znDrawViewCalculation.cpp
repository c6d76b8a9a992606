// The calculation commands of the view: solving and evaluating, stopping the evaluations, the
// selected result's output settings, the too-big switch, the output window's callbacks and the
// dialog that asks for the values of variables.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "document/model/znDocUndo.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "engine/nodes/variable_array.h"
#include "view/modes/znDrawViewMode.h"
#include "view/znDrawView.h"
#include "view/znOutputWindowHandler.h"
#include "view/znViewFrame.h"
#include "view/znViewOutput.h"

namespace znDrawViewCalculationFile {

// One output-setting command: the field it sets from the checked state, whether it is offered
// for the settings and whether it shows checked. `symbolicOnly` rows are offered for exact
// results alone.
struct OutputSettingRow {
  // Resource name of the command. Id turns it into the number that both the menu item and the
  // output panel's checkbox carry, so one row serves both.
  const char* command;
  bool symbolicOnly;
  void (*set)(znResultSettings& settings, bool checked);
  bool (*offered)(const znResultSettings& settings);
  bool (*checked)(const znResultSettings& settings);
};

// Stands in the `offered` column of rows that have no condition of their own. Such a row can still
// be disabled by `symbolicOnly` or by the conflict lock.
bool Always(const znResultSettings&) {
  return true;
}

// CALC_USE_IV is stored inverted: checking it sets `substitute` to 0. CALC_SHOW_IV builds on that,
// being offered and shown checked only while `substitute` is 0. With intermediate = 1 and
// substitute = 1 it is therefore disabled and unchecked, yet the stored 1 stays and shows again
// once CALC_USE_IV is checked.
const OutputSettingRow kOutputSettings[] = {
    {"CALC_USE_ASSUMPTIONS", true, [](znResultSettings& s, bool on) { s.assumptions = on; }, Always,
     [](const znResultSettings& s) { return s.assumptions != 0; }},
    {"CALC_USE_IV", true, [](znResultSettings& s, bool on) { s.substitute = !on; }, Always,
     [](const znResultSettings& s) { return s.substitute == 0; }},
    {"CALC_SHOW_NAME", false, [](znResultSettings& s, bool on) { s.name = on; },
     [](const znResultSettings& s) { return s.IsDiagramOnly(); },
     [](const znResultSettings& s) { return s.IsShowName(); }},
    {"CALC_SHOW_IV", true, [](znResultSettings& s, bool on) { s.intermediate = on; },
     [](const znResultSettings& s) { return s.substitute == 0; },
     [](const znResultSettings& s) { return s.intermediate != 0 && s.substitute == 0; }},
    {"CALC_SHOW_IN_OUTPUT_WINDOW", false,
     [](znResultSettings& s, bool on) { s.SetDisplayFlag(on); }, Always,
     [](const znResultSettings& s) { return s.IsShownInOutput(); }},
    {"CALC_SHOW_ON_DIAGRAM", false, [](znResultSettings& s, bool on) { s.diagram = on; },
     [](const znResultSettings& s) { return s.IsNotTooBig(); },
     [](const znResultSettings& s) { return s.IsShownInDiagram(); }},
};

int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// A null result is not an error for OnOutputSettingCommand, which takes any id without a row as
// the closing of the output tab. A new command bound to that handler therefore needs a row here,
// or it would switch the output display off.
const OutputSettingRow* FindRow(int id) {
  for (const OutputSettingRow& row : kOutputSettings)
    if (Id(row.command) == id) return &row;
  return nullptr;
}

}  // namespace znDrawViewCalculationFile

void znDrawView::BindCalculationCommands() {
  using namespace znDrawViewCalculationFile;
  Bind(wxEVT_MENU, &znDrawView::OnCalcGoCommand, this, Id("CALC_GO"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCalcGo, this, Id("CALC_GO"));
  Bind(wxEVT_MENU, &znDrawView::OnCalcStopCommand, this, Id("CALC_STOP"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCalcStop, this, Id("CALC_STOP"));
  // A menu item and a checkbox send different event types but the same wxCommandEvent with its
  // checked state, so one handler can take both.
  for (const OutputSettingRow& row : kOutputSettings) {
    Bind(wxEVT_MENU, &znDrawView::OnOutputSettingCommand, this, Id(row.command));
    Bind(wxEVT_CHECKBOX, &znDrawView::OnOutputSettingCommand, this, Id(row.command));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateOutputSetting, this, Id(row.command));
  }
  // This id has no row in the table on purpose: the handler reaches its tab-closing branch when
  // FindRow returns null.
  Bind(wxEVT_MENU, &znDrawView::OnOutputSettingCommand, this, Id("CALC_CLOSE_OUTPUT_TAB"));
  // The output panel's box alone: it has no menu item.
  Bind(wxEVT_CHECKBOX, &znDrawView::OnTooBigCommand, this, Id("CALC_TOO_BIG_FOR_DIAGRAM"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateTooBig, this, Id("CALC_TOO_BIG_FOR_DIAGRAM"));
}

// Solves and updates the results at once, then redraws every view. The lock is tested here as well
// as in the update handler, because a command can arrive without its menu item having been
// refreshed first.
void znDrawView::OnCalcGoCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  document->ResolveAndUpdateResults(false);
  document->UpdateAllViews();
}

void znDrawView::OnUpdateCalcGo(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  if (!document) return;
  event.Enable(!conflictLock && document->ResultsNeedUpdate());
}

void znDrawView::OnCalcStopCommand(wxCommandEvent&) {
  if (!GetDoc() || conflictLock) return;
  // The call names no document, and neither does the running count that enables the command, so
  // both work on the evaluations as a whole and not on this view's alone.
  znBackgroundEvaluate::CancelAll();
}

void znDrawView::OnUpdateCalcStop(wxUpdateUIEvent& event) {
  event.Enable(GetDoc() && !conflictLock && znBackgroundEvaluate::GetRunningCount() >= 1);
}

// Reads the selected result's settings, changes one field in a local copy and hands the whole copy
// back to the document. The undo step is kept only when the last line clears `discard`, so each
// early return leaves no step behind.
void znDrawView::OnOutputSettingCommand(wxCommandEvent& event) {
  using namespace znDrawViewCalculationFile;
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  znDocUndo undo(document, wxGetTranslation("Change Output Settings"));
  znResultSettings settings;
  if (!document->GetSelectionResultSettings(settings)) return;
  // Kept for the comparison below. Asking for a state that is already set, such as checking a box
  // whose field is already on, leaves the copy equal to this one and ends without a step.
  const znResultSettings before = settings;
  if (const OutputSettingRow* row = FindRow(event.GetId())) {
    // The event carries the state after the click, so it is the value wanted and not one to be
    // toggled.
    row->set(settings, event.IsChecked());
  } else {
    // Closing the output tab.
    if (!settings.IsShownInOutput()) return;
    settings.SetDisplayFlag(false);
  }
  // A setting already as asked is no step.
  if (settings == before || !document->ChangeSelectionResultSettings(settings)) return;
  undo.discard = 0;
}

void znDrawView::OnUpdateOutputSetting(wxUpdateUIEvent& event) {
  using namespace znDrawViewCalculationFile;
  znDoc* document = GetDoc();
  const OutputSettingRow* row = FindRow(event.GetId());
  znResultSettings settings;
  // The order of the tests matters: once `exists` is true, `row` is not null and `settings` has
  // been filled, which the two expressions below rely on.
  const bool exists = document && row && document->GetSelectionResultSettings(settings);
  const bool enabled = exists && !conflictLock && (!row->symbolicOnly || settings.symbolic) &&
                       row->offered(settings);
  event.Enable(enabled);
  // The check mark follows the settings even when the command is disabled. During a conflict, for
  // instance, an active setting is greyed but still shows checked.
  event.Check(exists && row->checked(settings));
}

void znDrawView::OnTooBigCommand(wxCommandEvent& event) {
  znDoc* document = GetDoc();
  if (!document || conflictLock) return;
  // The view changes no settings field and opens no undo step here. It passes the wanted state to
  // the document, and the box shows whatever `tooBig` says at the next update.
  document->FitResultSizeLimitToSelection(event.IsChecked());
}

void znDrawView::OnUpdateTooBig(wxUpdateUIEvent& event) {
  znDoc* document = GetDoc();
  znResultSettings settings;
  const bool exists = document && document->GetSelectionResultSettings(settings);
  // `settings` is looked at only after `exists`, since without a selected result nothing has
  // filled it.
  event.Enable(exists && settings.symbolic && !conflictLock);
  event.Check(exists && settings.tooBig);
}

void znDrawView::RefreshOutputWindow() {
  if (output) output->RefreshPages();
}

// Runs a modal dialog with one number field for each variable and writes the values back into the
// array by index. An array without variables returns true at once and shows nothing. The result is
// true on the other path too, so it does not tell a caller whether a dialog appeared.
bool znDrawView::AssignVariables(variable_array& variables) {
  if (variables.count() < 1) return true;
  // Without a main frame or notebook the pointer stays null, which wxDialog accepts as its parent.
  wxWindow* frame = GetMainFrame() ? GetMainFrame()->GetNotebook() : nullptr;
  if (frame) frame = wxGetTopLevelParent(frame);
  wxDialog dialog(frame, wxID_ANY, wxGetTranslation("Assign Variables"), wxDefaultPosition,
                  wxSize(300, 300), wxDEFAULT_DIALOG_STYLE, L"dialogBox");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(&dialog, wxID_ANY,
                              wxGetTranslation("Please assign a real value to each variable"),
                              wxDefaultPosition, wxDefaultSize, 0, L"staticText"),
             0, wxALL | wxEXPAND, 4);
  auto* grid = new wxPropertyGrid(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxPG_AUTO_SORT | wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER,
                                  L"wxPropertyGrid");
  // The grid sorts its rows and owns the properties, so row order says nothing about variable
  // order. This list keeps the pointers in the array's order, and properties[i] belongs to
  // variable i. It may be used only while the dialog lives.
  std::vector<wxPGProperty*> properties;
  for (std::int32_t i = 0; i < variables.count(); ++i) {
    const wxString name(variables.name_at(i).ToString().c_str());
    // The index names the property: two variables of one spelling stay apart.
    properties.push_back(grid->Append(
        new wxFloatProperty(name, wxString::Format(L"v%d", i), variables.value_at(i).value)));
  }
  sizer->Add(grid, 1, wxALL | wxEXPAND, 4);
  sizer->Add(dialog.CreateButtonSizer(wxOK), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 4);
  dialog.SetSizer(sizer);
  // The hook has to run before ShowModal, which does not return until the dialog is closed. By now
  // all fields exist and hold their starting values.
  if (assignVariablesShown) assignVariablesShown(dialog);
  dialog.ShowModal();
  // Text still in the editor when OK is clicked is not the property's value until committed.
  grid->CommitChangesFromEditor();
  for (std::int32_t i = 0; i < variables.count(); ++i) {
    double value = 0;
    // A field whose content does not convert to a number, such as one left empty, gives its
    // variable 0 and not its earlier value.
    if (!properties[i]->GetValue().Convert(&value)) value = 0;
    variables.set_value(i, ZQReal(value));
  }
  return true;
}

// Makes the activated result the sole selection. The old selection is cleared and the mode ended
// before the handle is locked, so a result that no longer exists leaves nothing selected, and the
// views are still redrawn.
void znOutputWindowHandler::OnResultActivated(const znItemHandle& item) {
  if (!view) return;
  znDoc* document = view->GetDoc();
  if (!document) return;
  document->ClearSelection();
  view->EndCurrentMode();
  if (const std::shared_ptr<znItem> live = item.lock()) {
    live->SetSelected(true);
    document->OnSelectionChanged();
    // The mode is asked for anew because EndCurrentMode may have changed which one is current. The
    // local handle keeps it alive while OnEnd runs.
    if (const znDrawView::ModeHandle mode = view->CurrentMode()) mode->OnEnd();
  }
  document->UpdateAllViews();
}

void znOutputWindowHandler::OnRefresh() {
  if (!view) return;
  znDoc* document = view->GetDoc();
  if (!document) return;
  view->EndCurrentMode();
  document->UpdateAllViews();
}

void znOutputWindowHandler::OnOutputWindowHidden() {
  SendOutputCommand(0);
}

void znOutputWindowHandler::OnOutputWindowShown() {
  SendOutputCommand(1);
}

// Turns the window's own showing or hiding into the VIEW_OUTPUT command, with 1 for shown and 0
// for hidden. UpdateOutputPaneForConflict sets its flag before it hides the pane, so a callback
// caused by that hiding stops here and does not count as the user's choice.
void znOutputWindowHandler::SendOutputCommand(int shown) {
  if (!view || view->outputHiddenForConflict) return;
  wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("VIEW_OUTPUT"));
  command.SetInt(shown);
  command.SetEventObject(view);
  // The event is handled before this call returns, which is why a local object is enough.
  view->ProcessEvent(command);
}
