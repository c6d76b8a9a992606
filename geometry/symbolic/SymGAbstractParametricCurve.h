// The curves the user defines by formulas, seen as (x(t), y(t)) over a parameter domain: their
// numeric points, nearest points and tangents, and their exact points, tangents and equations.
#pragma once

#include <memory>

#include "engine/core/ZQFunction.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gcurve.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymGTwin.h"
#include "geometry/symbolic/SymPoint.h"

class SymFormula;

// The domain is the parameter range; an empty or reversed one still gives a search that ends.
class SymGAbstractParametricCurve : public SymGTwin<gcurve>, public SymGCurve {
 public:
  SymGAbstractParametricCurve(SymFormula* formula, const ZQReal& start, const ZQReal& end);
  ~SymGAbstractParametricCurve() override;

  using SymGCurve::Formula;

  virtual SymScalar XExpression() const = 0;
  virtual SymScalar YExpression() const = 0;
  virtual SymScalar ParameterVariable() const = 0;

  // A curve stands where its formulas put it; it has no step of its own to wait for.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  s_point point_at(ZQReal t) const override;
  s_point nearest_point(const s_point& q, int& flag) const override;
  s_point project(const s_point& q) const override;
  ZQReal nearest_parameter(const s_point& q) const override;
  s_line tangent_line(const s_point& q, ZQReal t) const override;

  // The point of the curve nearest p, its parameter in t and the search's status in status.
  virtual s_point NearestPoint(const s_point& p, ZQReal& t, int& status) const;
  // The golden-section search over the domain.
  s_point SearchNearestPoint(const s_point& p, ZQReal& t, int& status) const;

  // At the parameter of the curve's point nearest p's numeric place, as a real constant.
  SymLine TangentAt(const SymPoint& p) const override;
  int CurveKind() const override { return kind(); }
  bool ParametricForm(SymScalar& x, SymScalar& y, bool symbolic) const override;
  bool ImplicitForm(SymScalar& e, bool symbolic) const override;

  ZQReal DomainStart() const { return start_; }
  ZQReal DomainEnd() const { return end_; }
  void SetDomain(const ZQReal& start, const ZQReal& end) {
    start_ = start;
    end_ = end;
  }
  bool HasDomain() const {
    return start_.IsFinite() && end_.IsFinite() && end_.value > start_.value;
  }

  // The expression ready for a form: a private tree, or with every variable but the
  // parameter replaced by its value.
  SymScalar Prepared(const SymScalar& e, bool symbolic) const;
  // One of the curve's expressions at the parameter value t, normalised unless it holds real
  // constants: normalising folds those into coefficients that the algebra takes as zero below
  // an absolute bound, though the figure's scale can make their terms as large as any. The flag
  // is Substitute's.
  SymScalar AtParameter(const SymScalar& e, const SymScalar& t, bool flag = false) const;
  SymPoint ExactPointAt(const SymScalar& t) const;
  // The derivative of one of the expressions in the parameter, at t, kept as AtParameter keeps
  // the expression.
  SymScalar DerivativeAtParameter(const SymScalar& e, const SymScalar& t) const;
  static bool HoldsReal(const SymScalar& e);

 private:
  ZQReal start_;
  ZQReal end_;
};

// The distance from a target point to the curve's point at t.
class DistanceFromParametricCurveFunction : public ZQFunction {
 public:
  DistanceFromParametricCurveFunction(const SymPoint& point, const SymScalar& parameter,
                                      const s_point& target)
      : point_(point), parameter_(parameter), target_(target) {}
  ZQReal Evaluate(ZQReal t) const override;
  std::unique_ptr<ZQFunction> Clone() const override {
    return std::make_unique<DistanceFromParametricCurveFunction>(*this);
  }

 private:
  SymPoint point_;
  SymScalar parameter_;
  s_point target_;
};
