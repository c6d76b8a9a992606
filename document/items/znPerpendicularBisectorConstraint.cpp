// The perpendicular bisector constraint.
#include "document/items/znPerpendicularBisectorConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

znPerpendicularBisectorConstraint::znPerpendicularBisectorConstraint(const gobject_ptr& relation)
    : znThreeMemberConstraint(relation, KindOf<gperpendicular_bisector>) {}

void znPerpendicularBisectorConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitPerpendicularBisectorConstraint(*this, self);
}

wxString znPerpendicularBisectorConstraint::GetTypeName() const {
  return _("perpendicular bisector");
}
