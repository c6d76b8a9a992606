// The value an in-place edit of a value-carrying item starts from.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"
#include "engine/simplify/SymExpression.h"

class znResult;
class znSpringDamperActuator;

class znItemValueVisitor : public znItemVisitor {
 public:
  explicit znItemValueVisitor(std::int32_t valueIndex) : index(valueIndex) {}

  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override;
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
  // The side counts.
  void VisitCurveApproximation(znCurveApproximation& item, const znItemHandle& self) override;
  void VisitNgon(znNgon& item, const znItemHandle& self) override;
  // The angle and the factor.
  void VisitRotation(znRotation& item, const znItemHandle& self) override;
  void VisitDilation(znDilation& item, const znItemHandle& self) override;
  // The mechanics inputs.
  void VisitAppliedForce(znAppliedForce& item, const znItemHandle& self) override;
  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;
  void VisitMass(znMass& item, const znItemHandle& self) override;
  void VisitMoment(znMoment& item, const znItemHandle& self) override;
  // Index 1 the actuator force, 2 the damper coefficient, 3 the spring length.
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;
  // Index 1 the velocity, 2 the acceleration.
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;

  // Empty for every class without a value of its own.
  SymExpression value;
  std::int32_t index;

 private:
  // The result's latest value in the current angle mode's form.
  void Take(const znResult& result);
  void TakeParams(const znSpringDamperActuator& item);
};
