// The size a server announced in its Content-Length header, read strictly.
#pragma once

#include <wx/string.h>

#include <cstdint>

struct HttpContentLength {
  enum Kind { kAbsent, kAnnounced, kMalformed };
  Kind kind = kAbsent;
  std::uint64_t bytes = 0;

  // Decimal digits only (blanks around them allowed); a value that does not fit 64 bits, a sign
  // or anything else is malformed.
  static HttpContentLength Parse(const wxString& header);
};
