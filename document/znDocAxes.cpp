// The figure's two axes as items, made when the figure has none.
#include "document/znDoc.h"

std::shared_ptr<znItem> znDoc::GetXAxis() {
  // The line y = 0, running towards +x.
  return EnsureAxis(ZQReal(0), ZQReal(1), ZQReal(0), 0);
}

std::shared_ptr<znItem> znDoc::GetYAxis() {
  // The line x = 0, running towards -y.
  return EnsureAxis(ZQReal(1), ZQReal(0), ZQReal(0), 1);
}

void znDoc::EnsureAxes() {
  GetYAxis();
  GetXAxis();
}
