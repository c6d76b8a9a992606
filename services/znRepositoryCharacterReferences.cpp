// The three-digit hexadecimal character references of library texts.
#include "services/znRepositoryCharacterReferences.h"

#include <wx/defs.h>

#include "toolkit/ScreenServices.h"

namespace {

// Replaces references such as "&#x3b1;" by the characters they number. HexDigit gives each digit's
// value, or -1 for a character that is no digit, which the decoder tests before combining three of
// them.
int HexDigit(wxUniChar c) {
  const auto v = c.GetValue();
  if (v >= '0' && v <= '9') return static_cast<int>(v - '0');
  if (v >= 'a' && v <= 'f') return static_cast<int>(v - 'a' + 10);
  if (v >= 'A' && v <= 'F') return static_cast<int>(v - 'A' + 10);
  return -1;
}

}  // namespace

wxString DecodeCharacterReferences(const wxString& text) {
  constexpr std::size_t kReference = 7;
  if (text.length() < kReference) return text;
  wxString out;
  out.reserve(text.length());
  bool reported = false;
  std::size_t i = 0;
  for (; i + kReference <= text.length();) {
    // Just three digits match, as the ";" must stand at offset 6; "&#x03b1;" has four and is
    // copied unchanged.
    if (text[i] == '&' && text[i + 1] == '#' && text[i + 2] == 'x' && text[i + 6] == ';') {
      const int a = HexDigit(text[i + 3]);
      const int b = HexDigit(text[i + 4]);
      const int c = HexDigit(text[i + 5]);
      if (a >= 0 && b >= 0 && c >= 0) {
        // For "3b1" this is 3 * 256 + 11 * 16 + 1 = 945, the Greek alpha.
        out += wxUniChar(static_cast<unsigned>(a << 8 | b << 4 | c));
      } else if (!reported) {
        // Once per call: a damaged text would otherwise put up a box at every reference.
        reported = true;
        ScreenServices::Get().ShowMessage("hex conversion failed on import to local repository",
                                          "Message", wxOK);
      }
      i += kReference;
    } else {
      out += text[i];
      ++i;
    }
  }
  // Copies the last characters, fewer than seven, which are too short to hold a reference.
  out += text.Mid(i);
  return out;
}
