// The JavaScript app export dialog's settings rows, checks and stores.
#include "export/dialogs/znJavaScriptGeneratorDialog.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include "dialogs/znPropertyEditors.h"
#include "document/znAppletSettings.h"
#include "document/znDoc.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "toolkit/AppNames.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxConfigEx.h"
#include "view/znDrawView.h"

namespace znJavaScriptGeneratorDialog_cpp {

// Runs the JavaScript export dialog from the figure's settings to the confirmed ones. ShowModal
// lets Fill load the remembered settings and build the rows, shows the dialog, and passes the
// result to Finish. Validate copies the rows into applet_, and Finish then stores the inputs and
// remembers the settings, so the checks have to come first. Rows are found by their translated
// labels, with a dot between parent and child. File paths that came with the figure are kept apart
// in figureCss_ and figureJs_, so that they take effect only after the user's consent.
wxString CssKey(const wxString& dialogName) {
  return dialogName + ".CSSPath";
}

wxString RememberedCss(const wxString& dialogName) {
  // Without a store there is simply no remembered sheet.
  wxConfigBase* store = wxConfigEx::Get(false);
  if (!store) return wxString();
  store->SetPath("/Settings");
  const wxString path = store->Read(CssKey(dialogName), wxString());
  // The current path belongs to the store object, not to this function. It goes back to the root,
  // so that later relative keys are not looked up under "/Settings".
  store->SetPath("/");
  return path;
}

// Brings a path to the platform's own separators so that two spellings of it compare equal; on
// Windows "a/b.css" becomes "a\b.css". A relative path stays relative.
wxString FullPath(const wxString& path) {
  return path.empty() ? wxString() : wxFileName(path).GetFullPath();
}

// The name of the "Use" box under a file row that a figure file filled.
wxString UseName(const wxString& row) {
  // The grid finds a child by its parent's name, a dot and its own name, as in "CSS file
  // (optional).Use". The last part is not translated and has to match the name AddFileRows gives
  // the box.
  return row + "." + "Use";
}

wxString SimulationOption(const wxString& label) {
  return _("Enable Dynamic Simulation") + "." + label;
}

}  // namespace znJavaScriptGeneratorDialog_cpp

znJavaScriptGeneratorDialog::znJavaScriptGeneratorDialog(wxWindow* parent, znDrawView* view,
                                                         znAppletSettings* settings,
                                                         const wxString& title)
    : znExportDialog(parent, view, settings, title), applet_(settings) {
  Bind(wxEVT_PG_CHANGED, &znJavaScriptGeneratorDialog::OnGridChanged, this);
}

wxString znJavaScriptGeneratorDialog::GetDialogTitle() const {
  return _("JavaScript Applet Generator");
}

// Ticking the "Use" box arrives under the child's dotted name, so it matches neither file row and
// does not count as picking a file. The two flags are set here and not cleared again.
void znJavaScriptGeneratorDialog::OnGridChanged(wxPropertyGridEvent& event) {
  // A file picked or typed by the user is the user's own, whatever the figure said.
  if (event.GetPropertyName() == _("CSS file (optional)")) cssPicked_ = true;
  if (event.GetPropertyName() == _("Additional JS file (optional)")) jsPicked_ = true;
  if (event.GetPropertyName() == _("Enable Dynamic Simulation")) EnableSimulationOptions();
  // Lets other handlers of the same event run too.
  event.Skip();
}

void znJavaScriptGeneratorDialog::EnableSimulationOptions() {
  const bool enabled = GridBool(_("Enable Dynamic Simulation"));
  // A figure without a mechanism has no such rows, hence the null test on each lookup.
  for (const wxString& option : {_("Start/Stop Button"), _("Simulation Speed")})
    if (wxPGProperty* row =
            grid_->GetPropertyByName(znJavaScriptGeneratorDialog_cpp::SimulationOption(option)))
      row->Enable(enabled);
}

