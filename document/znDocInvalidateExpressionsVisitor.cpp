// The document-wide run that marks expressions for a new evaluation: every one, or only those
// that take numbers.
#include "document/znDocInvalidateExpressionsVisitor.h"

#include "document/items/znExpression.h"

void znDocInvalidateExpressionsVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  if (numericOnly_ && !item.numeric) return;
  item.stale = true;
  ++marked;
}
