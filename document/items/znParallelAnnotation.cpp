// The parallel annotation.
#include "document/items/znParallelAnnotation.h"

#include <wx/intl.h>

// Supplies the tic count that the constructor passes on; being static, it is shared by the whole
// class.
int znParallelAnnotation::rememberedTics = 1;

znParallelAnnotation::znParallelAnnotation(const znItemHandle& line)
    : znTicAnnotation(line, rememberedTics) {}

wxString znParallelAnnotation::GetTypeName() const {
  return _("parallel annotation");
}
