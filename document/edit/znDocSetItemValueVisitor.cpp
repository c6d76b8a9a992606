// The road from a typed value to the set-value operation of the item's class: the visit is the
// one test of the class, and the operation takes the item it found.
#include "document/edit/znDocSetItemValueVisitor.h"

#include "document/edit/znDocSetValueOperations.h"
#include "document/edit/znEditValueContext.h"

#include "document/items/znAngleConstraint.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znCircleRadiusConstraint.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znExpression.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znNgon.h"
#include "document/items/znPointProportional.h"
#include "document/items/znPolyLineCollection.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVelocityAcceleration.h"
#include "engine/nodes/RVVariable.h"

// The mode is set on the held value itself and stays set after the call, so a read of the value as
// typed has to come before the first call. The angle flag picks the reading as an angle.
SymExpression znDocSetItemValueVisitor::ValueIn(bool angle) const {
  SetValueMode(value_, angle);
  return GetValueExpression(value_, 0);
}

// False without a document or when the typed value names one of the figure's outputs. The visits
// that ask this return at once on false, leaving handled and accepted as they were.
bool znDocSetItemValueVisitor::TakesConstraintValue() const {
  // Read as typed, before the visit sets the value's mode.
  return context_ && !context_->ExpressionNamesOutput(GetValueExpression(value_, 0));
}

// This is the pattern of the plain constraints: handled says the visit took the value on, accepted
// carries the operation's answer. Retyping the shown value is accepted too, since the operation
// answers true for an unchanged text and only skips the change.
void znDocSetItemValueVisitor::VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                                           const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_);
}

// The operation wants a vector or a point, so a single number such as 5 is handled but not
// accepted.
void znDocSetItemValueVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                         const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_);
}

// The constraint's own mode decides how the value is read. In angle mode the operation also sets
// the angle range of the variables in a value it changes.
void znDocSetItemValueVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                        const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(item.IsAngleMode()), updateViews_);
}

// A value that is no scalar is handled but not accepted, and the distance keeps its old value.
void znDocSetItemValueVisitor::VisitDistanceConstraint(znDistanceConstraint& item,
                                                       const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_);
}

// Looser than the constraints: a value naming a scalar measurement passes, and only names of
// vector outputs are turned away.
void znDocSetItemValueVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  // An expression takes no vector result for a number.
  if (!context_ || context_->ExpressionNamesVectorOutput(GetValueExpression(value_, 0))) return;
  handled = true;
  // The value is read without setting a mode. An empty one is handled but not accepted, and the
  // item keeps its definition.
  const SymExpression value = GetValueExpression(value_, 0);
  accepted = !value.IsEmpty();
  if (!accepted) return;
  // The definition is set on the item directly and not through znDocSetValue, so this visit marks
  // the document modified itself.
  item.SetDefiningExpression(value);
  context_->MarkModified();
}

namespace znDocSetItemValueVisitorFile {

// The typed value's text is the one shown: taken without a change, as every unchanged value is.
bool SameText(const znItem& item, const SymExpression& value) {
  // Empty values never match, not even each other. The kinds are compared before the texts, so a
  // point and a vector that print alike still count as different.
  const SymExpression shown = item.GetValueExpression(0);
  return !shown.IsEmpty() && !value.IsEmpty() && shown.Kind() == value.Kind() &&
         shown.AsString(15) == value.AsString(15);
}

}  // namespace znDocSetItemValueVisitorFile

// The item's own quadrant is handed back with the new value, so typing a value does not choose
// another quadrant.
void znDocSetItemValueVisitor::VisitAngleConstraint(znAngleConstraint& item, const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  // The value is kept in a local because both the operation and the text comparison need it. The
  // scalar test comes first, so the operation never runs on an empty value or a pair; the
  // comparison is reached only when the operation answers false.
  const SymExpression value = ValueIn(true);
  // A value the figure refused is reported, so that its editor stays open.
  accepted = value.HoldsScalar() &&
             (znDocSetValue(*context_).SetValue(item, value, item.GetQuadrant(), updateViews_) ||
              znDocSetItemValueVisitorFile::SameText(item, value));
}

