// The variables that nodes bind: the index of a sum, the variable of an integral, a derivative,
// an evaluation point, a solve or an implicitize request.
#include "engine/nodes/BoundVariable.h"

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/RValue.h"

bool IsBoundVariable(const SymScalar& bound, const SymScalar& variable) {
  return bound.Node() && variable.Node() &&
         CanonicalComparison().compare(*bound.Node(), *variable.Node()) == CompareResult::Equal;
}

namespace bound_variable {

std::vector<EvaluationBinding::Frame>& FramesInForce() {
  thread_local std::vector<EvaluationBinding::Frame> frames;
  return frames;
}

}  // namespace bound_variable

EvaluationBinding::EvaluationBinding(const SymScalar& variable, const ZQReal& value) {
  bound_variable::FramesInForce().push_back({&variable, value, Outer::Own});
}

EvaluationBinding::EvaluationBinding(Outer outer) {
  bound_variable::FramesInForce().push_back({nullptr, ZQReal(0.0), outer});
}

EvaluationBinding::~EvaluationBinding() {
  bound_variable::FramesInForce().pop_back();
}

const std::vector<EvaluationBinding::Frame>& EvaluationBinding::Frames() {
  return bound_variable::FramesInForce();
}
