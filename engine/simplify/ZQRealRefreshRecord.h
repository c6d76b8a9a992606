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
  ZQRealRefreshRecord() = default;
  ZQRealRefreshRecord(const ZQRealRefreshRecord& other);
  ZQRealRefreshRecord& operator=(const ZQRealRefreshRecord& other);
  ZQRealRefreshRecord(ZQRealRefreshRecord&& other) noexcept;
  ZQRealRefreshRecord& operator=(ZQRealRefreshRecord&& other) noexcept;
  ~ZQRealRefreshRecord();

  bool Empty() const { return steps_ == 0; }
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
    // The operand slots after the count at Operands()[first], folded by + from 0 or by * from 1.
    kSum = 2,
    kProduct = 3,
    // Constants()[first].
    kNumber = 4,
  };
  // Two to a cache line: a record is read through twice per replay.
  struct Step {
    // Null for a root: then roots[root].
    SymScalar* handle = nullptr;
    const RValue* node = nullptr;
    std::int32_t slot = 0;
    // A fold's operand count in Operands(), its slots after it; a number's Constants() index;
    // a computing step's owned intermediate variable's name in Names() (its name variable
    // takes the value), or -1.
    std::int32_t first = -1;
    std::int16_t root = -1;
    Op op = kCopy;
    std::int8_t binding = kNotVariable;
    // The store goes through the node (SetValue); else only the handle's cache takes it.
    bool toNode = true;
  };
  static_assert(sizeof(void*) != 8 || sizeof(Step) == 32);

  // What a walk noted, packed into a record by its constructor.
  struct Parts {
    std::vector<Step> steps;
    // The operand slots of the folding steps, each fold's run after its count.
    std::vector<std::int32_t> operands;
    std::vector<ZQReal> constants;
    std::vector<SymScalar*> names;
    std::int32_t slots = 0;
    std::int32_t roots = 0;
  };
  explicit ZQRealRefreshRecord(const Parts& parts);

  bool Current(std::span<SymScalar* const> roots) const;

  // Where each array starts in the block, in the order a replay reads them.
  Step* Steps() const { return reinterpret_cast<Step*>(block_); }
  ZQReal* Constants() const { return reinterpret_cast<ZQReal*>(Steps() + steps_); }
  SymScalar** Names() const { return reinterpret_cast<SymScalar**>(Constants() + constants_); }
  const void** Lines() const {
    return reinterpret_cast<const void**>(reinterpret_cast<char*>(Names() + names_));
  }
  std::int32_t* Operands() const { return reinterpret_cast<std::int32_t*>(Lines() + lines_); }
  std::size_t Bytes() const;
  // A block for the counts as they stand, its arrays not yet written.
  void Allocate();
  void Release() noexcept;

  // One block holds every array, so that a replay reads few lines and pages and its prefetch
  // is one run: the steps, the constants, the names, the cache lines of the handles and nodes
  // a replay reads (each once, to fetch ahead) and the operand slots of the folding steps. The
  // computed values go to the thread's scratch, which every replay reuses while it is hot.
  char* block_ = nullptr;
  std::int32_t steps_ = 0;
  std::int32_t constants_ = 0;
  // The computed values' count.
  std::int32_t slots_ = 0;
  std::int32_t names_ = 0;
  std::int32_t lines_ = 0;
  std::int32_t operands_ = 0;
  std::int32_t roots_ = 0;
};
