// The status a generator run reports: a code and its text for the error dialog.
#pragma once

#include <cstdint>

#include <wx/string.h>

struct znGeneratorStatus {
  // 0 "No error", 1 "Object not found", 2 "Over constrained", 3 "Wrong object type"; any other
  // code has an empty text.
  wxString GetMessage() const;

  std::int32_t code = 0;
};
