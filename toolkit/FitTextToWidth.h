// The shortening of a text with an ellipsis to fit a width on a device context.
#pragma once

#include <wx/string.h>

class wxDC;

// The text when it fits; else its longest head followed by "..." that fits, "..." alone when no
// head does; empty when even "..." is too wide or there is no device context.
wxString FitTextToWidth(const wxString& text, wxDC* dc, int maxWidth);
