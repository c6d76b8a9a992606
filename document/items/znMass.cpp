// A point mass.
#include "document/items/znMass.h"

#include <wx/intl.h>

#include "document/items/znPointAttachment.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/solver/gobject_cast.h"

znMass::znMass(const gobject_ptr& object, const znItemHandle& point)
    : znMechanicsInput(object, point, std::make_shared<znPointAttachment>()) {}

void znMass::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitMass(*this, self);
}

wxString znMass::GetTypeName() const {
  return wxGetTranslation("mass");
}

MassObject* znMass::GetMassObject() const {
  return As<MassObject>(object_.Get());
}

znValuePtr znMass::GetMass() {
  // Values set through the object are seen here: the cache follows it on every call.
  if (const MassObject* mass = GetMassObject())
    value_ = MakeValueObject(SymExpression(mass->SymbolicMagnitude()));
  return value_;
}

wxString znMass::GetMassText() {
  const znValuePtr value = GetMass();
  return ::HasValue(value) ? wxString(::GetValueExpression(value, 0).AsString(15).c_str())
                           : wxString();
}

znResult znMass::GetValueResult() {
  return znResult(GetMass(), znResult::kComplete);
}