// The value is read as a plain number, where a rotation's is read as an angle.
void znDocSetItemValueVisitor::VisitDilation(znDilation& item, const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_);
}

void znDocSetItemValueVisitor::VisitEquationConstraint(znEquationConstraint& item,
                                                       const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  // Read once for both uses below; a value that is no scalar is refused before the operation is
  // tried.
  const SymExpression value = ValueIn(false);
  // An equation of the wrong kind for its curve, or one the figure refused, is reported.
  accepted = value.HoldsScalar() && (znDocSetValue(*context_).SetValue(item, value, updateViews_) ||
                                     znDocSetItemValueVisitorFile::SameText(item, value));
}

// Unlike the angle and equation visits, this one does not ask for a scalar itself, only for a
// value that is not empty. The constraint's present function kind goes along with the value.
void znDocSetItemValueVisitor::VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                                               const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  const SymExpression value = ValueIn(false);
  // A value the figure refused, or of the wrong form for the graph, is reported; the value the
  // constraint holds, bare or as it shows it, is taken as it is.
  const std::wstring typed = value.IsEmpty() ? std::wstring() : value.AsString(15);
  // This is the bare value the constraint holds, while GetValueText gives the form it shows. The
  // typed text may match either one, and both are tried only after the operation has answered
  // false.
  const SymExpression shown = GetValueExpression(item.GetValue().GetValue(), 0);
  accepted = !value.IsEmpty() && (znDocSetValue(*context_).SetValue(
                                      item, value, item.GetFunctionKind(), updateViews_) ||
                                  wxString(typed.c_str()) == item.GetValueText() ||
                                  (!shown.IsEmpty() && typed == shown.AsString(15)));
}

// A value that is just a variable takes over the number it replaces, so naming a number does not
// change its size. If n is typed for a count of 6, n starts at 6; n+1 is no bare variable, so it
// keeps its own number and the answer is false. A scalar without a node is left alone as well.
bool znDocSetItemValueVisitor::TakeReplacedNumber(SymScalar& value, const ZQReal& replaced) {
  if (!dynamic_cast<const RVVariable*>(value.Node())) return false;
  value.SetValue(replaced);
  return true;
}

// Reads the typed value as a count for the collection. False means it is no scalar, and out is
// then untouched.
bool znDocSetItemValueVisitor::CountValue(const znPolyLineCollection& collection,
                                          SymExpression& out) const {
  const SymExpression value = ValueIn(false);
  if (!value.HoldsScalar()) return false;
  SymScalar count = value.Object()->AsScalar();
  // The answer is not needed: a bare variable now carries the present count, and anything else
  // goes on as typed.
  TakeReplacedNumber(count, collection.GetCountValue());
  out = SymExpression(count);
  return true;
}

// A count that is no scalar leaves before handled is set, unlike a distance, which is marked
// handled and then refused. The output names are not checked on this path. The operation sets the
// new count in place and solves, which may add or remove vertices.
void znDocSetItemValueVisitor::VisitNgon(znNgon& item, const znItemHandle&) {
  SymExpression count;
  if (!context_ || !CountValue(item, count)) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, count, updateViews_);
}

// The operation accepts two kinds of relation behind the item, an animation or a proportional
// point; the value must be a scalar for both.
void znDocSetItemValueVisitor::VisitPointProportional(znPointProportional& item,
                                                      const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_);
}

// The angle reading comes before the operation compares the value with the transform's parameter,
// so both sides of that comparison are angles.
void znDocSetItemValueVisitor::VisitRotation(znRotation& item, const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(true), updateViews_);
}

// Takes a pair, as a coordinate constraint does; a scalar is handled but not accepted.
void znDocSetItemValueVisitor::VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                                                const znItemHandle&) {
  if (!TakesConstraintValue()) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_);
}

// Same path as the n-gon's count, including the bare variable that starts at the present count;
// here control points come and go with the solve.
void znDocSetItemValueVisitor::VisitCurveApproximation(znCurveApproximation& item,
                                                       const znItemHandle&) {
  SymExpression count;
  if (!context_ || !CountValue(item, count)) return;
  handled = true;
  accepted = znDocSetValue(*context_).SetValue(item, count, updateViews_);
}