void znJavaScriptGeneratorDialog::AddSimulationRows() {
  if (!document_ || !znAppletGeneratorVisitor::HasMechanism(*document_)) return;
  const wxString label = _("Enable Dynamic Simulation");
  auto* row = new znBoolProperty(label, label, applet_->simulationEnabled);
  // Makes the children properties of their own, found by dotted names, instead of parts of a value
  // composed for the parent.
  row->SetParentalType(wxPG_PROP_MISC_PARENT);
  grid_->Append(row);
  grid_->AppendIn(row, new znBoolProperty(_("Start/Stop Button"), _("Start/Stop Button"),
                                          applet_->simulationStartStop));
  grid_->AppendIn(row, new znBoolProperty(_("Simulation Speed"), _("Simulation Speed"),
                                          applet_->simulationSpeed));
  // Building the rows sends no change event, so the two options have to be matched to the box's
  // first value here.
  EnableSimulationOptions();
}

void znJavaScriptGeneratorDialog::LoadRememberedSettings() {
  using namespace znJavaScriptGeneratorDialog_cpp;
  znExportDialog::LoadRememberedSettings();
  // The remembered sheet only fills a gap: a sheet the figure brought stays, and is offered as the
  // figure's.
  if (UsesStyleSheet() && applet_->cssFile.empty())
    applet_->cssFile = RememberedCss(GetDialogName());
}

void znJavaScriptGeneratorDialog::SaveRememberedSettings() {
  znExportDialog::SaveRememberedSettings();
  wxConfigBase* store = wxConfigEx::Get(false);
  // A figure's style sheet the user did not take leaves the user's own remembered.
  if (!store || !UsesStyleSheet() || (applet_->cssFile.empty() && !figureCss_.empty())) return;
  // An empty sheet gets this far only when the figure brought none, so the user left the row
  // empty, and writing it forgets the earlier sheet. With a figure's "a.css" left unticked,
  // cssFile is empty but figureCss_ is not, and the return above keeps the earlier one.
  store->SetPath("/Settings");
  store->Write(znJavaScriptGeneratorDialog_cpp::CssKey(GetDialogName()),
               znJavaScriptGeneratorDialog_cpp::FullPath(applet_->cssFile));
  store->SetPath("/");
}

void znJavaScriptGeneratorDialog::AddFolderAndName(const wxString& category,
                                                   const wxString& nameLabel) {
  // A default for an unnamed applet: the title without folder and extension.
  if (applet_->name.empty() && view_) applet_->name = wxFileName(view_->GetTitleName()).GetName();
  grid_->Append(new wxPropertyCategory(category));
  // GetPath needs the closing separator that StoreSettingsRows writes; without it the last folder
  // would be taken for a file name and dropped.
  grid_->Append(new wxDirProperty(_("Output Directory"), _("Output Directory"),
                                  wxFileName(applet_->outputFile).GetPath()));
  grid_->Append(new wxStringProperty(nameLabel, nameLabel, applet_->name));
  grid_->Append(new znBoolProperty(_("Auto-scale"), _("Auto-scale"), applet_->autoScale));
}

void znJavaScriptGeneratorDialog::AddFileRows() {
  using znJavaScriptGeneratorDialog_cpp::FullPath;
  const auto add = [&](const wxString& label, const wxString& path, bool fromFigure) {
    auto* row = new wxFileProperty(label, label, FullPath(path));
    // The whole path, which is what the row gives back.
    row->SetAttribute(wxPG_FILE_SHOW_FULL_PATH, true);
    grid_->Append(row);
    // Only the shown label changes below. The row's name stays as it was, so GridText and
    // OnGridChanged still find it.
    if (!fromFigure) return;
    // Marked, and offered only through a box the user ticks.
    row->SetLabel(label + " " + _("(from the figure file)"));
    row->SetParentalType(wxPG_PROP_MISC_PARENT);
    // The label is translated but the name is the fixed "Use" that UseName asks for. The box
    // starts unticked, so doing nothing leaves the figure's file out.
    grid_->AppendIn(row, new znBoolProperty(_("Use"), "Use", false));
  };
  // A remembered sheet also arrives in cssFile, but then figureCss_ is empty and the row gets
  // neither mark nor box.
  add(_("CSS file (optional)"), applet_->cssFile, !figureCss_.empty());
  add(_("Additional JS file (optional)"), applet_->jsFile, !figureJs_.empty());
}

