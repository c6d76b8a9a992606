// Rules the point, circle and line steps share: side signs and prescribed distances of relations.
#pragma once

#include "engine/core/ZQReal.h"

class edge;
class gobject;

namespace relation_rules {

// Geometry types by shape kind: a point, a circle, a line or segment.
bool is_round(const gobject* o);
bool is_straight(const gobject* o);

// On which side of the relation's other object its first end lies: +1 or -1.
int edge_side(const edge& relation);
// The distance the relation prescribes between the target's centre and the other object's
// centre or line, on side s.
ZQReal centre_distance(const edge& relation, int s);
// Whether circle x's own radius enters the relation.
bool radius_matters(const edge& relation, const gobject& x);
// How the target's radius enters the prescribed centre distance.
int radius_coefficient(const edge& relation, const gobject& target, int s);
// The constant term of the prescribed centre distance, as constant + coefficient * radius.
ZQReal linear_constant(const edge& relation, const gobject& target, const gobject& other, int s);
// An incidence and a tangency at the same object, or at two concentric ones.
bool same_or_concentric_at(const edge& e1, const edge& e2, const gobject& v);
// One object, or two joined by a concentric relation.
bool same_or_concentric(const gobject* a, const gobject* b);

}  // namespace relation_rules
