// The conic vertex: a free conic of the figure, placed by the null step or as an image.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/gcurve.h"

class gellipse : public gcurve {
 public:
  // The unit circle.
  gellipse() = default;
  explicit gellipse(const s_ellipse& e) : ellipse(e) {}

  std::int32_t kind() const override;
  void drag_to(const s_vector& offset) override;
  std::int32_t ce_type() const override;
  void save_value() override;
  int swap_value() override;
  gobject* clone_into(gob_list& target) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  void apply_transform(const transform& t) override;
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  void transform_into(gobject& target, const transform& t) override;
  bool copy_bounds(s_region& out) const override;
  bool crosses_region(const s_region& r) const override;
  bool same_value(const gobject& other) const override;
  void take_value(const gobject& other) override;
  bool matches_class(const gobject& other) const override;
  s_point point_at(ZQReal t) const override;
  s_point nearest_point(const s_point& q, int& flag) const override;

  s_point project(const s_point& q) const override;
  // Forwards to tangent_at_nearest_point.
  s_line tangent_line(const s_point& q, ZQReal t) const override;
  s_circle curvature_circle(const s_point& q, ZQReal t, int& status) const override;
  ZQReal nearest_parameter(const s_point& q) const override;

  // The tangent at the conic's point nearest q (project): the normal is half the gradient there.
  // The parameter is not used.
  s_line tangent_at_nearest_point(const s_point& q, ZQReal t) const;

  // The conic of a conic vertex (kinds 2, 3) or of a circle (kinds 4, 5) in its ellipse form;
  // false for other kinds.
  static bool conic_value(const gobject& o, s_ellipse& out);

  s_ellipse ellipse;
  s_ellipse saved_ellipse;
};

using gellipse_ptr = RefCountPtr<gellipse>;
