// The command that lays the hide/show mode over the current mode, and takes it away again.
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "view/modes/znHideShowMode.h"
#include "view/znDrawView.h"

void znDrawView::BindToggleShowCommand() {
  const int id = wxXmlResource::GetXRCID("VIEW_TOGGLE_SHOW");
  Bind(wxEVT_MENU, &znDrawView::OnToggleShowCommand, this, id);
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateToggleShowCommand, this, id);
}

void znDrawView::OnToggleShowCommand(wxCommandEvent&) {
  if (!GetDoc()) return;
  if (GetCurrentModeId() == kHideShowModeId)
    PopMode();
  else
    PushMode(std::make_shared<znHideShowMode>(this));
}

void znDrawView::OnUpdateToggleShowCommand(wxUpdateUIEvent& event) {
  event.Check(GetCurrentModeId() == kHideShowModeId);
  event.Enable(true);
}
