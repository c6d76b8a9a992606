// The symbolic coordinates relation of a point: numeric coordinates with their exact vector.
#pragma once

#include "geometry/solver/gcoordinates.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/VectorSymRelation.h"

// x and y are bound separately and never rescaled: they are no homogeneous coefficients.
class SymCoordinates : public VectorSymRelation<gcoordinates> {
 public:
  SymCoordinates(gobject* point, const SymVector& coordinates);

  const SymVector& Coordinates() const { return coordinates_; }

  // 0 x, 1 y.
  void SetComponent(int i, const SymScalar& v) override;
  SymScalar Component(int i) const override { return coordinates_.Component(i); }
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  // The point's position: 0 x, 1 y, any other index x.
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return false; }

  void VisitExpression(SymScalarFunctional& visitor) override { VisitComponents(visitor); }
  // The exact vector's numbers become the relation's coordinates.
  void TakeExpressionValue() override;

  bool has_constant_expression() const override { return HasConstantCoordinates(); }
  bool HasConstantCoordinates() const;
  void PlaceFromNumeric(ZQReal x, ZQReal y);

 private:
  SymVector coordinates_;
};
