// A plane curve as two coordinate functions of one parameter, sampled into a draw target.
#include "engine/simplify/Graph.h"

#include <cmath>
#include <initializer_list>

#include "engine/simplify/GraphDrawTarget.h"
#include "engine/simplify/GraphWalker.h"

Graph::Graph() : xRange(-10, 10), yRange(-10, 10), step(0.001), resolution(0) {}

ZQRealRange GraphExtentLimit() {
  return ZQRealRange(-100000, 100000);
}

void Graph::GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const {
  const ZQRealRange p = GetParameterRange();
  xExtent = Intersect(ZQGraphX(this).ValueRange(p.low, p.high, 0), GraphExtentLimit());
  yExtent = Intersect(ZQGraphY(this).ValueRange(p.low, p.high, 0), GraphExtentLimit());
  for (ZQRealRange* e : {&xExtent, &yExtent}) {
    if (e->high - e->low < ZQReal(2e-7))
      *e = ZQRealRange(e->low - ZQReal(1e-7), e->high + ZQReal(1e-7));
  }
}

void Graph::WidenRange(ZQRealRange& range) const {
  range = Scaled(range, ZQReal(1.3));
}

void Graph::SetParameterRange(ZQReal lo, ZQReal hi) {
  xRange = ZQRealRange(lo, hi);
}

void Graph::Sample(GraphDrawTarget& target) {
  const ZQReal r = target.Resolution();
  resolution = r;
  if (!r.IsFinite() || std::fabs(r.value) < 1e-8 || std::isnan(r.value)) return;
  const ZQReal half = ZQReal(0.5) * r;
  const ZQRealRange p = GetParameterRange();
  step = (p.high - p.low) * ZQReal(1.0 / 250);
  GraphWalker walker(this, p.low, p.high, step, half, target);
  if (IsFunctionGraph()) walker.SetMinimumStep(r);
  while (walker.Step()) walker.Emit(target);
}

void Graph::Recompute(GraphDrawTarget& target) {
  ClipToTarget(target);
  Prepare();
  Sample(target);
}

void Graph::ClipToTarget(GraphDrawTarget& target) {
  const s_region region = target.VisibleRegion();
  xRange = ZQRealRange(region.left, region.right);
  yRange = ZQRealRange(region.bottom, region.top);
}

s_vector Graph::Tangent(ZQReal t) const {
  const ZQRealRange p = GetParameterRange();
  const ZQReal h = ZQReal(0.001) * (p.high - p.low);
  const ZQReal u = t + h;
  return s_vector(X(u) - X(t), Y(u) - Y(t));
}

void Graph::CopySettings(const Graph& other) {
  xRange = other.xRange;
  yRange = other.yRange;
  step = other.step;
}
