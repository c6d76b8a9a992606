// A numeric step made where the exact step of a pattern is not built yet, keeping the target's
// exact record in step with the figure.
#pragma once

#include "geometry/solver/gobject.h"

// The target is not symbolically determined, but its record takes the numeric value as numbers:
// exact steps that read it later then start from where the figure has it, not from values the
// record was made with (which they would carry back into the figure).
void TakeNumericValueAsExact(gobject& target);

template <class Numeric>
class SymNumericFallbackStep : public Numeric {
 public:
  using Numeric::Numeric;

  void compute() override {
    Numeric::compute();
    const gobject_ptr t = this->target();
    // A conic step that fails keeps valid and clears only the target's bits.
    if (t && this->valid() && t->is_defined()) TakeNumericValueAsExact(*t);
  }
};
