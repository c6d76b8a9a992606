// The symbolic steps that place an ellipse, hyperbola or parabola from its foci and a point on it.
#pragma once

#include <cstdint>

#include "geometry/solver/construct_central_conic.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymEllipse;

// What the given foci and points leave free (a focus, the semi-axis, a parabola's axis
// direction) takes fresh symbols at the numeric conic's values; the conic the numeric step placed
// decides the branch. A numeric conic of no canonical kind leaves the record its numbers. Like
// every conic step they register no relation and leave the determined bit alone.
template <class Numeric>
class SymConicFromFociStep : public SymConstructionStep<Numeric> {
 public:
  template <class... Args>
  SymConicFromFociStep(SymFormula* formulas, gellipse* target, std::int32_t kind, Args... args)
      : SymConstructionStep<Numeric>(formulas, target, args..., kind), kind_(kind) {}
  void after_compute() override {}
  void compute() override;

 protected:
  // False where the step has no exact branch for the numeric conic.
  virtual bool Derive(SymEllipse& out) const = 0;
  SymPoint GivenPoint(std::size_t i) const;
  SymScalar Named(const SymScalar& e) const;
  SymPoint FreePoint(const s_point& p) const;
  SymScalar FreeDistance(const ZQReal& d) const;
  // The unit vector at a fresh angle carrying the direction of d.
  SymVector FreeDirection(const s_vector& d) const;
  // The semi-axis through the foci: a hyperbola's first, an ellipse's larger.
  ZQReal FocalSemiAxis() const;
  bool Central() const;
  bool Parabola() const;
  std::int32_t kind_;
};

class SymConstructCentralConicOncurveFocusFocus
    : public SymConicFromFociStep<construct_central_conic_oncurve_focus_focus> {
 public:
  SymConstructCentralConicOncurveFocusFocus(SymFormula* formulas, gellipse* target, edge* on_curve,
                                            edge* focus1, edge* focus2, std::int32_t kind)
      : SymConicFromFociStep(formulas, target, kind, on_curve, focus1, focus2) {}

 protected:
  bool Derive(SymEllipse& out) const override;
};

class SymConstructCentralConicOncurveFocus
    : public SymConicFromFociStep<construct_central_conic_oncurve_focus> {
 public:
  SymConstructCentralConicOncurveFocus(SymFormula* formulas, gellipse* target, edge* on_curve,
                                       edge* focus, std::int32_t kind)
      : SymConicFromFociStep(formulas, target, kind, on_curve, focus) {}

  // A parabola through one point leaves its axis direction free.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;

 protected:
  bool Derive(SymEllipse& out) const override;
};

class SymConstructCentralConicOncurve
    : public SymConicFromFociStep<construct_central_conic_oncurve> {
 public:
  SymConstructCentralConicOncurve(SymFormula* formulas, gellipse* target, edge* on_curve,
                                  std::int32_t kind)
      : SymConicFromFociStep(formulas, target, kind, on_curve) {}

  // A parabola through one point leaves its axis direction free.
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;

 protected:
  bool Derive(SymEllipse& out) const override;
};

class SymConstructCentralConicFocusFocus
    : public SymConicFromFociStep<construct_central_conic_focus_focus> {
 public:
  SymConstructCentralConicFocusFocus(SymFormula* formulas, gellipse* target, edge* focus1,
                                     edge* focus2, std::int32_t kind)
      : SymConicFromFociStep(formulas, target, kind, focus1, focus2) {}

 protected:
  bool Derive(SymEllipse& out) const override;
};

class SymConstructCentralConicFocus : public SymConicFromFociStep<construct_central_conic_focus> {
 public:
  SymConstructCentralConicFocus(SymFormula* formulas, gellipse* target, edge* focus,
                                std::int32_t kind)
      : SymConicFromFociStep(formulas, target, kind, focus) {}

 protected:
  bool Derive(SymEllipse& out) const override;
};
