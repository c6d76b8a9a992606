// The connection hints that the online services' messages embed.
#pragma once

#include <wx/string.h>

// Translated when called, with the program's name filled in.
wxString GetConnectionHelpText();