void znJavaScriptGeneratorDialog::AddSettingsProperties() {
  // Comes first because it opens the category that the rows appended after it fall into.
  AddFolderAndName(_("Applet Settings"), _("Applet Name"));
  grid_->Append(new wxIntProperty(_("Width"), _("Width"), applet_->width));
  grid_->Append(new wxIntProperty(_("Height"), _("Height"), applet_->height));
  grid_->Append(new wxStringProperty(_("Webpage Title"), _("Webpage Title"), applet_->title));
  grid_->Append(new wxLongStringProperty(_("Webpage Header Text"), _("Webpage Header Text"),
                                         applet_->header));
  grid_->Append(new wxLongStringProperty(_("Webpage Footer Text"), _("Webpage Footer Text"),
                                         applet_->footer));
  AddFileRows();
  AddSimulationRows();
}

int znJavaScriptGeneratorDialog::GridInt(const wxString& name) const {
  const wxPGProperty* row = grid_->GetPropertyByName(name);
  // The type is tested before the value is read, so a missing row, an unset value or one not held
  // as a long gives 0.
  return row && row->GetValue().GetType() == "long" ? static_cast<int>(row->GetValue().GetLong())
                                                    : 0;
}

wxString znJavaScriptGeneratorDialog::GetAppName() const {
  return GridText(_("Applet Name"));
}
int znJavaScriptGeneratorDialog::GetAppWidth() const {
  return GridInt(_("Width"));
}
int znJavaScriptGeneratorDialog::GetAppHeight() const {
  return GridInt(_("Height"));
}
wxString znJavaScriptGeneratorDialog::GetPageTitle() const {
  return GridText(_("Webpage Title"));
}
wxString znJavaScriptGeneratorDialog::GetPageHeader() const {
  return GridText(_("Webpage Header Text"));
}
wxString znJavaScriptGeneratorDialog::GetPageFooter() const {
  return GridText(_("Webpage Footer Text"));
}
wxString znJavaScriptGeneratorDialog::GetOutputDirectory() const {
  return GridText(_("Output Directory"));
}
bool znJavaScriptGeneratorDialog::IsAutoScale() const {
  return GridBool(_("Auto-scale"));
}

// Decides whether a row's path may be used. With "/fig/a.css" from the figure and the row
// untouched, the result is empty until "Use" is ticked. A different path in the row is returned as
// it is, and so is the same path once the user has picked it. Without a path from the figure the
// row's text always counts.
wxString znJavaScriptGeneratorDialog::ConfirmedFile(const wxString& row, const wxString& fromFigure,
                                                    bool picked) const {
  const wxString path = znJavaScriptGeneratorDialog_cpp::FullPath(GridText(row));
  if (!fromFigure.empty() && !picked &&
      path == znJavaScriptGeneratorDialog_cpp::FullPath(fromFigure) &&
      !GridBool(znJavaScriptGeneratorDialog_cpp::UseName(row)))
    return wxString();
  return path;
}

wxString znJavaScriptGeneratorDialog::GetCSSFile() const {
  return ConfirmedFile(_("CSS file (optional)"), figureCss_, cssPicked_);
}

wxString znJavaScriptGeneratorDialog::GetJSFile() const {
  return ConfirmedFile(_("Additional JS file (optional)"), figureJs_, jsPicked_);
}

wxString znJavaScriptGeneratorDialog::GetOutputFilePath() const {
  const wxString name = GetAppName();
  if (name.empty() || !CheckAppName(name, AppNameUse::kFileName).empty()) return wxString();
  // The extension is virtual, so a derived dialog changes the output's type without replacing this
  // method. Here folder "/out" and name "crank" give "/out/crank.html".
  return wxFileName(GetOutputDirectory(), name + GetFileExtension()).GetFullPath();
}

// Keeps ".html" whatever GetFileExtension returns, so the page has a path of its own when a
// derived dialog's output is another type.
wxString znJavaScriptGeneratorDialog::GetPageFilePath() const {
  const wxString name = GetAppName();
  if (name.empty() || !CheckAppName(name, AppNameUse::kFileName).empty()) return wxString();
  return wxFileName(GetOutputDirectory(), name + ".html").GetFullPath();
}

bool znJavaScriptGeneratorDialog::OutputExists(const wxString& path) const {
  return wxFileName::FileExists(path);
}

