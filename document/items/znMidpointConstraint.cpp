// The midpoint constraint.
#include "document/items/znMidpointConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

// Binds the general three-member constraint to relations of the gmidpoint kind and gives it a
// translated name.
znMidpointConstraint::znMidpointConstraint(const gobject_ptr& relation)
    : znThreeMemberConstraint(relation, KindOf<gmidpoint>) {}

wxString znMidpointConstraint::GetTypeName() const {
  return _("midpoint");
}
