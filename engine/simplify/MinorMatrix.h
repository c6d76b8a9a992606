// A view of a matrix without one row and one column.
#pragma once

#include <cstdint>

#include "engine/simplify/SymMatrix.h"

// Holds no cells: it translates indexes into the viewed matrix, which must outlive it.
class MinorMatrix : public SymMatrix {
 public:
  // The removed row and column must be inside the matrix (AlgebraException otherwise).
  MinorMatrix(const SymMatrix& matrix, std::int32_t row, std::int32_t column);

  SymScalar Cell(std::int32_t i, std::int32_t j) const override;

 private:
  const SymMatrix* matrix_;
  std::int32_t row_;
  std::int32_t column_;
};
