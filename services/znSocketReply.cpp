// The bytes a request's answer is sent as.
#include "services/znSocketReply.h"

#include <wx/intl.h>
#include <wx/string.h>

// Escapes the wide text first and narrows it afterwards, so a single unit above 0xFF discards the
// bytes gathered so far and the message goes out instead of a partial answer.
std::string znSocketReplyBytes(std::wstring reply) {
  if (reply.empty()) reply = wxGetTranslation("Invalid XML").ToStdWstring();
  std::wstring escaped;
  escaped.reserve(reply.size());
  for (wchar_t unit : reply) {
    // Done before the narrowing, which would otherwise send U+00A0 as the byte 0xA0.
    if (unit == L'\u00A0') unit = L' ';
    escaped.push_back(unit);
    if (unit == L'\\') escaped.push_back(L'\\');
  }
  std::string bytes;
  bytes.reserve(escaped.size());
  for (wchar_t unit : escaped) {
    if (static_cast<unsigned long>(unit) > 0xFF) {
      const wxScopedCharBuffer text =
          wxGetTranslation("The requested value contains invalid characters.").utf8_str();
      return std::string(text.data(), text.length());
    }
    bytes.push_back(static_cast<char>(static_cast<unsigned char>(unit)));
  }
  return bytes;
}
