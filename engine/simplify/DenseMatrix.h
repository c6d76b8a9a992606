// A matrix of symbolic scalars that owns its cells.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/simplify/SymMatrix.h"

// Cells row by row; every cell starts as the integer 0.
class DenseMatrix : public SymMatrix {
 public:
  // Sizes whose cell count does not fit 32 bits throw AlgebraException.
  DenseMatrix(std::int32_t rows, std::int32_t columns);

  // A copy of the stored handle.
  SymScalar Cell(std::int32_t i, std::int32_t j) const override;
  void SetCell(std::int32_t i, std::int32_t j, const SymScalar& value);
  // Every cell becomes factor * cell, in that operand order.
  void Scale(const SymScalar& factor);

 private:
  std::vector<SymScalar> cells_;
};
