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
    // The operand slots after the count at operands_[first], folded by + from 0 or by * from 1.
    kSum = 2,
    kProduct = 3,
    // constants_[first].
    kNumber = 4,
  };
  // Two to a cache line: a record is read through twice per replay.
  struct Step {
    // Null for a root: then roots[root].
    SymScalar* handle = nullptr;
    const RValue* node = nullptr;
    std::int32_t slot = 0;
    // A fold's operand count in operands_, its slots after it; a number's constants_ index; a
    // computing step's owned intermediate variable's name in names_ (its name variable takes
    // the value), or -1.
    std::int32_t first = -1;
    std::int16_t root = -1;
    Op op = kCopy;
    std::int8_t binding = kNotVariable;
    // The store goes through the node (SetValue); else only the handle's cache takes it.
    bool toNode = true;
  };
  static_assert(sizeof(void*) != 8 || sizeof(Step) == 32);

  bool Current(std::span<SymScalar* const> roots) const;
  // Fills lines_ from the steps and names.
  void NoteLines();

  std::vector<Step> steps_;
  // The operand slots of the folding steps, each fold's run after its count.
  std::vector<std::int32_t> operands_;
  std::vector<ZQReal> constants_;
  std::vector<SymScalar*> names_;
  // The cache lines of the handles and nodes a replay reads, each once, to fetch ahead.
  std::vector<const void*> lines_;
  std::int32_t slots_ = 0;
  std::int32_t roots_ = 0;
  // The computed values, kept to spare an allocation per replay.
  std::vector<ZQReal> values_;
};
