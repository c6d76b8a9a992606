// The congruence annotation.
#include "document/items/znCongruenceAnnotation.h"

#include <wx/intl.h>

// Puts tic marks on one item; the constructor passes this shared count, 1 at first, to the tic
// base.
int znCongruenceAnnotation::rememberedTics = 1;

znCongruenceAnnotation::znCongruenceAnnotation(const znItemHandle& item)
    : znTicAnnotation(item, rememberedTics) {}

wxString znCongruenceAnnotation::GetTypeName() const {
  return _("congruence annotation");
}
