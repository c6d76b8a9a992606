// A moment of inertia.
#include "document/items/znMoment.h"

#include <wx/intl.h>

#include "document/items/znPointAttachment.h"
#include "geometry/mechanics/MomentObject.h"
#include "geometry/solver/gobject_cast.h"

znMoment::znMoment(const gobject_ptr& object, const znItemHandle& body)
    : znMechanicsInput(object, body, std::make_shared<znPointAttachment>()) {}

void znMoment::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitMoment(*this, self);
}

wxString znMoment::GetTypeName() const {
  return wxGetTranslation("moment object");
}

MomentObject* znMoment::GetMomentObject() const {
  return As<MomentObject>(object_.Get());
}

znValuePtr znMoment::GetMoment() {
  // Values set through the object are seen here: the cache follows it on every call.
  if (const MomentObject* moment = GetMomentObject())
    value_ = MakeValueObject(SymExpression(moment->Moment()));
  return value_;
}

wxString znMoment::GetMomentText() {
  const znValuePtr value = GetMoment();
  return ::HasValue(value) ? wxString(::GetValueExpression(value, 0).AsString(15).c_str())
                           : wxString();
}

znResult znMoment::GetValueResult() {
  return znResult(GetMoment(), znResult::kComplete);
}
