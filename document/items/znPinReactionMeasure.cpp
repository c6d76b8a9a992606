// The reaction force at a pin.
#include "document/items/znPinReactionMeasure.h"

#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/solver/gobject_cast.h"

// Gives the force between a pin and a body as a symbolic value or as a numeric vector.
// ComputeSymbolic works on the model it is passed, while the numeric methods use the stored one.
// Both ways ask the mechanics model and heed the flag that says whether it has an answer.
wxString znPinReactionMeasure::GetTypeName() const {
  return wxGetTranslation("pin force");
}

void znPinReactionMeasure::ComputeSymbolic(znValuePtr& value, MechanicsModel* with, bool& changed,
                                           bool skipSubstitution) {
  // Clearing both outputs first lets each early return below report that there is no new result.
  value.reset();
  changed = false;
  const gobject_ptr pin = ParentObject(0), body = ParentObject(1);
  if (!with || !pin || !body || !Is<gpoint>(pin)) return;
  bool available = false;
  SymExpression expression(with->PinReaction(pin, body, available));
  if (!available) return;
  if (!skipSubstitution) ApplyModelConstraints(*with, expression);
  value = MakeValueObject(expression);
  changed = true;
}

s_vector znPinReactionMeasure::GetNumericForce() {
  const gobject_ptr pin = ParentObject(0), body = ParentObject(1);
  if (!model || !pin || !body) return s_vector(0, 0);
  bool available = false;
  const s_vector force = model->NumericPinReaction(pin, body, available);
  // Zero stands for an unavailable force too, so callers cannot tell it from a force that really
  // vanishes.
  return available ? force : s_vector(0, 0);
}

SymExpression znPinReactionMeasure::GetNumericExpression() {
  const s_vector force = GetNumericForce();
  return SymExpression(SymVector(SymScalar(force.x), SymScalar(force.y), false));
}

bool znPinReactionMeasure::IsAttachedTo(const gobject_ptr& a, const gobject_ptr& b) const {
  const gobject_ptr p = ParentObject(0), q = ParentObject(1);
  if (!p || !q || !a || !b) return false;
  // Objects are compared by identity, so a different point at the same position does not match.
  return (p.Get() == a.Get() && q.Get() == b.Get()) || (p.Get() == b.Get() && q.Get() == a.Get());
}

bool znPinReactionMeasure::IsOnPoint() const {
  // This looks at the parent item's class, whereas ComputeSymbolic tests the engine object's.
  return Is<znPoint>(GetParent(0).lock());
}
