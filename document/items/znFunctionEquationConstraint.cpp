// The function-equation constraints: a function, polar or parametric curve tied to the equation
// the user typed, shown as "Y =", "r =" or the pair of coordinate expressions.
#include "document/items/znFunctionEquationConstraint.h"

#include <wx/intl.h>

#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionObject.h"
#include "engine/simplify/SymScalarLookupMap.h"
#include "engine/simplify/VariableConsolidationFunctional.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFunctionEquation.h"

// Keeps the equation body in value, taken from the solver's edge or from the caller, and derives
// the displayed equation from it on demand. TakeEquation() replaces value and raises dirty;
// GetValue() then has BuildEquation() fill equation and lower the flag. The subclasses supply the
// letter for the left side or, for a pair of coordinates, their own reading of the edge and a
// build without a letter. A given expression is assigned after the edge is read, so it wins over
// the edge's body. ConsolidateVariables() uses none of this state and works on a copy of its
// argument.
znFunctionEquationConstraint::znFunctionEquationConstraint(const gobject_ptr& edge,
                                                           const znItemHandle& curve,
                                                           const SymExpression& given,
                                                           std::int32_t equationMode)
    : znEquation(curve, equationMode == 1 ? kImplicit : kParametric), mode(equationMode) {
  if (edge) edge_ = edge;
  if (edge) TakeEquation(*edge);
  if (!given.IsEmpty()) value = given;
}

znFunctionEquationConstraint::~znFunctionEquationConstraint() = default;

wxString znFunctionEquationConstraint::GetTypeName() const {
  return _("function equation");
}

bool znFunctionEquationConstraint::ReplaceGeometry(const gobject_ptr& edge) {
  // A null edge counts as success and changes nothing: the former edge and its equation stay.
  if (!edge) return true;
  edge_ = edge;
  TakeEquation(*edge);
  return true;
}

void znFunctionEquationConstraint::TakeEquation(const gobject& edge) {
  const auto* equationEdge = dynamic_cast<const SymFunctionEquation*>(&edge);
  // An edge of another kind is passed over without touching value or dirty, so the equation held
  // so far remains in use.
  if (!Is<SymFunctionEquation>(edge) || !equationEdge) return;
  value = SymExpression(equationEdge->Body());
  dirty = true;
}

znResult znFunctionEquationConstraint::GetValue() {
  if (dirty) BuildEquation();
  // An empty equation still gives a complete result, only with a null value in it.
  return znResult(equation.IsEmpty() ? znValuePtr() : MakeValueObject(equation),
                  znResult::kComplete);
}

void znFunctionEquationConstraint::BuildEquation() {
  if (!dirty) return;
  SymExpression shown = value;
  // Only mode 1 puts a letter on the left, and only when value is not an equation already: x^2 on
  // a Cartesian curve becomes Y = x^2, while a typed equation is shown unchanged. A value that
  // holds no scalar gets "?" as its right side.
  if (mode == 1 && !IsEquationExpression(value)) {
    SymScalar right(std::wstring(L"?"), ZQReal(0), false);
    if (value.HoldsScalar()) right = value.Object()->AsScalar();
    const SymScalar letter(GetDependentLetter().ToStdWstring(), ZQReal(1), false);
    shown = SymExpression(SymScalar(new EqualRValue(letter, right, false, false)));
  }
  equation = shown;
  // Filled by the first build that finds it empty; later rebuilds replace equation but leave this
  // one alone.
  if (firstEquation.IsEmpty()) firstEquation = shown;
  dirty = false;
}

int znFunctionEquationConstraint::GetFunctionKind() const {
  const auto parent = GetParent(0).lock();
  const auto* curve = AsPtr<const znFunction>(parent.get());
  // 4 lies just past the curve forms 0 to 3 of znFunction::Kind, so it cannot be mistaken for one
  // when the parent is gone or is no function.
  return curve ? curve->GetFunctionKind() : 4;
}

