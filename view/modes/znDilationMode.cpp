// The dilation tool.
#include "view/modes/znDilationMode.h"

#include <wx/intl.h>

#include "view/generators/znTransformGenerators.h"
#include "view/znDrawView.h"

znDilationMode::znDilationMode(znDrawView* owner)
    : znRotationMode(owner, wxGetTranslation("Add Dilation")) {}

wxString znDilationMode::GetPrompt() {
  return wxGetTranslation("Choose the center of dilation");
}

void znDilationMode::RunTransformGenerator(const znItemHandle& centre) {
  znDrawView::DilationGenerator generator(centre, items);
  view->RunGenerator(generator);
}
