// Percent-encoding of texts for URLs and form fields.
#pragma once

#include <wx/string.h>

// ASCII letters, digits and "*-@_" stay; a line feed becomes "%0D%0A"; every other character is
// percent-encoded byte by byte from its UTF-8 form, two lower-case digits a byte.
wxString UrlEncode(const wxString& text);
