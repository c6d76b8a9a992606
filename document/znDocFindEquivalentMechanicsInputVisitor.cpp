// The mechanics-input lookups.
#include "document/znDocFindEquivalentMechanicsInputVisitor.h"

#include "document/items/znAppliedTorque.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"

// Each visit keeps the handle of the first item of its kind that reports being attached to the
// lookup's key or keys, and GetFound hands it out. While that handle is live, later items are not
// asked, so the visiting order decides which of several matches wins. If nothing matches, the
// handle stays expired.
void znDoc::FindEquivalentAppliedTorqueVisitor::VisitAppliedTorque(znAppliedTorque& item,
                                                                   const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(object_)) found_ = self;
}

void znDoc::FindEquivalentMassVisitor::VisitMass(znMass& item, const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(object_)) found_ = self;
}

void znDoc::FindEquivalentMomentVisitor::VisitMoment(znMoment& item, const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(object_)) found_ = self;
}

void znDoc::FindEquivalentSpringDamperActuatorVisitor::VisitSpringDamperActuatorLinear(
    znSpringDamperActuatorLinear& item, const znItemHandle& self) {
  // The linear and rotational visits share found_, so a match of either kind closes the search for
  // both.
  if (found_.expired() && item.IsAttachedTo(a_, b_)) found_ = self;
}

void znDoc::FindEquivalentSpringDamperActuatorVisitor::VisitSpringDamperActuatorRotational(
    znSpringDamperActuatorRotational& item, const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(a_, b_)) found_ = self;
}

void znDoc::FindEquivalentVelocityAccelerationVisitor::VisitVelocityAcceleration(
    znVelocityAcceleration& item, const znItemHandle& self) {
  if (found_.expired() && item.IsAttachedTo(relation_)) found_ = self;
}
