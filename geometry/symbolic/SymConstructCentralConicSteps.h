// The symbolic steps that place a central conic through two to five points on it.
#pragma once

#include "geometry/solver/construct_central_conic.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymEllipse;

// The exact conic is written as its six coefficients, from products of lines through the points;
// what the points leave free (the centre of three or two, the pencil parameter of four or two)
// takes fresh symbols at the numeric conic's values. Like every conic step they register no
// relation and leave the determined bit alone.
template <class Numeric>
class SymConicThroughPointsStep : public SymConstructionStep<Numeric> {
 public:
  using SymConstructionStep<Numeric>::SymConstructionStep;
  void after_compute() override {}
  void compute() override;

 protected:
  SymPoint GivenPoint(std::size_t i) const;
  // The centre the numeric step kept, as fresh symbols.
  SymPoint FreeCentre() const;
  virtual SymEllipse Derive() const = 0;
};

class SymConstructCentralConicOncurve5
    : public SymConicThroughPointsStep<construct_central_conic_oncurve5> {
 public:
  using SymConicThroughPointsStep::SymConicThroughPointsStep;

 protected:
  SymEllipse Derive() const override;
};

class SymConstructCentralConicOncurve4
    : public SymConicThroughPointsStep<construct_central_conic_oncurve4> {
 public:
  using SymConicThroughPointsStep::SymConicThroughPointsStep;

 protected:
  SymEllipse Derive() const override;
};

class SymConstructCentralConicOncurve3
    : public SymConicThroughPointsStep<construct_central_conic_oncurve3> {
 public:
  using SymConicThroughPointsStep::SymConicThroughPointsStep;

 protected:
  SymEllipse Derive() const override;
};

class SymConstructCentralConicOncurve2
    : public SymConicThroughPointsStep<construct_central_conic_oncurve2> {
 public:
  using SymConicThroughPointsStep::SymConicThroughPointsStep;

 protected:
  SymEllipse Derive() const override;
};
