// Numeric functions of one extended real: the interface every numeric search walks.
#pragma once

#include <memory>

#include "engine/core/ZQReal.h"

// Plain heap objects owned by whoever made them; Clone makes a new one of the same class.
class ZQFunction {
 public:
  ZQFunction() = default;
  ZQFunction(const ZQFunction&) = default;
  ZQFunction& operator=(const ZQFunction&) = default;
  virtual ~ZQFunction();

  // Returns x; no class in the system passes anything else through.
  virtual ZQReal PassThrough(const ZQReal& x, const ZQReal& y) const;
  // The identity unless a class says otherwise.
  virtual ZQReal Evaluate(const ZQReal& x) const;
  virtual std::unique_ptr<ZQFunction> Clone() const = 0;
};
