// The texts of the generator status codes, through the message catalog.
#include "view/generators/znGeneratorStatus.h"

#include <wx/intl.h>

wxString znGeneratorStatus::GetMessage() const {
  switch (code) {
    case 0: return wxGetTranslation("No error");
    case 1: return wxGetTranslation("Object not found");
    case 2: return wxGetTranslation("Over constrained");
    case 3: return wxGetTranslation("Wrong object type");
    default: return wxString();
  }
}
