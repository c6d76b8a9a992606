// The symbolic line-equation relation: a x + b y + c = 0 with exact coefficients and the typed
// equation.
#pragma once

#include <cstdint>

#include "geometry/solver/gline_equation.h"
#include "geometry/symbolic/SymEquationRelation.h"
#include "geometry/symbolic/SymLine.h"

// The numeric line stays normalised while the exact coefficients keep the scale they were typed
// in, so the numbers fed into bound coefficients are rescaled to that scale. A fixed equation
// (a coordinate axis) never counts as constant.
class SymLineEquation : public SymEquationRelation<gline_equation> {
 public:
  SymLineEquation(gobject* line, const SymLine& value, const SymScalar& equation, bool fixed);

  const SymLine& Line() const { return line_; }
  bool IsFixed() const { return fixed_ != 0; }

  // 0 a, 1 b, 2 c; any other index the integer 0.
  void SetComponent(int i, const SymScalar& v) override;
  SymScalar Component(int i) const override;
  // The exact line's caches take a, b and c; the relation's line is them normalised.
  void SetNumericComponents(const std::vector<ZQReal>& numbers) override;
  // The first end's line: 0 a, 1 b, 2 c, any other index a.
  ZQReal NumericComponent(int i) const override;
  bool IsBindable() const override { return true; }

  // A fixed equation answers false whatever its coefficients.
  bool HasConstantComponent() const override;
  bool has_constant_coefficients() const override { return HasConstantComponent(); }
  // The exact line with its numeric normal along d, else the line reversed.
  SymLine OrientedLine(const s_vector& d) const;

 private:
  SymLine line_;
  std::uint8_t fixed_;
};