// One body for the mechanics kinds, which ask only for a document and do not check the output
// names. The kind is pasted into both names, so Mass gives VisitMass taking a znMass.
#define QUIRELLE_MECHANICS_VALUE(kind)                                                \
  void znDocSetItemValueVisitor::Visit##kind(zn##kind& item, const znItemHandle&) {   \
    if (!context_) return;                                                            \
    handled = true;                                                                   \
    accepted = znDocSetValue(*context_).SetValue(item, ValueIn(false), updateViews_); \
  }
// A kind added here also needs its visit declared in the class and a SetValue overload that takes
// its item.
QUIRELLE_MECHANICS_VALUE(AppliedForce)
QUIRELLE_MECHANICS_VALUE(AppliedTorque)
QUIRELLE_MECHANICS_VALUE(Mass)
QUIRELLE_MECHANICS_VALUE(Moment)
#undef QUIRELLE_MECHANICS_VALUE

// The part index names the value replaced (1 the actuator's force, 2 the damper's coefficient, 3
// the spring's length); the others stay. A value that is no scalar is refused.
void znDocSetItemValueVisitor::SetSpringPart(znSpringDamperActuator& item) {
  // Leaving here for want of a document or a scalar keeps handled and accepted as they were.
  const SymExpression value = ValueIn(false);
  if (!context_ || !value.HoldsScalar()) return;
  SymScalar scalar = value.Object()->AsScalar();
  znSpringDamperActuatorParams params;
  // The present parameters are read first and sent back whole, so the parts not named by the index
  // keep their values.
  item.GetParams(params);
  // The getters fill this in but it is not consulted: the setters pass true, so typing a value for
  // a part also marks that part as present.
  bool present = false;
  switch (part_) {
    // Distance and velocity go back as read. If the force was 10 and F is typed, F takes over the
    // 10.
    case 1: {
      SymScalar force, distance, velocity;
      params.GetActuator(force, distance, velocity, present);
      TakeReplacedNumber(scalar, force.Value());
      params.SetActuator(scalar, distance, velocity, true);
      break;
    }
    // The damper has one number, so nothing else has to be carried over.
    case 2: {
      SymScalar coefficient;
      params.GetDamper(coefficient, present);
      TakeReplacedNumber(scalar, coefficient.Value());
      params.SetDamper(scalar, true);
      break;
    }
    // Only the length is replaced; the spring constant is passed back as it was.
    case 3: {
      SymScalar length, constant;
      params.GetSpring(length, constant, present);
      TakeReplacedNumber(scalar, length.Value());
      params.SetSpring(scalar, constant, true);
      break;
    }
    // Any other index leaves the parameters as read, and they still go through the operation
    // below.
    default: break;
  }
  handled = true;
  accepted = znDocSetValue(*context_).SetValues(item, params, updateViews_);
}

// The linear and rotational items share their parameters' layout, so both visits hand over to the
// same helper.
void znDocSetItemValueVisitor::VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                                               const znItemHandle&) {
  SetSpringPart(item);
}
void znDocSetItemValueVisitor::VisitSpringDamperActuatorRotational(
    znSpringDamperActuatorRotational& item, const znItemHandle&) {
  SetSpringPart(item);
}

void znDocSetItemValueVisitor::VisitVelocityAcceleration(znVelocityAcceleration& item,
                                                         const znItemHandle&) {
  // Both values are fetched first because the operation takes the two together; if the item cannot
  // give them, the visit ends without touching the flags.
  SymExpression velocity, acceleration;
  if (!context_ || !item.GetValues(velocity, acceleration)) return;
  // Part 1 replaces the velocity and part 2 the acceleration; the other goes back as the item gave
  // it.
  if (part_ == 1) velocity = ValueIn(false);
  if (part_ == 2) acceleration = ValueIn(false);
  handled = true;
  accepted = znDocSetValue(*context_).SetValues(item, velocity, acceleration, true);
}
