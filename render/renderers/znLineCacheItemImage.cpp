// The base of the renderers of cached curves (functions, parametric curves, loci, arcs): the
// item's sampled polyline, kept in the item until it invalidates it, drawn as joined polylines
// over the whole curve or a window of its parameter, and the curve at a swept variable's value.
#include "render/renderers/znLineCacheItemImage.h"

#include <bit>
#include <cstdint>
#include <memory>

#include "document/items/znDisplayProperties.h"
#include "engine/simplify/Graph.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znLineCacheGraphDrawTarget.h"

namespace znLineCacheItemImage_cpp {

// Draws a curve item as polylines from a sampled list of segments. Draw and DrawCurve set the key
// and the item's pen, then go through DrawLineCache, which takes the segments from the item or
// samples them through its graph, cuts them to a parameter window if one is given and passes them
// to DrawJoined. LayOut fills the item's cache through UpdateLineCache, so running it before a
// paint saves that paint the sampling. The versions at a value build their own graph and neither
// read nor write the cache.
constexpr int kCurveKey = 1;

// The curve's point at the parameter through the item's own graph; false where it is not
// defined.
bool CurvePointAt(const Graph& graph, const ZQReal& t, s_point& out) {
  out = s_point(graph.X(t), graph.Y(t));
  return IsFiniteReal(out.x) && IsFiniteReal(out.y);
}

// Readies the context for one curve; the owner keeps it as a local until the drawing is done,
// since DrawLineCache, DrawGraphAtValue and DrawJoined set no pen themselves.
class CurvePen {
 public:
  // The scope is a member, so it is constructed before the body runs and replaces the pen. Needs a
  // dc and a geometry the caller has already checked.
  CurvePen(tqDC* dc, const znViewGeometry* geometry, znItem& item) : saved_(dc, true) {
    dc->SetTargetKey(kCurveKey);
    dc->SetPen(MakeItemPen(*item.GetDisplayProperties(), item.GetDisplayCategory(), geometry));
  }

 private:
  tqPenBrushScope saved_;
};

// The same kinds and the same bits of value: the device point made of one is the other's.
bool SameBits(const ZQReal& a, const ZQReal& b) {
  return a.kind == b.kind &&
         std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}
bool SameBits(const s_point& a, const s_point& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

}  // namespace znLineCacheItemImage_cpp

void znLineCacheItemImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& item) {
  DrawCurve(dc, geometry, item, ZQReal(0), ZQReal(0));
}

void znLineCacheItemImage::DrawAtValue(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item, const znItemLookup* lookup,
                                       const SymScalar& variable, ZQReal value) {
  DrawCurveAtValue(dc, geometry, item, lookup, variable, value, ZQReal(0), ZQReal(0));
}

void znLineCacheItemImage::DrawCurve(tqDC* dc, const znViewGeometry* geometry,
                                     const znItemHandle& item, const ZQReal& start,
                                     const ZQReal& end) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znLineCacheItem> curve = LockAs<znLineCacheItem>(item);
  if (!curve) return;
  const znLineCacheItemImage_cpp::CurvePen pen(dc, geometry, *curve);
  DrawLineCache(dc, geometry, *curve, start, end);
}

void znLineCacheItemImage::DrawCurveAtValue(tqDC* dc, const znViewGeometry* geometry,
                                            const znItemHandle& item, const znItemLookup*,
                                            const SymScalar& variable, ZQReal value,
                                            const ZQReal& start, const ZQReal& end) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znLineCacheItem> curve = LockAs<znLineCacheItem>(item);
  if (!curve) return;
  const znLineCacheItemImage_cpp::CurvePen pen(dc, geometry, *curve);
  DrawGraphAtValue(dc, geometry, *curve, variable, value, start, end);
}

// Works with a null dc: the target made in UpdateLineCache does not draw while collecting, so only
// the geometry is needed.
void znLineCacheItemImage::LayOut(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item) {
  if (!geometry) return;
  const std::shared_ptr<znLineCacheItem> curve = LockAs<znLineCacheItem>(item);
  if (curve) UpdateLineCache(dc, geometry, *curve, ZQReal(0), ZQReal(0));
}

// The item is const here, so a fresh sample cannot be stored in it: until something lays the curve
// out, each paint samples it again.
void znLineCacheItemImage::DrawLineCache(tqDC* dc, const znViewGeometry* geometry,
                                         const znLineCacheItem& item, const ZQReal& start,
                                         const ZQReal& end) {
  if (!geometry || !dc) return;
  // A curve that was not laid out is sampled for this paint alone.
  znSegmentList sampled;
  if (!item.IsCacheValid()) {
    const std::unique_ptr<Graph> graph = item.MakeGraph();
    if (!graph) return;
    // The target only collects, because DrawJoined draws the result afterwards; drawing here as
    // well would paint the pieces twice and before the window is applied.
    znLineCacheGraphDrawTarget target(dc, geometry, false);
    graph->Recompute(target);
    sampled = target.TakeSegments();
  }
  // Refers to whichever list is in use without copying it; both outlive the calls below.
  const znSegmentList& segments = item.IsCacheValid() ? item.CachedSegments() : sampled;
  // Equal ends of any value mean no window, so 3 to 3 draws the whole curve just as 0 to 0 does.
  if (start == end) {
    DrawJoined(dc, geometry, segments);
    return;
  }
  znSegmentList kept;
  // Each piece is taken by value because ClipToWindow moves its ends; a reference would not do, as
  // the cached list has to stay whole for the next window.
  for (znCachedSegment segment : segments)
    if (ClipToWindow(item, start, end, segment)) kept.push_back(segment);
  DrawJoined(dc, geometry, kept);
}

