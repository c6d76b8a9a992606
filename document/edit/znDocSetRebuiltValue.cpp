// Typed values that rebuild their relation: the angle (with its quadrant), the equation of a
// line, circle or conic, and the equation of a function or parametric curve.
#include <functional>

#include <wx/intl.h>

#include "document/edit/znDocSetValueOperations.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znEditStepEnd.h"
#include "document/edit/znEditValueContext.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znEquation.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "engine/nodes/InequalityRValue.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFunctionEquation.h"

namespace znDocSetRebuiltValueFile {

// The old relation leaves without its item hearing of it: the item moves to the new one.
class QuietRemoval final : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr&, const gobject_ptr&) override {}
};

// The old relation out, the new one made and the item moved onto it. When the engine refuses
// the new relation, or the item will not take it, the old value is made again and the item
// stays on that: the figure is as it was. Whether the item moved to the new value.
bool Rebuild(znEditContext& context, const std::shared_ptr<znItem>& item, const gobject_ptr& old,
             const std::function<gobject_ptr()>& makeNew,
             const std::function<gobject_ptr()>& makeOld) {
  // Without an engine nothing has been removed yet, so the item still has its relation.
  figure_engine* engine = context.FigureEngine();
  if (!engine) return false;
  QuietRemoval quiet;
  // The old relation goes before makeNew runs, so the two never constrain the figure together.
  // Both makers must therefore work from values copied out beforehand, as the callers' lambdas do.
  engine->remove_object(old.Get(), &quiet, true);
  const gobject_ptr made = makeNew();
  if (made && context.ReplaceItemGeometry(item, made)) {
    context.MarkResultsDirty();
    return true;
  }
  // A relation that was made but not taken by the item has to go before the old one is made again,
  // or it would stay in the figure with no item.
  if (made) engine->remove_object(made.Get(), &quiet, false);
  if (const gobject_ptr back = makeOld()) context.ReplaceItemGeometry(item, back);
  return false;
}

// Values are compared by their text, so two separate nodes that write the same count as equal. A
// scalar without a node gives empty text instead of being dereferenced.
std::wstring TextOf(const SymScalar& scalar) {
  return scalar.Node() ? scalar.AsString(15) : std::wstring();
}

// The equation "letter = body" as the constraint shows it gives its body; any other value is
// its own.
SymExpression RightSideOf(const SymExpression& value, const wxString& letter) {
  // With the letter Y, the value Y = X^2 gives X^2. The left side must be exactly the letter, so X
  // = Y^2 comes back whole. The local scalar stays in scope while the raw equation pointer is in
  // use.
  const SymScalar whole = value.HoldsScalar() ? value.Object()->AsScalar() : SymScalar();
  const auto* equation = dynamic_cast<const EqualRValue*>(whole.Node());
  if (!equation || equation->Operand1().AsString(15) != letter.ToStdWstring()) return value;
  return SymExpression(equation->Operand2());
}

}  // namespace znDocSetRebuiltValueFile

