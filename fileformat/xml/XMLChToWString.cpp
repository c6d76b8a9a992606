// A wide string copied from an XML library text, which also keeps the library's 16-bit form.
#include "fileformat/xml/XMLChToWString.h"

#include "engine/core/Utf16.h"

XMLChToWString::XMLChToWString(const XMLChar* text) {
  if (text) AssignXMLCh(*this, text);
}

void AssignXMLCh(std::wstring& out, const XMLChar* text) {
  if (!text) {
    out.clear();
    return;
  }
  AssignFromUtf16(out, text, std::char_traits<XMLChar>::length(text));
}

const XMLChar* XMLChToWString::ToXMLCh() const {
  if (!converted_) {
    units_ = ToUtf16(*this);
    converted_ = true;
  }
  return units_.c_str();
}
