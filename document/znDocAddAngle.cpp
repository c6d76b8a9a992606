// The angle adds of the document: an angle constraint on one quadrant of two lines, the angle
// bisector constraint, and the bisector line with its constraint; the degree range of a bare
// angle symbol.
#include <cmath>
#include <string>

#include <wx/intl.h>

#include "document/edit/znDocAddScope.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleBisectorConstraint.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleBisectorConstraintVisitor.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/numeric/line_kernels.h"

namespace znDocAddAngleLocal {

// The numeric lines of two live line items; false when either is not one.
bool NumericLines(const znItemHandle& a, const znItemHandle& b, s_line& first, s_line& second) {
  // Both handles must lock to a znLine that already has geometry. The outputs are written only on
  // success, so after a false return the caller's lines still hold what they held before.
  const auto lineA = AsPtr<znLine>(a.lock());
  const auto lineB = AsPtr<znLine>(b.lock());
  if (!lineA || !lineB || !lineA->GetGeometry() || !lineB->GetGeometry()) return false;
  first = lineA->GetLineGeometry();
  second = lineB->GetLineGeometry();
  return true;
}

// Keeps the document's result updates suspended for the scope and restores the flag after.
class SuspendResults {
 public:
  // Saving the earlier flag instead of clearing it on exit lets scopes nest: an inner one that
  // finds updates already suspended leaves them suspended for the outer one.
  explicit SuspendResults(znDoc& document)
      : document_(document), saved_(document.resultsSuspended) {
    document_.resultsSuspended = true;
  }
  ~SuspendResults() { document_.resultsSuspended = saved_; }
  SuspendResults(const SuspendResults&) = delete;
  SuspendResults& operator=(const SuspendResults&) = delete;

 private:
  // Held by reference, so the document has to outlive the guard.
  znDoc& document_;
  bool saved_;
};

}  // namespace znDocAddAngleLocal

// Acts only in angle mode 1, and only when the value in degrees simplifies to a single variable.
// For example, x·π/180 becomes x and gets the range 0 to 360, while 2x·π/180 becomes 2x and is
// left alone.
void znDoc::SetAngleVariableRange(const SymScalar& value) {
  if (GetAngleMode() != 1 || !value.Node()) return;
  SymScalar degrees = RadiansToDegrees(value).RationalSimplify();
  const auto* variable = dynamic_cast<const RVVariable*>(degrees.Node());
  if (!variable || variable->TypeCode() != CodeOf(NodeKind::Variable)) return;
  // The simplified form is a copy: the range goes to the variable's nodes in the value itself
  // and to the engine's variable of that name.
  const std::wstring name = variable->Name().ToString();
  // Matches by name text, because the simplified copy need not share nodes with the candidates.
  const auto named = [&](const SymScalar& candidate) {
    const auto* node = dynamic_cast<const RVVariable*>(candidate.Node());
    return node && std::wstring(node->Name().ToString()) == name;
  };
  // The value can hold more variables than the simplified form, such as ones that cancel out, so
  // each is tested by name before it takes the range.
  OrderedSymScalarList found;
  value.CollectVariables(found);
  for (SymScalar* item = found.Rewind(); item; item = found.Next())
    if (named(*item)) item->SetVariableRange(ZQReal(0), ZQReal(360));
  SymScalar known;
  if (engine && engine->variables().find_variable_by_text(name, known) && named(known))
    known.SetVariableRange(ZQReal(0), ZQReal(360));
  // The variable's own record takes the range as its slider bounds.
  if (znVariable* record = variables.Find(name)) {
    record->SetMinimum(ZQReal(0));
    record->SetMaximum(ZQReal(360));
  }
}

// Entry point for callers that hold a value item instead of a scalar. The HoldsScalar test has to
// come first, since the static_cast below does no check of its own.
void znDoc::ApplyDegreeRange(const znValuePtr& value) {
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return;
  SetAngleVariableRange(static_cast<const SymExpressionScalar*>(expression.Object())->Scalar());
}

// Returns the new constraint, an equivalent one that already exists, or null when an input is
// unusable or the engine gives no relation. The input checks come before the edit scope, so a
// rejected call never opens one.
std::shared_ptr<znItem> znDoc::AddAngleConstraint(const znValuePtr& value, const znItemHandle& a,
                                                  const znItemHandle& b,
                                                  const tqAngleQuadrant& quadrant) {
  using namespace znDocAddAngleLocal;
  if (!value) return nullptr;
  // The mode is set before the expression is read, so the angle below is taken from the value
  // after that change.
  SetValueMode(value, true);
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return nullptr;
  const SymScalar angle = static_cast<const SymExpressionScalar*>(expression.Object())->Scalar();
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!IsAngleSelection(type)) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  if (!first || !second) return nullptr;
  const gobject_ptr objectA = first->GetGeometry(), objectB = second->GetGeometry();
  if (!objectA || !objectB || !itemSet || !GetEngine()) return nullptr;
  s_line lineA, lineB;
  if (!NumericLines(a, b, lineA, lineB)) return nullptr;

  // The search gets the quadrant and the two geometries but not the value. A match is therefore
  // returned with the value it already has, and the angle passed in is not applied to it.
  FindEquivalentAngleConstraintVisitor search(this, quadrant, objectA, objectB);
  Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }

  std::shared_ptr<znItem> result;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Add Angle Constraint"));
  // The sides depend on where the lines lie now, and they must be passed to the engine in the same
  // a, b order as the geometries.
  const auto [sideA, sideB] = quadrant.GetLineSides(lineA, lineB);
  SetAngleVariableRange(angle);
  if (const gobject_ptr relation =
          engine->add_angle(objectA.Get(), objectB.Get(), angle, false, sideA, sideB)) {
    result = std::make_shared<znAngleConstraint>(quadrant, relation, a, b, value);
    AddItem(result);
    Modify(true);
    scope.Added(result);
  }
  return result;
}

