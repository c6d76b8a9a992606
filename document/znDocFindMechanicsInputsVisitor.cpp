// Which mechanics inputs already act on the selected object or between the selected pair.
#include "document/znDocFindMechanicsInputsVisitor.h"

#include "document/znAppliedTorque.h"
#include "document/znMass.h"
#include "document/znMoment.h"
#include "document/znSpringDamperActuator.h"
#include "document/znVelocityAcceleration.h"

// A pass over the items raises one flag per kind of input found and keeps no handle to the items
// themselves. The visits only ever set flags to true, so neither visiting order nor duplicates
// change the answer, and a second pass with the same visitor would keep the earlier hits.
void znDoc::FindMechanicsInputsVisitor::VisitAppliedTorque(znAppliedTorque& item,
                                                           const znItemHandle&) {
  if (object_ && item.IsAttachedTo(object_)) torque = true;
}

void znDoc::FindMechanicsInputsVisitor::VisitMass(znMass& item, const znItemHandle&) {
  if (object_ && item.IsAttachedTo(object_)) mass = true;
}

void znDoc::FindMechanicsInputsVisitor::VisitMoment(znMoment& item, const znItemHandle&) {
  if (object_ && item.IsAttachedTo(object_)) moment = true;
}

void znDoc::FindMechanicsInputsVisitor::VisitVelocityAcceleration(znVelocityAcceleration& item,
                                                                  const znItemHandle&) {
  if (object_ && item.IsAttachedTo(object_)) velocityAcceleration = true;
}

void znDoc::FindMechanicsInputsVisitor::VisitSpringDamperActuatorLinear(
    znSpringDamperActuatorLinear& item, const znItemHandle&) {
  // Both ends must be given, so a lone a_ or b_ never raises the flag. The rotational visit raises
  // the same flag, so it does not tell which of the two kinds was found.
  if (a_ && b_ && item.IsAttachedTo(a_, b_)) spring = true;
}

void znDoc::FindMechanicsInputsVisitor::VisitSpringDamperActuatorRotational(
    znSpringDamperActuatorRotational& item, const znItemHandle&) {
  if (a_ && b_ && item.IsAttachedTo(a_, b_)) spring = true;
}
