// The work the combination walks may spend on one expression.
#include "engine/nodes/CombineBudget.h"

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeCountFunctional.h"

namespace combine_budget {

// Units left; negative while no budget is in force.
std::int64_t& Left() {
  thread_local std::int64_t left = -1;
  return left;
}

}  // namespace combine_budget

CombineBudget::CombineBudget(const SymScalar& expression) {
  if (combine_budget::Left() >= 0) return;
  SymScalar root(expression);
  NodeCountFunctional count;
  count.Visit(root);
  combine_budget::Left() = kBaseUnits + kUnitsPerNode * count.count;
  installed_ = true;
}

CombineBudget::~CombineBudget() {
  if (installed_) combine_budget::Left() = -1;
}

void CombineBudget::Spend(std::int64_t units) {
  AlgebraCancel::CheckCancel();
  std::int64_t& left = combine_budget::Left();
  if (left < 0) return;
  left -= units;
  if (left < 0) {
    // Spent: the walk over this expression stays refused until its budget is removed.
    left = 0;
    throw AlgebraException(AlgebraException::kTooLarge);
  }
}

void CombineBudget::SpendOn(const SymScalar& result) {
  if (combine_budget::Left() < 0) {
    AlgebraCancel::CheckCancel();
    return;
  }
  SymScalar root(result);
  NodeCountFunctional count;
  count.Visit(root);
  Spend(count.count);
}
