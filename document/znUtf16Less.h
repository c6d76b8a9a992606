// The order of texts by their UTF-16 code units, which files and exported apps keep.
#pragma once

#include <string>

// wchar_t holds whole code points here, so plain comparison would put a character above U+FFFF
// after U+E000 to U+FFFF; by code units its surrogates sort it before them.
struct znUtf16Less {
  bool operator()(const std::wstring& a, const std::wstring& b) const;
};
