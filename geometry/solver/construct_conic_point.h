// Steps that place a point at a special point of a conic: its centre, an axis end or a focus.
#pragma once

#include <cstdint>

#include "geometry/numeric/s_vector.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

// Mode 0 the centre, 1 an end of the first axis, 2 an end of the second; the end sign picks the
// end on the point's side. Axis and side are read again at every prepare, so a point keeps to
// the end it stood at while the conic turns.
class construct_c_ellipse_special_point : public construction {
 public:
  construct_c_ellipse_special_point(gobject* target, edge* relation, bool is_centre);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

  std::int32_t mode() const { return mode_; }
  std::int32_t end_sign() const { return end_sign_; }

 private:
  std::int32_t mode_;
  std::int32_t end_sign_ = 1;
  edge_ptr relation_;
  gobject_ptr conic_;
  gobject_ptr target_;
};

// The focus on the side where the point was when the step was made, followed through later
// solves; coincident foci keep the relation's index.
class construct_c_conic_focus : public construction {
 public:
  construct_c_conic_focus(gobject* target, edge* relation);
  bool inputs_ready() const override;
  void skip() override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

  std::int32_t focus_index() const { return index_; }

 private:
  std::int32_t index_;
  s_vector offset_;
  edge_ptr relation_;
  gobject_ptr conic_;
  gobject_ptr target_;
};
