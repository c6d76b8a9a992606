// The indenting XML writer of documents, snapshots, fragments and view states.
#include "toolkit/wxXmlOutputStream.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <iterator>
#include <string>

#include "toolkit/wxUnicodeOutputStream.h"

namespace {

// The characters of XML 1.0; others (the remaining controls, U+FFFE, U+FFFF, lone surrogates)
// cannot be written even as references.
bool IsXmlChar(wxUint32 c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends the text escaped; a run that needs no escape goes in at once.
void AppendEscaped(std::wstring& out, const wchar_t* text, std::size_t length, bool attribute) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const wchar_t ch = text[i];
    const auto c = static_cast<wxUint32>(ch);
    const wchar_t* entity = nullptr;
    switch (c) {
      case L'&': entity = L"&amp;"; break;
      case L'<': entity = L"&lt;"; break;
      case L'>': entity = L"&gt;"; break;
      case L'"': entity = L"&quot;"; break;
      case L'\'': entity = L"&apos;"; break;
      // A raw CR reads back as LF, and in an attribute TAB and LF read back as blanks.
      case L'\r': entity = L"&#13;"; break;
      case L'\t':
        if (attribute) entity = L"&#9;";
        break;
      case L'\n':
        if (attribute) entity = L"&#10;";
        break;
      default:
        if (!IsXmlChar(c)) entity = L"\xFFFD";
    }
    if (!entity) continue;
    out.append(text + plain, i - plain);
    out += entity;
    plain = i + 1;
  }
  out.append(text + plain, length - plain);
}

void AppendAscii(std::wstring& out, const char* begin, const char* end) {
  for (const char* c = begin; c != end; ++c) out += static_cast<wchar_t>(*c);
}

template <typename Integer>
void AppendInteger(std::wstring& out, Integer value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  AppendAscii(out, digits, result.ptr);
}

// The fixed form with 15 decimals, digit for digit what to_chars gives, from the double's exact
// value m * 2^e scaled by 10^15 in 128-bit integers, rounded half to even; false when the value
// is too large for that (at or above 2^64) or not finite.
bool AppendFixed15(std::wstring& out, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const int field = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7ff) return false;
  const std::uint64_t mantissa = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int exponent = (field == 0 ? 1 : field) - 1075;
  if (exponent > 11) return false;
  using Wide = unsigned __int128;
  const Wide scaled = static_cast<Wide>(mantissa) * 1000000000000000ull;  // below 2^103
  Wide q = 0;
  if (exponent >= 0) {
    q = scaled << exponent;
  } else if (exponent > -104) {
    const int shift = -exponent;
    q = scaled >> shift;
    const Wide rest = scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  }  // else below half a unit of the last decimal: zero
  constexpr std::uint64_t kScale = 1000000000000000ull;
  std::uint64_t whole = static_cast<std::uint64_t>(q / kScale);
  std::uint64_t decimals = static_cast<std::uint64_t>(q % kScale);
  wchar_t text[48];
  wchar_t* end = text + std::size(text);
  wchar_t* at = end;
  for (int i = 0; i < 15; ++i, decimals /= 10) *--at = static_cast<wchar_t>(L'0' + decimals % 10);
  *--at = L'.';
  do {
    *--at = static_cast<wchar_t>(L'0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--at = L'-';
  out.append(at, end);
  return true;
}

}  // namespace

wxXmlOutputStream::Name::Name(const wchar_t* text)
    : text_(text ? text : L""), length_(std::wcslen(text_)) {}

wxXmlOutputStream::Name::Name(const wxString& text)
    : text_(text.wc_str()), length_(text.length()) {}

wxXmlOutputStream::Name::Name(const std::wstring& text)
    : text_(text.c_str()), length_(text.size()) {}

wxXmlOutputStream::Name::Name(const char* text)
    : widened_(wxString(text ? text : "").ToStdWstring()),
      text_(widened_.c_str()),
      length_(widened_.size()) {}

wxXmlOutputStream::wxXmlOutputStream(wxUnicodeOutputStream& stream, const wchar_t* version,
                                     const wchar_t* encoding)
    : stream_(stream) {
  pending_ = L"<?xml version=\"";
  pending_ += version ? version : L"";
  pending_ += L"\" encoding=\"";
  pending_ += encoding ? encoding : L"";
  pending_ += L"\"?>\n";
  Drain();
}

wxXmlOutputStream::~wxXmlOutputStream() = default;

void wxXmlOutputStream::Pass() {
  if (!buffered_ || pending_.size() >= kBlock) Drain();
}

void wxXmlOutputStream::Drain() {
  stream_.WriteUnits(pending_.data(), pending_.size());
  pending_.clear();
}

void wxXmlOutputStream::SetBuffered(bool buffered) {
  if (!buffered) Drain();
  buffered_ = buffered;
}

bool wxXmlOutputStream::Flush() {
  Drain();
  return stream_.GetOutputStream().IsOk();
}

void wxXmlOutputStream::BeginElement(Name name) {
  CloseStartTag();
  ancestors_.push_back(std::move(element_));
  element_.assign(name.data(), name.size());
  pending_ += indent_;
  pending_ += L'<';
  pending_ += element_;
  Pass();
  tagClosed_ = false;
}

void wxXmlOutputStream::AppendAttributeStart(const Name& name) {
  pending_ += L' ';
  pending_.append(name.data(), name.size());
  pending_ += L"=\"";
}

