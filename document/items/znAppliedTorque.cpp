// An applied torque.
#include "document/items/znAppliedTorque.h"

#include <wx/intl.h>

#include "document/items/znPointAttachment.h"
#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/solver/gobject_cast.h"

znAppliedTorque::znAppliedTorque(const gobject_ptr& object, const znItemHandle& parent)
    : znMechanicsInput(object, parent, std::make_shared<znPointAttachment>()) {}

void znAppliedTorque::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitAppliedTorque(*this, self);
}

wxString znAppliedTorque::GetTypeName() const {
  return wxGetTranslation("applied torque");
}

AppliedTorque* znAppliedTorque::AsAppliedTorque() const {
  return As<AppliedTorque>(object_.Get());
}

znValuePtr znAppliedTorque::RefreshValue() {
  if (const AppliedTorque* torque = AsAppliedTorque())
    value_ = MakeValueObject(SymExpression(torque->Torque()));
  return value_;
}

wxString znAppliedTorque::GetValueText() {
  const znValuePtr value = RefreshValue();
  return ::HasValue(value) ? wxString(::GetValueExpression(value, 0).AsString(15).c_str())
                           : wxString();
}
