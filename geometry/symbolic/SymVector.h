// The exact symbolic two-dimensional vector as a held value: its representation and stream body.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/SymExpressionObject.h"
#include "engine/core/SymGeometry.h"
#include "engine/core/SymScalar.h"
#include "geometry/symbolic/SymBaseVector.h"

// Held kind 2. Owns its representation exclusively: copies clone it. A vector is bound to no
// formula-library owner, and a copy is not either.
class SymVector : public SymGeometry, public SymExpressionObject {
 public:
  // The Cartesian vector (0, 0).
  SymVector();
  // The vector from x and y: Cartesian, or a unit representation when unit is true.
  SymVector(SymScalar x, SymScalar y, bool unit);
  // Adopts the representation; null gives the Cartesian (0, 0).
  explicit SymVector(std::unique_ptr<SymBaseVector> representation);
  SymVector(const SymVector& other);
  SymVector& operator=(const SymVector& other);
  ~SymVector() override;

  SymScalar GetX() const { return representation_->X(); }
  SymScalar GetY() const { return representation_->Y(); }
  const SymBaseVector& Representation() const { return *representation_; }

  // A new value of this object's own class (a point stays a point) adopting the
  // representation, or with the Cartesian representation of (x, y).
  virtual std::unique_ptr<SymVector> NewFromRepresentation(
      std::unique_ptr<SymBaseVector> representation) const;
  virtual std::unique_ptr<SymVector> NewFromComponents(const SymScalar& x,
                                                       const SymScalar& y) const;

  // A "vector" element of the two components' content MathML.
  CEString ToMathMLContent(const MathMLContentOptions& options) const override;
  // A two-row column of the components in parentheses; with definitions asked, below it the
  // definitions of the intermediate variables used (see WithDefinitions).
  MUIObjectPtr ToMUIObject(const MathLayoutOptions& options) const override;
  SymExpressionKind Kind() const override;
  bool Components(SymScalar& x, SymScalar& y) const override;
  SymExpression NormalizeDeep() const override;
  SymExpression Substitute(const SymScalar& what, const SymScalar& with, bool flag) const override;
  // Always a vector, also for a point: real constants of the components' cached values.
  SymExpression NumericValue() const override;
  // "(" x "," y ")" through the components, whatever the representation.
  CEString AsString(int digits) const override;
  std::unique_ptr<SymExpressionObject> Clone() const override;
  void CopyTree() override;
  // int32 representation kind, then the two stored scalars. A kind of 0, 1 or 2 replaces the
  // representation by a default one of that kind; any other kind keeps the current one, whose
  // stored scalars are then read.
  void Read(ZQReadFile& in) override;
  void Write(ZQWriteFile& out) const override;
  void ZeroIndexes() const override;

 protected:
  // Options with the definitions of intermediate variables switched off, for the components.
  static MathLayoutOptions ComponentOptions(const MathLayoutOptions& options);
  // When the options ask for definitions and the components use intermediate variables: a
  // two-row grid of the layout above a column of their definitions, each variable once in
  // order of first use. Otherwise the layout itself.
  MUIObjectPtr WithDefinitions(const MUIObjectPtr& layout, const MathLayoutOptions& options) const;

 private:
  std::unique_ptr<SymBaseVector> representation_;
};
