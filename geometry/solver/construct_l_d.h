// Lines placed by distance-like relations: one, two, or one to a parallel line.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/two_relation_step.h"

class gline;

// The target as a line, shared by the line steps.
class line_step : public target_step {
 public:
  explicit line_step(gobject* target) : target_step(target) {}

 protected:
  gline* tgt() const;
  // Marks the step valid and stores the line.
  void place(const s_line& l);
};

// Keeps the target's normal around a centre; takes the other line's normal along a line.
class construct_l_d : public line_step {
 public:
  construct_l_d(gobject* target, edge* relation);

  bool inputs_ready() const override;
  void compute() override;
  std::int32_t free_degrees() const override { return 1; }
  // Final, so that replays_on_keep holds for every kind of it (see construct_c_d).
  void prepare() final;
  bool verify() final { return true; }
  bool renew() override;
  bool replays_on_keep() const final { return false; }
  std::int32_t read_state() const override { return side_ + 1; }

  // What the symbolic twin reads of the placement.
  int side() const { return side_; }
  edge* relation() const { return relation_.Get(); }
  gobject* other() const { return other_.Get(); }

 private:
  void refresh();

  int side_ = -1;
  edge_ptr relation_;
  gobject_ptr other_;
};

// A common tangent of two circles (or a line at given distances from two points); the branch
// is the side of the first-to-second centre direction to which the target's normal pointed.
class construct_l_d_d : public two_relation_step<line_step> {
 public:
  construct_l_d_d(gobject* target, edge* relation1, edge* relation2);

  void compute() override;
  bool verify() override;
  bool renew() override {
    renew_reading();
    forget_runs();
    return true;
  }

 private:
  void read_branch() override;
  int locate(s_line& out) const;
};

// On the side of the other line where the target was, keeping its orientation to it.
class construct_l_parallel_d : public line_step {
 public:
  construct_l_parallel_d(gobject* target, edge* relation);

  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

  int sign() const { return sign_; }
  bool same_orientation() const { return same_orientation_ != 0; }
  edge* relation() const { return relation_.Get(); }
  gobject* other() const { return other_.Get(); }

 private:
  void refresh();

  int sign_ = 1;
  std::uint8_t same_orientation_ = 1;
  edge_ptr relation_;
  gobject_ptr other_;
};
