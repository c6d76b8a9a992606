// Whether a solved figure meets its relations: the figure's tolerance and the first relation
// its numbers do not meet.
#pragma once

#include "engine/core/ZQReal.h"

class edge;
class gob_list;
class gobject;

namespace relation_check {

// Lengths are judged against the figure's size, so that a figure drawn at any scale is judged
// alike; angles and slopes have no size.
inline constexpr double kRelativeTolerance = 1e-9;
inline constexpr double kAngleTolerance = 1e-9;

// The largest finite coordinate or radius of the objects' points and circles; 0 for none.
double figure_size(const gob_list& objects);

// The tolerance the relation is judged with in a figure of that size.
ZQReal tolerance_for(const edge& relation, double size);

// Whether the relation takes part in the check: a relation the planner set aside (released) or
// the conflict resolution switched off, the planner's own temporaries and the links of
// congruences and angle helpers do not.
bool is_checked(const gobject& object);

// The first checked relation of the list, in list order, that its ends' numbers do not meet
// within its tolerance; null when every one is met.
const edge* first_unmet(const gob_list& objects);

}  // namespace relation_check
