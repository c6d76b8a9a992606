// A document figure for the curve items: variables, function and curve objects wrapped in their
// items, and a draw target that collects a graph's samples as the renderer's cache does.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "document/items/znLineCacheItem.h"
#include "document/tests/support/DocFigure.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/GraphDrawTarget.h"

// An equation value read for evaluation: its two sides (the right one 0 when the value is no
// equation) and the X and Y it is written in (fresh ones where it has none).
struct EquationSides {
  explicit EquationSides(const SymScalar& e) : left(e), right(0) {
    if (e.Node()->TypeCode() == static_cast<std::int32_t>(NodeKind::Equal)) {
      left = e.Node()->Operand1();
      right = e.Node()->Operand2();
    }
    OrderedSymScalarList variables;
    e.CollectVariables(variables);
    for (const SymScalar* v = variables.Rewind(); v; v = variables.Next()) {
      if (v->AsString(15) == L"X") X = *v;
      if (v->AsString(15) == L"Y") Y = *v;
    }
  }
  // The two sides' values at the point.
  std::pair<double, double> At(double x, double y) const {
    const SymScalar vars[] = {X, Y};
    const ZQReal values[] = {ZQReal(x), ZQReal(y)};
    return {left.ValueAtMany(vars, values, 2).value, right.ValueAtMany(vars, values, 2).value};
  }

  SymScalar left, right;
  SymScalar X{std::wstring(L"X"), ZQReal(0), false};
  SymScalar Y{std::wstring(L"Y"), ZQReal(0), false};
};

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
