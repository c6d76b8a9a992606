// A point mass.
#include "document/items/znMass.h"

#include <wx/intl.h>

#include "geometry/mechanics/MassObject.h"
#include "geometry/solver/gobject_cast.h"

wxString znMass::GetTypeName() const {
  return wxGetTranslation("mass");
}

MassObject* znMass::GetMassObject() const {
  return As<MassObject>(object_.Get());
}

bool znMass::ReadObject(SymExpression& value) const {
  // Values set through the object are seen here: the cache follows it on every call.
  const MassObject* mass = GetMassObject();
  if (mass) value = SymExpression(mass->SymbolicMagnitude());
  return mass;
}
