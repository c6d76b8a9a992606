// UTF-16LE bytes of a test's expected text, and the units of a stream's bytes, decoded by hand.
#pragma once

#include <wx/mstream.h>

#include <string>

inline std::string Utf16LEBytes(const std::u16string& units, bool mark = false) {
  std::string bytes = mark ? std::string("\xff\xfe", 2) : std::string();
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return bytes;
}

inline std::string BytesOf(const wxMemoryOutputStream& stream) {
  std::string bytes(stream.GetLength(), '\0');
  stream.CopyTo(bytes.data(), bytes.size());
  return bytes;
}