bool znDocSetValue::SetValue(znAngleConstraint& item, const SymExpression& value,
                             const tqAngleQuadrant& quadrant, bool updateViews) {
  using namespace znDocSetRebuiltValueFile;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Set Angle Constraint Value"));
  const std::shared_ptr<znItem> held = context_.HeldItem(item);
  const gobject_ptr relation = held ? item.GetGeometry() : gobject_ptr();
  bool changed = false;
  if (relation && Is<gangle>(relation) && context_.FigureEngine()) {
    // The lock covers the removal and the remaking, and is released at the end of this block,
    // before EndEditStep runs.
    znEditSolveLock lock(&context_);
    const SymExpression shown = GetValueExpression(item.GetValueObject(), 0);
    const SymScalar current = shown.HoldsScalar() ? shown.Object()->AsScalar() : SymScalar();
    const auto lineA = item.GetLine(0), lineB = item.GetLine(1);
    const tqAngleQuadrant was = item.GetQuadrant();
    // The search for another angle is made only when the quadrant changes; a new value on the same
    // quadrant cannot collide with anything new.
    const bool turned = !SameQuadrant(quadrant, was);
    const bool taken = turned && TakenByAnother(item, quadrant);
    const bool scalar = value.IsEmpty() || value.HoldsScalar();
    // The current value must have a node, since it is what the old angle would be made from if the
    // new one failed. Without it nothing is touched.
    if (!taken && scalar && lineA && lineB && current.Node()) {
      // An empty value stands for the current one. With 30 shown and an empty value, the same
      // quadrant changes nothing, while another quadrant rebuilds the angle with 30 on it.
      const SymScalar wanted = value.IsEmpty() ? current : value.Object()->AsScalar();
      if (TextOf(wanted) != TextOf(current) || turned) {
        // The line geometry is read once, before the old angle is removed, and serves both makers;
        // only the quadrant passed in decides which sides they get.
        const s_line first = lineA->GetLineGeometry(), second = lineB->GetLineGeometry();
        const auto make = [&](const SymScalar& v, const tqAngleQuadrant& q) {
          const auto [sideA, sideB] = q.GetLineSides(first, second);
          return context_.FigureEngine()->add_angle(
              lineA->GetGeometry().Get(), lineB->GetGeometry().Get(), v, false, sideA, sideB);
        };
        changed = Rebuild(
            context_, held, relation,
            [&] {
              // This runs inside the maker, so the range is set after the old angle has left and
              // before the new one is added.
              context_.SetAngleVariableRange(wanted);
              return make(wanted, quadrant);
            },
            [&] { return make(current, was); });
        // The mark and the file follow the relation's quadrant.
        if (changed && turned) item.SetQuadrant(quadrant);
      }
    }
  }
  EndEditStep(context_, undo, changed, updateViews);
  return changed;
}

bool znDocSetValue::SetValue(znEquationConstraint& item, const SymExpression& value,
                             bool updateViews) {
  using namespace znDocSetRebuiltValueFile;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Set Equation Constraint Value"));
  const std::shared_ptr<znItem> held = context_.HeldItem(item);
  const gobject_ptr relation = held ? item.GetGeometry() : gobject_ptr();
  const auto* ends = relation ? dynamic_cast<const edge*>(relation.Get()) : nullptr;
  // The curve is the first end of the relation. An item that is not held, or a relation that is
  // not an edge, leaves it null and the step ends empty.
  gobject* curve = ends ? ends->first_end() : nullptr;
  bool changed = false;
  if (curve && item.form == znEquation::kImplicit && value.HoldsScalar() &&
      context_.FigureEngine()) {
    SymFigureEngine& engine = *context_.FigureEngine();
    const bool line = Is<gline_equation>(relation), circle = Is<gcircle_equation>(relation);
    const SymScalar wanted = value.Object()->AsScalar();
    const SymExpression shown = GetValueExpression(item.value, 0);
    const SymScalar current = shown.HoldsScalar() ? shown.Object()->AsScalar() : SymScalar();
    // The relation's own kind picks the test, so a circle's relation refuses the equation of a
    // line: the curve cannot change kind through its value.
    const bool acceptable = (line && engine.is_line_equation(wanted)) ||
                            (circle && engine.is_circle_equation(wanted)) ||
                            (Is<gellipse_equation>(relation) && engine.is_conic_equation(wanted));
    // An unchanged text asks nothing of the engine.
    if (TextOf(wanted) != TextOf(current) && acceptable) {
      znEditSolveLock lock(&context_);
      // Holds the curve by a counted pointer while its relation is removed and made again.
      const gobject_ptr keep(curve);
      // The last return needs no test of its own, because acceptable has already limited the
      // relation to a line, a circle or a conic.
      const auto make = [&](const SymScalar& v) {
        if (line) return engine.add_line_equation(keep.Get(), v);
        if (circle) return engine.add_circle_equation(keep.Get(), v);
        return engine.add_ellipse_equation(keep.Get(), v);
      };
      changed = Rebuild(
          context_, held, relation, [&] { return make(wanted); },
          [&] { return current.Node() ? make(current) : gobject_ptr(); });
    }
  }
  EndEditStep(context_, undo, changed, updateViews);
  return changed;
}

