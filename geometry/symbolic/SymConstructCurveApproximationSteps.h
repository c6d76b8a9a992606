// The symbolic steps that lay a curve approximation along its curve, and place its points.
#pragma once

#include <memory>

#include "geometry/solver/construct_curve_approximation.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymGCurveApproximation;

// Each writes the exact start parameter S0 and parameter step H into the approximation; a
// parameter no given point fixes takes a fresh symbol at the numeric parameter. Where no second
// control point is found the range stays as it was. They register nothing.
template <class Numeric>
class SymCurveApproximationStep : public SymConstructionStep<Numeric> {
 public:
  using SymConstructionStep<Numeric>::SymConstructionStep;
  void after_compute() override {}

 protected:
  SymGCurveApproximation* Approximation() const;
  // The exact parameter of a given point on the curve.
  SymScalar GivenParameter(gobject* point) const;
  // A fresh symbol at the numeric parameter of the curve point nearest the point.
  SymScalar FreeParameter(const gobject& point) const;
  // S0 and H from two parameters at index values ia and ib.
  void StoreFrom(const SymScalar& ta, const SymScalar& ia, const SymScalar& tb,
                 const SymScalar& ib);
};

class SymConstructCurveApproximation
    : public SymCurveApproximationStep<construct_curve_approximation> {
 public:
  using SymCurveApproximationStep::SymCurveApproximationStep;
  void compute() override;
};

class SymConstructCurveApproximationP
    : public SymCurveApproximationStep<construct_curve_approximation_p> {
 public:
  SymConstructCurveApproximationP(SymFormula* formulas, gcurve_approximation* a, edge* point)
      : SymCurveApproximationStep(formulas, a, point), relation_(point) {}
  void compute() override;

 private:
  edge_ptr relation_;
};

class SymConstructCurveApproximationPP
    : public SymCurveApproximationStep<construct_curve_approximation_p_p> {
 public:
  SymConstructCurveApproximationPP(SymFormula* formulas, gcurve_approximation* a, edge* point1,
                                   edge* point2)
      : SymCurveApproximationStep(formulas, a, point1, point2),
        relation1_(point1),
        relation2_(point2) {}
  void compute() override;

 private:
  edge_ptr relation1_, relation2_;
};

// A point of the approximation at its index: the curve's exact point at S0 + i·H. A point of an
// approximation without an exact range takes its numbers.
class SymConstructCCurveApproximationPoint
    : public SymConstructionStep<construct_c_curve_approximation_point> {
 public:
  SymConstructCCurveApproximationPoint(SymFormula* formulas, gobject* target, edge* point)
      : SymConstructionStep(formulas, target, point), relation_(point) {}
  void compute() override;
  void after_compute() override {}

 private:
  edge_ptr relation_;
};

bool ChooseSymbolicCurveApproximationConstruction(SymGCurveApproximation& a, SymFormula* owner,
                                                  std::unique_ptr<construction>& step, bool create);
