// The congruence constraint.
#include "document/items/znCongruenceConstraint.h"

#include <wx/intl.h>

// Starts the group from one relation, handed to the multi-constraint base with 0 as second
// argument.
znCongruenceConstraint::znCongruenceConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation, 0) {}

wxString znCongruenceConstraint::GetTypeName() const {
  return _("congruence");
}
