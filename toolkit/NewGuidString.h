// A fresh random GUID as text.
#pragma once

#include <wx/string.h>

// 32 lower-case hexadecimal digits in groups 8-4-4-4-12 with hyphens, no braces (version 4).
wxString NewGuidString();
