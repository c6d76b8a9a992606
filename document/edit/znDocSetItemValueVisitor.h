// The road from a typed value to the set-value operation of the item's class.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"

class znEditValueContext;

class znDocSetItemValueVisitor : public znItemVisitor {
 public:
  // The part says which of an item's several values is meant; items of one value ignore it. No
  // visit takes an empty value.
  znDocSetItemValueVisitor(znEditValueContext* context, const znValuePtr& value, bool updateViews,
                           std::int32_t part = 0)
      : context_(HasValue(value) ? context : nullptr),
        value_(value),
        updateViews_(updateViews),
        part_(part) {}

  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitCurveApproximation(znCurveApproximation& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitDilation(znDilation& item, const znItemHandle& self) override;
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override;
  void VisitNgon(znNgon& item, const znItemHandle& self) override;
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
  void VisitRotation(znRotation& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
  // The expression takes the value as its new definition, unless it names a vector result.
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  // Mechanics inputs: the given value, or the part of a spring-damper-actuator or of a
  // velocity-acceleration the part index names.
  void VisitAppliedForce(znAppliedForce& item, const znItemHandle& self) override;
  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;
  void VisitMass(znMass& item, const znItemHandle& self) override;
  void VisitMoment(znMoment& item, const znItemHandle& self) override;
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;

  // A new value that is a bare variable first takes the number of the value it replaces, so
  // that naming a value leaves the figure as it is; any other keeps its own number. Whether the
  // value was a bare variable.
  static bool TakeReplacedNumber(SymScalar& value, const ZQReal& replaced);
  // Which of an item's several values the visit sets: for a spring-damper-actuator 1 the
  // actuator force, 2 the damper coefficient, 3 the spring length; for a velocity-acceleration
  // 1 the velocity, 2 the acceleration.
  std::int32_t GetPart() const { return part_; }

  // Whether a visit ran an operation; accepted whether the operation took the value.
  bool handled = false;
  bool accepted = false;

 private:
  // The value in the mode the item reads it in.
  SymExpression ValueIn(bool angle) const;
  // A constraint's value may not depend on what the figure derives from it: a value that names
  // one of the document's results leaves handled clear.
  bool TakesConstraintValue() const;

  znEditValueContext* context_;
  // A count must be a scalar (else the visit leaves handled clear); a bare variable takes the
  // item's count.
  bool CountValue(const znPolyLineCollection& collection, SymExpression& out) const;
  void SetSpringPart(znSpringDamperActuator& item);

  znValuePtr value_;
  bool updateViews_;
  std::int32_t part_;
};
