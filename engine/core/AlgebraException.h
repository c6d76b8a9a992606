// The engine's report of a runaway computation (an expansion above 20000 operands, a tree too
// deep to walk) or of a value printed in a target without a spelling of it, and the depth guard
// of the recursive tree walks.
#pragma once

#include <cstdint>

// Thrown by value; callers that try a simplification catch it and keep their input.
class AlgebraException {
 public:
  // The code of a walk that would have gone deeper than WalkDepthGuard allows.
  static constexpr std::int32_t kTooDeep = 1;
  // The code of a value asked for in a target that has no spelling of it.
  static constexpr std::int32_t kUnsupportedTarget = 2;
  // The code of a node operation that needs the simplifier in a program that links none.
  static constexpr std::int32_t kNoSimplifier = 3;
  // The code of a computation refused for its size: an expansion past the operand guard, a
  // combination past the work its input's size allows.
  static constexpr std::int32_t kTooLarge = 4;
  // The code of a code text asked for in a program that links no code generators.
  static constexpr std::int32_t kNoCodeGenerators = 5;
  // The code of a name that a code generator's target would not read as a name.
  static constexpr std::int32_t kInvalidName = 6;

  explicit AlgebraException(std::int32_t code = 0) : code_(code) {}
  std::int32_t Code() const { return code_; }

 private:
  std::int32_t code_;
};

// Counts the nesting of the recursive tree walks on this thread (functionals, copies, printing).
// The builders make trees of any depth without recursing; a walk over one deeper than
// kMaxWalkDepth, or one that comes near the end of the thread's stack (frames differ in size
// between compilers and sanitizer builds), throws AlgebraException(kTooDeep) instead of
// exhausting the stack.
class WalkDepthGuard {
 public:
  static constexpr std::int32_t kMaxWalkDepth = 5000;
  // Stack kept free below the deepest walk for the work a walk step does between guards.
  static constexpr std::uintptr_t kStackReserve = 256 * 1024;

  WalkDepthGuard() { Enter(); }
  ~WalkDepthGuard() { Leave(); }
  // The guard's two halves, for walks that keep their own stack instead of recursing; each
  // Enter that returned is matched by one Leave.
  static void Enter() {
    if (++Depth() > kMaxWalkDepth || NearStackEnd()) {
      --Depth();
      throw AlgebraException(AlgebraException::kTooDeep);
    }
  }
  static void Leave() { --Depth(); }
  WalkDepthGuard(const WalkDepthGuard&) = delete;
  WalkDepthGuard& operator=(const WalkDepthGuard&) = delete;

 private:
  static std::int32_t& Depth() {
    thread_local std::int32_t depth = 0;
    return depth;
  }
  static bool NearStackEnd();
};