// Follows the same course as AddAngleConstraint, without a value or a selection test. The parents
// must be lines, while the bisector is checked here only for having geometry.
std::shared_ptr<znItem> znDoc::AddAngleBisectorConstraint(const znItemHandle& a,
                                                          const znItemHandle& b,
                                                          const znItemHandle& bisector,
                                                          const tqAngleQuadrant& quadrant) {
  using namespace znDocAddAngleLocal;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock(), line = bisector.lock();
  if (!first || !second || !line) return nullptr;
  const gobject_ptr objectA = first->GetGeometry(), objectB = second->GetGeometry(),
                    objectC = line->GetGeometry();
  if (!objectA || !objectB || !objectC || !itemSet || !GetEngine()) return nullptr;
  s_line lineA, lineB;
  if (!NumericLines(a, b, lineA, lineB)) return nullptr;

  FindEquivalentAngleBisectorConstraintVisitor search(this, objectA, objectB, quadrant, objectC);
  Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }

  std::shared_ptr<znItem> result;
  znDocAddScope scope(&AddEditContext(), wxGetTranslation("Add Angle Bisector Constraint"));
  const auto [sideA, sideB] = quadrant.GetLineSides(lineA, lineB);
  if (const gobject_ptr relation =
          engine->add_angle_bisector(objectA.Get(), objectB.Get(), objectC.Get(), sideA, sideB)) {
    result = std::make_shared<znAngleBisectorConstraint>(relation);
    AddItem(result);
    Modify(true);
    scope.Added(result);
  }
  return result;
}

// Returns the constraint, not the line. Null can therefore also mean that the line was added but
// its constraint was not.
std::shared_ptr<znItem> znDoc::AddAngleBisector(const znItemHandle& a, const znItemHandle& b,
                                                const tqAngleQuadrant& quadrant) {
  using namespace znDocAddAngleLocal;
  if (!itemSet || !GetEngine()) return nullptr;
  // The undo step spans both the line and its constraint. Locals are destroyed in reverse order,
  // so the results flag is restored first, then the resolve lock ends, and the undo step closes
  // last.
  znDocUndo undo(this, wxGetTranslation("Add Angle Bisector"));
  znDocResolveConstraints lock(this);
  SuspendResults suspend(*this);

  // The start line only seeds the solver: through the crossing, along the chosen sector.
  s_line start;
  s_line lineA, lineB;
  // If a parent is not a usable line, or the two are parallel, start keeps its default value and
  // the line is still added from it.
  if (NumericLines(a, b, lineA, lineB)) {
    const s_vector u = ArmVector(lineA), v = ArmVector(lineB);
    line_meeting meeting = line_meeting::crossing;
    const s_point crossing = intersect_lines(lineA, lineB, s_point(0, 0), meeting);
    // The cross product of the arms is zero when they are parallel, where no single crossing
    // exists to seed from.
    const ZQReal sine = u.x * v.y - u.y * v.x;
    if (meeting == line_meeting::crossing && std::abs(sine.value) > 1e-12) {
      const auto [factorA, factorB] = quadrant.GetSideFactors();
      // Arms (1,0) and (0,1) with factors 1 and 1 give (1,1), the diagonal between them; factors 1
      // and -1 give (1,-1), the neighbouring sector. As the arms are not parallel here, nonzero
      // factors cannot give a zero sum, so normalize has a length to divide by.
      s_vector direction = u * ZQReal(factorA) + v * ZQReal(factorB);
      direction.normalize();
      // The line is built from a normal and a point, hence the quarter turn from (x, y) to (-y,
      // x).
      start = s_line(s_vector(-direction.y, direction.x), crossing);
    }
  }
  std::vector<std::shared_ptr<znItem>> neighbours;
  for (const znItemHandle* parent : {&a, &b})
    if (auto item = parent->lock()) neighbours.push_back(item);
  const std::shared_ptr<znItem> line = AddLineInfinite(start, neighbours);
  if (!line) return nullptr;
  std::shared_ptr<znItem> constraint = AddAngleBisectorConstraint(a, b, line, quadrant);
  // The new line stays in the figure with or without its constraint, so the step is stored.
  undo.discard = 0;
  return constraint;
}
