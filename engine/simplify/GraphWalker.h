// The curve walker of the sampled graphs: adaptive steps in pixels, pieces ended at domain
// boundaries and broken at poles.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/VariableStepWalker.h"
#include "geometry/numeric/s_region.h"

class GraphDrawTarget;

// The step keeps the middle point of every window between half a pixel and two and a half
// pixels from the chord of its neighbours. Before a piece is drawn the window is searched for
// the end of the domain (the piece ends there) and for a jump between opposite infinities
// (the curve breaks half a pixel either side). Always in two-point mode.
class GraphWalker : public VariableStepWalker {
 public:
  // The graph is not owned; the region and the resolution are read from the target now.
  GraphWalker(const Graph* graph, ZQReal lo, ZQReal hi, ZQReal step, ZQReal half,
              GraphDrawTarget& target);

  // Draws what the current window contributes; called after each successful Step.
  void Emit(GraphDrawTarget& target);
  // For a parametric graph whether p0-p1 or p1-p2 meets the region, for a function graph
  // whether some y lies within the region's height.
  bool IsWindowVisible() const;

  ZQReal X(int i) const { return xs_[i]; }
  ZQReal Y(int i) const { return ys_[i]; }

 protected:
  int Check() override;
  void CopyPoint(int from, int to) override;
  void SetPoint(int i, ZQReal t) override;
  void Save() override;
  void Restore() override;

 private:
  struct Point {
    ZQReal t, x, y;
  };
  // What the search over one coordinate needs. The jump test's measures are taken relative to
  // the view: valueScale is the view's extent along the coordinate and parameterScale (for a
  // function graph) its width, each over the default view's 20 units, so that a figure drawn
  // at any size breaks at the same poles.
  struct WindowAnalysis {
    const ZQFunction* coordinate;
    ZQReal tolerance;
    ZQReal valueScale;
  };
  struct JumpTest {
    bool candidate;
    int direction;
    ZQReal curvature;
  };
  static constexpr double kJumpFactor = 10;
  static constexpr double kReferenceViewSize = 20;

  // 2 the domain ends at tc, 1 a jump at tc, 0 nothing to do.
  int DetectSingularity(ZQReal& tc) const;
  int AnalyseWindow(const WindowAnalysis& record, const ZQReal* q, ZQReal& tc) const;
  JumpTest IsJumpCandidate(const WindowAnalysis& record, const ZQReal* q) const;
  void HandleSingularity(GraphDrawTarget& target, ZQReal tc, int code);
  void DrawPiece(GraphDrawTarget& target, Point a, Point b) const;
  Point PointAt(ZQReal t) const { return {t, graph_->X(t), graph_->Y(t)}; }
  Point WindowPoint(int i) const { return {t_[i], xs_[i], ys_[i]}; }

  const Graph* graph_;
  ZQGraphX xAdapter_;
  ZQGraphY yAdapter_;
  bool parametric_;
  ZQReal tolerance_;
  ZQReal half_;
  s_region region_;
  ZQReal lowTolerance_;
  ZQReal highTolerance_;
  ZQReal parameterScale_;
  ZQReal xScale_;
  ZQReal yScale_;
  ZQReal xs_[3];
  ZQReal ys_[3];
  ZQReal savedXs_[3];
  ZQReal savedYs_[3];
};
