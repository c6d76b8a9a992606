// A point's coordinates, and the vector difference between two points.
#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/frame_constraint.h"

class gcoordinates : public edge, public frame_constraint {
 public:
  gcoordinates(gobject* point, const s_vector& coordinates);

  std::int32_t kind() const override;
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override;
  bool is_satisfied(ZQReal tolerance) const override;
  s_vector direction() const override { return coordinates_; }
  edge_ptr make_like(gobject* first, gobject* second) const override;

  // A plain numeric position is constant; symbolic ones answer from their expressions.
  bool has_constant_value() const override { return true; }
  virtual bool has_constant_expression() const { return true; }
  s_point current_position() const override;
  s_point required_position() const override { return coordinates_; }
  // The solved coordinates the symbolic relation stores.
  void set_coordinates(const s_vector& v) { coordinates_ = v; }

 private:
  s_vector coordinates_;
};

class gvector_difference : public edge {
 public:
  gvector_difference(gobject* first, gobject* second, const s_vector& difference);

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  bool is_satisfied(ZQReal tolerance) const override;
  s_vector direction() const override { return difference_; }
  edge_ptr make_like(gobject* first, gobject* second) const override;
  void set_difference(const s_vector& v) { difference_ = v; }

 private:
  s_vector difference_;
};