bool znDocSetValue::SetValue(znFunctionEquationConstraint& item, const SymExpression& value,
                             int functionKind, bool updateViews) {
  using namespace znDocSetRebuiltValueFile;
  znDocUndo undo(context_.StepDocument(),
                 wxGetTranslation("Set Function Equation Constraint Value"));
  const std::shared_ptr<znItem> held = context_.HeldItem(item);
  const gobject_ptr relation = held ? item.GetGeometry() : gobject_ptr();
  const auto* ends = relation ? dynamic_cast<const edge*>(relation.Get()) : nullptr;
  const gobject_ptr curve(ends ? ends->first_end() : nullptr);
  bool changed = false;
  // This early exit must close the step itself, since it does not reach the shared ending below.
  if (!curve || !context_.FigureEngine()) {
    EndEditStep(context_, undo, false, updateViews);
    return false;
  }
  SymFigureEngine& engine = *context_.FigureEngine();
  if (functionKind == znFunction::kParametric) {
    const auto* old = dynamic_cast<const SymParametricEquations*>(relation.Get());
    SymScalar x, y;
    const bool pair =
        value.Kind() == SymExpressionKind::Vector || value.Kind() == SymExpressionKind::Point;
    // Components fills x and y before they are compared, so the order of these tests matters. One
    // differing body is enough: going from (cos t, sin t) to (cos t, 2 sin t) rebuilds for y
    // alone.
    if (old && Is<SymParametricEquations>(relation) && pair && value.Object()->Components(x, y) &&
        (TextOf(x) != TextOf(old->XBody()) || TextOf(y) != TextOf(old->YBody()))) {
      znEditSolveLock lock(&context_);
      // Copied out before Rebuild removes the relation they belong to; the fallback needs them
      // afterwards.
      const SymScalar t = old->Parameter(), oldX = old->XBody(), oldY = old->YBody();
      changed = Rebuild(
          context_, held, relation,
          [&] { return engine.add_parametric_equations(curve.Get(), x, y, t); },
          [&] { return engine.add_parametric_equations(curve.Get(), oldX, oldY, t); });
    }
  } else {
    const auto* old = dynamic_cast<const SymFunctionEquation*>(relation.Get());
    if (old && Is<SymFunctionEquation>(relation) && value.HoldsScalar()) {
      const SymScalar variable = old->Variable(), oldBody = old->Body();
      // The left side is stripped first, so only the body goes through the consolidation with the
      // relation's existing variable, which the new relation keeps.
      const SymExpression consolidated = znFunctionEquationConstraint::ConsolidateVariables(
          RightSideOf(value, item.GetDependentLetter()), variable);
      // A result that is not a scalar becomes a scalar without a node, which the next test
      // refuses.
      const SymScalar body =
          consolidated.HoldsScalar() ? consolidated.Object()->AsScalar() : SymScalar();
      // A body is never an equation.
      if (body.Node() && !znEquation::IsEquationExpression(SymExpression(body)) &&
          TextOf(body) != TextOf(oldBody)) {
        znEditSolveLock lock(&context_);
        changed = Rebuild(
            context_, held, relation,
            [&] { return engine.add_function_equation(curve.Get(), body, variable); },
            [&] { return engine.add_function_equation(curve.Get(), oldBody, variable); });
      }
    }
  }
  // A refused equation leaves the old one in place: no change, no step.
  EndEditStep(context_, undo, changed, updateViews);
  return changed;
}

// The search can find the angle being edited, which does not block itself. Finding nothing, or an
// item that has already gone, means the quadrant is free.
bool znDocSetValue::TakenByAnother(znAngleConstraint& angle, const tqAngleQuadrant& quadrant) {
  const std::shared_ptr<znItem> found =
      context_
          .FindEquivalentAngleConstraint(quadrant, angle.GetLineGeometry(0),
                                         angle.GetLineGeometry(1))
          .lock();
  return found && found.get() != &angle;
}
