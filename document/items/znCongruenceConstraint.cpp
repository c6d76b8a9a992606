// The congruence constraint.
#include "document/items/znCongruenceConstraint.h"

#include <wx/intl.h>

znCongruenceConstraint::znCongruenceConstraint(const gobject_ptr& firstRelation)
    : znMultiConstraintBase(firstRelation) {}

znCongruenceConstraint::~znCongruenceConstraint() = default;

void znCongruenceConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitCongruenceConstraint(*this, self);
}

wxString znCongruenceConstraint::GetTypeName() const {
  return _("congruence");
}

bool znCongruenceConstraint::Involves(const gobject* object) const {
  return InvolvesEnd(object, 0);
}

void znCongruenceConstraint::CollectEndObjects(std::vector<gobject_ptr>& objects, bool keep) const {
  CollectEnds(objects, keep, 0);
}

gobject_ptr znCongruenceConstraint::GetFirstEndObject() const {
  return FirstEnd(0);
}
