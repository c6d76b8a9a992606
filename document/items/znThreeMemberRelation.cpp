// The reading of a derived relation's three members.
#include "document/items/znThreeMemberRelation.h"

#include "document/items/znItemLookup.h"
#include "geometry/solver/gmember_vertex.h"

gobject_ptr ThreeMemberRelationMember(const gobject_ptr& relation, std::int32_t kind, int which) {
  if (!relation || relation->kind() != kind) return gobject_ptr();
  const auto* members = dynamic_cast<const gmember_vertex*>(relation.Get());
  if (!members) return gobject_ptr();
  return which == 1 ? members->member1 : which == 2 ? members->member2 : members->member3;
}

bool ThreeMemberRelationMatches(const gobject_ptr& relation, std::int32_t kind, const gobject* a,
                                const gobject* b, const gobject* m) {
  if (!a || !b) return false;
  const gobject* first = ThreeMemberRelationMember(relation, kind, 1).Get();
  const gobject* second = ThreeMemberRelationMember(relation, kind, 2).Get();
  if (!first || !second) return false;
  if (m && ThreeMemberRelationMember(relation, kind, 3).Get() != m) return false;
  return (first == a && second == b) || (first == b && second == a);
}

void ThreeMemberRelationParents(const gobject_ptr& relation, std::int32_t kind,
                                std::list<znItemHandle>& parents, const znItemLookup* lookup) {
  parents.clear();
  for (int which = 1; which <= 3; ++which) {
    const gobject_ptr member = ThreeMemberRelationMember(relation, kind, which);
    parents.push_back(lookup && member ? lookup->Lookup(member.Get()) : znItemHandle());
  }
}
