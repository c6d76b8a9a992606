// The perpendicular bisector constraint.
#include "document/items/znPerpendicularBisectorConstraint.h"

#include <wx/intl.h>

#include "document/items/znThreeMemberRelation.h"
#include "geometry/solver/gobject_kind.h"

znPerpendicularBisectorConstraint::znPerpendicularBisectorConstraint(const gobject_ptr& relation)
    : relation_(relation) {}

znPerpendicularBisectorConstraint::~znPerpendicularBisectorConstraint() = default;

void znPerpendicularBisectorConstraint::Accept(znItemVisitor& visitor, const znItemHandle& self) {
  visitor.VisitPerpendicularBisectorConstraint(*this, self);
}

void znPerpendicularBisectorConstraint::GetParents(std::list<znItemHandle>& parents,
                                                   const znItemLookup* lookup) const {
  ThreeMemberRelationParents(relation_, gk_perpendicular_bisector, parents, lookup);
}

wxString znPerpendicularBisectorConstraint::GetTypeName() const {
  return _("perpendicular bisector");
}

bool znPerpendicularBisectorConstraint::Matches(const gobject* a, const gobject* b,
                                                const gobject* m) const {
  return ThreeMemberRelationMatches(relation_, gk_perpendicular_bisector, a, b, m);
}

gobject_ptr znPerpendicularBisectorConstraint::GetFirstPoint() const {
  return ThreeMemberRelationMember(relation_, gk_perpendicular_bisector, 1);
}

gobject_ptr znPerpendicularBisectorConstraint::GetSecondPoint() const {
  return ThreeMemberRelationMember(relation_, gk_perpendicular_bisector, 2);
}

gobject_ptr znPerpendicularBisectorConstraint::GetBisector() const {
  return ThreeMemberRelationMember(relation_, gk_perpendicular_bisector, 3);
}
