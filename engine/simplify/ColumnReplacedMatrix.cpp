// A view of a matrix with one column taken from another matrix.
#include "engine/simplify/ColumnReplacedMatrix.h"

#include "engine/core/AlgebraException.h"

namespace {

std::int32_t CheckedRows(const SymMatrix& matrix, std::int32_t column,
                         const SymMatrix& rightHandSide, std::int32_t rightHandSideColumn) {
  if (column < 0 || column >= matrix.Columns() || rightHandSideColumn < 0 ||
      rightHandSideColumn >= rightHandSide.Columns() || rightHandSide.Rows() != matrix.Rows())
    throw AlgebraException(0);
  return matrix.Rows();
}

}  // namespace

ColumnReplacedMatrix::ColumnReplacedMatrix(const SymMatrix& matrix, std::int32_t column,
                                           const SymMatrix& rightHandSide,
                                           std::int32_t rightHandSideColumn)
    : SymMatrix(CheckedRows(matrix, column, rightHandSide, rightHandSideColumn), matrix.Columns()),
      matrix_(&matrix),
      rightHandSide_(&rightHandSide),
      column_(column),
      rightHandSideColumn_(rightHandSideColumn) {}

SymScalar ColumnReplacedMatrix::Cell(std::int32_t i, std::int32_t j) const {
  CheckCell(i, j);
  if (j == column_) return rightHandSide_->Cell(i, rightHandSideColumn_);
  return matrix_->Cell(i, j);
}
