// The parallel constraint.
#include "document/items/znParallelConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

znParallelConstraint::znParallelConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation, KindOf<gangle>) {}

void znParallelConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitParallelConstraint(*this, self);
}

wxString znParallelConstraint::GetTypeName() const {
  return _("parallel");
}
