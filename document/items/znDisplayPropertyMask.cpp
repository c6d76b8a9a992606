// The 46 positions of display properties (0 to 34) and result settings (35 to 45), the masks
// over them and their eleven group masks.
#include "document/items/znDisplayPropertyMask.h"

#include <stdexcept>
#include <string>

void znDisplayPropertyMask::ThrowOutOfRange(int position) {
  throw std::out_of_range("display property position " + std::to_string(position) +
                          " is outside 0 to 45");
}
