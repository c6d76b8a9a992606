// The formula item: one expression placed, typeset, at a model position.
#include "document/items/znMath2D.h"

#include <utility>

#include <wx/intl.h>

znMath2D::znMath2D(const s_point& at, SymExpression expression)
    : position_(at), expression_(std::move(expression)) {}

wxString znMath2D::GetTypeName() const {
  return _("formula");
}
