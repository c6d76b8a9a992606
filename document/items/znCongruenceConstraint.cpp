// The congruence constraint.
#include "document/items/znCongruenceConstraint.h"

#include <wx/intl.h>

znCongruenceConstraint::znCongruenceConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation, 0) {}

void znCongruenceConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCongruenceConstraint(*this, self);
}

wxString znCongruenceConstraint::GetTypeName() const {
  return _("congruence");
}
