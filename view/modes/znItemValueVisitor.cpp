// The value an in-place edit of a value-carrying item starts from.
#include "view/modes/znItemValueVisitor.h"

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
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znTransform.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/results/znResult.h"
#include "document/znAngleMode.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

// Turns the visited item's number or expression into the `value` an in-place edit opens with. Most
// overrides pass a result to `Take`, which rewrites it for the current angle mode; counts, typed
// definitions and mechanics parameters are stored directly and skip that step. For items with
// several inputs, `index` from the constructor picks one. An override that finds nothing to take
// leaves `value` as it was, so the caller sees the empty default from construction.
void znItemValueVisitor::Take(const znResult& result) {
  value = GetValueExpression(result.GetValue(), GetAngleMode());
}

void znItemValueVisitor::VisitAngleConstraint(znAngleConstraint& item, const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                                     const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitCoordinateConstraint(znCoordinateConstraint& item,
                                                   const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitDirectionConstraint(znDirectionConstraint& item,
                                                  const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitEquationConstraint(znEquationConstraint& item, const znItemHandle&) {
  Take(item.GetValue());
}

void znItemValueVisitor::VisitExpression(znExpression& item, const znItemHandle&) {
  // The definition as typed, not its evaluated result.
  value = item.GetTypedExpression();
}

void znItemValueVisitor::VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                                         const znItemHandle&) {
  Take(item.GetValue());
}

// The item's value is held as a result here too, so it goes through the same angle mode conversion
// as a constraint's.
void znItemValueVisitor::VisitPointProportional(znPointProportional& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                                          const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitCurveApproximation(znCurveApproximation& item, const znItemHandle&) {
  // A count is a plain number that no angle mode applies to, so it is wrapped directly: a count of
  // 12 becomes the expression 12.
  value = SymExpression(item.GetCount());
}

void znItemValueVisitor::VisitNgon(znNgon& item, const znItemHandle&) {
  value = SymExpression(item.GetCount());
}

// This value is an angle, so the conversion in `Take` matters: the edit must start in the unit the
// user's input will be read in.
void znItemValueVisitor::VisitRotation(znRotation& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitDilation(znDilation& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitAppliedForce(znAppliedForce& item, const znItemHandle&) {
  // The force as its object holds it now.
  item.RefreshValue();
  Take(item.GetValue());
}

void znItemValueVisitor::VisitAppliedTorque(znAppliedTorque& item, const znItemHandle&) {
  // The refresh has to come before the read, as for the applied force, or the edit could start
  // from an outdated value.
  item.RefreshValue();
  Take(item.GetValue());
}

void znItemValueVisitor::VisitMass(znMass& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitMoment(znMoment& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

// Shared by the linear and rotational items, which differ only in their class. The parameters are
// read as one set and `index` picks one, so index 2 yields the damper coefficient. An index
// outside 1 to 3 matches no line and leaves `value` unchanged.
void znItemValueVisitor::TakeParams(const znSpringDamperActuator& item) {
  znSpringDamperActuatorParams params;
  item.GetParams(params);
  if (index == 1) value = SymExpression(params.actuatorForce);
  if (index == 2) value = SymExpression(params.damperCoefficient);
  if (index == 3) value = SymExpression(params.springLength);
}

void znItemValueVisitor::VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                                         const znItemHandle&) {
  TakeParams(item);
}

void znItemValueVisitor::VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                                             const znItemHandle&) {
  TakeParams(item);
}

void znItemValueVisitor::VisitVelocityAcceleration(znVelocityAcceleration& item,
                                                   const znItemHandle&) {
  SymExpression velocity, acceleration;
  // When the item gives no values, `value` stays untouched instead of taking one of the empty
  // locals.
  if (!item.GetValues(velocity, acceleration)) return;
  if (index == 1) value = velocity;
  if (index == 2) value = acceleration;
}
