// Parametric curves (x(t), y(t)), and function graphs drawn as such over an interval of their
// variable.
#include "engine/simplify/ParametricGraph.h"

ParametricGraph::ParametricGraph(std::unique_ptr<ZQFunction> xFunction_,
                                 std::unique_ptr<ZQFunction> yFunction_, ZQReal tLo, ZQReal tHi)
    : yFunction(std::move(yFunction_)), xFunction(std::move(xFunction_)), tRange(tLo, tHi) {}

ParametricGraph::~ParametricGraph() {
  yFunction.reset();
  xFunction.reset();
}

void ParametricGraph::GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const {
  const ZQRealRange p = GetParameterRange();
  xExtent = Intersect(xFunction->ValueRange(p.low, p.high, 0), GraphExtentLimit());
  yExtent = Intersect(yFunction->ValueRange(p.low, p.high, 0), GraphExtentLimit());
}

std::unique_ptr<Graph> ParametricGraph::Clone() const {
  return std::make_unique<ParametricGraph>(xFunction->Clone(), yFunction->Clone(), tRange.low,
                                           tRange.high);
}

std::unique_ptr<Graph> FunctionAsParametricGraph::Clone() const {
  return std::make_unique<FunctionAsParametricGraph>(xFunction->Clone(), yFunction->Clone(),
                                                     tRange.low, tRange.high);
}
