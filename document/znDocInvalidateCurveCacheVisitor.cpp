// The document-wide run that makes every curve item drop its sampled polyline.
#include "document/znDocInvalidateCurveCacheVisitor.h"

#include "document/items/znArc.h"
#include "document/items/znFunction.h"

void znDocInvalidateCurveCacheVisitor::VisitArc(znArc& item, const znItemHandle&) {
  item.InvalidateCache();
}

void znDocInvalidateCurveCacheVisitor::VisitFunction(znFunction& item, const znItemHandle&) {
  item.InvalidateCache();
}
