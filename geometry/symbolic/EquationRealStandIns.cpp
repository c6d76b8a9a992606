// The real constants of a typed equation, stood in for by fresh variables while it is read.
#include "geometry/symbolic/EquationRealStandIns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/simplify/ExpressionMorpher.h"

namespace {

// Caches as a new node has them: a node above a replaced leaf is no longer constant. Leaves
// are left alone: a user variable's node is the figure's own.
void Refresh(RValue& node) {
  if (node.OperandCount() == 0) return;
  node.SetSignAssumption(RValue::kSignUnknown);
  node.SetConstantFlag(RValue::kConstantUnknown);
}

// Real constants become variables of their values, one variable per value.
class StandInFunctional : public RecurseFirstSymScalarFunctional {
 public:
  StandInFunctional(std::vector<SymScalar>& variables, std::vector<SymScalar>& reals)
      : variables_(variables), reals_(reals) {}

  void Apply(SymScalar& handle) override {
    Refresh(*handle.Node());
    if (handle.Node()->TypeCode() != CodeOf(NodeKind::Real)) return;
    const ZQReal value = handle.Value();
    for (std::size_t i = 0; i < reals_.size(); ++i) {
      if (reals_[i].Value() == value) {
        handle = variables_[i];
        return;
      }
    }
    // Not a name the parser reads from typed text, so no user variable is taken for it.
    const SymScalar variable(std::wstring(L"#real") + std::to_wstring(reals_.size()), value, false);
    variables_.push_back(variable);
    reals_.push_back(handle);
    handle = variable;
  }

 private:
  std::vector<SymScalar>& variables_;
  std::vector<SymScalar>& reals_;
};

// The stand-ins replaced by their reals again.
class PutBackFunctional : public RecurseFirstSymScalarFunctional {
 public:
  PutBackFunctional(const std::vector<SymScalar>& variables, const std::vector<SymScalar>& reals)
      : variables_(variables), reals_(reals) {}

  void Apply(SymScalar& handle) override {
    Refresh(*handle.Node());
    if (handle.Node()->TypeCode() != CodeOf(NodeKind::Variable)) return;
    for (std::size_t i = 0; i < variables_.size(); ++i) {
      if (handle.Compare(variables_[i], CanonicalComparison()) == CompareResult::Equal) {
        handle = reals_[i];
        return;
      }
    }
  }

 private:
  const std::vector<SymScalar>& variables_;
  const std::vector<SymScalar>& reals_;
};

bool Agree(const ZQReal& a, const ZQReal& b, double relative) {
  const double x = a.value, y = b.value;
  if (x == y) return true;
  return std::abs(x - y) <= relative * std::max(std::abs(x), std::abs(y));
}

}  // namespace

SymScalar EquationRealStandIns::StandIn(const SymScalar& e) {
  if (!e.ContainsType(CodeOf(NodeKind::Real))) return e;
  SymScalar copy = PrivateCopy(e);
  StandInFunctional(variables_, reals_).Visit(copy);
  copy.Reevaluate();
  return copy;
}

ZQReal EquationRealStandIns::ValueOf(const SymScalar& e) const {
  std::vector<ZQReal> values;
  values.reserve(reals_.size());
  for (const SymScalar& r : reals_) values.push_back(r.Value());
  return e.ValueAtMany(variables_.data(), values.data(), static_cast<int>(values.size()));
}

SymScalar EquationRealStandIns::StandInFor(const ZQReal& value) {
  const SymScalar real(value);
  const SymScalar variable(std::wstring(L"#real") + std::to_wstring(reals_.size()), value, false);
  variables_.push_back(variable);
  reals_.push_back(real);
  return variable;
}

bool EquationRealStandIns::OnlyStandIns(const SymScalar& e) const {
  SymScalar rest = PrivateCopy(e);
  PutBackFunctional(variables_, reals_).Visit(rest);
  return !rest.ContainsType(CodeOf(NodeKind::Variable));
}

SymScalar EquationRealStandIns::PutBack(const SymScalar& e) const {
  if (!Any() || !e.Node()) return e;
  bool standsIn = false;
  for (const SymScalar& v : variables_) standsIn = standsIn || e.Contains(v, false);
  if (!standsIn) return e;
  SymScalar kept = PrivateCopy(e);
  PutBackFunctional(variables_, reals_).Visit(kept);
  kept.Reevaluate();
  const ZQReal value = ValueOf(e);
  SymScalar folded = PrivateCopy(kept);
  folded = folded.Node()->NormalizeDeep();
  // A folded zero of a coefficient that is not zero lost its term, whatever its value now.
  const bool lost = folded.IsZero() && !(value.value == 0);
  if (!lost && Agree(folded.Value(), value, 1e-12)) return folded;
  // A real below the engine's zero would count as 0 again.
  const SymScalar number(value);
  if (!kept.ContainsType(CodeOf(NodeKind::Variable)) && !number.IsZero()) return number;
  return kept;
}

bool EquationRealStandIns::Same(const SymScalar& a, const SymScalar& b) const {
  if (PrivateCopy(a - b).Expand().IsZero()) return true;
  if (!Any()) return false;
  // Reals that fold equal stand in as different variables (x²/2.0 against 0.5·y²): compared
  // by value, at the engine's tolerance relative to their size.
  if (!OnlyStandIns(a - b)) return false;
  return Agree(ValueOf(a), ValueOf(b), 1e-8);
}
