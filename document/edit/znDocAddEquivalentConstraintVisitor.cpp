// The conversion of a measure into its constraint.
#include "document/edit/znDocAddEquivalentConstraintVisitor.h"

#include <string>
#include <vector>

#include "document/edit/znDocAddAngle.h"
#include "document/edit/znDocAddConstraint.h"
#include "document/edit/znDocAddEquation.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znDocAddValuedConstraint.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znLine.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVector.h"

// Turns one visited measure into a constraint on the same parents, held by fresh symbols that
// start at the measured numbers. Each visit reads the numbers, has NewValue or NewPair wrap them
// under names from the engine, and gives that value to the add that fits the item. The equation
// visit differs: it takes a template equation from the context and makes no name. All visits end
// in Finish, which stores the outcome for GetConstraint. A visit that returns early leaves
// constraint_ as it was, so a reused visitor could still show the previous result.
void znDocAddEquivalentConstraintVisitor::VisitAngleMeasure(znAngleMeasure& item,
                                                            const znItemHandle& self) {
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return;
  // The symbol starts at the measured angle, so the figure stays as it is.
  ZQReal start = item.ComputeNumericValue(engine);
  // Mode 1 is degrees: a measured 1.5708 starts the symbol at about 90. The measured number itself
  // is in radians.
  if (context_.AngleMode() == 1) start = RadiansToDegrees(start);
  // The first argument is the kind of name asked from the engine. The visits here use 0 for a
  // distance, 1 an angle, 2 a radius, 3 a slope, 4 a coordinate pair and 5 a vector's components.
  const znValuePtr value = NewValue(1, start);
  if (!value) return;
  Finish(znDocAddAngle(context_).AddConstraint(value, item.GetParent(0), item.GetParent(1),
                                               item.GetQuadrant()),
         self);
}

// The null result, for no engine or no name, is what callers test to stop before they call an add.
znValuePtr znDocAddEquivalentConstraintVisitor::NewValue(std::int32_t kind, const ZQReal& start) {
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  const ZQName name = engine->next_name(kind, false);
  // A symbol without a name is never built, so an empty name ends the conversion here.
  if (std::wstring(name.ToString()).empty()) return nullptr;
  return MakeValueObject(SymExpression(SymScalar(name, start, true)), context_.AngleMode());
}

znValuePtr znDocAddEquivalentConstraintVisitor::NewPair(std::int32_t kind, const ZQReal& x,
                                                        const ZQReal& y) {
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  // The vector is sized to two before the call and tested again after it, since both names[0] and
  // names[1] are read below.
  std::vector<ZQName> names(2);
  engine->name_array(kind, names);
  if (names.size() < 2) return nullptr;
  // Both components travel as one value because one constraint holds them together. A point at (3,
  // -2) gives a first name starting at 3 and a second starting at -2.
  const SymVector pair(SymScalar(names[0], x, true), SymScalar(names[1], y, true), false);
  return MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)),
                         context_.AngleMode());
}

void znDocAddEquivalentConstraintVisitor::Finish(const std::shared_ptr<znItem>& constraint,
                                                 const znItemHandle& measure) {
  // Stored even when the add refused and gave nothing, so GetConstraint then reports empty and the
  // display copy is skipped.
  constraint_ = constraint;
  if (constraint_) constraint_->CopyDisplayPropertiesFrom(measure.lock());
}

void znDocAddEquivalentConstraintVisitor::VisitDistanceMeasure(znDistanceMeasure& item,
                                                               const znItemHandle& self) {
  // A length has no degrees mode, so the number goes on unconverted.
  const znValuePtr value = NewValue(0, item.ComputeNumericValue(context_.FigureEngine()));
  if (!value) return;
  Finish(znDocAddConstraint(context_).AddDistance(item.GetParent(0), item.GetParent(1), value),
         self);
}

void znDocAddEquivalentConstraintVisitor::VisitCircleRadiusMeasure(znCircleRadiusMeasure& item,
                                                                   const znItemHandle& self) {
  const znValuePtr value = NewValue(2, item.ComputeNumericValue(context_.FigureEngine()));
  if (!value) return;
  Finish(znDocAddValuedConstraint(context_).AddCircleRadius(item.GetParent(0), value), self);
}

void znDocAddEquivalentConstraintVisitor::VisitDirectionMeasure(znDirectionMeasure& item,
                                                                const znItemHandle& self) {
  // An angle name for a direction angle, a slope name for a slope; an angle in degrees mode
  // starts at its degrees.
  ZQReal start = item.ComputeNumericValue(context_.FigureEngine());
  // Only an angle is converted. A line at 45 degrees starts at 45 as an angle in degrees mode, but
  // as a slope it must start at 1 whatever the mode.
  if (item.IsAngleMode() && context_.AngleMode() == 1) start = RadiansToDegrees(start);
  const znValuePtr value = NewValue(item.IsAngleMode() ? 1 : 3, start);
  if (!value) return;
  // The measure's own mode goes along, so the constraint reads the direction the same way as the
  // name and start chosen above.
  Finish(znDocAddValuedConstraint(context_).AddDirection(item.GetParent(0), item.mode, value),
         self);
}

void znDocAddEquivalentConstraintVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item,
                                                                 const znItemHandle& self) {
  if (!context_.FigureEngine()) return;
  const std::shared_ptr<znItem> point = item.GetParent(0).lock();
  s_vector at(0, 0);
  // The numbers come from the parent point, not from the measure. The zeros in the vector are
  // placeholders: a point that is gone or has no position returns here, before any names are
  // taken.
  if (!point || !point->GetNumericPosition(at)) return;
  const znValuePtr value = NewPair(4, at.x, at.y);
  if (!value) return;
  Finish(znDocAddConstraint(context_).AddCoordinate(item.GetParent(0), value), self);
}

// The form is passed on unchanged, and AddConstraint builds a new constraint for the implicit form
// only. A parametric measure therefore ends with an empty result, unless an equal equation item is
// found first.
void znDocAddEquivalentConstraintVisitor::VisitEquationMeasure(znEquationMeasure& item,
                                                               const znItemHandle& self) {
  if (!context_.FigureEngine()) return;
  const znItemHandle curve = item.GetParent(0);
  // The template depends on the kind of curve, so the kind is looked up from the parent and passed
  // as an integer.
  const SymScalar equation =
      context_.EquationTemplate(static_cast<int>(znItem::GetGeometryKind(curve)), curve);
  const znValuePtr value = MakeValueObject(SymExpression(equation), context_.AngleMode());
  Finish(znDocAddEquation(context_).AddConstraint(curve, item.form, value), self);
}

void znDocAddEquivalentConstraintVisitor::VisitVectorCoefficientMeasure(
    znVectorCoefficientMeasure& item, const znItemHandle& self) {
  if (!context_.FigureEngine()) return;
  // The two names start at the vector's components as they are.
  s_point first(0, 0), second(0, 0);
  const std::shared_ptr<znVector> vector = item.GetVector();
  // Both ends must be known before the subtraction; otherwise the (0, 0) placeholders would pass
  // for real positions.
  if (!vector || !vector->GetFirstPoint(first) || !vector->GetSecondPoint(second)) return;
  // Second minus first keeps the vector's sense: from (1, 2) to (4, 6) the names start at 3 and 4.
  // Swapping the two would start them at -3 and -4.
  const s_vector d = second - first;
  const znValuePtr value = NewPair(5, d.x, d.y);
  if (!value) return;
  Finish(znDocAddRelation(context_).AddCoefficientConstraint(item.GetParent(0), value), self);
}
