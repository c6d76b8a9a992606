// An applied torque.
#include "document/items/znAppliedTorque.h"

#include <wx/intl.h>

#include "geometry/mechanics/AppliedTorque.h"
#include "geometry/solver/gobject_cast.h"

// Names the torque item and reads its value from the model object when that is an AppliedTorque.
wxString znAppliedTorque::GetTypeName() const {
  return wxGetTranslation("applied torque");
}

AppliedTorque* znAppliedTorque::AsAppliedTorque() const {
  return As<AppliedTorque>(object_.Get());
}

bool znAppliedTorque::ReadObject(SymExpression& value) const {
  const AppliedTorque* torque = AsAppliedTorque();
  if (torque) value = SymExpression(torque->Torque());
  // The pointer becomes the success flag; on false, value still holds what the caller passed in.
  return torque;
}
