// A text output stream that writes every string as UTF-16LE code units.
#include "toolkit/wxUnicodeOutputStream.h"

#include <string>

wxUnicodeOutputStream::wxUnicodeOutputStream(wxOutputStream& stream, const wxMBConv& conv,
                                             bool writeBOM, wxEOL mode)
    : wxTextOutputStream(stream, mode, conv) {
  if (writeBOM) WriteString(wxString(wxUniChar(0xFEFF)));
}

void wxUnicodeOutputStream::WriteString(const wxString& text) {
  // One write per string rather than per unit: the bytes are the same and the stream beneath
  // is spared a call per character.
  // The buffer is the stream's own, kept between calls so that a write allocates nothing.
  std::string& bytes = bytes_;
  bytes.clear();
  bytes.reserve(text.length() * 2);
  auto unit = [&bytes](unsigned value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
  };
  const wchar_t* units = text.wc_str();
  for (size_t i = 0, n = text.length(); i < n; ++i) {
    const auto code = static_cast<wxUint32>(units[i]);
    if (code > 0xFFFF && code <= 0x10FFFF) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(code > 0x10FFFF ? 0xFFFD : code);
    }
  }
  if (!bytes.empty()) m_output.Write(bytes.data(), bytes.size());
}
