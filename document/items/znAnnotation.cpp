// The annotation part of the quantity items.
#include "document/items/znAnnotation.h"

znAnnotation::~znAnnotation() = default;

wxString znAnnotation::GetFormulaText() const {
  const MUIObjectPtr expression = GetExpression();
  return expression.Get() ? wxString(expression->LinearText().c_str()) : wxString();
}
