// The XML writer's layout built the plain way, one string per piece, its numbers through a
// stream in the classic locale: the reference the writer's own output is held to.
#pragma once

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// Builds an XML document in memory as one wide string, which Units turns into UTF-16 for
// comparison. A start tag stays open after BeginElement so that attributes can follow; the first
// text, comment, CDATA section or child closes it and deepens the indentation. EndElement
// therefore knows whether the element had content, and each call of it should match one
// BeginElement.
class PlainXmlWriter {
 public:
  PlainXmlWriter(const wchar_t* version, const wchar_t* encoding) {
    // A null version or encoding is written as an empty value.
    text_ = std::wstring(L"<?xml version=\"") + (version ? version : L"") + L"\" encoding=\"" +
            (encoding ? encoding : L"") + L"\"?>\n";
  }

  void BeginElement(const std::wstring& name) {
    CloseStartTag();
    // The outermost element pushes an empty name, which keeps pushes and pops in step.
    ancestors_.push_back(element_);
    element_ = name;
    text_ += indent_ + L"<" + name;
    open_ = true;
  }
  void WriteAttribute(const std::wstring& name, const std::wstring& value) {
    // Once the start tag is closed, an attribute is dropped without notice.
    if (open_) text_ += L" " + name + L"=\"" + Escaped(value, true) + L"\"";
  }
  // A plain int would be ambiguous between this overload and the double one, so callers must pass
  // a long long.
  void WriteAttribute(const std::wstring& name, long long value) {
    if (open_) text_ += L" " + name + L"=\"" + std::to_wstring(value) + L"\"";
  }
  void WriteAttribute(const std::wstring& name, double value) {
    if (open_) text_ += L" " + name + L"=\"" + Number(value) + L"\"";
  }
  void CloseStartTag() {
    if (!open_) return;
    text_ += L">\n";
    open_ = false;
    indent_ += L'\t';
  }
  void EndElement() {
    // An element without content never deepened the indentation, so only the other branch takes a
    // tab away.
    if (open_) {
      text_ += L"/>\n";
      open_ = false;
    } else {
      text_ += L"</" + element_ + L">\n";
      if (!indent_.empty()) indent_.pop_back();
    }
    element_ = ancestors_.empty() ? std::wstring() : ancestors_.back();
    if (!ancestors_.empty()) ancestors_.pop_back();
  }
  void WriteText(const std::wstring& text) {
    CloseStartTag();
    // No line feed follows the text, so an end tag comes directly after it.
    text_ += indent_ + Escaped(text, false);
  }
  void WriteCData(const std::wstring& text) {
    CloseStartTag();
    std::wstring out = indent_ + L"<![CDATA[";
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A parser turns a raw carriage return into a line feed, and a character reference means
      // nothing inside CDATA, so the section is closed around it.
      if (text[i] == L'\r')
        out += L"]]>&#13;<![CDATA[";
      else if (text[i] == L'>' && i >= 2 && text[i - 1] == L']' && text[i - 2] == L']')
        out += L"]]><![CDATA[>";
      else
        out += Allowed(text[i]) ? text[i] : L'\xFFFD';
    }
    text_ += out + L"]]>\n";
  }
  void WriteComment(const std::wstring& text) {
    CloseStartTag();
    std::wstring body;
    for (wchar_t c : text) {
      const wchar_t kept = Allowed(c) ? c : L'\xFFFD';
      // XML forbids two hyphens in a row in a comment and one at its end: "a--b-" becomes "a- -b-
      // ".
      if (kept == L'-' && !body.empty() && body.back() == L'-') body += L' ';
      body += kept;
    }
    if (!body.empty() && body.back() == L'-') body += L' ';
    text_ += indent_ + L"<!--" + body + L"-->\n";
  }

  // "%.15f" in the classic locale; the infinities and NaN as the writer names them.
  static std::wstring Number(double value) {
    // Handled before the stream, whose spelling of these values may vary between libraries.
    if (std::isnan(value)) return L"nan";
    if (std::isinf(value)) return value < 0 ? L"-inf" : L"inf";
    std::wostringstream out;
    // Keeps a global locale with a decimal comma or digit grouping from changing the number.
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(15) << value;
    return out.str();
  }

  // The text as UTF-16 units, surrogate pairs for the characters beyond U+FFFF.
  std::u16string Units() const {
    std::u16string units;
    for (wchar_t c : text_) {
      const auto code = static_cast<std::uint32_t>(c);
      if (code > 0xFFFF && code <= 0x10FFFF) {
        // For U+1D400 the offset is 0xD400, which gives the pair D835 and DC00.
        units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
      } else {
        units.push_back(static_cast<char16_t>(code > 0x10FFFF ? 0xFFFD : code));
      }
    }
    return units;
  }

 private:
  static bool Allowed(wchar_t c) {
    // As unsigned, a negative wchar_t becomes a huge value and fails every range.
    const auto u = static_cast<std::uint32_t>(c);
    return u == 9 || u == 10 || u == 13 || (u >= 0x20 && u <= 0xD7FF) ||
           (u >= 0xE000 && u <= 0xFFFD) || (u >= 0x10000 && u <= 0x10FFFF);
  }
  // Tab and line feed are escaped only in attributes, where a parser would turn them into spaces;
  // a carriage return is escaped everywhere, as it would be read as a line feed.
  static std::wstring Escaped(const std::wstring& text, bool attribute) {
    std::wstring out;
    for (wchar_t c : text) {
      if (c == L'&')
        out += L"&amp;";
      else if (c == L'<')
        out += L"&lt;";
      else if (c == L'>')
        out += L"&gt;";
      else if (c == L'"')
        out += L"&quot;";
      else if (c == L'\'')
        out += L"&apos;";
      else if (c == L'\r')
        out += L"&#13;";
      else if (c == L'\t' && attribute)
        out += L"&#9;";
      else if (c == L'\n' && attribute)
        out += L"&#10;";
      else
        out += Allowed(c) ? c : L'\xFFFD';
    }
    return out;
  }

  std::wstring text_;
  std::wstring element_;
  std::vector<std::wstring> ancestors_;
  // One tab for each unfinished element whose start tag is already closed.
  std::wstring indent_;
  bool open_ = false;
};
