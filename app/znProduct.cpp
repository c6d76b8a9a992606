// The product's names and version.
#include "app/znProduct.h"

#include <wx/intl.h>

wxString ProductDisplayName() {
  return wxGetTranslation(kProductName);
}
