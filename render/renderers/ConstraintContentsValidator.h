// The check that a constraint's typed value names no measurement or expression of the document.
#pragma once

#include "render/validators/Validator.h"

class znDoc;

class ConstraintContentsValidator : public Validator {
 public:
  // Not owned; without a document every value passes.
  explicit ConstraintContentsValidator(znDoc* document) : document_(document) {}

  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;

 private:
  znDoc* document_;
};
