// The Lua app export dialog's rows and what OK keeps of them.
#include "export/dialogs/znLuaGeneratorDialog.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "document/znAppletSettings.h"

// Offers rows for the folder, the name and the simulation, which StoreSettingsRows copies into
// applet_; this class adds no rows for width and height, so their getters read applet_ directly.
wxString znLuaGeneratorDialog::GetDialogTitle() const {
  return _("Lua App Generator");
}

void znLuaGeneratorDialog::AddSettingsProperties() {
  AddFolderAndName(_("Applet Settings"), _("Applet Name"));
  AddSimulationRows();
}

int znLuaGeneratorDialog::GetAppWidth() const {
  return applet_->width;
}

int znLuaGeneratorDialog::GetAppHeight() const {
  return applet_->height;
}

void znLuaGeneratorDialog::StoreSettingsRows() {
  applet_->name = GetAppName();
  // DirName takes the whole text as a folder, so its last part is not mistaken for a file name,
  // and the flags keep the volume and a closing separator: "out/app" becomes "out/app/".
  applet_->outputFile =
      wxFileName::DirName(GetOutputDirectory()).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
  applet_->autoScale = IsAutoScale();
  StoreSimulationRows();
}
