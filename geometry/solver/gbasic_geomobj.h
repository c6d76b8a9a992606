// Vertices that carry a numeric value: the shared base of points, lines and circles.
#pragma once

#include <vector>

#include "geometry/solver/geometry_value.h"
#include "geometry/solver/vertex.h"

// Besides the current value the vertex keeps the value before the last change, which steps
// that follow a moving object read (a line's turn since the previous run), and a saved copy
// for swapping whole figures.
class gbasic_geomobj : public vertex {
 public:
  std::int32_t shape_kind() const override { return value.kind; }
  void save_value() override;
  int swap_value() override;
  void reset() override { vertex::reset(); }
  ZQReal radius() const override { return as_circle().radius; }
  s_vector direction() const override { return s_vector(value.c[0], value.c[1]); }
  s_point position() const override;
  s_line as_line() const override { return value.as_line(); }
  // A point is the circle of radius 0 about it.
  s_circle as_circle() const override;
  gbasic_geomobj* geometric() override { return this; }
  const gbasic_geomobj* geometric() const override { return this; }
  void apply_transform(const transform& t) override;
  void transform_into(gobject& target, const transform& t) override;
  bool same_value(const gobject& other) const override;
  void take_value(const gobject& other) override;

  // Setters; all but set_point_value keep the replaced value as the previous value.
  void set_point_value(const s_point& p);
  // Leaves the point alone when it would move by no more than rounding of its coordinates.
  void move_point_value(const s_point& p);
  void set_line(const s_line& l);
  void set_circle(const s_circle& c);
  // The centre of a circle, the place of a point; kind and radius stay.
  void set_position(const s_point& p);
  // The radius of a circle value; no flag changes.
  void set_radius(ZQReal r);

  // Graph queries over every incident edge that is not removed, consumed or not.
  bool has_constant_line_equation() const;
  bool has_constant_coordinates() const;
  // The planner asks it: such a point is pinned by the lines alone.
  bool lies_on_two_constant_lines() const;
  bool is_incident_to(const gobject* object) const;
  // The first point on this object that is also on the other.
  gobject* common_incident_point(const gobject* object) const;
  // The first segment on this point whose ends are this point and q.
  gobject* segment_between(const gobject* q) const;
  // The first line or segment on this point that q is on too; failing that, the line through
  // the ends of a midpoint relation whose midpoint is this point or q (the other being a member
  // or on that line).
  gobject* line_through_points(const gobject* q) const;
  // The midpoint relations in seen are not asked again.
  gobject* line_through_points(const gobject* q, std::vector<const gobject*>& seen) const;
  // A line through both points, else a curve approximation or an n-gon joining them.
  gobject* carrier_through_points(const gobject* q) const;

  geometry_value value;
  geometry_value previous_value;
  geometry_value saved_value;

 protected:
  void mark_placed();
};

// The value of an object as a basic vertex; null for other graph objects.
gbasic_geomobj* as_geomobj(gobject* o);
const gbasic_geomobj* as_geomobj(const gobject* o);
