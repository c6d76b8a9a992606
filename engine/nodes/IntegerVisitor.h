// The visitor through which integer-rewriting walks inspect and replace integer node values.
#pragma once

#include "engine/core/ZQBigInteger.h"

// Sums and products hand it on to their numeric operands; an integer node shows it its value
// and, when the visitor asks, takes the replacement in place. This is the one change a number
// node ever undergoes after it is built.
class IntegerVisitor {
 public:
  virtual ~IntegerVisitor() = default;

  virtual void Inspect(const ZQBigInteger& value) = 0;
  // Asked right after Inspect with the same value.
  virtual bool ShouldReplace(const ZQBigInteger& value) = 0;
  virtual ZQBigInteger Replacement(const ZQBigInteger& value) = 0;

  // Whether some integer took a replacement (a product then moves its rewritten coefficient
  // back into its last factor's handle).
  bool Replaced() const { return replaced_; }
  void NoteReplaced() { replaced_ = true; }

 private:
  bool replaced_ = false;
};
