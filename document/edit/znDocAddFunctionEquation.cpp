// The function-equation constraint add: a function graph, polar graph or parametric curve held
// to the formula the user typed, on the add-constraint road.
#include "document/edit/znDocAddFunctionEquation.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/solver/gcurve.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// The symbol carries exactly the given letter, with no fresh name asked from the engine, so it can
// match what the user typed.
SymScalar Symbol(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(0), false);
}

}  // namespace

std::shared_ptr<znItem> znDocAddFunctionEquation::Add(const znItemHandle& function,
                                                      znValuePtr& value, int form) {
  const auto curveItem = AsPtr<znFunction>(function.lock());
  const gobject_ptr object = curveItem ? curveItem->GetGeometry() : gobject_ptr();
  // The engine adds below work on a curve object, so an item whose geometry is of another class is
  // refused before the scope opens.
  if (!object || !dynamic_cast<gcurve*>(object.Get()) || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  std::shared_ptr<znItem> result;
  // Only the full path reaches scope.Added; the returns before it leave the scope without an item.
  znDocAddScope scope(&context_, wxGetTranslation("Add Function Equation Constraint"));
  const SymExpression expression = GetValueExpression(value, 0);
  gobject_ptr relation;
  SymExpression shown;
  // Form and value must agree: a scalar for 0 and 1, a vector or point for 2. Any other pairing
  // leaves relation empty and ends at the test below.
  if ((form == 0 || form == 1) && expression.HoldsScalar()) {
    const SymScalar body = expression.Object()->AsScalar();
    // The user types in x (or t); the engine puts the graph's own variable in its place.
    const SymScalar from = Symbol(form == 0 ? L"x" : L"t"), to = Symbol(form == 0 ? L"X" : L"T");
    // The engine gets the body as typed, together with the symbol to replace. The capital letter
    // is only for the stored value: x^2+1 in form 0 is shown as X^2+1, and 2*t in form 1 as 2*T.
    relation = engine->add_function_equation(object.Get(), body, from);
    // The stored value shows the graph's own symbols.
    shown = SymExpression(body.Substitute(from, to, false));
    value = MakeValueObject(shown);
  } else if (form == 2 && (expression.Kind() == SymExpressionKind::Vector ||
                           expression.Kind() == SymExpressionKind::Point)) {
    SymScalar x, y;
    if (!expression.Object()->Components(x, y)) return nullptr;
    const SymScalar from = Symbol(L"t"), to = Symbol(L"T");
    // Both components share the one parameter, so the same replacement runs on each: (2*t, t^2) is
    // stored as (2*T, T^2).
    relation = engine->add_parametric_equations(object.Get(), x, y, from);
    shown = SymExpression(
        SymVector(x.Substitute(from, to, false), y.Substitute(from, to, false), false));
    value = MakeValueObject(shown);
  }
  if (!relation) return nullptr;
  std::shared_ptr<znFunctionEquationConstraint> item;
  // A form outside 0 to 2 has no relation and has already returned, so the last branch can only be
  // form 2.
  if (form == 0)
    item = std::make_shared<znCartesianFunctionEquationConstraint>(relation, function, shown, 1);
  else if (form == 1)
    item = std::make_shared<znPolarFunctionEquationConstraint>(relation, function, shown, 1);
  else
    item = std::make_shared<znParametricFunctionEquationConstraint>(relation, function, shown, 0);
  result = item;
  // The item is placed before the scope is told of it, the same order as in the other equation
  // constraint add.
  znDocAddParts::Place(context_, result, {});
  scope.Added(result);
  return result;
}
