// The reading of a derived relation's three members that the midpoint and bisector items share.
#pragma once

#include <cstdint>
#include <list>

#include "document/items/znItemVisitor.h"
#include "geometry/solver/gobject.h"

class znItemLookup;

// Member 1 to 3 of the relation when it is of the kind; empty otherwise.
gobject_ptr ThreeMemberRelationMember(const gobject_ptr& relation, std::int32_t kind, int which);
// a and b members 1 and 2 in either order, and m, when given, member 3.
bool ThreeMemberRelationMatches(const gobject_ptr& relation, std::int32_t kind, const gobject* a,
                                const gobject* b, const gobject* m);
// The items of the three members, in member order.
void ThreeMemberRelationParents(const gobject_ptr& relation, std::int32_t kind,
                                std::list<znItemHandle>& parents, const znItemLookup* lookup);
