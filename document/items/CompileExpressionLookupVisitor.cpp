// Enters each expression of a document, with the names its formula uses, into a lookup.
#include "document/items/CompileExpressionLookupVisitor.h"

#include "document/items/znExpressionLookup.h"

void CompileExpressionLookupVisitor::VisitExpression(znExpression& item, const znItemHandle& self) {
  lookup_.Add(item, self);
}
