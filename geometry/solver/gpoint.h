// Point vertices, and the shared base of points and circles with their choice of step.
#pragma once

#include "geometry/solver/frame_constraint.h"
#include "geometry/solver/gbasic_geomobj.h"

// A point is a circle of radius 0 to the construction choice; the rigid bit (word C bit 6)
// tells circles of given radius from circles whose radius is still to be solved.
class gcirc : public gbasic_geomobj {
 public:
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
};

// A new point is held: it stays where the user put it until the planner releases it.
class gpoint : public gcirc, public frame_constraint {
 public:
  gpoint();
  explicit gpoint(const s_point& p);

  std::int32_t kind() const override;
  void drag_to(const s_vector& offset) override;
  std::int32_t ce_type() const override;
  std::int32_t step_class() const override;
  gobject* clone_into(gob_list& target) override;
  bool copy_bounds(s_region& out) const override;
  bool crosses_region(const s_region& r) const override;
  s_point point_at(ZQReal) const override { return position(); }

  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  gobject_ptr new_image(const transform& t) override { return transformed_point(t); }

  // A new point at this point's position mapped by the transform.
  virtual gobject_ptr transformed_point(const transform& t) const;
  virtual gobject_ptr make_copy() const;
  virtual bool is_fixed() const { return has_d(d_fixed); }

  bool has_constant_value() const override { return is_fixed(); }
  // Writes the point alone: no previous value, no flag.
  void set_position(const s_point& p) { value.set(p); }
};

gpoint* as_gpoint(gobject* o);
