// The conversion of a measure into its constraint.
#include "document/znDocAddEquivalentConstraintVisitor.h"

#include <string>
#include <vector>

#include "document/items/znAngleMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znLine.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"

// Turns a measure into a constraint on the same parents. A visit usually wraps what the figure
// shows now as the starting value of freshly named symbols and passes that value to the document's
// matching add call; an equation takes the document's template for its curve instead. Single
// numbers other than the angle go through NewValue, while pairs ask the engine for two names at
// once. The outcome lands in constraint_, which a visit that returns early leaves as it was, and a
// constraint that came back takes over the measure's display properties.
void znDoc::AddEquivalentConstraintVisitor::VisitAngleMeasure(znAngleMeasure& item,
                                                              const znItemHandle& self) {
  if (!document_ || !document_->GetEngine()) return;
  // The next free angle name, taken from the generator.
  const ZQName name = document_->engine->next_name(1, false);
  // Without a name the conversion ends before any constraint is added, so constraint_ keeps its
  // earlier content.
  if (std::wstring(name.ToString()).empty()) return;
  // The symbol starts at the measured angle, so the figure stays as it is.
  const int mode = GetAngleMode();
  const ZQReal radians = item.ComputeNumericValue(document_->engine.get());
  // The measure gives radians, but the symbol starts in the document's angle unit: in mode 1 a
  // measured pi/6 starts at 30, otherwise at about 0.5236. The same mode goes into the value
  // object below, so number and mode have to change together.
  const SymScalar symbol(name, mode == 1 ? RadiansToDegrees(radians) : radians, true);
  const znValuePtr value = MakeValueObject(SymExpression(symbol), mode);
  // Two lines make more than one angle; the measure's quadrant ties the constraint to the one that
  // was measured.
  constraint_ = document_->AddAngleConstraint(value, item.GetParent(0), item.GetParent(1),
                                              item.GetQuadrant());
  if (constraint_) constraint_->CopyDisplayPropertiesFrom(self.lock());
}

// Makes the value for a constraint on one symbol. The kinds passed here are 0 for a distance, 1
// for a direction angle, 2 for a radius and 3 for a slope. The start is stored as it comes, so a
// caller with an angle converts it first. Null means that no value could be made, and the callers
// then skip the add.
znValuePtr znDoc::AddEquivalentConstraintVisitor::NewValue(std::int32_t kind, const ZQReal& start) {
  if (!document_ || !document_->GetEngine()) return nullptr;
  const ZQName name = document_->engine->next_name(kind, false);
  if (std::wstring(name.ToString()).empty()) return nullptr;
  return MakeValueObject(SymExpression(SymScalar(name, start, true)), GetAngleMode());
}

// Stores the outcome for GetConstraint, null included, so a refused add replaces whatever
// constraint_ held before.
void znDoc::AddEquivalentConstraintVisitor::Finish(const std::shared_ptr<znItem>& constraint,
                                                   const znItemHandle& measure) {
  constraint_ = constraint;
  if (constraint_) constraint_->CopyDisplayPropertiesFrom(measure.lock());
}

void znDoc::AddEquivalentConstraintVisitor::VisitDistanceMeasure(znDistanceMeasure& item,
                                                                 const znItemHandle& self) {
  const znValuePtr value = NewValue(0, item.ComputeNumericValue(document_->GetEngine()));
  if (!value) return;
  Finish(document_->AddDistanceConstraint(item.GetParent(0), item.GetParent(1), value), self);
}

void znDoc::AddEquivalentConstraintVisitor::VisitCircleRadiusMeasure(znCircleRadiusMeasure& item,
                                                                     const znItemHandle& self) {
  const znValuePtr value = NewValue(2, item.ComputeNumericValue(document_->GetEngine()));
  if (!value) return;
  Finish(document_->AddCircleRadiusConstraint(item.GetParent(0), value), self);
}

void znDoc::AddEquivalentConstraintVisitor::VisitDirectionMeasure(znDirectionMeasure& item,
                                                                  const znItemHandle& self) {
  // An angle name for a direction angle, a slope name for a slope; an angle in degrees mode
  // starts at its degrees.
  ZQReal start = item.ComputeNumericValue(document_->GetEngine());
  // A direction of pi/4 starts at 45 in mode 1, while a slope of 1 has no unit and stays 1 in
  // every mode.
  if (item.IsAngleMode() && GetAngleMode() == 1) start = RadiansToDegrees(start);
  const znValuePtr value = NewValue(item.IsAngleMode() ? 1 : 3, start);
  if (!value) return;
  Finish(document_->AddDirectionConstraint(item.GetParent(0), item.mode, value), self);
}

void znDoc::AddEquivalentConstraintVisitor::VisitCoordinateMeasure(znCoordinateMeasure& item,
                                                                   const znItemHandle& self) {
  if (!document_ || !document_->GetEngine()) return;
  const std::shared_ptr<znItem> point = item.GetParent(0).lock();
  s_vector at(0, 0);
  // A point that is gone or has no numeric position ends the visit before names are drawn from the
  // engine.
  if (!point || !point->GetNumericPosition(at)) return;
  std::vector<ZQName> names(2);
  document_->engine->name_array(4, names);
  // The vector is handed over to be filled, so its size is tested again before both names are
  // indexed.
  if (names.size() < 2) return;
  // A point at (3, 4) gives symbols that start at 3 and 4, so the new constraint already holds
  // where the point stands.
  const SymVector pair(SymScalar(names[0], at.x, true), SymScalar(names[1], at.y, true), false);
  const znValuePtr value =
      MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)), GetAngleMode());
  Finish(document_->AddCoordinateConstraint(item.GetParent(0), value), self);
}

// Needs no measured number, since the curve's geometry kind selects the template. Unless an equal
// item is found, AddEquationConstraint takes just the implicit form on a line, circle or conic, so
// other measures end with an empty constraint_.
void znDoc::AddEquivalentConstraintVisitor::VisitEquationMeasure(znEquationMeasure& item,
                                                                 const znItemHandle& self) {
  if (!document_ || !document_->GetEngine()) return;
  const znItemHandle curve = item.GetParent(0);
  const SymScalar equation =
      document_->GetEquationTemplate(static_cast<int>(znItem::GetGeometryKind(curve)), curve);
  const znValuePtr value = MakeValueObject(SymExpression(equation), GetAngleMode());
  Finish(document_->AddEquationConstraint(curve, item.form, value), self);
}

void znDoc::AddEquivalentConstraintVisitor::VisitVectorCoefficientMeasure(
    znVectorCoefficientMeasure& item, const znItemHandle& self) {
  if (!document_ || !document_->GetEngine()) return;
  // The two names start at the vector's components as they are.
  s_point first(0, 0), second(0, 0);
  const std::shared_ptr<znVector> vector = item.GetVector();
  if (!vector || !vector->GetFirstPoint(first) || !vector->GetSecondPoint(second)) return;
  // Second minus first: from (1, 2) to (4, 6) the names start at 3 and 4. Swapping the points
  // would flip both signs.
  const s_vector d = second - first;
  std::vector<ZQName> names(2);
  document_->engine->name_array(5, names);
  if (names.size() < 2) return;
  const SymVector pair(SymScalar(names[0], d.x, true), SymScalar(names[1], d.y, true), false);
  const znValuePtr value =
      MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)), GetAngleMode());
  Finish(document_->AddCoefficientConstraint(item.GetParent(0), value), self);
}
