// A moment of inertia.
#include "document/items/znMoment.h"

#include <wx/intl.h>

#include "geometry/mechanics/MomentObject.h"
#include "geometry/solver/gobject_cast.h"

wxString znMoment::GetTypeName() const {
  return wxGetTranslation("moment object");
}

MomentObject* znMoment::GetMomentObject() const {
  return As<MomentObject>(object_.Get());
}

bool znMoment::ReadObject(SymExpression& value) const {
  // Values set through the object are seen here: the cache follows it on every call.
  const MomentObject* moment = GetMomentObject();
  if (moment) value = SymExpression(moment->Moment());
  return moment;
}
