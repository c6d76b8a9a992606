// The program-wide angle mode (0 radians, 1 degrees), kept in the display defaults of the
// mathematics category, and its names.
#pragma once

#include <wx/string.h>

int GetAngleMode();
void SetAngleMode(int mode);
// "Radians", "Degrees" or "Unknown Angle Mode", translated.
wxString AngleModeName(int mode);
