// A text output stream that writes every string as UTF-16LE code units.
#include "toolkit/wxUnicodeOutputStream.h"

#include <string>

wxUnicodeOutputStream::wxUnicodeOutputStream(wxOutputStream& stream, const wxMBConv& conv,
                                             bool writeBOM, wxEOL mode)
    : wxTextOutputStream(stream, mode, conv) {
  if (writeBOM) WriteString(wxString(wxUniChar(0xFEFF)));
}

void wxUnicodeOutputStream::WriteString(const wxString& text) {
  WriteUnits(text.wc_str(), text.length());
}

void wxUnicodeOutputStream::WriteUnits(const wchar_t* units, std::size_t count) {
  if (count == 0) return;
  // One write per string rather than per unit: the bytes are the same and the stream beneath
  // is spared a call per character. The buffer is the stream's own, kept between calls so that
  // a write allocates nothing; it has room for every unit as a surrogate pair.
  std::string& bytes = bytes_;
  if (bytes.size() < count * 4) bytes.resize(count * 4);
  char* out = bytes.data();
  auto unit = [&out](unsigned value) {
    *out++ = static_cast<char>(value & 0xFF);
    *out++ = static_cast<char>((value >> 8) & 0xFF);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const auto code = static_cast<wxUint32>(units[i]);
    if (code <= 0xFFFF) {
      unit(code);
    } else if (code <= 0x10FFFF) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(0xFFFD);
    }
  }
  m_output.Write(bytes.data(), static_cast<std::size_t>(out - bytes.data()));
}
