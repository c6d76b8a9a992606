// The engine's report of a runaway computation (an expansion above 20000 operands).
#pragma once

#include <cstdint>

// Thrown by value; callers that try a simplification catch it and keep their input.
class AlgebraException {
 public:
  explicit AlgebraException(std::int32_t code = 0) : code_(code) {}
  std::int32_t Code() const { return code_; }

 private:
  std::int32_t code_;
};
