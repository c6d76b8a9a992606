// Points and circles kept at one distance-like relation: they move as little as they can.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

class gbasic_geomobj;

// Around a centre the target keeps its direction from the centre as it was at prepare; along
// a line it slides to the offset line, turning with the line first when the line turned.
class construct_c_d : public construction {
 public:
  construct_c_d(gobject* target, edge* relation);
  ~construct_c_d() override;

  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override;
  std::int32_t free_degrees() const override { return 1; }
  // Final, so that replays_on_keep holds for every kind of it: the prepare tells the other end
  // (member_query, a no-op but for congruences) and reads, and any placement verifies.
  void prepare() final;
  bool verify() final { return true; }
  gobject_ptr target() const override { return target_; }
  bool renew() override;
  bool replays_on_keep() const final { return false; }
  std::int32_t read_state() const override { return side_ + 1; }

  int side() const { return side_; }

 protected:
  void refresh();
  gbasic_geomobj& tgt() const;

  int side_ = -1;
  edge_ptr relation_;
  gobject_ptr other_;
  gobject_ptr target_;
  s_point offset_ = s_point(0, 0);
  // The other line as this step last followed it: the turn since then is applied once, not
  // at every run while the line keeps its previous value.
  s_line followed_;
  bool has_followed_ = false;
};

// One relation and a given radius.
class construct_c_d_radius : public construct_c_d {
 public:
  construct_c_d_radius(gobject* target, edge* relation, edge* radius);
  ~construct_c_d_radius() override;

  bool inputs_ready() const override;
  void compute() override;

 protected:
  edge_ptr radius_;
};
