// The dilation tool.
#include "view/modes/znDilationMode.h"

#include <wx/intl.h>

#include "view/modes/znModeHost.h"

// Reuses the rotation tool's gesture with its own title and prompt, and hands the chosen centre
// and the items to the view's transform generator as a dilation.
znDilationMode::znDilationMode(znModeHost* owner)
    : znRotationMode(owner, wxGetTranslation("Add Dilation")) {}

wxString znDilationMode::GetPrompt() {
  return wxGetTranslation("Choose the center of dilation");
}

void znDilationMode::RunTransformGenerator(const znItemHandle& centre) {
  view->RunTransformGenerator(znModeHost::Transform::Dilation, centre, items);
}
