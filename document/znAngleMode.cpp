// The program-wide angle mode.
#include "document/znAngleMode.h"

#include "document/items/znDisplayProperties.h"

namespace znAngleMode_cpp {
constexpr int kMathematicsCategory = 16;
}

int GetAngleMode() {
  // A record that sets nothing of its own reports the category's default.
  static const znDisplayProperties defaults;
  return defaults.GetAngleMode(znAngleMode_cpp::kMathematicsCategory);
}

void SetAngleMode(int mode) {
  znDisplayProperties::SetDefaultAngleMode(mode, znAngleMode_cpp::kMathematicsCategory);
}
