// Lines with a given direction, through their anchor point or at a distance from an object,
// and lines from an equation.
#pragma once

#include "geometry/solver/construct_l_d.h"

class construct_l_dir : public line_step {
 public:
  construct_l_dir(gobject* target, edge* direction);

  bool inputs_ready() const override { return direction_->is_defined(); }
  void compute() override;
  std::int32_t free_degrees() const override { return 1; }
  void prepare() override;

  int orientation() const { return orientation_; }
  edge* direction() const { return direction_.Get(); }

 private:
  int orientation_ = 1;
  edge_ptr direction_;
};

class construct_l_dir_d : public line_step {
 public:
  construct_l_dir_d(gobject* target, edge* direction, edge* relation);

  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

  int side() const { return side_; }
  int orientation() const { return orientation_; }
  edge* direction() const { return direction_.Get(); }
  edge* relation() const { return relation_.Get(); }
  gobject* other() const { return other_.Get(); }

 private:
  void refresh();

  int side_ = -1;
  int orientation_ = 1;
  edge_ptr direction_;
  edge_ptr relation_;
  gobject_ptr other_;
};

// Keeps the target's orientation whatever sign the equation is written with.
class construct_l_equation : public line_step {
 public:
  construct_l_equation(gobject* target, edge* equation);

  void compute() override;
  void prepare() override;

  bool flip() const { return flip_ != 0; }
  edge* equation() const { return equation_.Get(); }

 private:
  bool flip_now() const;

  edge_ptr equation_;
  std::uint8_t flip_ = 0;
};
