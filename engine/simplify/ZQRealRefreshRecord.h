// The steps one refresh walk took over a derivation's trees, replayed on later refreshes of them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ZQReal.h"

class RValue;
class SymScalar;

// A refresh walk's path depends only on the trees and on the intermediate variables it enters,
// never on the numbers, so a later refresh of the same trees can make the same ComputeValue
// calls and the same stores in the same order without the walk's search, lookups and casts.
// The record points into the walked nodes: the trees must outlive it (it is kept with them).
//
// Sums, products and numbers are not asked again: a sum or product folds its operands' slots
// in operand order as its ComputeValue folds their handles (which hold those slots' values),
// and a number's value was taken once. Their nodes keep no number of their own, so their
// handles take the value alone. So a replay reads those nodes not at all.
class ZQRealRefreshRecord {
 public:
  bool Empty() const { return steps_.empty(); }
  void Clear();
  // The recorded refresh onto the roots, which are the walk's roots in their order (copies of
  // the handles walked then). False, and nothing stored, when a handle no longer holds the node
  // it held or a variable's binding changed: the walk must run again.
  bool Replay(std::span<SymScalar* const> roots);
  // How many steps fold slots or take a number instead of asking their nodes.
  std::int32_t FlatSteps() const;
  // Asks the cache for the record's own arrays, then (once they are in) for the handles and
  // nodes the replay reads; neither reads anything.
  void PrefetchSteps() const;
  void PrefetchHandles() const;

 private:
  friend class ZQRealRefreshFunctional;

  enum : std::int8_t { kNotVariable = -1, kUnbound = 0, kBound = 1 };
  // What a step does before its store.
  enum Op : std::int8_t {
    // Stores the slot an earlier step computed.
    kCopy = 0,
    // The node's ComputeValue.
    kCompute = 1,
    // Operand slots [first, first + count) folded by + from 0, or by * from 1.
    kSum = 2,
    kProduct = 3,
    // constants_[first].
    kNumber = 4,
  };
  struct Step {
    // Null for a root: then roots[root].
    SymScalar* handle = nullptr;
    const RValue* node = nullptr;
    // A computing step's owned intermediate variable: its name variable takes the value.
    SymScalar* name = nullptr;
    std::int32_t slot = 0;
    std::int32_t root = -1;
    std::int32_t first = 0;
    std::int32_t count = 0;
    Op op = kCopy;
    std::int8_t binding = kNotVariable;
    // The store goes through the node (SetValue); else only the handle's cache takes it.
    bool toNode = true;
  };

  bool Current(std::span<SymScalar* const> roots) const;

  std::vector<Step> steps_;
  // The operand slots of the folding steps.
  std::vector<std::int32_t> operands_;
  std::vector<ZQReal> constants_;
  std::int32_t slots_ = 0;
  std::int32_t roots_ = 0;
  // The computed values, kept to spare an allocation per replay.
  std::vector<ZQReal> values_;
};
