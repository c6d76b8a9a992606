// Points and circles placed by two distance-like relations, with a branch read from the figure.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/two_relation_step.h"

class gbasic_geomobj;

// The branch is the side on which the target lay when the step was last prepared: of the
// directed line between two centres, or along a line from a centre's foot. A tie relation
// links the branch to another object's, reversed.
class construct_c_d_d : public two_relation_step<target_step> {
 public:
  construct_c_d_d(gobject* target, edge* relation1, edge* relation2, edge* tie);
  ~construct_c_d_d() override;

  void compute() override;
  bool verify() override;
  std::int32_t free_degrees() const override { return 0; }
  // Every member but the reading is fixed by the constructor, and every prepare sets the free
  // radius's remembered one again.
  bool renew() override {
    renew_reading();
    forget_runs();
    return true;
  }
  // The branch the current figure shows; 0 when it shows none and the branch stays.
  virtual int branch_from_geometry();

 protected:
  void read_branch() override;
  // The target's centre at the prescribed distances; 0 when found, 2 for a distance that is
  // not finite, else the kernel's failure.
  int locate(s_point& out) const;
  gbasic_geomobj& tgt() const;

  edge_ptr tie_;
};

// A circle of free radius: keeps the radius it had when prepared, and changes it only as far
// as the two conditions need.
class construct_c_d_d_free_radius : public construct_c_d_d {
 public:
  construct_c_d_d_free_radius(gobject* target, edge* relation1, edge* relation2);

  void compute() override;
  bool verify() override;
  std::int32_t free_degrees() const override { return 1; }
  void prepare() override;

 private:
  int solve_free_radius(s_point& point, ZQReal& r) const;

  ZQReal remembered_radius_ = ZQReal(0);
};

// Two relations and a given radius.
class construct_c_d_d_radius : public construct_c_d_d {
 public:
  construct_c_d_d_radius(gobject* target, edge* relation1, edge* relation2, edge* radius);
  ~construct_c_d_d_radius() override;

  bool inputs_ready() const override;
  void compute() override;
  bool verify() override;

 private:
  edge_ptr radius_;
};

// The corrections that make two centre distances meet, through the free radius.
void adjust_radius_two_centres(ZQReal D, ZQReal& d1, ZQReal& d2, ZQReal& r, int t1, int t2);
void adjust_radius_centre_line(ZQReal sd, ZQReal& dP, ZQReal& dL, ZQReal& r, int t, int u);