void znFunctionEquationConstraint::ForwardDrag(const s_point& point, bool withoutClearance) {
  // The locked pointer must live to the end of the method, because curve is a bare pointer into
  // the same item.
  const auto parent = GetParent(0).lock();
  auto* curve = AsPtr<znFunction>(parent.get());
  if (!curve) return;
  curve->dragging = withoutClearance;
  SetPosition(point, withoutClearance);
  curve->dragging = !withoutClearance;
}

wxString znFunctionEquationConstraint::GetValueText() const {
  // Reads value, not equation, so no build is needed and the text lacks the letter added for
  // display: x^2, not Y = x^2.
  return value.IsEmpty() ? wxString() : wxString(value.AsString(15).c_str());
}

wxString znCartesianFunctionEquationConstraint::GetDependentLetter() const {
  // The translated text becomes the name of the variable on the left side in BuildEquation(), so a
  // translation changes the symbol shown.
  return _("Y");
}

wxString znPolarFunctionEquationConstraint::GetDependentLetter() const {
  return _("r");
}

znParametricFunctionEquationConstraint::znParametricFunctionEquationConstraint(
    const gobject_ptr& edge, const znItemHandle& curve, const SymExpression& given,
    std::int32_t equationMode)
    : znFunctionEquationConstraint(gobject_ptr(), curve, given, equationMode) {
  // The base's constructor cannot reach this class's reading of the edge.
  if (edge) ReplaceGeometry(edge);
  // Has to be repeated after ReplaceGeometry(), whose reading of the edge overwrites the value the
  // base constructor had set.
  if (!given.IsEmpty()) value = given;
}

void znParametricFunctionEquationConstraint::TakeEquation(const gobject& edge) {
  const auto* equations = dynamic_cast<const SymParametricEquations*>(&edge);
  if (!Is<SymParametricEquations>(edge) || !equations) return;
  // Both bodies travel as one vector, x first, so value, equation and dirty work as they do for a
  // single expression.
  value = SymExpression::MakeVector(SymExpression(equations->XBody()),
                                    SymExpression(equations->YBody()));
  dirty = true;
}

void znParametricFunctionEquationConstraint::BuildEquation() {
  if (!dirty) return;
  // The pair is shown as it stands: neither mode nor a dependent letter plays a part.
  equation = value;
  if (firstEquation.IsEmpty()) firstEquation = value;
  dirty = false;
}

SymExpression znFunctionEquationConstraint::ConsolidateVariables(const SymExpression& expression,
                                                                 const SymScalar& variable) {
  if (expression.IsEmpty()) return SymExpression();
  SymScalarLookupMap map;
  // The caller's variable enters the map before the expression is visited; a variable without a
  // node is left out and the map starts empty.
  if (variable.Node()) map.Add(variable);
  SymExpression result(expression);
  // The nodes are shared with the caller's expression until the tree is copied.
  result.Object()->CopyTree();
  if (result.HoldsScalar()) {
    SymScalar scalar = result.Object()->AsScalar();
    VariableConsolidationFunctional(map).Visit(scalar);
    return SymExpression(scalar);
  }
  // A vector or point: consolidate its components, then make the held value use the
  // instances the components now share.
  SymScalar x, y;
  // A value that does not split into two components is returned as the plain copy, with its
  // variables not consolidated.
  if (!result.Object()->Components(x, y)) return result;
  // One functional over one map visits both components, so a variable met in x and again in y is
  // matched across the two; a separate map for each would lose that link.
  VariableConsolidationFunctional consolidate(map);
  consolidate.Visit(x);
  consolidate.Visit(y);
  OrderedSymScalarList instances;
  x.CollectDeepVariables(instances, false);
  y.CollectDeepVariables(instances, false);
  // x and y are separate handles, so the variables collected from them are handed to the held
  // value one by one before it is returned.
  for (const SymScalar* v = instances.Rewind(); v; v = instances.Next())
    result.Object()->UseVariableInstance(*v);
  return result;
}
