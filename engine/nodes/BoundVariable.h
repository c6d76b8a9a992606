// The variables that nodes bind: the index of a sum, the variable of an integral, a derivative,
// an evaluation point, a solve or an implicitize request.
#pragma once

#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

// Whether the variable a substitution replaces is the node's bound variable. A bound variable
// is not free in the node: substituting it leaves the bound occurrences as they are.
bool IsBoundVariable(const SymScalar& bound, const SymScalar& variable);

// The point of the evaluations at given values (RValue::Evaluate) under way on this thread
// around the node being evaluated, innermost last. A node that evaluates an operand for values
// of a variable it binds (a sum its summand, once per index) keeps the point it was itself
// evaluated at in force, so that the other variables in the operand see their values there
// too, not only the bound one.
class EvaluationBinding {
 public:
  // Where variables that no binding inside names take their values from: the cached evaluation
  // under way (SymScalar::ValueAt), whose variables hold their values in their caches, or the
  // variables' own values, as at the top of an evaluation at a point.
  enum class Outer { Cached, Own };

  // One binding: a variable and its value, or, with no variable, where the others look.
  struct Frame {
    const SymScalar* variable;
    ZQReal value;
    Outer outer;
  };

  // The variable has the value inside, over any outer binding of its name. The handle must
  // outlive the binding.
  EvaluationBinding(const SymScalar& variable, const ZQReal& value);
  // Inside, the bindings outside are out of sight, and the variables no binding names take
  // their values from the source given.
  explicit EvaluationBinding(Outer outer);
  ~EvaluationBinding();
  EvaluationBinding(const EvaluationBinding&) = delete;
  EvaluationBinding& operator=(const EvaluationBinding&) = delete;

  // The bindings in force on this thread, outermost first.
  static const std::vector<Frame>& Frames();
};
