// The per-target escaping of the texts the app writers quote.
#include "export/appmodel/AppTextEscape.h"

namespace {

bool IsControl(wchar_t c) {
  return c < 0x20 || c == 0x7f;
}

CEString Hex4(wchar_t c) {
  CEString text;
  FormatString(text, L"\\u%04x", static_cast<unsigned>(c));
  return text;
}

}  // namespace

CEString EscapeJavaScriptString(const CEString& text) {
  CEString out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'"': out += L"\\\""; break;
      case L'\'': out += L"\\'"; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      // Line ends to JavaScript before ES2019, and to every reader of the page.
      case 0x2028:
      case 0x2029: out += Hex4(c); break;
      // "</" would end the page's script element.
      case L'/':
        if (i > 0 && text[i - 1] == L'<')
          out += L"\\/";
        else
          out += c;
        break;
      default: out += IsControl(c) ? Hex4(c) : CEString(1, c);
    }
  }
  return out;
}

CEString EscapeLuaString(const CEString& text) {
  CEString out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    if (c == L'\\') {
      out += L"\\\\";
    } else if (c == L'"') {
      out += L"\\\"";
    } else if (c == L'\n') {
      out += L"\\n";
    } else if (IsControl(c)) {
      // Always three digits, so that a digit after it is not read as part of it.
      CEString code;
      FormatString(code, L"\\%03u", static_cast<unsigned>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

CEString EscapeJavaString(const CEString& text) {
  CEString out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    switch (c) {
      case L'\\': out += L"\\\\"; break;
      case L'"': out += L"\\\""; break;
      // As Unicode escapes these two would end the literal before javac reads it.
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      default: out += IsControl(c) ? Hex4(c) : CEString(1, c);
    }
  }
  return out;
}

CEString EscapeMathematicaString(const CEString& text) {
  CEString out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    if (c == L'\\' || c == L'"') out += L'\\';
    out += c;
  }
  return out;
}

CEString EscapeHtmlText(const CEString& text) {
  CEString out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      case L'"': out += L"&quot;"; break;
      case L'\'': out += L"&#39;"; break;
      default: out += c;
    }
  }
  return out;
}
