// Which mechanics inputs already act on the selected object (a mass, a moment, a torque, a
// velocity and acceleration) or between the selected pair (a spring, damper or actuator).
#pragma once

#include "document/znDoc.h"
#include "document/znItemVisitor.h"

class znDoc::FindMechanicsInputsVisitor final : public znItemVisitor {
 public:
  // Either may be empty: the single object's inputs, the pair's spring.
  FindMechanicsInputsVisitor(gobject_ptr object, gobject_ptr a, gobject_ptr b)
      : object_(std::move(object)), a_(std::move(a)), b_(std::move(b)) {}

  void VisitAppliedTorque(znAppliedTorque& item, const znItemHandle& self) override;
  void VisitMass(znMass& item, const znItemHandle& self) override;
  void VisitMoment(znMoment& item, const znItemHandle& self) override;
  void VisitVelocityAcceleration(znVelocityAcceleration& item, const znItemHandle& self) override;
  void VisitSpringDamperActuatorLinear(znSpringDamperActuatorLinear& item,
                                       const znItemHandle& self) override;
  void VisitSpringDamperActuatorRotational(znSpringDamperActuatorRotational& item,
                                           const znItemHandle& self) override;

  bool torque = false;
  bool mass = false;
  bool moment = false;
  bool velocityAcceleration = false;
  bool spring = false;

 private:
  gobject_ptr object_;
  gobject_ptr a_;
  gobject_ptr b_;
};
