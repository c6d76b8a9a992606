// A view of a matrix without one row and one column.
#include "engine/simplify/MinorMatrix.h"

#include "engine/core/AlgebraException.h"

namespace {

std::int32_t Shrunk(std::int32_t size, std::int32_t removed) {
  if (removed < 0 || removed >= size) throw AlgebraException(0);
  return size - 1;
}

}  // namespace

MinorMatrix::MinorMatrix(const SymMatrix& matrix, std::int32_t row, std::int32_t column)
    : SymMatrix(Shrunk(matrix.Rows(), row), Shrunk(matrix.Columns(), column)),
      matrix_(&matrix),
      row_(row),
      column_(column) {}

SymScalar MinorMatrix::Cell(std::int32_t i, std::int32_t j) const {
  CheckCell(i, j);
  return matrix_->Cell(i >= row_ ? i + 1 : i, j >= column_ ? j + 1 : j);
}
