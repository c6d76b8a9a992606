// The perpendicular bisector constraint.
#include "document/items/znPerpendicularBisectorConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

// Passes the base a relation along with the perpendicular-bisector kind, and gives the constraint
// its displayed name.
znPerpendicularBisectorConstraint::znPerpendicularBisectorConstraint(const gobject_ptr& relation)
    : znThreeMemberConstraint(relation, KindOf<gperpendicular_bisector>) {}

wxString znPerpendicularBisectorConstraint::GetTypeName() const {
  return _("perpendicular bisector");
}
