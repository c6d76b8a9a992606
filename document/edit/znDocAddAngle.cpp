// The angle adds: an angle constraint on one quadrant of two lines, the angle bisector
// constraint, and the bisector line with its constraint.
#include "document/edit/znDocAddAngle.h"

#include <cmath>
#include <vector>

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znDocAddShape.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znEditSuspendResults.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleBisectorConstraint.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace znDocAddAngleLocal {

// The numeric lines of two live line items; false when either is not one.
bool NumericLines(const znItemHandle& a, const znItemHandle& b, s_line& first, s_line& second) {
  // Each handle is locked and cast once, and the geometry check comes before GetLineGeometry is
  // called. The outputs are written after both items have passed, so on false the caller's two
  // lines keep the values they had.
  const auto lineA = AsPtr<znLine>(a.lock());
  const auto lineB = AsPtr<znLine>(b.lock());
  if (!lineA || !lineB || !lineA->GetGeometry() || !lineB->GetGeometry()) return false;
  first = lineA->GetLineGeometry();
  second = lineB->GetLineGeometry();
  return true;
}

// The relation the engine makes between the two lines' objects on the quadrant's sides, made an
// item and reported inside its own add scope.
template <class Make>
std::shared_ptr<znItem> AddOnSides(znEditAddContext& context, const wxString& name,
                                   const tqAngleQuadrant& quadrant, const s_line& lineA,
                                   const s_line& lineB, Make make) {
  // The scope opens before make runs, so the engine call falls inside it. A null from make skips
  // AddItem, MarkModified and Added, and the null goes back to the caller.
  znDocAddScope scope(&context, name);
  // The engine takes one side number per line, while the quadrant is a choice of sector. Which
  // sides bound that sector depends on where the lines now lie, hence the numeric lines as input.
  const auto [sideA, sideB] = quadrant.GetLineSides(lineA, lineB);
  std::shared_ptr<znItem> result = make(*context.FigureEngine(), sideA, sideB);
  if (result) {
    context.AddItem(result);
    context.MarkModified();
    scope.Added(result);
  }
  return result;
}

}  // namespace znDocAddAngleLocal

// The value, the selection, the engine and the numeric lines are all tested before AddOnSides
// opens its scope, so a refused request opens no add step. AddOnSides dereferences the engine
// pointer without a test of its own and relies on the one here.
std::shared_ptr<znItem> znDocAddAngle::AddConstraint(const znValuePtr& value, const znItemHandle& a,
                                                     const znItemHandle& b,
                                                     const tqAngleQuadrant& quadrant) {
  using namespace znDocAddAngleLocal;
  if (!value) return nullptr;
  SetValueMode(value, true);
  SymScalar angle;
  if (!znDocAddParts::ScalarValue(value, angle)) return nullptr;
  std::vector<gobject_ptr> objects;
  if (!znDocAddParts::SelectedObjects(context_, IsAngleSelection, {&a, &b}, objects) ||
      !context_.FigureEngine())
    return nullptr;
  s_line lineA, lineB;
  if (!NumericLines(a, b, lineA, lineB)) return nullptr;
  // The search gets the role, the quadrant and the two objects, but not the value. An equal
  // constraint is therefore returned as it stands, and the value passed in does not reach it.
  const znItemHandle equal =
      context_.FindEquivalentAngle(znQuantityRole::constraint, quadrant, objects[0], objects[1]);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;

  return AddOnSides(context_, wxGetTranslation("Add Angle Constraint"), quadrant, lineA, lineB,
                    [&](SymFigureEngine& engine, int sideA, int sideB) -> std::shared_ptr<znItem> {
                      // The angle's range is set before add_angle hands the same scalar to the
                      // engine.
                      context_.SetAngleVariableRange(angle);
                      const gobject_ptr relation = engine.add_angle(
                          objects[0].Get(), objects[1].Get(), angle, false, sideA, sideB);
                      if (!relation) return nullptr;
                      return std::make_shared<znAngleConstraint>(quadrant, relation, a, b, value);
                    });
}

