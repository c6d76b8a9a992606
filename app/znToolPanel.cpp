// A tool panel of the main window.
#include "app/znToolPanel.h"

#include <wx/xrc/xmlres.h>

#include "toolkit/awxRadioButton.h"

bool znToolPanel::CreateControls(wxWindow* parent, const wxString& name) {
  wxXmlResource* resources = wxXmlResource::Get();
  if (!resources || !resources->LoadPanel(this, parent, name)) return false;
  // Called only after the load, because overrides look their buttons up with RegisterButton, which
  // finds nothing until the resource has created the panel's children.
  CreateControls();
  return true;
}

int znToolPanel::SetState(const znToolPanelState&) {
  return 0;
}

void znToolPanel::RegisterButton(awxRadioButtonBox* group, const char* name) {
  if (!group) return;
  if (auto* button = dynamic_cast<awxButton*>(FindWindow(wxXmlResource::GetXRCID(name))))
    group->Add(button);
}
