// The re-evaluation of the part of a tree that one derivation built over parts already current.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"

class RValue;

// Operands first, each node computed once per walk from its operands' refreshed handles, every
// handle reached given that value as the re-evaluation gives it; node caches are left to the
// evaluation generations, as the re-evaluation leaves them. Only the
// intermediate variables the walk owns are entered; any other one, like a variable, is taken
// at its current value, which an earlier walk refreshed. So a chain of derivations, each built
// over the last, is refreshed with one short walk per derivation instead of one over the whole
// chain below it.
class ZQRealRefreshFunctional : public SymScalarFunctional {
 public:
  // owns tells the intermediate variables to enter.
  explicit ZQRealRefreshFunctional(std::function<bool(const RValue&)> owns);
  void Visit(SymScalar& handle) override;
  void Apply(SymScalar&) override {}
  bool EntersIntermediateVariables() override { return false; }

 private:
  void Take(SymScalar& handle, const ZQReal& value);

  std::function<bool(const RValue&)> owns_;
  // Each node's value once per walk; the walked trees hold the nodes.
  std::unordered_map<const RValue*, ZQReal> refreshed_;
};
