// The select mode's prompt and key handling.
#include "view/modes/znSelectMode.h"

#include <wx/event.h>
#include <wx/intl.h>

wxString znSelectMode::GetPrompt() {
  return wxGetTranslation("Selecting");
}

void znSelectMode::OnKey(wxKeyEvent& event) {
  event.Skip();
}
