// Steps that place the image of an object under a transform, and a transform's centre point.
#pragma once

#include <cstdint>

#include "geometry/solver/construction.h"

// The target is the source mapped by the transform, or by its inverse when the target is the
// mapped object and the source its image. Image lines keep the target's old orientation.
class construct_transformation_image : public construction {
 public:
  construct_transformation_image(gobject* transform_vertex, gobject* source, gobject* target,
                                 std::int32_t inverse);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

  std::int32_t orientation_sign() const { return orientation_; }

 private:
  gobject_ptr transform_;
  gobject_ptr source_;
  gobject_ptr target_;
  std::int32_t inverse_;
  std::int32_t orientation_ = 1;
};

// The centre point of a rotation or dilatation.
class construct_p_central_transform : public construction {
 public:
  construct_p_central_transform(gobject* central_transform, gobject* target);
  bool inputs_ready() const override;
  void skip() override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  gobject_ptr target() const override { return target_; }

 private:
  gobject_ptr transform_;
  gobject_ptr target_;
};