void wxXmlOutputStream::WriteAttribute(Name name, int value) {
  if (tagClosed_) return;
  AppendAttributeStart(name);
  AppendInteger(pending_, value);
  pending_ += L'"';
  Pass();
}

void wxXmlOutputStream::WriteAttribute(Name name, unsigned value) {
  if (tagClosed_) return;
  AppendAttributeStart(name);
  AppendInteger(pending_, value);
  pending_ += L'"';
  Pass();
}

void wxXmlOutputStream::WriteAttribute(Name name, double value) {
  if (tagClosed_) return;
  AppendAttributeStart(name);
  AppendDouble(pending_, value);
  pending_ += L'"';
  Pass();
}

void wxXmlOutputStream::WriteAttribute(Name name, const wxString& value) {
  if (tagClosed_) return;
  AppendAttributeStart(name);
  AppendEscaped(pending_, value.wc_str(), value.length(), true);
  pending_ += L'"';
  Pass();
}

void wxXmlOutputStream::WriteAttribute(Name name, const std::wstring& value) {
  if (tagClosed_) return;
  AppendAttributeStart(name);
  AppendEscaped(pending_, value.data(), value.size(), true);
  pending_ += L'"';
  Pass();
}

void wxXmlOutputStream::WriteAttribute(Name name, const wchar_t* value) {
  if (tagClosed_) return;
  AppendAttributeStart(name);
  if (value) AppendEscaped(pending_, value, std::wcslen(value), true);
  pending_ += L'"';
  Pass();
}

void wxXmlOutputStream::AppendDouble(std::wstring& out, double value) {
  if (std::isnan(value)) {
    out += L"nan";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? L"-inf" : L"inf";
    return;
  }
  // Written directly, and through to_chars only when large. Both are independent of the C
  // locale, unlike "%.15f"; the largest double needs 309 digits before the point.
  if (!forcesCharConversion && AppendFixed15(out, value)) return;
  char digits[400];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 15);
  AppendAscii(out, digits, result.ptr);
}

void wxXmlOutputStream::WriteDouble(double value) {
  AppendDouble(pending_, value);
  Pass();
}

void wxXmlOutputStream::CloseStartTag() {
  if (tagClosed_) return;
  pending_ += L">\n";
  Pass();
  tagClosed_ = true;
  indent_ += L'\t';
}

void wxXmlOutputStream::EndElement() {
  if (!tagClosed_) {
    pending_ += L"/>\n";
    tagClosed_ = true;
  } else {
    pending_ += L"</";
    pending_ += element_;
    pending_ += L">\n";
    if (!indent_.empty()) indent_.pop_back();
  }
  Pass();
  if (ancestors_.empty()) {
    element_.clear();
  } else {
    element_ = std::move(ancestors_.back());
    ancestors_.pop_back();
  }
}

void wxXmlOutputStream::WriteText(const wxString& text) {
  CloseStartTag();
  pending_ += indent_;
  AppendEscaped(pending_, text.wc_str(), text.length(), false);
  Pass();
}

void wxXmlOutputStream::WriteCData(const wxString& text) {
  WriteCData(std::wstring_view(), std::wstring_view(text.wc_str(), text.length()));
}

void wxXmlOutputStream::WriteCData(std::wstring_view head, std::wstring_view text) {
  CloseStartTag();
  // "]]>" would end the section, and a raw CR would read back as LF: both are written between
  // two sections, the CR as a reference. Runs without either go in at once: a picture's data is
  // megabytes long.
  pending_.reserve(pending_.size() + indent_.length() + head.size() + text.size() +
                   text.size() / 64 + 16);
  pending_ += indent_;
  pending_ += L"<![CDATA[";
  // The two units before the one looked at, across the join.
  wchar_t before2 = 0, before1 = 0;
  for (const std::wstring_view in : {head, text}) {
    std::size_t plain = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
      const wchar_t ch = in[i];
      const wchar_t* replaced = nullptr;
      if (ch == L'\r')
        replaced = L"]]>&#13;<![CDATA[";
      else if (ch == L'>' && before1 == L']' && before2 == L']')
        replaced = L"]]><![CDATA[>";
      else if (!IsXmlChar(static_cast<wxUint32>(ch)))
        replaced = L"\xFFFD";
      before2 = before1;
      before1 = ch;
      if (!replaced) continue;
      pending_.append(in.data() + plain, i - plain);
      pending_ += replaced;
      plain = i + 1;
    }
    pending_.append(in.data() + plain, in.size() - plain);
  }
  pending_ += L"]]>\n";
  Pass();
}

void wxXmlOutputStream::WriteComment(const wxString& text) {
  CloseStartTag();
  // A comment may not hold "--" nor end in "-": a blank goes between such hyphens.
  pending_ += indent_;
  pending_ += L"<!--";
  const std::size_t body = pending_.size();
  const wchar_t* units = text.wc_str();
  for (std::size_t i = 0, n = text.length(); i < n; ++i) {
    const wchar_t c = IsXmlChar(static_cast<wxUint32>(units[i])) ? units[i] : L'\xFFFD';
    if (c == L'-' && pending_.size() > body && pending_.back() == L'-') pending_ += L' ';
    pending_ += c;
  }
  if (pending_.size() > body && pending_.back() == L'-') pending_ += L' ';
  pending_ += L"-->\n";
  Pass();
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
  AppendEscaped(out, text.wc_str(), text.length(), attribute);
  return wxString(out);
}
