// The names of the program-wide angle modes.
#include "render/drawing/AngleMode.h"

#include <wx/intl.h>

wxString AngleModeName(int mode) {
  switch (mode) {
    case 0: return wxGetTranslation(L"Radians");
    case 1: return wxGetTranslation(L"Degrees");
    default: return wxGetTranslation(L"Unknown Angle Mode");
  }
}
