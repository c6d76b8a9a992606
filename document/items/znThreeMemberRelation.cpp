// The constraints on a derived relation of three members.
#include "document/items/znThreeMemberRelation.h"

#include "document/items/znItemLookup.h"
#include "geometry/solver/gmember_vertex.h"

// Reads the relation's members afresh on each call instead of storing them. Matching and parent
// lookup both go through Member, so its kind check is the single gate: with an empty relation or
// one of another kind nothing matches and each parent handle is empty.
znThreeMemberConstraint::znThreeMemberConstraint(const gobject_ptr& relation, std::int32_t kind)
    : znRelationConstraint(relation), kind_(kind) {}

gobject_ptr znThreeMemberConstraint::Member(int which) const {
  if (!relation_ || relation_->kind() != kind_) return gobject_ptr();
  const auto* members = dynamic_cast<const gmember_vertex*>(relation_.Get());
  if (!members) return gobject_ptr();
  // Any number other than 1 or 2 reads the third member.
  return which == 1 ? members->member1 : which == 2 ? members->member2 : members->member3;
}

bool znThreeMemberConstraint::Matches(const gobject* a, const gobject* b, const gobject* m) const {
  if (!a || !b) return false;
  const gobject* first = Member(1).Get();
  const gobject* second = Member(2).Get();
  if (!first || !second) return false;
  if (m && Member(3).Get() != m) return false;
  return (first == a && second == b) || (first == b && second == a);
}

void znThreeMemberConstraint::GetParents(std::list<znItemHandle>& parents,
                                         const znItemLookup* lookup) const {
  parents.clear();
  for (int which = 1; which <= 3; ++which) {
    const gobject_ptr member = Member(which);
    // An unresolved member still adds an empty handle, so the list has three entries and position
    // tells the role.
    parents.push_back(lookup && member ? lookup->Lookup(member.Get()) : znItemHandle());
  }
}
