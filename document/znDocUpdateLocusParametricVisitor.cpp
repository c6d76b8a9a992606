// The document-wide run that refreshes every locus's parametric form from the engine.
#include "document/znDocUpdateLocusParametricVisitor.h"

#include "document/items/znLocus.h"

void znDocUpdateLocusParametricVisitor::VisitLocus(znLocus& item, const znItemHandle&) {
  item.UpdateParametric(engine_);
}
