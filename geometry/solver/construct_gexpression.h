// The step that recomputes an expression vertex's tree from its variables.
#pragma once

#include <atomic>
#include <cstdint>

#include "geometry/solver/construction.h"

class gexpression;

class construct_gexpression : public construction {
 public:
  explicit construct_gexpression(gexpression* target);

  // Before the variables solved from it, unless it is a single variable.
  bool is_urgent() const override;
  void compute() override;
  gobject_ptr target() const override;

  // How often a step of a variable graph changed a number, in any engine: a run that left the
  // count alone left every vertex's numbers as it found them.
  static std::uint64_t writes() { return writes_.load(std::memory_order_relaxed); }
  static void note_write() { writes_.fetch_add(1, std::memory_order_relaxed); }

 private:
  RefCountPtr<gexpression> target_;
  static inline std::atomic<std::uint64_t> writes_{0};
};
