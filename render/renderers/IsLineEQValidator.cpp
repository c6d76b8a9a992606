// The check that a typed equation suits the curve an equation constraint ties: an implicit
// equation of a line, a circle or a conic as the curve is one.
#include "render/renderers/IsLineEQValidator.h"

#include <wx/intl.h>

#include "document/items/znEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/znDoc.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Narrows a typed value down to one scalar equation, then has the figure engine judge it against
// the kind of curve that the constraint's first parent is. The checks run in order, because each
// later step relies on what the earlier ones established. Failures with a specific cause leave
// their text in the message that GetMessage hands out.
bool IsLineEQValidator::Test(const SymExpression& value) {
  Store(false);
  const auto constraint = AsPtr<znEquationConstraint>(item_.lock());
  if (!constraint) return false;
  if (constraint->form != znEquation::kImplicit) {
    message_ = wxGetTranslation("Input must be an implicit equation.");
    return false;
  }
  const znGeometryKind kind = znItem::GetGeometryKind(constraint->GetParent(0));
  if (kind != znGeometryKind::circle && kind != znGeometryKind::line &&
      kind != znGeometryKind::conic)
    return false;
  // HoldsScalar has to come before the AsScalar call below, and the document is tested before its
  // engine is asked for.
  if (!constraint->GetGeometry() || !value.HoldsScalar() || !document_) return false;
  const auto* engine = dynamic_cast<SymFigureEngine*>(document_->GetEngine());
  if (!engine) return false;
  const SymScalar equation = value.Object()->AsScalar();
  bool passed = false;
  switch (kind) {
    case znGeometryKind::circle:
      passed = engine->is_circle_equation(equation);
      if (!passed) message_ = wxGetTranslation("Invalid equation for a circle.");
      break;
    case znGeometryKind::line:
      passed = engine->is_line_equation(equation);
      if (!passed) message_ = wxGetTranslation("Invalid equation for a line.");
      break;
    // Only a conic gets here, since the kind check above has already turned away all but circles,
    // lines and conics.
    default:
      passed = engine->is_conic_equation(equation);
      if (!passed) message_ = wxGetTranslation("Invalid equation for a conic.");
      break;
  }
  return Store(passed);
}

wxString IsLineEQValidator::GetMessage() const {
  return message_.empty() ? wxGetTranslation("Invalid Equation.") : message_;
}
