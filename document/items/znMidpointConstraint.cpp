// The midpoint constraint.
#include "document/items/znMidpointConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

znMidpointConstraint::znMidpointConstraint(const gobject_ptr& relation)
    : znThreeMemberConstraint(relation, KindOf<gmidpoint>) {}

void znMidpointConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitMidpointConstraint(*this, self);
}

wxString znMidpointConstraint::GetTypeName() const {
  return _("midpoint");
}
