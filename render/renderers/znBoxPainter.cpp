// What draws inside plot and table boxes, reached through this interface: the plotting layer
// installs its plot and table drawing, tests a fake that logs what it is given.
#include "render/renderers/znBoxPainter.h"

wxColour znBoxPainter::TableBackground(const znTableBox&) {
  return *wxWHITE;
}
