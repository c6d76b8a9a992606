// A tool panel of the main window.
#include "app/znToolPanel.h"

#include <wx/xrc/xmlres.h>

bool znToolPanel::CreateControls(wxWindow* parent, const wxString& name) {
  wxXmlResource* resources = wxXmlResource::Get();
  return resources && resources->LoadPanel(this, parent, name);
}

int znToolPanel::SetState(const znToolPanelState&) {
  return 0;
}
