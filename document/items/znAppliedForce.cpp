// An applied force.
#include "document/items/znAppliedForce.h"

#include <wx/intl.h>

#include "document/items/znPointAttachment.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/solver/gobject_cast.h"

znAppliedForce::znAppliedForce(const gobject_ptr& object, const znItemHandle& parent)
    : znMechanicsInput(object, parent, std::make_shared<znPointAttachment>()) {}

void znAppliedForce::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitAppliedForce(*this, self);
}

wxString znAppliedForce::GetTypeName() const {
  return wxGetTranslation("applied force");
}

AppliedForce* znAppliedForce::AsAppliedForce() const {
  return As<AppliedForce>(object_.Get());
}

AppliedForceAlongVector* znAppliedForce::AsAppliedForceAlongVector() const {
  return As<AppliedForceAlongVector>(object_.Get());
}

FrictionForce* znAppliedForce::AsFrictionForce() const {
  return As<FrictionForce>(object_.Get());
}

znValuePtr znAppliedForce::RefreshValue() {
  if (const AppliedForce* force = AsAppliedForce())
    value_ = MakeValueObject(SymExpression(force->Force()));
  else if (const AppliedForceAlongVector* along = AsAppliedForceAlongVector())
    value_ = MakeValueObject(SymExpression(along->SymbolicMagnitude()));
  else if (const FrictionForce* friction = AsFrictionForce())
    value_ = MakeValueObject(SymExpression(friction->SymbolicMagnitude()));
  return value_;
}

wxString znAppliedForce::GetValueText() {
  const znValuePtr value = RefreshValue();
  return ::HasValue(value) ? wxString(::GetValueExpression(value, 0).AsString(15).c_str())
                           : wxString();
}
