// The check that a typed equation suits the curve an equation constraint ties: an implicit
// equation of a line, a circle or a conic as the curve is one.
#pragma once

#include "document/items/znItemVisitor.h"
#include "render/validators/Validator.h"

class znDoc;

class IsLineEQValidator : public Validator {
 public:
  // The document is not owned; the item is the edited equation constraint.
  IsLineEQValidator(znDoc* document, znItemHandle item)
      : document_(document), item_(std::move(item)) {}

  bool Test(const SymExpression& value) override;
  // The last failure's reason, else "Invalid Equation.".
  wxString GetMessage() const override;

 private:
  wxString message_;
  znDoc* document_;
  znItemHandle item_;
};
