// Fixed-vertex sets and what each kind holds, adds and fails.
#include "geometry/solver/fixed_vertex_set.h"

#include <utility>

namespace {

// Builds the fixed-vertex sets and answers what they hold. The factory moves the fixed vertices
// into the chosen kind's constructor, which gathers them into one vector and hands the base class
// four constants: holding members, object count and the two check failures. The base operations
// work from that data alone, so the kinds differ here only in these constants. Member order
// matters, because holding is decided by position in the vector.
std::vector<fixed_vertex_ptr> members(fixed_vertex_ptr a, fixed_vertex_ptr b = nullptr,
                                      fixed_vertex_ptr c = nullptr) {
  std::vector<fixed_vertex_ptr> v;
  for (fixed_vertex_ptr* m : {&a, &b, &c})
    if (*m) v.push_back(std::move(*m));
  return v;
}

}  // namespace

fixed_vertex_set::fixed_vertex_set(std::vector<fixed_vertex_ptr> m, int holding_members,
                                   std::int32_t object_count, bool fails_first, bool fails_second)
    : members_(std::move(m)),
      holding_members_(holding_members),
      object_count_(object_count),
      fails_first_(fails_first),
      fails_second_(fails_second) {}

fixed_vertex_set::~fixed_vertex_set() = default;

void fixed_vertex_set::apply() {
  // Two members sharing a relation take its weight off once, since the second finds it already
  // planned.
  for (auto& m : members_) m->apply();
}

void fixed_vertex_set::abandon() {
  for (auto& m : members_) m->abandon();
}

bool fixed_vertex_set::holds(const gobject* v) const {
  // The second bound matters when a null member was dropped: with two holding members but one
  // stored, only index 0 is read.
  for (int i = 0; i < holding_members_ && i < member_count(); ++i)
    if (members_[i]->held_vertex() == v) return true;
  return false;
}

translation_fixed_vertex_set::translation_fixed_vertex_set(fixed_vertex_ptr coordinates)
    : fixed_vertex_set(members(std::move(coordinates)), 1, 0, true, false) {}

// With no holding members, holds() is false even for the direction's own vertex, though its
// relation is still applied.
rotation_fixed_vertex_set::rotation_fixed_vertex_set(fixed_vertex_ptr direction)
    : fixed_vertex_set(members(std::move(direction)), 0, 0, false, true) {}

translation_rotation_fixed_vertex_set::translation_rotation_fixed_vertex_set(
    fixed_vertex_ptr coordinates, fixed_vertex_ptr direction)
    : fixed_vertex_set(members(std::move(coordinates), std::move(direction)), 2, 0, true, true) {}

// Neither vertex counts as held, although both are members; the set reports one added object
// instead.
two_coordinates_fixed_vertex_set::two_coordinates_fixed_vertex_set(fixed_vertex_ptr first,
                                                                   fixed_vertex_ptr second)
    : fixed_vertex_set(members(std::move(first), std::move(second)), 0, 1, true, true) {}

line_equation_fixed_vertex_set::line_equation_fixed_vertex_set(fixed_vertex_ptr line)
    : fixed_vertex_set(members(std::move(line)), 1, 0, false, true) {}

// Only index 0 holds, so the line must come first: swapped arguments would make the direction's
// vertex the held one.
line_equation_rotation_fixed_vertex_set::line_equation_rotation_fixed_vertex_set(
    fixed_vertex_ptr line, fixed_vertex_ptr direction)
    : fixed_vertex_set(members(std::move(line), std::move(direction)), 1, 1, false, true) {}

two_line_equations_fixed_vertex_set::two_line_equations_fixed_vertex_set(fixed_vertex_ptr first,
                                                                         fixed_vertex_ptr second)
    : fixed_vertex_set(members(std::move(first), std::move(second)), 2, 1, true, true) {}

// The direction goes last, outside the two holding positions, so just the two lines' vertices are
// held.
two_line_equations_rotation_fixed_vertex_set::two_line_equations_rotation_fixed_vertex_set(
    fixed_vertex_ptr first, fixed_vertex_ptr second, fixed_vertex_ptr direction)
    : fixed_vertex_set(members(std::move(first), std::move(second), std::move(direction)), 2, 2,
                       true, true) {}

coordinate_line_equation_fixed_vertex_set::coordinate_line_equation_fixed_vertex_set(
    fixed_vertex_ptr coordinates, fixed_vertex_ptr line)
    : fixed_vertex_set(members(std::move(coordinates), std::move(line)), 2, 1, true, true) {}

std::unique_ptr<fixed_vertex_set> make_fixed_vertex_set(fixed_vertex_set_kind kind,
                                                        fixed_vertex_ptr a, fixed_vertex_ptr b,
                                                        fixed_vertex_ptr c) {
  using K = fixed_vertex_set_kind;
  // Arguments are read by position, not by role: a rotation takes its direction from a, not b.
  // Fixed vertices a kind does not use are destroyed with the parameters.
  switch (kind) {
    case K::translation: return std::make_unique<translation_fixed_vertex_set>(std::move(a));
    case K::rotation: return std::make_unique<rotation_fixed_vertex_set>(std::move(a));
    case K::translation_rotation:
      return std::make_unique<translation_rotation_fixed_vertex_set>(std::move(a), std::move(b));
    case K::two_coordinates:
      return std::make_unique<two_coordinates_fixed_vertex_set>(std::move(a), std::move(b));
    case K::line_equation: return std::make_unique<line_equation_fixed_vertex_set>(std::move(a));
    case K::line_equation_rotation:
      return std::make_unique<line_equation_rotation_fixed_vertex_set>(std::move(a), std::move(b));
    case K::two_line_equations:
      return std::make_unique<two_line_equations_fixed_vertex_set>(std::move(a), std::move(b));
    case K::two_line_equations_rotation:
      return std::make_unique<two_line_equations_rotation_fixed_vertex_set>(
          std::move(a), std::move(b), std::move(c));
    case K::coordinate_line_equation:
      return std::make_unique<coordinate_line_equation_fixed_vertex_set>(std::move(a),
                                                                         std::move(b));
  }
  // Each enumerator returns above, so only a value outside the enumeration gets here and yields
  // null.
  return nullptr;
}
