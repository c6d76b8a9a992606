// Circles about the centre of another object: alone, with a radius, or with one distance.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

class gbasic_geomobj;

class construct_c_concentric : public construction {
 public:
  construct_c_concentric(gobject* target, edge* concentric)
      : concentric_(concentric), target_(target) {}

  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(free_degrees()); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

 protected:
  gbasic_geomobj& tgt() const;

  edge_ptr concentric_;
  gobject_ptr other_;
  gobject_ptr target_;
};

class construct_c_concentric_radius : public construct_c_concentric {
 public:
  construct_c_concentric_radius(gobject* target, edge* concentric, edge* radius)
      : construct_c_concentric(target, concentric), radius_(radius) {}
  ~construct_c_concentric_radius() override { radius_ = edge_ptr(); }

  bool inputs_ready() const override;
  void compute() override;

 protected:
  edge_ptr radius_;
};

// The radius from one distance-like relation to another object.
class construct_c_concentric_d : public construction {
 public:
  construct_c_concentric_d(gobject* target, edge* concentric, edge* relation)
      : concentric_(concentric), relation_(relation), target_(target) {}

  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(free_degrees()); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

 protected:
  int side_ = -1;
  edge_ptr concentric_;
  edge_ptr relation_;
  gobject_ptr centre_object_;
  gobject_ptr distance_object_;
  gobject_ptr target_;
};
