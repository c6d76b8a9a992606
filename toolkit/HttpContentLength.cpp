// The size a server announced in its Content-Length header, read strictly.
#include "toolkit/HttpContentLength.h"

#include <limits>

// A blank header stays absent; any other text counts as malformed until its last character has
// passed as a digit.
HttpContentLength HttpContentLength::Parse(const wxString& header) {
  wxString text = header;
  text.Trim(true).Trim(false);
  HttpContentLength length;
  if (text.empty()) return length;
  length.kind = kMalformed;
  std::uint64_t value = 0;
  for (const wxUniChar c : text) {
    if (c < '0' || c > '9') return length;
    const auto digit = static_cast<std::uint64_t>(c.GetValue() - '0');
    // Tested before multiplying, since unsigned overflow wraps silently: after 1844674407370955161
    // a 5 still fits, a 6 does not.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return length;
    value = value * 10 + digit;
  }
  length.kind = kAnnounced;
  length.bytes = value;
  return length;
}
