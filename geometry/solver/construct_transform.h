// Steps that set a transform's parameters from its defining objects.
#pragma once

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"

class gtransform;

// The transform is rebuilt after its parameter is set; an undefined defining object leaves
// the transform undefined too.
class transform_step : public construction {
 public:
  explicit transform_step(gobject* target) : target_(target) {}
  gobject_ptr target() const override { return target_; }
  void clear_target() override { target_->set_degree_weight(free_degrees()); }

 protected:
  gtransform& tgt() const;
  void finish();

  gobject_ptr target_;
};

// The centre of a rotation or dilatation from its centre point.
class construct_central_transform_p : public transform_step {
 public:
  construct_central_transform_p(gobject* target, edge* definition);
  bool inputs_ready() const override;
  void compute() override;

 private:
  edge_ptr definition_;
};

// The mirror of a reflection from its mirror line.
class construct_reflection_l : public transform_step {
 public:
  construct_reflection_l(gobject* target, edge* definition);
  bool inputs_ready() const override;
  void compute() override;

 private:
  edge_ptr definition_;
};

// The mirror of a reflection from a point and its image: their perpendicular bisector.
class construct_reflection_p_p : public transform_step {
 public:
  construct_reflection_p_p(gobject* target, gobject* preimage, gobject* image);
  bool inputs_ready() const override;
  void compute() override;

 private:
  gobject_ptr preimage_;
  gobject_ptr image_;
};

// The vector of a translation from its vector object.
class construct_translation_v : public transform_step {
 public:
  construct_translation_v(gobject* target, edge* definition);
  bool inputs_ready() const override;
  void compute() override;

 private:
  edge_ptr definition_;
};
