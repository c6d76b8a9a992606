// The mechanics-input lookups the selection capabilities ask: the torque, moment or mass already
// on an object, the spring-damper-actuator between two objects (either order), the prescribed
// velocity of a constraint's relation.
#pragma once

#include "document/items/znAppliedTorque.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentItemVisitor.h"

// The first input of one kind on an object (a line, a point, a relation).
template <class Input>
using znDocFindInputOn =
    znVisitKind<Input, znDocFindFirst<&znMechanicsInput::IsAttachedTo, gobject_ptr>>;

class znDoc::FindEquivalentAppliedTorqueVisitor final : public znDocFindInputOn<znAppliedTorque> {
 public:
  using znVisitKind::znVisitKind;
};

class znDoc::FindEquivalentMassVisitor final : public znDocFindInputOn<znMass> {
 public:
  using znVisitKind::znVisitKind;
};

class znDoc::FindEquivalentMomentVisitor final : public znDocFindInputOn<znMoment> {
 public:
  using znVisitKind::znVisitKind;
};

class znDoc::FindEquivalentVelocityAccelerationVisitor final
    : public znDocFindInputOn<znVelocityAcceleration> {
 public:
  using znVisitKind::znVisitKind;
};

class znDoc::FindEquivalentSpringDamperActuatorVisitor final
    : public znVisitKinds<
          znDocFindFirst<&znSpringDamperActuator::IsAttachedTo, gobject_ptr, gobject_ptr>,
          znSpringDamperActuatorLinear, znSpringDamperActuatorRotational> {
 public:
  using znVisitKind::znVisitKind;
};
