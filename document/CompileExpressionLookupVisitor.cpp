// Enters each expression of a document, with the names its formula uses, into a lookup.
#include "document/CompileExpressionLookupVisitor.h"

#include "document/znExpressionLookup.h"

void CompileExpressionLookupVisitor::VisitExpression(znExpression& item, const znItemHandle& self) {
  lookup_.Add(item, self);
}
