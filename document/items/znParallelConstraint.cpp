// The parallel constraint.
#include "document/items/znParallelConstraint.h"

#include <wx/intl.h>

#include "geometry/solver/gobject_kind.h"

znParallelConstraint::znParallelConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation) {}

znParallelConstraint::~znParallelConstraint() = default;

void znParallelConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitParallelConstraint(*this, self);
}

wxString znParallelConstraint::GetTypeName() const {
  return _("parallel");
}

bool znParallelConstraint::Involves(const gobject* object) const {
  return InvolvesEnd(object, gk_angle);
}

void znParallelConstraint::CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const {
  CollectEnds(objects, keep, gk_angle);
}

gobject_ptr znParallelConstraint::GetFirstEndObject() const {
  return FirstEnd(gk_angle);
}
