// A document figure for the curve items: variables, function and curve objects wrapped in their
// items, and a draw target that collects a graph's samples as the renderer's cache does.
#pragma once

#include <string>

#include "document/items/znLineCacheItem.h"
#include "document/tests/support/DocFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/GraphDrawTarget.h"

class CollectingTarget : public GraphDrawTarget {
 public:
  explicit CollectingTarget(const s_region& region) : region_(region) {}
  void DrawSegment(const s_point& a, const s_point& b, ZQReal ta, ZQReal tb) override {
    znCachedSegment segment;
    segment.start = a;
    segment.end = b;
    segment.startParameter = ta;
    segment.endParameter = tb;
    znLineCacheItem::AppendSegment(segments, segment);
  }
  ZQReal Resolution() override { return ZQReal(0.01); }
  s_region VisibleRegion() override { return region_; }

  znSegmentList segments;

 private:
  s_region region_;
};

class CurveFigure : public DocFigure {
 protected:
  static SymScalar Var(const wchar_t* name, double value) {
    return SymScalar(std::wstring(name), ZQReal(value), false);
  }
  // The renderer's filling of the cache.
  static znSegmentList Sample(Graph& graph, const s_region& region) {
    CollectingTarget target(region);
    graph.Recompute(target);
    return target.segments;
  }
};
