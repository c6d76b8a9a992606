// A wide string copied from an XML library text, which also keeps the library's 16-bit form.
#include "fileformat/xml/XMLChToWString.h"

#include "engine/core/Utf16.h"

XMLChToWString::XMLChToWString(const XMLChar* text)
    : std::wstring(text ? FromUtf16(std::u16string(text)) : std::wstring()) {}

const XMLChar* XMLChToWString::ToXMLCh() const {
  if (!converted_) {
    units_ = ToUtf16(*this);
    converted_ = true;
  }
  return units_.c_str();
}
