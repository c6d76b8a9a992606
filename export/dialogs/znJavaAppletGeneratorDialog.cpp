// The Java applet export dialog's rows and checks.
#include "export/dialogs/znJavaAppletGeneratorDialog.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include "document/znAppletSettings.h"
#include "toolkit/AppNames.h"
#include "toolkit/ScreenServices.h"
#include "view/znDrawView.h"

// Puts the folder and name rows of the applet export into the base dialog's grid, then checks them
// and hands them to the settings. AddSettingsProperties fills the rows from applet_, the getters
// read them back through GridText, and Validate stores them once its checks have passed. The
// translated label is also the key a row is found by, so a label has to be the same where a row is
// added and where it is read.
znJavaAppletGeneratorDialog::znJavaAppletGeneratorDialog(wxWindow* parent, znDrawView* view,
                                                         znAppletSettings* settings,
                                                         const wxString& title)
    : znExportDialog(parent, view, settings, title), applet_(settings) {}

wxString znJavaAppletGeneratorDialog::GetDialogTitle() const {
  return _("Java Applet Generator");
}

void znJavaAppletGeneratorDialog::AddSettingsProperties() {
  // The title loses its folder and extension: "/work/crank.txt" gives "crank". The default goes
  // straight into the settings, before any confirmation.
  if (applet_->name.empty() && view_) applet_->name = wxFileName(view_->GetTitleName()).GetName();
  grid_->Append(new wxPropertyCategory(_("Applet Settings")));
  // GetPath drops what follows the last separator: "/out/web/" shows as "/out/web", but "/out/web"
  // would show as "/out". Validate therefore stores the folder with its separator.
  grid_->Append(new wxDirProperty(_("Output Directory"), _("Output Directory"),
                                  wxFileName(applet_->outputFile).GetPath()));
  grid_->Append(new wxStringProperty(_("Applet Name"), _("Applet Name"), applet_->name));
}

wxString znJavaAppletGeneratorDialog::GetAppletName() const {
  return GridText(_("Applet Name"));
}

wxString znJavaAppletGeneratorDialog::GetOutputDirectory() const {
  return GridText(_("Output Directory"));
}

wxString znJavaAppletGeneratorDialog::GetOutputFilePath() const {
  const wxString name = GetAppletName();
  // CheckAppName answers with the reason for refusal, so an empty answer means the name is
  // accepted.
  if (name.empty() || !CheckAppName(name, AppNameUse::kJavaClassName).empty()) return wxString();
  return wxFileName(GetOutputDirectory(), name + ".java").GetFullPath();
}

bool znJavaAppletGeneratorDialog::Validate() {
  const auto refuse = [](const wxString& message) {
    ScreenServices::Get().ShowMessage(message, _("Export Error"), wxOK | wxICON_ERROR);
    return false;
  };
  const wxString name = GetAppletName();
  if (name.empty()) return refuse(_("Please enter a name for the applet."));
  // The name is the file's and the class's.
  const wxString refusal = CheckAppName(name, AppNameUse::kJavaClassName);
  if (!refusal.empty()) return refuse(refusal);
  if (GetOutputDirectory().empty())
    return refuse(_("Please choose an output directory for the applet."));
  // The path cannot be empty here, since the name and the folder have passed. Answering No leaves
  // the settings untouched.
  if (wxFileName::FileExists(GetOutputFilePath()) &&
      !ScreenServices::Get().AskYesNo(
          wxString::Format(_("The file %s already exists.  Do you want to overwrite it?"),
                           name + ".java"),
          _("Export Warning")))
    return false;
  applet_->name = name;
  applet_->outputFile =
      wxFileName::DirName(GetOutputDirectory()).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
  return true;
}
