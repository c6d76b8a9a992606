// The three-digit hexadecimal character references that library names, headers and footers carry.
#pragma once

#include <wx/string.h>

// "&#x3b1;" becomes U+03B1; a reference with fewer or more digits, or without its ";", stays as
// written. A reference whose digits are not hexadecimal is dropped, and the first such one in a
// call shows the conversion message.
wxString DecodeCharacterReferences(const wxString& text);
