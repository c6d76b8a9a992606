// The three-point congruence: its links, the value each link expects and its two steps.
#include "geometry/solver/gcongruence3.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/solver/construct_congruence_endpoint.h"
#include "geometry/solver/construct_congruence_midpoint.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_kind.h"

namespace {

// The end of the segment that is not p; null when p is not one of its ends.
gobject* other_end_of(gobject* end1, gobject* end2, const gobject* p) {
  if (end1 == p) return end2;
  if (end2 == p) return end1;
  return nullptr;
}

}  // namespace

gcongruence3::gcongruence3(gobject* first_segment, gobject* second_segment, gobject* common)
    : gcongruence(first_segment, second_segment),
      apex(common),
      first_end(other_end_of(end_of(first_segment, 1), end_of(first_segment, 2), common)),
      second_end(other_end_of(end_of(second_segment, 1), end_of(second_segment, 2), common)) {}

gcongruence3::~gcongruence3() = default;

std::int32_t gcongruence3::kind() const {
  return gk_congruence3;
}

bool gcongruence3::is_insertable() const {
  return gcongruence::is_insertable() && apex && first_end && second_end && first_end != apex &&
         second_end != apex && first_end != second_end;
}

edge* gcongruence3::link(std::int32_t i) const {
  switch (i) {
    case 0: return apex_link.Get();
    case 1: return first_link.Get();
    case 2: return second_link.Get();
    default: return nullptr;
  }
}

void gcongruence3::set_link(std::int32_t i, edge* e) {
  switch (i) {
    case 0: apex_link = edge_ptr(e); break;
    case 1: first_link = edge_ptr(e); break;
    case 2: second_link = edge_ptr(e); break;
    default: break;
  }
}

edge_ptr gcongruence3::make_link(std::int32_t i) {
  switch (i) {
    case 0: return apex ? edge_ptr(new gincidence(apex.Get(), this)) : edge_ptr();
    case 1:
      return first_end ? edge_ptr(new gdistance(first_end.Get(), this, ZQReal(0))) : edge_ptr();
    case 2:
      return second_end ? edge_ptr(new gdistance(second_end.Get(), this, ZQReal(0))) : edge_ptr();
    default: return edge_ptr();
  }
}

s_line gcongruence3::bisector() const {
  // A point value is no line to borrow a normal from.
  const s_line fallback = value.kind == geometry_value::line ? as_line() : s_line(1, 0, 0);
  return perpendicular_bisector(first_end->position(), second_end->position(), fallback);
}

void gcongruence3::member_query(gobject& relation) {
  switch (link_index(&relation)) {
    case 0: place_on(bisector()); break;
    case 1:
    case 2: place_at(*apex); break;
    default: break;
  }
}

gobject* gcongruence3::partner_point(const gobject* p) const {
  if (!p) return nullptr;
  if (p == first_end.Get() || p == second_end.Get()) return apex.Get();
  if (p == apex.Get()) return first_end.Get();
  return nullptr;
}

gobject_ptr gcongruence3::make_copy(gobject* first, gobject* second, gobject* common) const {
  return gobject_ptr(new gcongruence3(first, second, common));
}

bool gcongruence3::choose_step(std::unique_ptr<construction>& step, bool create) {
  if (!create) return true;
  if (apex_link->is_planned())
    step = std::make_unique<construct_congruence_midpoint>(first_end.Get(), second_end.Get(), this);
  else if (first_link->is_planned())
    step = std::make_unique<construct_congruence_endpoint>(apex.Get(), second_end.Get(), apex.Get(),
                                                           first_link.Get(), this);
  else
    step = std::make_unique<construct_congruence_endpoint>(apex.Get(), first_end.Get(), apex.Get(),
                                                           second_link.Get(), this);
  return true;
}
