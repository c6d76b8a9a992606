// Percent-encoding of texts for URLs and form fields.
#include "toolkit/UrlEncode.h"

#include <string>

#include "toolkit/Utf8Bytes.h"

wxString UrlEncode(const wxString& text) {
  static const char kHex[] = "0123456789abcdef";
  const std::string bytes = Utf8Bytes(text);
  std::string out;
  out.reserve(bytes.size() * 3);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // Not the C library's classification: that passes letters beyond ASCII unencoded.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '*' || c == '-' || c == '@' || c == '_';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "%0D%0A";
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return wxString::FromAscii(out.data(), out.size());
}
