// Explicit conversion between engine text (one code point per wchar_t) and UTF-16 code units.
#pragma once

#include <cstddef>
#include <string>

// Code points above U+FFFF become surrogate pairs. Surrogate code points and values outside
// 0 to 0x10FFFF are not characters and become U+FFFD.
std::u16string ToUtf16(const std::wstring& text);

// Surrogate pairs are joined; a lone or misordered surrogate becomes U+FFFD.
std::wstring FromUtf16(const std::u16string& units);
std::wstring FromUtf16(const char16_t* units, std::size_t count);
// The same into a string kept for reuse: its storage stays when it is large enough.
void AssignFromUtf16(std::wstring& text, const char16_t* units, std::size_t count);

// Number of UTF-16 code units ToUtf16 produces for the text.
std::size_t Utf16Length(const std::wstring& text);
