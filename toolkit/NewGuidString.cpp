// A fresh random GUID as text.
#include "toolkit/NewGuidString.h"

#include <uuid/uuid.h>

wxString NewGuidString() {
  uuid_t id;
  uuid_generate_random(id);
  char text[37] = {};
  uuid_unparse_lower(id, text);
  return wxString::FromAscii(text);
}
