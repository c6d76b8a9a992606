// The export dialog's grid: building it from the figure and reading it back.
#include "export/dialogs/znExportDialog.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include <map>
#include <set>

#include "document/items/znDisplayProperties.h"
#include "document/znDoc.h"
#include "document/znExportSettings.h"
#include "engine/nodes/variable_array.h"
#include "export/dialogs/znExportGridRows.h"
#include "toolkit/wxConfigEx.h"
#include "view/znDrawView.h"

// The grid starts empty. Rows are added in ShowModal because the Add functions are virtual, and a
// call from this constructor would not reach a derived class's overrides. A null view is allowed
// and leaves document_ null, which the input and output steps check for.
znExportDialog::znExportDialog(wxWindow* parent, znDrawView* view, znExportSettings* settings,
                               const wxString& title)
    : wxDialogEx(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "dialog"),
      document_(view ? view->GetDoc() : nullptr),
      view_(view),
      settings_(settings) {
  wxASSERT(settings_);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  grid_ =
      new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(400, 400), 0, "wxPropertyGrid");
  // The minimum is set before SetSizerAndFit, which takes the dialog's smallest size from it.
  grid_->SetMinSize(wxSize(400, 400));
  sizer->Add(grid_, 1, wxALL | wxEXPAND, 5);
  sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 5);
  SetSizerAndFit(sizer);
}

znExportDialog::~znExportDialog() = default;

bool znExportDialog::HasEngine() const {
  return document_ && document_->GetEngine();
}

int znExportDialog::ShowModal() {
  // The remembered folder is loaded before any row is built, so that an AddSettingsProperties
  // override can show it. The order of the next calls is also the order of the rows in the grid.
  LoadRememberedSettings();
  AddSettingsProperties();
  AddInputs();
  AddOutputs();
  const int result = wxDialogEx::ShowModal();
  if (result != wxID_OK) return result;
  // Without an engine the settings keep their variable tables as they were, yet the folder is
  // still remembered. Anything but OK changes neither.
  if (HasEngine()) StoreGridIntoSettings(true);
  SaveRememberedSettings();
  return wxID_OK;
}

void znExportDialog::AddInputs() {
  if (!document_) return;
  variable_array variables;
  document_->GetVariableValues(variables);
  // Returning here keeps an empty Inputs heading out of the grid.
  if (variables.count() == 0) return;
  grid_->Append(new wxPropertyCategory(_("Inputs")));
  for (int i = 0; i < variables.count(); ++i) AddInput(variables, i);
}

void znExportDialog::AddInput(const variable_array& variables, int index) {
  // Variables that cannot be assigned get no row, but they still count in index.
  if (!variables.is_assignable(index)) return;
  const ZQName name = variables.name_at(index);
  // The identifier text is both the row's name and the key in the settings, and
  // StoreGridIntoSettings rebuilds it to find the row again. The other text is only for display.
  const wxString key(name->ToIdentifierText());
  const wxString text(name->ToStringText());
  // These are the defaults for a variable seen for the first time; a stored record replaces all of
  // them, label included.
  znExportVariableSettings record(key, text, znExportCodes::kSlider, true, false);
  const auto& stored = settings_->GetInputSettings();
  if (const auto found = stored.find(key.ToStdWstring()); found != stored.end())
    record = found->second;
  auto* row = new znInputVarPGProperty(text, key, record, index, false);
  grid_->Append(row);
  // This comes after Append because the row then belongs to a grid and is hidden through it, so
  // the layout follows.
  row->UpdateTimerStyleVisibility();
}

void znExportDialog::AddOutputs() {
  if (!document_) return;
  std::set<wxString> measurements, expressions;
  std::map<wxString, znDisplayProperties> looks;
  document_->GetAllPotentialAppOutputs(measurements, expressions, looks);
  // Measurements come before expressions, each group in the sorted order of its set.
  for (const std::set<wxString>* names : {&measurements, &expressions})
    for (const wxString& name : *names) AddOutput(name, true);
}

void znExportDialog::AddOutput(const wxString& name, bool supported) {
  // The heading is made with the first output, so a figure without outputs shows none.
  if (!outputsCategory_) outputsCategory_ = grid_->Append(new wxPropertyCategory(_("Outputs")));
  bool shown = true;
  wxString label = name;
  int uiType = znExportCodes::kPlainText;
  const auto& stored = settings_->GetOutputSettings();
  if (const auto found = stored.find(name.ToStdWstring()); found != stored.end()) {
    shown = found->second.shown;
    label = found->second.label;
    uiType = found->second.uiType;
  }
  znOutputPGProperty* row = CreateOutputProperty(name, label, uiType, shown, supported);
  grid_->AppendIn(outputsCategory_, row);
  // The grid owns the row; this list is what StoreGridIntoSettings walks to read the outputs back.
  outputRows_.push_back(row);
}

