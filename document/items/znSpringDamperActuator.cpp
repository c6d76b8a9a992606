// The spring-damper-actuators.
#include "document/items/znSpringDamperActuator.h"

#include <wx/intl.h>

#include "document/items/znSpringDamperActuatorAttachment.h"
#include "geometry/mechanics/RotationalSpringDamperActuatorForceObject.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/solver/gobject_cast.h"

// Joins two parent items through a force object whose element combines a spring, a damper and an
// actuator. The linear and rotational items differ in which force object getter answers, so
// reading and replacing the element is written once here on top of those virtual getters.
// Parameters travel as a record: ApplyParams builds a whole new element from it, and GetParams
// reads the enabled parts back. The labels are placed by the attachment, which keeps one rule per
// label number; with an attachment of another kind the item falls back to its single position.
znSpringDamperActuator::znSpringDamperActuator(const gobject_ptr& force, const znItemHandle& first,
                                               const znItemHandle& second,
                                               std::shared_ptr<znAttachedItemBehavior> attachment)
    : znMechanicsInput(force, first, std::move(attachment)) {
  SetParent(second, 1);
}

wxString znSpringDamperActuator::GetTypeName() const {
  return wxGetTranslation("spring damper actuator");
}

SpringDamperActuatorForceObject* znSpringDamperActuator::GetLinearForceObject() const {
  return As<SpringDamperActuatorForceObject>(object_.Get());
}

RotationalSpringDamperActuatorForceObject* znSpringDamperActuator::GetRotationalForceObject()
    const {
  // The rotational item overrides this and answers null for the linear object, so callers can try
  // both getters and find at most one.
  return nullptr;
}

SpringDamperActuator* znSpringDamperActuator::GetElement() const {
  // The getters are virtual, so this finds the element of either kind; an object that is neither
  // kind of force gives null.
  if (const auto* linear = GetLinearForceObject()) return &linear->Element();
  if (const auto* rotational = GetRotationalForceObject()) return &rotational->Element();
  return nullptr;
}

s_point znSpringDamperActuator::GetSymbolPosition(std::int32_t part, bool withoutClearance) const {
  const auto attachment = GetAttachment();
  if (!attachment) return s_point(0, 0);
  // Only an attachment with separate parts can tell the labels apart; with any other, every part
  // number gives the same position.
  if (auto* parts = dynamic_cast<znSpringDamperActuatorAttachment*>(attachment.get()))
    return parts->GetPartPosition(*this, part, withoutClearance);
  return attachment->GetPosition(*this, withoutClearance);
}

void znSpringDamperActuator::MoveSymbol(const s_point& point, std::int32_t part,
                                        bool withoutClearance) {
  const auto attachment = GetAttachment();
  if (!attachment) return;
  if (auto* parts = dynamic_cast<znSpringDamperActuatorAttachment*>(attachment.get())) {
    // A place stored from a file is given back exactly only until the label moves, so it is
    // dropped before the new position is set.
    if (znAttachedItemBehavior* rule = parts->Part(part)) rule->ForgetStoredPlace();
    parts->SetPartPosition(*this, point, part, withoutClearance);
  } else {
    SetPosition(point, withoutClearance);
  }
}

s_point znSpringDamperActuator::GetStoredSymbolPosition(std::int32_t part) const {
  const auto attachment = GetAttachment();
  // The cast of a null pointer is null, so a missing attachment takes the same fallback as one
  // without parts. A missing part gives the origin instead.
  auto* parts = dynamic_cast<znSpringDamperActuatorAttachment*>(attachment.get());
  if (!parts) return GetStoredPosition();
  znAttachedItemBehavior* rule = parts->Part(part);
  return rule ? rule->StoredPlace(*this) : s_point(0, 0);
}

void znSpringDamperActuator::SetStoredSymbolPosition(const s_point& point, std::int32_t part) {
  const auto attachment = GetAttachment();
  auto* parts = dynamic_cast<znSpringDamperActuatorAttachment*>(attachment.get());
  if (!parts) return SetStoredPosition(point);
  // A number without a part is ignored, and the item's own stored position is not touched for it.
  if (znAttachedItemBehavior* rule = parts->Part(part)) rule->TakeStoredPlace(*this, point);
}

bool znSpringDamperActuator::ApplyParams(const znSpringDamperActuatorParams& params) {
  // The element is built before the force object is touched, so a record that yields none returns
  // false and leaves the old element in place.
  const RefCountPtr<SpringDamperActuator> element = params.MakeElement();
  if (!element) return false;
  if (auto* linear = GetLinearForceObject()) {
    linear->SetElement(element);
    return true;
  }
  if (auto* rotational = GetRotationalForceObject()) {
    rotational->SetElement(element);
    return true;
  }
  return false;
}

void znSpringDamperActuator::GetParams(znSpringDamperActuatorParams& params) const {
  const SpringDamperActuator* element = GetElement();
  if (!element) return;
  // A part counts only when it is both enabled and there. An element with just its spring enabled
  // changes only the spring in the record, so a caller who reuses a record keeps the earlier
  // damper and actuator.
  if (element->SpringEnabled() && element->GetSpring())
    params.SetSpring(element->GetSpring()->Length(), element->GetSpring()->Constant(), true);
  if (element->DamperEnabled() && element->GetDamper())
    params.SetDamper(element->GetDamper()->Coefficient(), true);
  if (const Actuator* actuator = element->ActuatorEnabled() ? element->GetActuator() : nullptr)
    params.SetActuator(actuator->Force(), actuator->DistanceSymbol(), actuator->VelocitySymbol(),
                       true);
}

bool znSpringDamperActuator::IsAttachedTo(const gobject_ptr& a, const gobject_ptr& b) const {
  const auto first = GetParent(0).lock(), second = GetParent(1).lock();
  if (!first || !second || !a || !b) return false;
  const gobject *p = first->GetGeometry().Get(), *q = second->GetGeometry().Get();
  if (!p || !q) return false;
  // Objects are compared by identity, not by value. With parents over P and Q, both (P, Q) and (Q,
  // P) match, while (P, R) does not.
  return (p == a.Get() && q == b.Get()) || (p == b.Get() && q == a.Get());
}

znSpringDamperActuatorLinear::znSpringDamperActuatorLinear(const gobject_ptr& force,
                                                           const znItemHandle& first,
                                                           const znItemHandle& second)
    : znSpringDamperActuator(force, first, second,
                             std::make_shared<znSpringDamperActuatorLinearAttachment>()) {}

wxString znSpringDamperActuatorLinear::GetTypeName() const {
  return wxGetTranslation("spring damper actuator linear");
}

// The attachment is built from the constructor's argument and not from the member, because the
// base is constructed before quadrant is.
znSpringDamperActuatorRotational::znSpringDamperActuatorRotational(const gobject_ptr& force,
                                                                   const znItemHandle& first,
                                                                   const znItemHandle& second,
                                                                   const tqAngleQuadrant& sector)
    : znSpringDamperActuator(force, first, second,
                             std::make_shared<znSpringDamperActuatorRotationalAttachment>(sector)),
      quadrant(sector) {}

wxString znSpringDamperActuatorRotational::GetTypeName() const {
  return wxGetTranslation("spring damper actuator rotational");
}

RotationalSpringDamperActuatorForceObject*
znSpringDamperActuatorRotational::GetRotationalForceObject() const {
  // The cast gives null when the stored object is of another kind, and GetElement and ApplyParams
  // then treat the item as having no force object.
  return As<RotationalSpringDamperActuatorForceObject>(object_.Get());
}
