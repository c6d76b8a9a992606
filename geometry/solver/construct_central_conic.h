// Steps that place a central conic from points on it and from its foci.
#pragma once

#include <cstdint>

#include "geometry/solver/conic_construction.h"

// The steps keep what the current conic has (centre, other focus, minor semi-axis, shape) where
// the known points leave it free, so that dragging one point moves the conic as little as
// possible. A failed step leaves valid alone: only the target's bits are cleared.
class central_conic_construction : public conic_construction {
 public:
  void skip() override { clear_target_bits(); }

 protected:
  using conic_construction::conic_construction;
};

// Five to two points on the curve.
class construct_central_conic_oncurve5 : public central_conic_construction {
 public:
  construct_central_conic_oncurve5(gellipse* target, edge* r1, edge* r2, edge* r3, edge* r4,
                                   edge* r5)
      : central_conic_construction(target, {r1, r2, r3, r4, r5}, 0) {}
  bool inputs_ready() const override { return points_defined(); }

 protected:
  int build_conic(s_ellipse& out) const override;
};

// The pencil member through four points nearest to the current conic.
class construct_central_conic_oncurve4 : public central_conic_construction {
 public:
  construct_central_conic_oncurve4(gellipse* target, edge* r1, edge* r2, edge* r3, edge* r4)
      : central_conic_construction(target, {r1, r2, r3, r4}, 1) {}
  bool inputs_ready() const override { return points_defined(); }

 protected:
  int build_conic(s_ellipse& out) const override;
};

// Through three points about the current centre.
class construct_central_conic_oncurve3 : public central_conic_construction {
 public:
  construct_central_conic_oncurve3(gellipse* target, edge* r1, edge* r2, edge* r3)
      : central_conic_construction(target, {r1, r2, r3}, 2) {}
  bool inputs_ready() const override { return points_defined(); }

 protected:
  int build_conic(s_ellipse& out) const override;
};

class construct_central_conic_oncurve2 : public central_conic_construction {
 public:
  construct_central_conic_oncurve2(gellipse* target, edge* r1, edge* r2)
      : central_conic_construction(target, {r1, r2}, 2) {}
  bool inputs_ready() const override { return points_defined(); }

 protected:
  int build_conic(s_ellipse& out) const override;
};

// A point on the curve and both foci.
class construct_central_conic_oncurve_focus_focus : public central_conic_construction {
 public:
  construct_central_conic_oncurve_focus_focus(gellipse* target, edge* on_curve, edge* focus1,
                                              edge* focus2, std::int32_t kind)
      : central_conic_construction(target, {on_curve, focus1, focus2}, 0), kind_(kind) {}
  bool inputs_ready() const override { return points_defined(); }
  bool verify() override { return builder_succeeds(); }

 protected:
  int build_conic(s_ellipse& out) const override;

 private:
  std::int32_t kind_;
};

// A point on the curve and one focus; the other focus, or a parabola's axis direction, stays.
class construct_central_conic_oncurve_focus : public central_conic_construction {
 public:
  construct_central_conic_oncurve_focus(gellipse* target, edge* on_curve, edge* focus,
                                        std::int32_t kind)
      : central_conic_construction(target, {on_curve, focus}, 0), kind_(kind) {}
  bool inputs_ready() const override { return points_defined(); }
  bool verify() override { return builder_succeeds(); }

 protected:
  int build_conic(s_ellipse& out) const override;

 private:
  std::int32_t kind_;
};

// A point on the curve; both foci, or a parabola's focus and axis direction, stay.
class construct_central_conic_oncurve : public central_conic_construction {
 public:
  construct_central_conic_oncurve(gellipse* target, edge* on_curve, std::int32_t kind)
      : central_conic_construction(target, {on_curve}, 0), kind_(kind) {}
  bool inputs_ready() const override;
  bool verify() override { return builder_succeeds(); }

 protected:
  int build_conic(s_ellipse& out) const override;

 private:
  std::int32_t kind_;
};

// Both foci; the minor semi-axis stays.
class construct_central_conic_focus_focus : public central_conic_construction {
 public:
  construct_central_conic_focus_focus(gellipse* target, edge* focus1, edge* focus2,
                                      std::int32_t kind)
      : central_conic_construction(target, {focus1, focus2}, 0), kind_(kind) {}
  bool inputs_ready() const override { return points_defined(); }
  bool verify() override { return builder_succeeds(); }

 protected:
  int build_conic(s_ellipse& out) const override;

 private:
  std::int32_t kind_;
};

// One focus; the focus farther from it and the minor semi-axis stay.
class construct_central_conic_focus : public central_conic_construction {
 public:
  construct_central_conic_focus(gellipse* target, edge* focus, std::int32_t kind)
      : central_conic_construction(target, {focus}, 0), kind_(kind) {}
  bool inputs_ready() const override { return points_defined(); }
  bool verify() override { return builder_succeeds(); }

 protected:
  int build_conic(s_ellipse& out) const override;

 private:
  std::int32_t kind_;
};
