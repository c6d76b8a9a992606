// The value an in-place edit of a value-carrying item starts from.
#include "view/modes/znItemValueVisitor.h"

#include "document/results/znResult.h"
#include "document/znAngleConstraint.h"
#include "document/znAngleMode.h"
#include "document/znAppliedForce.h"
#include "document/znAppliedTorque.h"
#include "document/znCircleRadiusConstraint.h"
#include "document/znCoordinateConstraint.h"
#include "document/znCurveApproximation.h"
#include "document/znDirectionConstraint.h"
#include "document/znDistanceConstraint.h"
#include "document/znEquationConstraint.h"
#include "document/znExpression.h"
#include "document/znFunctionEquationConstraint.h"
#include "document/znMass.h"
#include "document/znMoment.h"
#include "document/znNgon.h"
#include "document/znPointProportional.h"
#include "document/znSpringDamperActuator.h"
#include "document/znTransform.h"
#include "document/znVectorCoefficientConstraint.h"
#include "document/znVelocityAcceleration.h"
#include "geometry/mechanics/znSpringDamperActuatorParams.h"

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

void znItemValueVisitor::VisitPointProportional(znPointProportional& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                                          const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitCurveApproximation(znCurveApproximation& item, const znItemHandle&) {
  value = SymExpression(item.GetCount());
}

void znItemValueVisitor::VisitNgon(znNgon& item, const znItemHandle&) {
  value = SymExpression(item.GetCount());
}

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
  item.RefreshValue();
  Take(item.GetValue());
}

void znItemValueVisitor::VisitMass(znMass& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

void znItemValueVisitor::VisitMoment(znMoment& item, const znItemHandle&) {
  Take(item.GetValueResult());
}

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
  if (!item.GetValues(velocity, acceleration)) return;
  if (index == 1) value = velocity;
  if (index == 2) value = acceleration;
}
