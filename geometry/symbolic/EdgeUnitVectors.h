// Unit normals and directions of a relation at one of its ends, exact and numeric, for the
// mechanics.
#pragma once

#include "geometry/numeric/s_vector.h"
#include "geometry/symbolic/SymVector.h"

class edge;
class gobject;

// The zero vector unless p is r's first end and r's second end is line-like: then the unit
// normal of that end's exact line.
SymVector SymEdgeUnitNormal(const edge& r, const gobject* p);
// With q the other end of r from p: the unit normal of q's exact line when q is line-like; when
// q is a point, the unit vector from q's exact point towards p's; the zero vector otherwise.
SymVector SymEdgeUnitDirection(const edge& r, gobject* p);
// The same on numbers: a line contributes its normal as stored, not normalised again.
s_vector EdgeUnitNormal(const edge& r, const gobject* p);
s_vector EdgeUnitDirection(const edge& r, const gobject* p);
