// A small input as a step of this thread met it, for the memories that spare the step's work.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

// An input held node for node with every node's value and the engine's switches as they stood:
// a step given an input that matches does what it did then.
class RememberedInput {
 public:
  // Only inputs this small are held and compared.
  static constexpr std::int32_t kMaxInputNodes = 256;

  // A copy of its own: walks rewrite the operands of the trees they are given.
  explicit RememberedInput(const SymScalar& input);

  // Small enough, and without intermediate variables, which compare by name and not by the
  // definition they stand for.
  static bool Comparable(const SymScalar& input);
  bool Matches(const SymScalar& input) const;

 private:
  std::uint32_t switches_ = 0;
  SymScalar input_;
  std::vector<ZQReal> values_;
};
