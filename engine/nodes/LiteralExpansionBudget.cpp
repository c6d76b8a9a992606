// How much multiplying out one power or product term by term may do.
#include "engine/nodes/LiteralExpansionBudget.h"

#include "engine/core/AlgebraException.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"

namespace literal_expansion_budget {

std::int64_t TermsOf(const SymScalar& e) {
  const RValue* node = e.Node();
  if (!node || node->TypeCode() != CodeOf(NodeKind::Sum)) return 1;
  return node->OperandCount();
}

}  // namespace literal_expansion_budget

void LiteralExpansionBudget::Spend(const SymScalar& left, const SymScalar& right) {
  spent_ += literal_expansion_budget::TermsOf(left) * literal_expansion_budget::TermsOf(right);
  if (spent_ > kMaxProducts) throw AlgebraException(AlgebraException::kTooLarge);
}
