// What draws inside plot and table boxes, reached through this interface: the plotting layer
// installs its plot and table drawing, tests a fake that logs what it is given.
#include "render/renderers/znBoxPainter.h"

namespace znBoxPainter_cpp {

std::unique_ptr<znBoxPainter>& Installed() {
  static std::unique_ptr<znBoxPainter> installed;
  return installed;
}

}  // namespace znBoxPainter_cpp

wxColour znBoxPainter::TableBackground(const znTableBox&) {
  return *wxWHITE;
}

znBoxPainter* znBoxPainter::Get() {
  return znBoxPainter_cpp::Installed().get();
}

std::unique_ptr<znBoxPainter> znBoxPainter::Install(std::unique_ptr<znBoxPainter> painter) {
  std::unique_ptr<znBoxPainter> before = std::move(znBoxPainter_cpp::Installed());
  znBoxPainter_cpp::Installed() = std::move(painter);
  return before;
}
