// The curve at a fixed distance beside another graph, on the right of its direction of travel.
#include "engine/simplify/OffsetGraph.h"

OffsetGraph::OffsetGraph(std::unique_ptr<Graph> base_, ZQReal distance_)
    : base(std::move(base_)), distance(distance_) {
  const ZQReal start = base->GetParameterRange().low;
  // Differs from the first parameter asked for, so the first call computes.
  cachedParameter = start + ZQReal(1);
  OffsetPoint(start);
}

void OffsetGraph::GetExtent(ZQRealRange& xExtent, ZQRealRange& yExtent) const {
  base->GetExtent(xExtent, yExtent);
}

std::unique_ptr<Graph> OffsetGraph::Clone() const {
  auto copy = std::make_unique<OffsetGraph>(base->Clone(), distance);
  copy->CopySettings(*this);
  return copy;
}

void OffsetGraph::Prepare() {
  // The base is never clipped to the target itself: it takes the view just clipped into this
  // graph, else a function graph's offset would be drawn over the base's old range.
  base->CopySettings(*this);
  base->Prepare();
  xRange = base->xRange;
}

s_point OffsetGraph::OffsetPoint(ZQReal t) const {
  if (t == cachedParameter) return cachedPoint;
  s_vector v = base->Tangent(t);
  // Brought to unit size first: the normalisation treats lengths below 1e-6 as zero, which
  // would turn the normal of a small curve's short chord.
  const ZQReal size = v.max_norm();
  if (size > ZQReal(0) && size.IsFinite()) v = size.Reciprocal() * v;
  const s_vector n = -(v.unit_normal());
  const s_point p = s_vector(base->X(t), base->Y(t)) + distance * n;
  cachedPoint = p;
  cachedParameter = t;
  return p;
}
