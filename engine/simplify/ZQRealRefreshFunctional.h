// The re-evaluation of the part of a tree that one derivation built over parts already current.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"

class RValue;

// Operands first, each node once per walk (the evaluation generation the walk starts marks
// it), every handle reached refreshed from its node as the re-evaluation refreshes it. Only the
// intermediate variables the walk owns are entered; any other one, like a variable, is taken
// at its current value, which an earlier walk refreshed. So a chain of derivations, each built
// over the last, is refreshed with one short walk per derivation instead of one over the whole
// chain below it.
class ZQRealRefreshFunctional : public SymScalarFunctional {
 public:
  // owns tells the intermediate variables to enter. A walk that only collects them (refresh
  // off) writes nothing: not a value, not a mark.
  explicit ZQRealRefreshFunctional(std::function<bool(const RValue&)> owns, bool refresh = true);
  void Visit(SymScalar& handle) override;
  void Apply(SymScalar&) override {}
  bool EntersIntermediateVariables() override { return false; }

  // The owned intermediate variables entered, in the order they were finished.
  std::vector<SymScalar> entered;

 private:
  std::function<bool(const RValue&)> owns_;
  bool refresh_;
  std::int32_t pass_ = 0;
  std::unordered_set<const RValue*> collected_;
};
