// The indenting XML writer of documents, snapshots, fragments and view states.
#include "toolkit/wxXmlOutputStream.h"

#include <charconv>
#include <cmath>
#include <string>

#include "toolkit/wxUnicodeOutputStream.h"

namespace {

// The characters of XML 1.0; others (the remaining controls, U+FFFE, U+FFFF, lone surrogates)
// cannot be written even as references.
bool IsXmlChar(wxUint32 c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

wxUint32 CodeOf(const wxUniChar& c) {
  return static_cast<wxUint32>(c.GetValue());
}

wxString Sanitized(const wxString& text) {
  wxString out;
  out.reserve(text.length());
  for (const wxUniChar& c : text) out += IsXmlChar(CodeOf(c)) ? c : wxUniChar(0xFFFD);
  return out;
}

}  // namespace

wxXmlOutputStream::wxXmlOutputStream(wxUnicodeOutputStream& stream, const wchar_t* version,
                                     const wchar_t* encoding)
    : stream_(stream) {
  Write(wxString(L"<?xml version=\"") + (version ? version : L"") + L"\" encoding=\"" +
        (encoding ? encoding : L"") + L"\"?>\n");
}

wxXmlOutputStream::~wxXmlOutputStream() = default;

void wxXmlOutputStream::Write(const wxString& text) {
  stream_.WriteString(text);
}

void wxXmlOutputStream::BeginElement(const wxString& name) {
  CloseStartTag();
  ancestors_.Add(element_);
  element_ = name;
  Write(indent_ + L"<" + name);
  tagClosed_ = false;
}

void wxXmlOutputStream::WriteAttribute(const wxString& name, int value) {
  if (tagClosed_) return;
  Write(L" " + name + L"=\"" + std::to_wstring(value) + L"\"");
}

void wxXmlOutputStream::WriteAttribute(const wxString& name, unsigned value) {
  if (tagClosed_) return;
  Write(L" " + name + L"=\"" + std::to_wstring(value) + L"\"");
}

void wxXmlOutputStream::WriteAttribute(const wxString& name, double value) {
  if (tagClosed_) return;
  Write(L" " + name + L"=\"");
  WriteDouble(value);
  Write(L"\"");
}

void wxXmlOutputStream::WriteAttribute(const wxString& name, const wxString& value) {
  if (tagClosed_) return;
  Write(L" " + name + L"=\"" + EscapeText(value, true) + L"\"");
}

void wxXmlOutputStream::WriteAttribute(const wxString& name, const wchar_t* value) {
  WriteAttribute(name, wxString(value ? value : L""));
}

void wxXmlOutputStream::WriteDouble(double value) {
  if (std::isnan(value)) {
    Write(L"nan");
    return;
  }
  if (std::isinf(value)) {
    Write(value < 0 ? L"-inf" : L"inf");
    return;
  }
  // to_chars is independent of the C locale, unlike "%.15f"; the largest double needs 309
  // digits before the point.
  char digits[400];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 15);
  Write(wxString::FromAscii(digits, static_cast<size_t>(result.ptr - digits)));
}

void wxXmlOutputStream::CloseStartTag() {
  if (tagClosed_) return;
  Write(L">\n");
  tagClosed_ = true;
  indent_ += L'\t';
}

void wxXmlOutputStream::EndElement() {
  if (!tagClosed_) {
    Write(L"/>\n");
    tagClosed_ = true;
  } else {
    Write(L"</" + element_ + L">\n");
    if (!indent_.empty()) indent_.RemoveLast();
  }
  if (ancestors_.IsEmpty()) {
    element_.clear();
  } else {
    element_ = ancestors_.Last();
    ancestors_.RemoveAt(ancestors_.GetCount() - 1);
  }
}

void wxXmlOutputStream::WriteText(const wxString& text) {
  CloseStartTag();
  Write(indent_ + EscapeText(text, false));
}

void wxXmlOutputStream::WriteCData(const wxString& text) {
  CloseStartTag();
  // "]]>" would end the section, and a raw CR would read back as LF: both are written between
  // two sections, the CR as a reference. One pass into a wide buffer: a picture's data is
  // megabytes long.
  const std::wstring& in = text.ToStdWstring();
  std::wstring out;
  out.reserve(indent_.length() + in.size() + in.size() / 64 + 16);
  out += indent_.ToStdWstring();
  out += L"<![CDATA[";
  for (std::size_t i = 0; i < in.size(); ++i) {
    const wchar_t ch = in[i];
    if (ch == L'\r') {
      out += L"]]>&#13;<![CDATA[";
    } else if (ch == L'>' && i >= 2 && in[i - 1] == L']' && in[i - 2] == L']') {
      out += L"]]><![CDATA[>";
    } else {
      out += IsXmlChar(static_cast<wxUint32>(ch)) ? ch : L'\xFFFD';
    }
  }
  out += L"]]>\n";
  Write(wxString(out));
}

void wxXmlOutputStream::WriteComment(const wxString& text) {
  CloseStartTag();
  // A comment may not hold "--" nor end in "-": a blank goes between such hyphens.
  wxString body;
  body.reserve(text.length() + 4);
  for (const wxUniChar& c : Sanitized(text)) {
    if (c == L'-' && !body.empty() && body.Last() == L'-') body += L' ';
    body += c;
  }
  if (!body.empty() && body.Last() == L'-') body += L' ';
  Write(indent_ + L"<!--" + body + L"-->\n");
}

void wxXmlOutputStream::WriteBanner(const wxString& title, const wxString& fill, int count) {
  wxString fills;
  for (int i = 0; i < count; ++i) fills += fill;
  const wxString middle = fills + L" " + title + L" " + fills;
  wxString rule;
  for (size_t i = 0; i < middle.length(); ++i) rule += fill;
  WriteComment(rule);
  WriteComment(middle);
  WriteComment(rule);
}

wxString wxXmlOutputStream::EscapeText(const wxString& text, bool attribute) {
  std::wstring out;
  out.reserve(text.length() + text.length() / 8 + 8);
  for (const wchar_t ch : text.ToStdWstring()) {
    const auto c = static_cast<wxUint32>(ch);
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'"': out += L"&quot;"; break;
      case L'\'': out += L"&apos;"; break;
      // A raw CR reads back as LF, and in an attribute TAB and LF read back as blanks.
      case L'\r': out += L"&#13;"; break;
      case L'\t': out += attribute ? L"&#9;" : L"\t"; break;
      case L'\n': out += attribute ? L"&#10;" : L"\n"; break;
      default: out += IsXmlChar(c) ? ch : L'\xFFFD';
    }
  }
  return wxString(out);
}
