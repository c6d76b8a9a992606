// The symbolic vector-difference relation of two points: the numeric difference with its exact
// vector.
#pragma once

#include "geometry/solver/gcoordinates.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/VectorSymRelation.h"

// The vector from the first end to the second; x and y are bound separately, never rescaled.
class SymVectorDifference : public VectorSymRelation<gvector_difference> {
 public:
  SymVectorDifference(gobject* first, gobject* second, const SymVector& difference);

  const SymVector& Difference() const { return difference_; }

  // 0 x, 1 y.
  void SetComponent(int i, const SymScalar& v) override;
  SymScalar Component(int i) const override { return difference_.Component(i); }
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  // The second end's position minus the first's: 0 x, 1 y, any other index x.
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return false; }

  void VisitExpression(SymScalarFunctional& visitor) override { VisitComponents(visitor); }
  // The exact vector's numbers become the relation's difference.
  void TakeExpressionValue() override;

 private:
  SymVector difference_;
};