bool znJavaScriptGeneratorDialog::Validate() {
  const auto refuse = [](const wxString& message) {
    ScreenServices::Get().ShowMessage(message, _("Export Error"), wxOK | wxICON_ERROR);
    return false;
  };
  const wxString name = GetAppName();
  if (name.empty()) return refuse(_("Please enter a name for the applet."));
  // The name becomes a file name: no path may be built from one that is refused.
  const wxString refusal = CheckAppName(name, AppNameUse::kFileName);
  if (!refusal.empty()) return refuse(refusal);
  if (GetOutputDirectory().empty())
    return refuse(_("Please choose an output directory for the applet."));
  // Name and folder have passed by now, so the path is not empty. The test is virtual because an
  // output may be a folder, which FileExists does not report.
  if (OutputExists(GetOutputFilePath()) &&
      !ScreenServices::Get().AskYesNo(
          wxString::Format(_("The file %s already exists.  Do you want to overwrite it?"),
                           name + GetFileExtension()),
          _("Export Warning")))
    return false;
  // Stores only after the last question, so a refused check or a No leaves the settings as they
  // were.
  StoreSettingsRows();
  return true;
}

void znJavaScriptGeneratorDialog::StoreSettingsRows() {
  applet_->name = GetAppName();
  // DirName takes the whole text as a folder, and the separator kept at the end lets GetPath
  // return all of it next time: "/out/web" is stored as "/out/web/".
  applet_->outputFile =
      wxFileName::DirName(GetOutputDirectory()).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
  applet_->autoScale = IsAutoScale();
  // Size, title, header and footer come through virtual getters, so a derived dialog with other
  // rows can still use this method.
  applet_->width = GetAppWidth();
  applet_->height = GetAppHeight();
  applet_->title = GetPageTitle();
  applet_->header = GetPageHeader();
  applet_->footer = GetPageFooter();
  // A figure's file without consent is stored as empty, which also takes it out of the settings.
  applet_->cssFile = GetCSSFile();
  applet_->jsFile = GetJSFile();
  StoreSimulationRows();
}

void znJavaScriptGeneratorDialog::StoreSimulationRows() {
  using znJavaScriptGeneratorDialog_cpp::SimulationOption;
  // Without a mechanism no rows are offered and no simulation is asked for.
  applet_->simulationEnabled = GridBool(_("Enable Dynamic Simulation"));
  applet_->simulationStartStop = GridBool(SimulationOption(_("Start/Stop Button")));
  applet_->simulationSpeed = GridBool(SimulationOption(_("Simulation Speed")));
}

void znJavaScriptGeneratorDialog::Fill() {
  using namespace znJavaScriptGeneratorDialog_cpp;
  // The paths the figure arrived with, unless they are the user's own remembered sheet.
  const wxString remembered = FullPath(RememberedCss(GetDialogName()));
  // With "/me/own.css" remembered, the same path in the settings counts as the user's and gets a
  // plain row, while "/fig/a.css" is marked as the figure's. If both are empty they are equal, and
  // nothing is marked.
  figureCss_ = FullPath(applet_->cssFile) == remembered ? wxString() : applet_->cssFile;
  figureJs_ = applet_->jsFile;
  // Has to come before the rows, which take their values from applet_ as they are created.
  LoadRememberedSettings();
  AddSettingsProperties();
  AddAppInputs();
  AddOutputs();
  if (HasEngine()) document_->engine->Context().ClearFrameBindings();
  // Sized last, when all the rows are in.
  Fit();
}

int znJavaScriptGeneratorDialog::Finish(int result) {
  // Any result but OK goes back unchanged, with no inputs stored and nothing remembered.
  if (result != wxID_OK) return result;
  // Without an engine the input records stay as they are, but the settings below are still
  // remembered.
  if (HasEngine()) StoreAppInputs();
  // Reads applet_, which Validate has filled from the rows before the dialog closed with OK.
  SaveRememberedSettings();
  return wxID_OK;
}

// Fill adds to the grid and to the row lists without emptying them, so a dialog object serves for
// one showing.
int znJavaScriptGeneratorDialog::ShowModal() {
  Fill();
  return Finish(wxDialogEx::ShowModal());
}
