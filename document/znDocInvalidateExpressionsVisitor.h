// The document-wide run that marks expressions for a new evaluation: every one, or only those
// that take numbers.
#pragma once

#include "document/items/znItemVisitor.h"

class znDocInvalidateExpressionsVisitor : public znItemVisitor {
 public:
  explicit znDocInvalidateExpressionsVisitor(bool numericOnly) : numericOnly_(numericOnly) {}
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

  int marked = 0;

 private:
  bool numericOnly_;
};
