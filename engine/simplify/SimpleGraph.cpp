// The graph y = f(x) of a numeric function.
#include "engine/simplify/SimpleGraph.h"

SimpleGraph::SimpleGraph(std::unique_ptr<ZQFunction> function_) : function(std::move(function_)) {}

void SimpleGraph::GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const {
  xExtent = xRange;
  yExtent = Intersect(function->ValueRange(xRange.low, xRange.high, 0), GraphExtentLimit());
}

std::unique_ptr<Graph> SimpleGraph::Clone() const {
  auto copy = std::make_unique<SimpleGraph>(function->Clone());
  copy->CopySettings(*this);
  return copy;
}

void SimpleGraph::Prepare() {
  xRange = function->FindDomainBoundary(xRange.low, xRange.high,
                                        ZQReal(0.0005) * (xRange.high - xRange.low));
}
