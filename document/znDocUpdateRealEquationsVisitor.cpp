// The document-wide run that recomputes every real equation measure from the solved figure.
#include "document/znDocUpdateRealEquationsVisitor.h"

#include "document/items/znEquationMeasure.h"

void znDocUpdateRealEquationsVisitor::VisitEquationMeasure(znEquationMeasure& item,
                                                           const znItemHandle&) {
  item.UpdateRealEquation(engine_);
}
