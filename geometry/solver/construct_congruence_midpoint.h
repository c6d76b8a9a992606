// The midpoint step of a three-point congruence: the apex goes on the ends' perpendicular bisector.
#pragma once

#include "geometry/solver/construction.h"

class gcongruence;

// Runs at prepare as well, so the vertex holds the bisector before the apex's step reads it.
class construct_congruence_midpoint : public construction {
 public:
  construct_congruence_midpoint(gobject* end1, gobject* end2, gcongruence* congruence);
  ~construct_congruence_midpoint() override;

  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;
  gobject_ptr target() const override;

  gobject* end1() const { return end1_.Get(); }
  gobject* end2() const { return end2_.Get(); }
  gcongruence* congruence() const { return congruence_.Get(); }

 private:
  gobject_ptr end1_;
  gobject_ptr end2_;
  RefCountPtr<gcongruence> congruence_;
};
