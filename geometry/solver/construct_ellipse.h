// Steps that place an ellipse from its centre and axis ends.
#pragma once

#include <cstdint>

#include "geometry/solver/conic_construction.h"

// The relations' points stand for the centre and the ends of the two axes; what they leave free
// (the other semi-axis, the position) is kept from the current ellipse. A failed step runs the
// base skip: the target's bits are cleared and the step is marked invalid.
class ellipse_construction : public conic_construction {
 public:
  bool inputs_ready() const override { return points_defined(); }
  bool verify() override { return inputs_ready() && builder_succeeds(); }

 protected:
  ellipse_construction(gellipse* target, std::initializer_list<edge*> relations)
      : conic_construction(target, relations, 0) {}
};

// Centre, first-axis end, second-axis end.
class construct_ellipse_c_ax_ax : public ellipse_construction {
 public:
  construct_ellipse_c_ax_ax(gellipse* target, edge* centre, edge* axis1, edge* axis2)
      : ellipse_construction(target, {centre, axis1, axis2}) {}

 protected:
  int build_conic(s_ellipse& out) const override;
};

// Centre and one axis end; the other axis keeps its semi-axis.
class construct_ellipse_c_ax : public ellipse_construction {
 public:
  construct_ellipse_c_ax(gellipse* target, edge* centre, edge* axis)
      : ellipse_construction(target, {centre, axis}) {}

 protected:
  int build_conic(s_ellipse& out) const override;
};

// The two axis ends; the new centre is where they subtend a right angle, on the old centre's
// side.
class construct_ellipse_ax_ax : public ellipse_construction {
 public:
  construct_ellipse_ax_ax(gellipse* target, edge* axis1, edge* axis2)
      : ellipse_construction(target, {axis1, axis2}) {}

 protected:
  int build_conic(s_ellipse& out) const override;
};

// The centre: the ellipse is moved there.
class construct_ellipse_c : public ellipse_construction {
 public:
  construct_ellipse_c(gellipse* target, edge* centre) : ellipse_construction(target, {centre}) {}

 protected:
  int build_conic(s_ellipse& out) const override;
};

// One axis end: the ellipse is moved so that the end the point stands for lies on it. The end
// is the one nearer to the point at prepare (and when the step is made).
class construct_ellipse_ax : public ellipse_construction {
 public:
  construct_ellipse_ax(gellipse* target, edge* axis);
  void prepare() override;

  // Nonzero: the first-axis end; zero: the second-axis end.
  std::int32_t axis_selector() const { return axis_selector_; }

 protected:
  int build_conic(s_ellipse& out) const override;

 private:
  void choose_axis();

  std::int32_t axis_selector_ = 1;
};
