// Exact determinants of a square matrix and the numerators of Cramer's rule, expanded along the
// first row with every minor built once.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/nodes/SymScalar.h"

// The minors of the matrix and of the matrices with one column replaced by the right-hand side
// are the same expression objects wherever their columns agree, so the n + 1 determinants take
// at most about n 2^n products instead of (n + 1) n!. Zero cells add no term.
class SharedMinorDeterminant {
 public:
  // cells: n x n, row by row; rhs: n values.
  SharedMinorDeterminant(std::int32_t n, std::vector<SymScalar> cells, std::vector<SymScalar> rhs);

  SymScalar Determinant();
  // The determinant with column i replaced by the right-hand side.
  SymScalar Numerator(std::int32_t i);
  // The products made so far.
  std::int64_t Products() const { return products_; }

 private:
  // Rows from n - |positions| on, at the given column positions; position replaced (or -1)
  // holds the right-hand side.
  SymScalar Minor(std::uint32_t positions, std::int32_t replaced);
  SymScalar Cell(std::int32_t row, std::int32_t position, std::int32_t replaced) const;

  std::int32_t n_;
  std::vector<SymScalar> cells_;
  std::vector<SymScalar> rhs_;
  std::unordered_map<std::uint64_t, SymScalar> minors_;
  std::int64_t products_ = 0;
};
