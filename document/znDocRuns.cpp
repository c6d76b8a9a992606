// The document-wide runs over the curve, locus and expression items that the resolve cycle and
// the variable-change handler start.
#include "document/znDoc.h"
#include "document/znDocInvalidateCurveCacheVisitor.h"
#include "document/znDocUpdateLocusParametricVisitor.h"

void znDoc::InvalidateCurveCaches() {
  znDocInvalidateCurveCacheVisitor visitor;
  Accept(visitor, false);
}

void znDoc::UpdateLocusParametric() {
  znDocUpdateLocusParametricVisitor visitor(engine.get());
  Accept(visitor, false);
}
