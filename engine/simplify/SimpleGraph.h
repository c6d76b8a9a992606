// The graph y = f(x) of a numeric function.
#pragma once

#include <memory>

#include "engine/simplify/Graph.h"

class SimpleGraph : public Graph {
 public:
  // The function is owned.
  explicit SimpleGraph(std::unique_ptr<ZQFunction> function_);

  ZQReal Y(ZQReal t) const override { return function->Evaluate(t); }
  void GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const override;
  void PadRange(ZQRealRange&) const override {}
  std::unique_ptr<Graph> Clone() const override;
  // Narrows xRange to where f is defined, so that sampling starts and ends at the domain's ends.
  void Prepare() override;

  std::unique_ptr<ZQFunction> function;
};
