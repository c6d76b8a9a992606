// Segment and vector vertices: lines carried by two end points.
#pragma once

#include "geometry/solver/edge.h"
#include "geometry/solver/gline.h"

// The ends are held by their own incidence edges while the segment is in an engine, so the
// line follows them; removing an end removes the segment.
class gsegment : public gline {
 public:
  gsegment(gobject* first, gobject* second);
  ~gsegment() override;

  std::int32_t kind() const override;
  bool is_known() const override;
  bool propagate_removal() override;
  bool mark_parts_for_removal() override;
  void keep_ends() override;
  void detach() override;
  void keep_parts() override;
  void attach(constraint_engine& engine) override;
  bool may_depend_on(const gobject& o) const override;
  s_vector direction() const override;
  bool copy_bounds(s_region& out) const override;
  bool crosses_region(const s_region& r) const override;
  void mark_parts_flag_derived() override;
  bool is_defined_by(const gobject& o) const override;
  void forget_clone() override;
  s_point point_at(ZQReal t) const override;
  s_point nearest_point(const s_point& q, int& flag) const override;
  gobject* clone_into(gob_list& target) override;
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

  // The midpoint of the ends.
  s_point anchor_point() const override;
  s_line defining_line() const override;
  s_vector direction_vector() const override;
  virtual gobject_ptr make_twin(gobject* first, gobject* second) const;

  // The line through the two ends; the normal (1, 0) when they coincide.
  void refresh_line();
  gobject* shared_end(const gsegment& other) const;
  void reverse();

  std::int32_t congruence_group = 0;
  gobject_ptr end1;
  gobject_ptr end2;
  edge_ptr incidence1;
  edge_ptr incidence2;
};

// A segment with a sense: end1 is the tail, end2 the head.
class gvector : public gsegment {
 public:
  gvector(gobject* tail, gobject* head);

  std::int32_t kind() const override;
  gobject_ptr make_twin(gobject* first, gobject* second) const override;
};
