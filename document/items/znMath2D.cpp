// The formula item: one expression placed, typeset, at a model position.
#include "document/items/znMath2D.h"

#include <utility>

#include <wx/intl.h>

znMath2D::znMath2D(const s_point& at, SymExpression expression)
    : position_(at), expression_(std::move(expression)) {}

void znMath2D::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitMath2D(*this, self);
}

int znMath2D::GetDisplayCategory() const {
  return 16;
}

wxString znMath2D::GetTypeName() const {
  return _("formula");
}
