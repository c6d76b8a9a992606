// Steps that place a line or point by symmetry: bisectors and mirror images in a line.
#pragma once

#include <cstdint>

#include "geometry/solver/construction.h"

// Image lines keep the orientation the target had before the solve: the image through the
// transform may carry either normal, and the sign chosen at prepare picks the one agreeing with
// the target's old line.
class construct_reflection : public construction {
 public:
  construct_reflection(gobject* source, gobject* mirror, gobject* target);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

  std::int32_t orientation_sign() const { return orientation_; }

 protected:
  gobject_ptr mirror_;
  gobject_ptr source_;
  gobject_ptr target_;
  std::int32_t orientation_ = 1;
};

class construct_perpendicular_bisector : public construction {
 public:
  construct_perpendicular_bisector(gobject* p, gobject* q, gobject* target);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  gobject_ptr target() const override { return target_; }

 protected:
  gobject_ptr p_;
  gobject_ptr q_;
  gobject_ptr target_;
};

// The bisector of two lines, each side sign -1 turning that line's normal first; parallel lines
// have none.
class construct_angle_bisector_mid_line : public construction {
 public:
  construct_angle_bisector_mid_line(gobject* line1, gobject* line2, std::int32_t side1,
                                    std::int32_t side2, gobject* target);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  gobject_ptr target() const override { return target_; }

 protected:
  gobject_ptr line1_;
  gobject_ptr line2_;
  gobject_ptr target_;
  std::int32_t side1_;
  std::int32_t side2_;
  std::int32_t orientation_ = 1;
};

// +1 when the normals of a and b point to the same side (dot above 0), else -1.
std::int32_t orientation_against(const s_line& image, const s_line& old);
