// Lines at an angle to another line, through a pivot or at a distance from an object.
#pragma once

#include "geometry/solver/construct_l_d.h"

class construct_l_a : public line_step {
 public:
  construct_l_a(gobject* target, edge* angle) : line_step(target), angle_(angle) {}

  bool inputs_ready() const override;
  void compute() override;
  std::int32_t free_degrees() const override { return 1; }
  void prepare() override;

  int orientation() const { return orientation_; }
  edge* angle() const { return angle_.Get(); }
  gobject* other() const { return other_.Get(); }

 private:
  int orientation_ = 1;
  edge_ptr angle_;
  gobject_ptr other_;
};

class construct_l_a_d : public line_step {
 public:
  construct_l_a_d(gobject* target, edge* angle, edge* relation);

  bool is_urgent() const override { return true; }
  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

  int side() const { return side_; }
  int orientation() const { return orientation_; }
  edge* angle() const { return angle_.Get(); }
  edge* relation() const { return relation_.Get(); }
  gobject* other_line() const { return other_line_.Get(); }
  gobject* other() const { return other_.Get(); }

 private:
  void refresh();

  int side_ = -1;
  int orientation_ = 1;
  edge_ptr angle_;
  edge_ptr relation_;
  gobject_ptr other_line_;
  gobject_ptr other_;
};
