// The widget export dialog's rows and what OK keeps of them.
#include "export/dialogs/znWidgetGeneratorDialog.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

#include "document/znAppletSettings.h"

// Fills the property grid with the widget's rows and reads them back by their translated labels.
// Each label serves as the property's name too, so the text in AddSettingsProperties and the one
// in the matching getter must stay the same, or the getter no longer finds its row. On OK,
// StoreSettingsRows lets the base class store first and then adds what differs for a widget.
wxString znWidgetGeneratorDialog::GetDialogTitle() const {
  return _("OS X Dashboard Widget Generator");
}

void znWidgetGeneratorDialog::AddSettingsProperties() {
  AddFolderAndName(_("Widget Settings"), _("Widget Name"));
  // The grid takes ownership of each property appended, so none is deleted here. Width and Height
  // are kept apart from Widget Width and Widget Height, which have fields of their own in the
  // settings.
  grid_->Append(new wxIntProperty(_("Width"), _("Width"), applet_->width));
  grid_->Append(new wxIntProperty(_("Height"), _("Height"), applet_->height));
  grid_->Append(new wxIntProperty(_("Widget Width"), _("Widget Width"), applet_->widgetWidth));
  grid_->Append(new wxIntProperty(_("Widget Height"), _("Widget Height"), applet_->widgetHeight));
  grid_->Append(new wxStringProperty(_("Widget Title"), _("Widget Title"), applet_->title));
  grid_->Append(
      new wxLongStringProperty(_("Widget Header Text"), _("Widget Header Text"), applet_->header));
  grid_->Append(
      new wxLongStringProperty(_("Widget Footer Text"), _("Widget Footer Text"), applet_->footer));
  AddFileRows();
}

wxString znWidgetGeneratorDialog::GetAppName() const {
  return GridText(_("Widget Name"));
}
wxString znWidgetGeneratorDialog::GetPageTitle() const {
  return GridText(_("Widget Title"));
}
wxString znWidgetGeneratorDialog::GetPageHeader() const {
  return GridText(_("Widget Header Text"));
}
wxString znWidgetGeneratorDialog::GetPageFooter() const {
  return GridText(_("Widget Footer Text"));
}
int znWidgetGeneratorDialog::GetWidgetWidth() const {
  return GridInt(_("Widget Width"));
}
int znWidgetGeneratorDialog::GetWidgetHeight() const {
  return GridInt(_("Widget Height"));
}

bool znWidgetGeneratorDialog::OutputExists(const wxString& path) const {
  return wxFileName::DirExists(path);
}

void znWidgetGeneratorDialog::StoreSettingsRows() {
  znJavaScriptGeneratorDialog::StoreSettingsRows();
  // Comes after the base call, so the three simulation flags end up false whatever the base stored
  // in them.
  applet_->simulationEnabled = applet_->simulationStartStop = applet_->simulationSpeed = false;
  applet_->widgetWidth = GetWidgetWidth();
  applet_->widgetHeight = GetWidgetHeight();
}
