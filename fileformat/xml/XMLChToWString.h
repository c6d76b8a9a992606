// A wide string copied from an XML library text, which also keeps the library's 16-bit form.
#pragma once

#include <string>

// The library's text unit (XMLCh is char16_t in the library's build here).
using XMLChar = char16_t;

// XML library texts are UTF-16; engine text holds one code point per wchar_t, so the copy joins
// surrogate pairs (a lone surrogate becomes U+FFFD) rather than casting code units.
class XMLChToWString : public std::wstring {
 public:
  // A null text gives the empty string.
  explicit XMLChToWString(const XMLChar* text);
  // A zero-terminated 16-bit copy, made on the first call and kept until the object goes: later
  // changes of the string do not reach it.
  const XMLChar* ToXMLCh() const;

 private:
  mutable std::u16string units_;
  mutable bool converted_ = false;
};

// The same conversion into a string kept for reuse; a null text gives the empty string.
void AssignXMLCh(std::wstring& out, const XMLChar* text);
