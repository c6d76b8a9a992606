// Parametric curves (x(t), y(t)), and function graphs drawn as such over an interval of their
// variable.
#pragma once

#include <memory>

#include "engine/simplify/Graph.h"

class ParametricGraph : public Graph {
 public:
  // The functions are owned.
  ParametricGraph(std::unique_ptr<ZQFunction> xFunction_, std::unique_ptr<ZQFunction> yFunction_,
                  ZQReal tLo, ZQReal tHi);
  ~ParametricGraph() override;

  ZQReal X(ZQReal t) const override { return xFunction->Evaluate(t); }
  ZQReal Y(ZQReal t) const override { return yFunction->Evaluate(t); }
  ZQRealRange GetParameterRange() const override { return tRange; }
  bool IsFunctionGraph() const override { return false; }
  void GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const override;
  void SetParameterRange(ZQReal lo, ZQReal hi) override { tRange = ZQRealRange(lo, hi); }
  // The view settings are not copied.
  std::unique_ptr<Graph> Clone() const override;

  std::unique_ptr<ZQFunction> yFunction;
  std::unique_ptr<ZQFunction> xFunction;
  ZQRealRange tRange;
};

// Samples only the part of its interval that is in view.
class FunctionAsParametricGraph : public ParametricGraph {
 public:
  using ParametricGraph::ParametricGraph;

  ZQRealRange GetParameterRange() const override { return Intersect(tRange, xRange); }
  std::unique_ptr<Graph> Clone() const override;
};