znOutputPGProperty* znExportDialog::CreateOutputProperty(const wxString& name,
                                                         const wxString& label, int uiType,
                                                         bool shown, bool supported) {
  // Passing the address of a local works because the row's constructor copies the choices and does
  // not keep the pointer.
  const wxPGChoices kinds = znExportCodes::OutputKinds();
  return new znOutputPGProperty(name, label, uiType, shown, supported, &kinds);
}

bool znExportDialog::GridBool(const wxString& name) const {
  const wxPGProperty* row = grid_->GetPropertyByName(name);
  // The type is checked before reading because a row with an unspecified value holds a null
  // variant, which then counts as false.
  return row && row->GetValue().GetType() == "bool" && row->GetValue().GetBool();
}

wxString znExportDialog::GridText(const wxString& name) const {
  const wxPGProperty* row = grid_->GetPropertyByName(name);
  return row ? row->GetValueAsString() : wxString();
}

namespace znExportDialog_cpp {

// A choice row's code by full name; `absent` when there is no such row.
int GridCode(const wxPropertyGrid* grid, const wxString& name, int absent) {
  const wxPGProperty* row = grid->GetPropertyByName(name);
  // An unspecified or non-numeric value counts as absent too, not only a missing row.
  return row && row->GetValue().GetType() == "long" ? static_cast<int>(row->GetValue().GetLong())
                                                    : absent;
}

}  // namespace znExportDialog_cpp

void znExportDialog::StoreGridIntoSettings(bool includeInputs) {
  using znExportDialog_cpp::GridCode;
  // Clearing first drops records of variables and outputs that the figure no longer has. It
  // happens even when includeInputs is false, and the input table then stays empty.
  settings_->ClearVariableSettings();
  if (includeInputs && document_) {
    variable_array variables;
    document_->GetVariableValues(variables);
    // This walks all the variables, not just those with rows. One without a row gets an empty
    // label, kTextBox and the default timer style, and is not shown.
    for (int i = 0; i < variables.count(); ++i) {
      const wxString key(variables.name_at(i)->ToIdentifierText());
      // A child's full name is its parent's name, a dot and its own name, so input a has its label
      // at a.Label. Child names are translated texts, so the ones used here must match those in
      // the row constructors exactly.
      const wxString prefix = key + ".";
      // The records carry what the app builders read: the chosen kind and timer style, and
      // the variable's place in the list.
      znExportVariableSettings record(
          key, GridText(prefix + _("Label")),
          GridCode(grid_, prefix + _("UI Type"), znExportCodes::kTextBox),
          GridBool(prefix + _("Show in Export")), false);
      record.timerStyle =
          GridCode(grid_, prefix + _("Timer Style"), znExportVariableSettings::kDefaultTimerStyle);
      // The position counts unassignable variables as well: if the second of three has no row, the
      // third is still stored with 2.
      record.variableIndex = i;
      settings_->SetInputSettings(record);
    }
  }
  for (const znOutputPGProperty* row : outputRows_) {
    // An unsupported row has no children to read, so it gets no record.
    if (!row->IsSupported()) continue;
    const wxString prefix = row->GetName() + ".";
    // A row without a kind choice (the page export's) stores none.
    settings_->SetOutputSettings(
        znExportVariableSettings(row->GetName(), GridText(prefix + _("Label")),
                                 GridCode(grid_, prefix + _("UI Type"), znExportCodes::kNone),
                                 GridBool(prefix + _("Show in Export")), false));
  }
}

void znExportDialog::LoadRememberedSettings() {
  wxConfigBase* store = wxConfigEx::Get(false);
  // A file the caller has already set wins; the remembered folder only fills an empty one.
  if (!store || !wxFileName(settings_->outputFile).GetFullPath().empty()) return;
  store->SetPath("/Settings");
  const wxString folder = store->Read(GetDialogName() + ".OutputDir", wxString());
  // The store is shared, so its path goes back to the root for whoever reads a relative key next.
  store->SetPath("/");
  // DirName treats the whole text as a folder and the trailing separator keeps it one: /p becomes
  // /p/, where a plain /p would later be split into a file named p.
  if (!folder.empty())
    settings_->outputFile =
        wxFileName::DirName(folder).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

void znExportDialog::SaveRememberedSettings() {
  wxConfigBase* store = wxConfigEx::Get(false);
  if (!store) return;
  store->SetPath("/Settings");
  // Only the folder is kept, without a trailing separator, so /p/pic.html is stored as /p. An
  // empty result is ignored on loading.
  store->Write(GetDialogName() + ".OutputDir",
               wxFileName(settings_->outputFile).GetPath(wxPATH_GET_VOLUME));
  store->SetPath("/");
}
