// The items of a document as the writer writes them, as a text, for tests.
#pragma once

#include <wx/mstream.h>

#include <string>

#include "document/znDoc.h"
#include "fileformat/znDocXmlOutputVisitor.h"
#include "toolkit/wxUnicodeOutputStream.h"
#include "toolkit/wxXmlOutputStream.h"

// The declaration, a "document" element around the items, no byte-order mark.
inline std::string WriteItemsBytes(znDoc* document, bool selectionOnly = false,
                                   bool allProperties = false) {
  wxMemoryOutputStream bytes;
  {
    wxUnicodeOutputStream text(bytes, wxConvAuto(), false);
    wxXmlOutputStream out(text, L"1.0", L"UTF-16");
    out.BeginElement(L"document");
    out.CloseStartTag();
    znDocXmlOutputVisitor visitor(document, out, false, selectionOnly);
    visitor.SetWriteAllProperties(allProperties);
    visitor.WriteItems();
    out.EndElement();
  }
  std::string result(bytes.GetLength(), '\0');
  bytes.CopyTo(result.data(), result.size());
  return result;
}

inline std::wstring Utf16ToText(const std::string& bytes) {
  std::wstring text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned unit =
        static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
    text.push_back(static_cast<wchar_t>(unit));
  }
  return text;
}

inline std::wstring WriteItemsText(znDoc* document, bool selectionOnly = false,
                                   bool allProperties = false) {
  return Utf16ToText(WriteItemsBytes(document, selectionOnly, allProperties));
}

// The text as UTF-16LE bytes with a byte-order mark, as the reader takes them.
inline std::string TextToUtf16(const std::wstring& text) {
  std::string bytes = "\xff\xfe";
  for (const wchar_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xff));
    bytes.push_back(static_cast<char>((c >> 8) & 0xff));
  }
  return bytes;
}
