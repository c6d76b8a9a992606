// The names of the program-wide angle modes; the mode itself is the document's.
#pragma once

#include <wx/string.h>

#include "document/znAngleMode.h"

// "Radians", "Degrees" or "Unknown Angle Mode", translated.
wxString AngleModeName(int mode);
