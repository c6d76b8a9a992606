// The folder the program was started from, the base of its resources, catalogs and help.
#pragma once

#include <wx/string.h>

// The executable's folder with a trailing "/", computed once; empty with switch q, so that
// paths built on it are relative to the working directory.
wxString GetProgramDirectory();
// Forgets the computed folder (the application object's construction does).
void ClearProgramDirectory();
