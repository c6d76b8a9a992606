// The program-wide angle mode (0 radians, 1 degrees), kept in the display defaults of the
// mathematics category, and its names.
#include "render/drawing/AngleMode.h"

#include <wx/intl.h>

#include "document/znDisplayProperties.h"

namespace AngleMode_cpp {
constexpr int kMathematicsCategory = 16;
}

int GetAngleMode() {
  // A record that sets nothing of its own reports the category's default.
  static const znDisplayProperties defaults;
  return defaults.GetAngleMode(AngleMode_cpp::kMathematicsCategory);
}

void SetAngleMode(int mode) {
  znDisplayProperties::SetDefaultAngleMode(mode, AngleMode_cpp::kMathematicsCategory);
}

wxString AngleModeName(int mode) {
  switch (mode) {
    case 0: return wxGetTranslation(L"Radians");
    case 1: return wxGetTranslation(L"Degrees");
    default: return wxGetTranslation(L"Unknown Angle Mode");
  }
}
