// Enters each expression of a document, with the names its formula uses, into a lookup.
#pragma once

#include "document/items/znItemVisitor.h"

class znExpressionLookup;

class CompileExpressionLookupVisitor : public znItemVisitor {
 public:
  explicit CompileExpressionLookupVisitor(znExpressionLookup& lookup) : lookup_(lookup) {}
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

 private:
  znExpressionLookup& lookup_;
};