// The window is ignored: the cache holds the whole curve, and DrawLineCache cuts it when drawing.
// With a valid cache this returns at once, and without a graph the cache stays invalid.
void znLineCacheItemImage::UpdateLineCache(tqDC* dc, const znViewGeometry* geometry,
                                           znLineCacheItem& item, const ZQReal&, const ZQReal&) {
  if (!geometry || item.IsCacheValid()) return;
  if (std::unique_ptr<Graph> graph = item.MakeGraph()) {
    znLineCacheGraphDrawTarget target(dc, geometry, false);
    graph->Recompute(target);
    item.SetCache(target.GetSegments());
  }
}

bool znLineCacheItemImage::ClipToWindow(const znLineCacheItem& item, const ZQReal& start,
                                        const ZQReal& end, znCachedSegment& segment) {
  const ZQReal t1 = segment.startParameter, t2 = segment.endParameter;
  // For a window of 2 to 5, a piece from 3 to 4 passes unchanged, 1 to 3 gets its start moved to
  // the curve's point at 2, 4 to 6 gets its end moved to the point at 5, and 0 to 1 is dropped.
  // The comparisons count on the piece's parameters rising from start to end.
  if (t1 >= start && t2 <= end) return true;
  // Strict on both sides, so a piece that merely touches the window, such as 0 to 2 against a
  // start of 2, is dropped and leaves no piece of zero length.
  const bool startInside = t1 < start && start < t2;
  const bool endInside = t1 < end && end < t2;
  if (!startInside && !endInside) return false;
  // The graph is built only for a piece that crosses a window end, since the new end has to lie on
  // the curve and not on the straight chord between the samples.
  const std::unique_ptr<Graph> graph = item.MakeGraph();
  if (!graph) return false;
  bool startDefined = false;
  if (startInside)
    startDefined = znLineCacheItemImage_cpp::CurvePointAt(*graph, start, segment.start);
  if (endInside) return znLineCacheItemImage_cpp::CurvePointAt(*graph, end, segment.end);
  return startDefined;
}

void znLineCacheItemImage::DrawGraphAtValue(tqDC* dc, const znViewGeometry* geometry,
                                            znLineCacheItem& item, const SymScalar& variable,
                                            ZQReal value, const ZQReal& start, const ZQReal& end) {
  if (!dc || !geometry) return;
  const std::unique_ptr<Graph> graph = item.MakeGraphAtParameter(variable, value);
  if (!graph) return;
  // Has to come before Recompute, which does the sampling. The graph belongs to this call, so the
  // narrowed range ends with it.
  if (start != end) graph->SetParameterRange(start, end);
  znLineCacheGraphDrawTarget target(dc, geometry, false);
  graph->Recompute(target);
  DrawJoined(dc, geometry, target.GetSegments());
}

// Expects a dc and a geometry that are not null; an empty list draws nothing. Pieces A to B, B to
// C and D to E give two polylines, A B C and D E.
void znLineCacheItemImage::DrawJoined(tqDC* dc, const znViewGeometry* geometry,
                                      const znSegmentList& segments) {
  std::vector<wxPoint> run;
  s_point last;
  // Points at the end of the previous piece inside the list, which is why the loop goes by
  // reference and the list must not change meanwhile.
  const s_point* lastEnd = nullptr;
  // Room for the longest case: n pieces all joined make n + 1 points.
  run.reserve(segments.size() + 1);
  const auto flush = [&] {
    // Skips the empty run, which is what the first piece and an empty list flush.
    if (run.size() >= 2) dc->DrawLines(static_cast<int>(run.size()), run.data());
    run.clear();
  };
  for (const znCachedSegment& segment : segments) {
    // A piece that starts where the last one ended starts at its device point.
    const s_point a = lastEnd && znLineCacheItemImage_cpp::SameBits(*lastEnd, segment.start)
                          ? last
                          : geometry->ModelToDeviceReal(segment.start);
    const s_point b = geometry->ModelToDeviceReal(segment.end);
    lastEnd = &segment.end;
    // Compares the unrounded device points, so two pieces that are apart but round to the same
    // pixel still start separate polylines.
    if (run.empty() || !(last.x.value == a.x.value && last.y.value == a.y.value)) {
      flush();
      run.push_back(ToDevicePoint(a));
    }
    run.push_back(ToDevicePoint(b));
    last = b;
  }
  flush();
}
