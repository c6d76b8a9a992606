// Exact determinants with shared minors.
#include "geometry/mechanics/SharedMinorDeterminant.h"

#include <bit>
#include <utility>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalarArithmetic.h"

SharedMinorDeterminant::SharedMinorDeterminant(std::int32_t n, std::vector<SymScalar> cells,
                                               std::vector<SymScalar> rhs)
    : n_(n), cells_(std::move(cells)), rhs_(std::move(rhs)) {
  // A set of columns is a 32-bit mask with one bit per column, so up to 31 columns fit and 1u <<
  // n_ stays a valid shift.
  QUIRELLE_ASSERT(n_ >= 0 && n_ <= 31);
  QUIRELLE_ASSERT(static_cast<std::int32_t>(cells_.size()) == n_ * n_);
  QUIRELLE_ASSERT(static_cast<std::int32_t>(rhs_.size()) == n_);
}

SymScalar SharedMinorDeterminant::Determinant() {
  // The determinant of an empty matrix is 1. Minor would find no column to expand and give 0.
  if (n_ == 0) return SymScalar(1);
  return Minor((1u << n_) - 1u, -1);
}

SymScalar SharedMinorDeterminant::Numerator(std::int32_t i) {
  QUIRELLE_ASSERT(i >= 0 && i < n_);
  return Minor((1u << n_) - 1u, i);
}

SymScalar SharedMinorDeterminant::Cell(std::int32_t row, std::int32_t position,
                                       std::int32_t replaced) const {
  return position == replaced ? rhs_[row] : cells_[row * n_ + position];
}

SymScalar SharedMinorDeterminant::Minor(std::uint32_t positions, std::int32_t replaced) {
  // Once the replaced column has been struck out, the minor is the plain matrix's own. Dropping
  // the index gives both the same key: for n = 3, Numerator(0) reaches columns 1 and 2 with mask
  // 110 and finds the minor Determinant built.
  if (replaced >= 0 && !(positions & (1u << replaced))) replaced = -1;
  const std::uint64_t key =
      (static_cast<std::uint64_t>(replaced + 1) << 32) | static_cast<std::uint64_t>(positions);
  if (auto found = minors_.find(key); found != minors_.end()) return found->second;
  const std::int32_t size = std::popcount(positions);
  // Each step down uses up one row and one column, so the mask alone fixes the row. With n = 3 and
  // two columns left it is row 1.
  const std::int32_t row = n_ - size;
  SymScalar result;
  if (size == 1) {
    result = Cell(row, std::countr_zero(positions), replaced);
  } else {
    bool any = false;
    std::int32_t k = 0;
    for (std::int32_t p = 0; p < n_; ++p) {
      if (!(positions & (1u << p))) continue;
      const SymScalar cell = Cell(row, p, replaced);
      // The sign follows the column's place among those still present, not its number, so the
      // count must advance before a zero cell is skipped. In mask 101, column 2 is second and its
      // term is negative.
      const bool negative = (k++ % 2) == 1;
      if (cell.IsZero()) continue;
      const SymScalar minor = Minor(positions & ~(1u << p), replaced);
      if (minor.IsZero()) continue;
      const SymScalar term = cell * minor;
      ++products_;
      if (!any)
        result = negative ? -term : term;
      else
        result = negative ? result - term : result + term;
      any = true;
    }
    // An explicit zero lets the IsZero test one level up drop this minor.
    if (!any) result = SymScalar(0);
  }
  minors_.emplace(key, result);
  return result;
}
