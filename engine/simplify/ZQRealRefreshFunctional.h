// The re-evaluation of the part of a tree that one derivation built over parts already current.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/simplify/ZQRealRefreshRecord.h"

class RValue;

// Operands first, each node computed once per walk from its operands' refreshed handles, every
// handle reached given that value as the re-evaluation gives it; node caches are left to the
// evaluation generations, as the re-evaluation leaves them. Only the
// intermediate variables the walk owns are entered; any other one, like a variable, is taken
// at its current value, which an earlier walk refreshed. So a chain of derivations, each built
// over the last, is refreshed with one short walk per derivation instead of one over the whole
// chain below it. The walk records its steps; TakeRecord hands them over for later replays.
class ZQRealRefreshFunctional : public SymScalarFunctional {
 public:
  // owns tells the intermediate variables to enter.
  explicit ZQRealRefreshFunctional(std::function<bool(const RValue&)> owns);
  void Visit(SymScalar& handle) override;
  void Apply(SymScalar&) override {}
  bool EntersIntermediateVariables() override { return false; }
  // The steps of every root visited so far, in order; the walk starts again empty.
  ZQRealRefreshRecord TakeRecord();

 private:
  // root: the root's index, or -1 for a handle inside a node.
  void Take(SymScalar& handle, ZQReal value, std::int32_t slot, bool computes, SymScalar* name,
            std::int32_t root);

  std::function<bool(const RValue&)> owns_;
  // Each node's slot in values_ once per walk; the walked trees hold the nodes.
  std::unordered_map<const RValue*, std::int32_t> slots_;
  std::vector<ZQReal> values_;
  // The slots of the handles visited whose parent has not computed yet, innermost last.
  std::vector<std::int32_t> operandSlots_;
  ZQRealRefreshRecord::Parts parts_;
  // Nesting of the visits: a visit at depth 0 is a root.
  std::int32_t depth_ = 0;
};