// Unlike the angle constraint, this add runs no selection test: NumericLines is what rejects a or
// b when it is not a line. The order of the handles matters, since objects[0] and objects[1] are
// the arms and objects[2] is the bisector.
std::shared_ptr<znItem> znDocAddAngle::AddBisectorConstraint(const znItemHandle& a,
                                                             const znItemHandle& b,
                                                             const znItemHandle& bisector,
                                                             const tqAngleQuadrant& quadrant) {
  using namespace znDocAddAngleLocal;
  std::vector<gobject_ptr> objects;
  if (!znDocAddParts::Objects({&a, &b, &bisector}, objects) || !context_.HasItemSet() ||
      !context_.FigureEngine())
    return nullptr;
  s_line lineA, lineB;
  if (!NumericLines(a, b, lineA, lineB)) return nullptr;
  const znItemHandle equal =
      context_.FindEquivalentAngleBisector(quadrant, objects[0], objects[1], objects[2]);
  if (auto found = znDocAddParts::ShowFound(context_, equal)) return found;

  return AddOnSides(context_, wxGetTranslation("Add Angle Bisector Constraint"), quadrant, lineA,
                    lineB,
                    [&](SymFigureEngine& engine, int sideA, int sideB) -> std::shared_ptr<znItem> {
                      const gobject_ptr relation = engine.add_angle_bisector(
                          objects[0].Get(), objects[1].Get(), objects[2].Get(), sideA, sideB);
                      if (!relation) return nullptr;
                      return std::make_shared<znAngleBisectorConstraint>(relation);
                    });
}

std::shared_ptr<znItem> znDocAddAngle::AddBisector(const znItemHandle& a, const znItemHandle& b,
                                                   const tqAngleQuadrant& quadrant) {
  using namespace znDocAddAngleLocal;
  if (!context_.HasItemSet() || !context_.FigureEngine()) return nullptr;
  // This step opens ahead of both the line and its constraint and so spans the two adds. The three
  // guards are released in reverse order: results first, then the solve lock, then the step.
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Angle Bisector"));
  znEditSolveLock lock(&context_);
  znEditSuspendResults suspend(context_);

  // The start line only seeds the solver: through the crossing, along the chosen sector.
  s_line start;
  s_line lineA, lineB;
  if (NumericLines(a, b, lineA, lineB)) {
    const s_vector u = ArmVector(lineA), v = ArmVector(lineB);
    line_meeting meeting = line_meeting::crossing;
    const s_point crossing = intersect_lines(lineA, lineB, s_point(0, 0), meeting);
    // The cross product is zero for parallel arms: (1, 0) and (0, 1) give 1, (1, 0) and (-1, 0)
    // give 0. Beyond the threshold the arms are independent, so their sum with nonzero factors
    // cannot vanish and normalize has a length to divide by.
    const ZQReal sine = u.x * v.y - u.y * v.x;
    if (meeting == line_meeting::crossing && std::abs(sine.value) > 1e-12) {
      const auto [factorA, factorB] = quadrant.GetSideFactors();
      // Arms of equal length add up to a vector along the bisector. With u = (1, 0), v = (0, 1)
      // and factors 1 and 1 the direction is (1, 1), about (0.707, 0.707) once normalized; factors
      // 1 and -1 give (1, -1), the neighbouring sector.
      s_vector direction = u * ZQReal(factorA) + v * ZQReal(factorB);
      direction.normalize();
      // The line is built from its normal, which is the direction turned by a quarter: (0.707,
      // 0.707) becomes (-0.707, 0.707). Without a usable crossing, start stays as
      // default-constructed.
      start = s_line(s_vector(-direction.y, direction.x), crossing);
    }
  }
  std::vector<std::shared_ptr<znItem>> neighbours;
  for (const znItemHandle* parent : {&a, &b})
    if (auto item = parent->lock()) neighbours.push_back(item);
  const std::shared_ptr<znItem> line = znDocAddShape(context_).AddLineInfinite(start, neighbours);
  if (!line) return nullptr;
  // The line has to be in the document first, because the constraint needs its engine object. A
  // null here is passed on, so a null result does not mean that nothing was added.
  std::shared_ptr<znItem> constraint = AddBisectorConstraint(a, b, line, quadrant);
  // The new line stays in the figure with or without its constraint, so the step is stored.
  undo.discard = 0;
  return constraint;
}
