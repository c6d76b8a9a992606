// The UTF-8 bytes of a text, with what Unicode cannot encode (lone surrogates) as U+FFFD.
#pragma once

#include <wx/string.h>

#include <string>

// The toolkit's own conversion gives nothing at all for a text holding a lone surrogate; digests,
// base64 and URLs must still cover every other character.
std::string Utf8Bytes(const wxString& text);
