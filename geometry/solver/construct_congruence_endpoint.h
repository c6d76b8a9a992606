// The end-point step of a congruence: the other segment's length on the link of the open end.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

class gcongruence;

// Runs at prepare as well, so the vertex stands at the anchor before any step of the solve
// reads it; the open end's own step then places it at the link's distance from the vertex.
class construct_congruence_endpoint : public construction {
 public:
  construct_congruence_endpoint(gobject* end1, gobject* end2, gobject* anchor, edge* relation,
                                gcongruence* congruence);
  ~construct_congruence_endpoint() override;

  bool inputs_ready() const override;
  // The link loses its defined bit and the vertex its known bit.
  void skip() override;
  void compute() override;
  void prepare() override;
  // The link: it is what this step gives a value.
  gobject_ptr target() const override;

  gobject* end1() const { return end1_.Get(); }
  gobject* end2() const { return end2_.Get(); }
  gobject* anchor() const { return anchor_.Get(); }
  edge* relation() const { return relation_.Get(); }
  gcongruence* congruence() const { return congruence_.Get(); }

 private:
  gobject_ptr end1_;
  gobject_ptr end2_;
  gobject_ptr anchor_;
  edge_ptr relation_;
  RefCountPtr<gcongruence> congruence_;
};
