// After a file is opened in another line-equation style than the program's: the equation
// measures that follow the default style compute their results again.
#include "fileformat/znDocMarkLineDirtyVisitor.h"

#include "document/items/znEquationMeasure.h"

void znDocMarkLineDirtyVisitor::VisitEquationMeasure(znEquationMeasure& item, const znItemHandle&) {
  // A style of the item's own is not the default's to change.
  if (item.displayProperties.SetMask().Test(DP_LINE_EQUATION_STYLE)) return;
  item.stale = true;
  ++marked;
}
