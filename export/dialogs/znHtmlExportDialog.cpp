// The HTML page export dialog's rows, checks and stores.
#include "export/dialogs/znHtmlExportDialog.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include "dialogs/znPropertyEditors.h"
#include "document/znHtmlSettings.h"
#include "export/dialogs/znExportGridRows.h"
#include "toolkit/ScreenServices.h"
#include "view/znDrawView.h"

// Lets the user set up a web page export in a property grid and copies the entries into the
// caller's settings object. ShowModal calls Fill, which loads the remembered settings and builds
// the rows from them, then runs the modal loop and hands its result to Finish. Validate moves the
// page's file, texts and notation choices from the grid to the settings; Finish stores the output
// rows and remembers the settings. Rows are added and read back by the same translated label, so a
// label changed in one place must change in the other.
znHtmlExportDialog::znHtmlExportDialog(wxWindow* parent, znDrawView* view, znHtmlSettings* settings)
    : znExportDialog(parent, view, settings, _("Html Export")), html_(settings) {}

wxString znHtmlExportDialog::GetDialogTitle() const {
  return _("Html Export");
}

wxString znHtmlExportDialog::FormLabel(const wxString& form) {
  return wxString::Format(_("Display %s input"), form);
}

znOutputPGProperty* znHtmlExportDialog::CreateOutputProperty(const wxString& name,
                                                             const wxString& label, int uiType,
                                                             bool shown, bool supported) {
  // The null choices leave the row without a control-kind child.
  return new znOutputPGProperty(name, label, uiType, shown, supported, nullptr);
}

void znHtmlExportDialog::AddSettingsProperties() {
  // An empty title is filled from the view before the title row is made, so the row shows it.
  if (html_->title.empty() && view_) html_->title = view_->GetTitleName();
  // The stored path is split over two rows: "/tmp/page.html" shows as "/tmp" and "page.html".
  // Validate joins them again.
  const wxFileName file(html_->outputFile);
  grid_->Append(new wxPropertyCategory(_("Html Export Settings")));
  grid_->Append(new wxDirProperty(_("Output Directory"), _("Output Directory"), file.GetPath()));
  grid_->Append(new wxStringProperty(_("File Name"), _("File Name"), file.GetFullName()));
  grid_->Append(new wxStringProperty(_("Webpage Title"), _("Webpage Title"), html_->title));
  // The grid keeps each line break of these as a backslash and an n, which the page writer
  // reads.
  grid_->Append(
      new wxLongStringProperty(_("Webpage Header Text"), _("Webpage Header Text"), html_->header));
  grid_->Append(
      new wxLongStringProperty(_("Webpage Footer Text"), _("Webpage Footer Text"), html_->footer));
}

void znHtmlExportDialog::AddOutputFormProperties() {
  grid_->Append(new wxPropertyCategory(_("Expression Output Forms")));
  // FormLabel gives both the row's label and its name, and Validate builds the same text to find
  // the check box.
  for (const auto& [form, on] : html_->outputForms) {
    const wxString label = FormLabel(form);
    grid_->Append(new znBoolProperty(label, label, on));
  }
}

wxString znHtmlExportDialog::PageFileName(const wxString& typed) {
  if (typed.empty() || typed.EndsWith(".")) return typed;
  wxFileName file(typed);
  // A folder typed with the name survives: "sub/page" gives "sub/page.html". Text without a file
  // name part is returned without an extension.
  if (file.HasName() && !file.HasExt()) file.SetExt("html");
  return file.GetFullPath();
}

// Every check comes before the first assignment, so a refused or declined entry leaves the
// settings as they were.
bool znHtmlExportDialog::Validate() {
  const wxString name = PageFileName(GridText(_("File Name")));
  const wxString folder = GridText(_("Output Directory"));
  const wxString title = GridText(_("Webpage Title"));
  const auto refuse = [](const wxString& message) {
    ScreenServices::Get().ShowMessage(message, _("Export Error"), wxOK | wxICON_ERROR);
    return false;
  };
  if (name.empty()) return refuse(_("Please enter a filename for the webpage."));
  if (folder.empty()) return refuse(_("Please choose an output directory for the webpage."));
  if (title.empty()) return refuse(_("Please enter a title for the webpage."));
  const wxString path = wxFileName(folder, name).GetFullPath();
  if (wxFileName::FileExists(path) &&
      !ScreenServices::Get().AskYesNo(
          wxString::Format(_("The file %s already exists.  Do you want to overwrite it?"), name),
          _("Export Warning")))
    return false;
  html_->outputFile = path;
  html_->title = title;
  html_->header = GridText(_("Webpage Header Text"));
  html_->footer = GridText(_("Webpage Footer Text"));
  // The binding is by reference because the loop writes each flag back into the map.
  for (auto& [form, on] : html_->outputForms) on = GridBool(FormLabel(form));
  return true;
}

void znHtmlExportDialog::Fill() {
  // Loading must come first, since the rows take their starting values from the settings.
  LoadRememberedSettings();
  AddSettingsProperties();
  AddOutputs();
  AddOutputFormProperties();
  Fit();
}

int znHtmlExportDialog::Finish(int result) {
  // A cancelled dialog stores and remembers nothing here.
  if (result != wxID_OK) return result;
  if (HasEngine()) StoreGridIntoSettings(false);
  SaveRememberedSettings();
  return wxID_OK;
}

int znHtmlExportDialog::ShowModal() {
  Fill();
  // The base class is named because a plain ShowModal call would come back to this method.
  return Finish(wxDialogEx::ShowModal());
}
