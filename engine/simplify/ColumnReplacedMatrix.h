// A view of a matrix with one column taken from another matrix.
#pragma once

#include <cstdint>

#include "engine/simplify/SymMatrix.h"

// Holds no cells: both viewed matrices must outlive it. The size is that of the matrix.
class ColumnReplacedMatrix : public SymMatrix {
 public:
  // The column must be one of the matrix's, the right-hand side's column one of its own, and
  // the right-hand side must have the matrix's row count (AlgebraException otherwise).
  ColumnReplacedMatrix(const SymMatrix& matrix, std::int32_t column, const SymMatrix& rightHandSide,
                       std::int32_t rightHandSideColumn);

  SymScalar Cell(std::int32_t i, std::int32_t j) const override;

 private:
  const SymMatrix* matrix_;
  const SymMatrix* rightHandSide_;
  std::int32_t column_;
  std::int32_t rightHandSideColumn_;
};
