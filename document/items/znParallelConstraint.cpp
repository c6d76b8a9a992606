// The parallel constraint.
#include "document/items/znParallelConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

// Hands the base its first relation together with the angle kind, the kind this group is made of.
znParallelConstraint::znParallelConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation, KindOf<gangle>) {}

wxString znParallelConstraint::GetTypeName() const {
  return _("parallel");
}
