// Engine text: the algebra engine's wide string and the helpers its printers build text with.
#pragma once

#include <string>

// One code point per wchar_t; UTF-16 exists only where bytes leave the process (see Utf16.h).
using CEString = std::wstring;

// Widens an 8-bit C string one byte per unit; null gives the empty string. Bytes 0x80 to
// 0xFF become 0xFF80 to 0xFFFF, the units a 16-bit sign extension gives (callers pass ASCII).
CEString WidenAscii(const char* text);

// printf-style formatting with a wide format, assigned to out. Numbers are formatted in the
// "C" number format whatever the process locale is, and the text may have any length.
// Wide strings go with "%ls" ("%s" takes a narrow string). Returns false, with out empty,
// when the format cannot be applied.
bool FormatString(CEString& out, const wchar_t* format, ...);

// Index helpers: out-of-range indexes are clamped or ignored, never a failure.
wchar_t CharAtClamped(const CEString& text, int index);
void SetCharAt(CEString& text, int index, wchar_t unit);
CEString SubstringFrom(const CEString& text, int start);
CEString LeftPart(const CEString& text, int n);
void DropLast(CEString& text, int n);
void ReverseInPlace(CEString& text);
int FindChar(const CEString& text, wchar_t unit);

// Splits at the first occurrence of unit; false, with left and right untouched, when absent.
bool SplitAtChar(const CEString& text, wchar_t unit, CEString& left, CEString& right);

// A single quote becomes backslash + quote; other units are copied.
CEString EscapeQuoteChar(wchar_t unit);

// XML text pieces; no escaping, no attributes.
CEString XmlOpenTag(const CEString& tag);
CEString XmlCloseTag(const CEString& tag);
CEString XmlEmptyElement(const CEString& tag);
CEString XmlElement(const CEString& tag, const CEString& content);
CEString MathMLApply(const CEString& content);
