// Benchmarks of the drawing view: on the benchmarks' mixed figure (with its strip), the paint's
// two passes and one pick; on a strip of triangles tied by distances alone, one drag frame (a
// motion event, the idle drag step with its solve, the repaint as the screen's canvas paints it,
// or as the paint's two passes through one context), the paint's two passes and one pick; one zoom
// step on a figure of function graphs with its repaint; and in a real canvas the repaint alone and
// a 300-dpi image export followed by the repaint.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "bench/MixedFigure.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/Graph.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqShapeSet.h"
#include "render/geometry/tests/support/FakeWindowGeometry.h"
#include "render/geometry/znEnvelopeBufferSet.h"
#include "render/geometry/znValueBufferSet.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znModeId.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znDrawVisitor.h"
#include "view/znImageExportRequest.h"

namespace {

// A view without windows on the document: it draws through its own geometry, 800 × 600 pixels
// about the model origin at 10 pixels a unit.
znDrawView* WindowlessView(znDoc* document) {
  auto* view = new znDrawView;
  view->SetDocument(document);
  auto geometry = std::make_unique<FakeWindowGeometry>();
  geometry->SetModelScale(10);
  geometry->SetModelOrigin(s_point(400, 300));
  geometry->UpdateVisibleRegion();
  view->ownGeometry = std::move(geometry);
  view->geometryOverride = true;
  return view;
}

// About N items: a zigzag of points, each joined to the two before it by a segment and held at
// its distances from them, inside the 800 × 600 view.
struct DragFigure {
  explicit DragFigure(int items) {
    document = new znDoc;
    document->GetEngine();
    SymFigureEngine* engine = document->engine.get();
    const int count = std::max(3, items / 3);
    const double step = 76.0 / count;
    for (int i = 0; i < count; ++i) {
      const double x = -38 + i * step, y = i % 2 ? step : 0;
      auto point = std::make_shared<znPoint>(
          engine->add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false));
      document->AddItem(point);
      points.push_back(point);
    }
    for (int k = 1; k < count; ++k) {
      for (int back : {1, 2}) {
        if (k - back < 0) continue;
        gobject* p = points[static_cast<std::size_t>(k)]->GetGeometry().Get();
        gobject* q = points[static_cast<std::size_t>(k - back)]->GetGeometry().Get();
        document->AddItem(std::make_shared<znLineSegment>(engine->add_segment(p, q, false)));
        engine->add_distance(p, q, SymScalar(::distance(p->position(), q->position())));
      }
    }
    { znDocResolveConstraints lock(document); }
    view = WindowlessView(document);
  }
  // Kept to the end of the program with their view.
  znDoc* document;
  znDrawView* view;
  std::vector<std::shared_ptr<znItem>> points;
  bool dragged = false;
};

DragFigure& DragFigureOf(int items) {
  static auto* figures = new std::map<int, DragFigure*>;
  auto& figure = (*figures)[items];
  if (!figure) figure = new DragFigure(items);
  return *figure;
}

struct DragCanvas {
  DragCanvas() : bitmap(800, 600, 24), memory(bitmap) {
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    graphics = std::make_unique<wxGCDCEx>(memory);
    graphics->SetBlitTarget(&memory);
    dc = std::make_unique<tqDC>(graphics.get());
    dc->visibleRect = wxRect(0, 0, 800, 600);
    // As the canvas does, values are drawn from pictures typeset once.
    dc->SetValueBufferSet(values);
  }
  std::shared_ptr<znValueBufferSet> values = std::make_shared<znValueBufferSet>();
  wxBitmap bitmap;
  wxMemoryDC memory;
  std::unique_ptr<wxGCDCEx> graphics;
  std::unique_ptr<tqDC> dc;
};

using DragClock = std::chrono::steady_clock;
double DragSeconds(DragClock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// A paint's two passes, as DrawFigure runs them, each timed.
struct PassTimes {
  double measuring = 0, drawing = 0;
};
PassTimes MeasureAndDraw(znDrawView* view, znDoc* document, tqDC& dc) {
  const auto t0 = DragClock::now();
  view->LayOutFigure(dc);
  view->itemExtents.Clear();
  dc.IsDrawing = false;
  znDrawVisitor measure(view, &dc, znDrawVisitor::measuring, false);
  document->Accept(measure, 1);
  const auto t1 = DragClock::now();
  dc.IsDrawing = true;
  znDrawVisitor draw(view, &dc, znDrawVisitor::drawing, false);
  document->Accept(draw, 1);
  return {DragSeconds(t1 - t0), DragSeconds(DragClock::now() - t1)};
}

// The canvas's repaint: the banded painter fills the bitmap with white and draws the figure
// through a tqDC made for the paint and lent the canvas's caches, as znCanvas::PaintOn and
// Draw do (without the copy to the window). The figure is drawn in DrawFigure's steps, so that
// its two passes can be timed; the drawing pass's time includes the bands' rasterising.
struct ScreenCanvas {
  ScreenCanvas() : bitmap(800, 600, 24), memory(bitmap) {}
  // False when the painter cannot paint into the bitmap (the canvas would draw directly).
  bool Paint(znDrawView* view, PassTimes& times) {
    const auto t0 = DragClock::now();
    DragClock::time_point measured = t0;
    const bool banded = painter.Paint(memory, *wxWHITE, [&](wxDC& frame) {
      tqDC dc;
      dc.SetValueBufferSet(values);
      dc.SetEnvelopeBufferSet(envelopes, true);
      dc.SetDC(&frame);
      const znViewGeometry* geometry = view->GetGeometry();
      const s_region visible = geometry->GetVisibleRegion();
      const wxPoint a = geometry->ModelToDevice(visible.corner1());
      const wxPoint b = geometry->ModelToDevice(visible.corner2());
      dc.visibleRect =
          wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
      view->LayOutFigure(dc);
      view->itemExtents.Clear();
      view->PublishVisibleRanges();
      view->DrawBackground(dc);
      view->DrawGrid(dc, false);
      view->DrawPageBoundaries(dc, znDisplayProperties());
      const bool ghost = view->GetCurrentModeId() == kHideShowModeId;
      znDoc* document = view->GetDoc();
      dc.IsDrawing = false;
      znDrawVisitor measure(view, &dc, znDrawVisitor::measuring, ghost);
      document->Accept(measure, 1);
      measured = DragClock::now();
      dc.IsDrawing = true;
      znDrawVisitor draw(view, &dc, znDrawVisitor::drawing, ghost);
      document->Accept(draw, 1);
      znDrawView::ModeHandle mode = view->CurrentMode();
      if (mode && (!mode->TracksMouse() || view->pointerInside))
        mode->DrawOverlay(&dc, view->GetGeometry());
    });
    times = {DragSeconds(measured - t0), DragSeconds(DragClock::now() - measured)};
    return banded;
  }
  std::shared_ptr<znValueBufferSet> values = std::make_shared<znValueBufferSet>();
  std::shared_ptr<znEnvelopeBufferSet> envelopes = std::make_shared<znEnvelopeBufferSet>();
  wxBitmap bitmap;
  wxMemoryDC memory;
  tqBandedPainter painter;
};

// The times of a frame's drag step with its solve, measuring pass and drawing pass.
struct DragFrameTimes {
  double solve = 0, measuring = 0, drawing = 0;
};

// One frame: the pointer moves to `to`, the idle step drags and solves, then `repaint` measures
// and draws the figure.
template <typename Repaint>
DragFrameTimes DragOneFrame(znDragMode& drag, const wxPoint& to, Repaint&& repaint) {
  wxMouseEvent motion(wxEVT_MOTION);
  motion.m_leftDown = true;
  motion.SetPosition(to);
  const auto t0 = DragClock::now();
  drag.OnMouse(motion);
  wxIdleEvent idle;
  drag.OnIdle(idle);
  const auto t1 = DragClock::now();
  const PassTimes passes = repaint();
  return {DragSeconds(t1 - t0), passes.measuring, passes.drawing};
}

// The strip's first corner selected, and the screen point it stands at.
wxPoint SelectFirstCorner(DragFigure& figure) {
  figure.document->ClearSelection();
  figure.points.front()->SetSelected(true);
  s_vector at(0, 0);
  figure.points.front()->GetNumericPosition(at);
  return figure.view->GetGeometry()->ModelToDevice(s_point(at.x, at.y));
}

// One frame: the pointer moves two pixels (back and forth), the idle step drags the strip's
// first corner under the open "Drag" step and solves, then the figure is repainted.
// A figure's first drag frame ever is slower than any after it, so the figure is dragged once,
// untimed, before its first run: a run of a single frame, as the largest figure's first
// repetition can be, then times a frame like the rest.
template <typename Repaint>
void DragFrames(benchmark::State& state, Repaint&& repaint) {
  DragFigure& figure = DragFigureOf(static_cast<int>(state.range(0)));
  znDrawView* view = figure.view;
  if (!figure.dragged) {
    const wxPoint start = SelectFirstCorner(figure);
    auto drag = std::make_shared<znDragMode>(view, start);
    view->PushMode(drag);
    DragOneFrame(*drag, start - wxPoint(2, 0), [&] { return repaint(figure); });
    view->PopMode();
    figure.dragged = true;
  }
  const wxPoint start = SelectFirstCorner(figure);
  auto drag = std::make_shared<znDragMode>(view, start);
  view->PushMode(drag);
  double solve = 0, measuring = 0, drawing = 0;
  int frame = 0;
  for (auto _ : state) {
    const DragFrameTimes times = DragOneFrame(*drag, start + wxPoint(++frame % 2 ? 2 : -2, 0),
                                              [&] { return repaint(figure); });
    solve += times.solve;
    measuring += times.measuring;
    drawing += times.drawing;
  }
  view->PopMode();
  const double total = solve + measuring + drawing;
  if (total > 0) {
    state.counters["solve_share"] = solve / total;
    state.counters["measure_share"] = measuring / total;
    state.counters["draw_share"] = drawing / total;
  }
  state.counters["drag_steps"] = drag->steps;
  state.counters["items"] = static_cast<double>(view->itemExtents.GetCount());
  state.SetComplexityN(state.range(0));
}

// The frame with the screen's repaint.
void drag_frame(benchmark::State& state) {
  ScreenCanvas canvas;
  bool banded = true;
  DragFrames(state, [&](DragFigure& figure) {
    PassTimes times;
    banded = canvas.Paint(figure.view, times) && banded;
    return times;
  });
  if (!banded) state.SkipWithError("the banded painter did not paint");
  state.counters["bands"] = canvas.painter.GetBandCount();
}
// The frame with the paint's two passes drawn through one context on a graphics context.
void drag_frame_one_dc(benchmark::State& state) {
  DragCanvas canvas;
  DragFrames(state, [&](DragFigure& figure) {
    return MeasureAndDraw(figure.view, figure.document, *canvas.dc);
  });
}
// The drag frame's repaint alone, as the canvas paints it, between two drag steps.
void drag_frame_repaint(benchmark::State& state) {
  DragFigure& figure = DragFigureOf(static_cast<int>(state.range(0)));
  ScreenCanvas canvas;
  const wxPoint start = SelectFirstCorner(figure);
  auto drag = std::make_shared<znDragMode>(figure.view, start);
  figure.view->PushMode(drag);
  PassTimes times;
  DragOneFrame(*drag, start + wxPoint(2, 0), [&] {
    canvas.Paint(figure.view, times);
    return times;
  });
  double measuring = 0, drawing = 0;
  bool banded = true;
  for (auto _ : state) {
    banded = canvas.Paint(figure.view, times) && banded;
    measuring += times.measuring;
    drawing += times.drawing;
  }
  DragOneFrame(*drag, start, [&] { return times; });
  figure.view->PopMode();
  figure.dragged = true;
  if (!banded) state.SkipWithError("the banded painter did not paint");
  const double iterations = static_cast<double>(state.iterations());
  state.counters["measuring_ms"] = 1000 * measuring / iterations;
  state.counters["drawing_ms"] = 1000 * drawing / iterations;
}
BENCHMARK(drag_frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(drag_frame_one_dc)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(drag_frame_repaint)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The mixed figure with its strip, in a view without windows.
struct MixFigure {
  explicit MixFigure(int items) {
    document = new znDoc;
    mix = std::make_unique<MixedFigure>(*document, items, true);
    view = WindowlessView(document);
  }
  // Kept to the end of the program with their view.
  znDoc* document;
  std::unique_ptr<MixedFigure> mix;
  znDrawView* view;
};

MixFigure& MixFigureOf(int items) {
  static auto* figures = new std::map<int, MixFigure*>;
  auto& figure = (*figures)[items];
  if (!figure) figure = new MixFigure(items);
  return *figure;
}

// Repaints, each pass timed apart, after one untimed paint that fills the value pictures and
// the graphs' caches as the screen's first paint does.
void PaintPasses(benchmark::State& state, znDrawView* view, znDoc* document) {
  DragCanvas canvas;
  view->LayOutFigure(*canvas.dc);
  view->DrawFigure(*canvas.dc);
  double measuring = 0, drawing = 0;
  for (auto _ : state) {
    const PassTimes passes = MeasureAndDraw(view, document, *canvas.dc);
    measuring += passes.measuring;
    drawing += passes.drawing;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["measuring_ms"] = 1000 * measuring / iterations;
  state.counters["drawing_ms"] = 1000 * drawing / iterations;
  state.counters["items"] = static_cast<double>(view->itemExtents.GetCount());
}

void paint_passes(benchmark::State& state) {
  MixFigure& figure = MixFigureOf(static_cast<int>(state.range(0)));
  PaintPasses(state, figure.view, figure.document);
}
void strip_paint_passes(benchmark::State& state) {
  DragFigure& figure = DragFigureOf(static_cast<int>(state.range(0)));
  PaintPasses(state, figure.view, figure.document);
}
BENCHMARK(paint_passes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(strip_paint_passes)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One pick after a paint at the point given: the single picker, or the closest list of the
// snapping modes.
void Pick(benchmark::State& state, znDrawView* view, const znItem& under, bool closest) {
  DragCanvas canvas;
  view->LayOutFigure(*canvas.dc);
  view->DrawFigure(*canvas.dc);
  s_vector at(0, 0);
  under.GetNumericPosition(at);
  const wxPoint device = view->GetGeometry()->ModelToDevice(s_point(at.x, at.y));
  std::size_t found = 0;
  for (auto _ : state) {
    if (closest)
      found += view->PickClosestTargets(device, 10, 0).size();
    else
      found += view->PickTarget(device, 5, 0) ? 1 : 0;
    benchmark::ClobberMemory();
  }
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
  state.counters["items"] = static_cast<double>(view->itemExtents.GetCount());
  // How many recorded items lie near the point: their bounds meet the pickers' reach, their
  // shapes do, or their shapes meet the pick box itself (the items visited while none is
  // highlighted).
  const wxRect box(device.x - 5, device.y - 5, 10, 10);
  const wxRect reach = tqShapeSet::Grown(box, znItemExtentStore::WidestHighlight());
  state.counters["bounds_near"] =
      static_cast<double>(view->itemExtents.EntriesMeeting(reach, false).size());
  state.counters["shapes_near"] =
      static_cast<double>(view->itemExtents.EntriesHit(reach, false).size());
  std::size_t inBox = 0;
  for (const auto& near : view->itemExtents.EntriesNear(reach, &box, false))
    inBox += near.hitsBox ? 1 : 0;
  state.counters["shapes_in_box"] = static_cast<double>(inBox);
}

// On the mixed figure, at the strip's middle corner.
template <bool closest>
void PickMixed(benchmark::State& state) {
  MixFigure& figure = MixFigureOf(static_cast<int>(state.range(0)));
  Pick(state, figure.view, *figure.mix->strip[figure.mix->strip.size() / 2], closest);
}
// On the strip alone, at its middle corner.
template <bool closest>
void PickStrip(benchmark::State& state) {
  DragFigure& figure = DragFigureOf(static_cast<int>(state.range(0)));
  Pick(state, figure.view, *figure.points[figure.points.size() / 2], closest);
}
void pick_target(benchmark::State& state) {
  PickMixed<false>(state);
}
void pick_closest(benchmark::State& state) {
  PickMixed<true>(state);
}
void strip_pick_target(benchmark::State& state) {
  PickStrip<false>(state);
}
void strip_pick_closest(benchmark::State& state) {
  PickStrip<true>(state);
}
BENCHMARK(pick_target)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pick_closest)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(strip_pick_target)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(strip_pick_closest)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Counts the samplings: each one asks the item for a new graph.
class CountedFunction : public znCartesianFunction {
 public:
  using znCartesianFunction::znCartesianFunction;
  std::unique_ptr<Graph> MakeGraph() const override {
    ++samplings;
    return znCartesianFunction::MakeGraph();
  }
  static inline long samplings = 0;
};

// Fifty parabolas a x^2 + b x + c over the window, the grid shown, in a windowless view.
struct FunctionFigure {
  FunctionFigure() {
    document = new znDoc;
    document->GetEngine();
    SymFigureEngine* engine = document->engine.get();
    const SymScalar x(std::wstring(L"x"), ZQReal(0), false);
    for (int k = 0; k < 50; ++k) {
      const SymScalar a(ZQReal(0.01 * (k % 7 + 1) * (k % 2 ? 1 : -1)));
      const SymScalar b(ZQReal(0.1 * (k % 5 - 2)));
      const SymScalar c(ZQReal(k - 25));
      auto item = std::make_shared<CountedFunction>(engine->add_function(a * x * x + b * x + c, x));
      document->AddItem(item);
    }
    { znDocResolveConstraints lock(document); }
    view = new znDrawView;
    view->SetDocument(document);
    auto geometry = std::make_unique<FakeWindowGeometry>();
    geometry->SetModelScale(5);
    geometry->SetModelOrigin(s_point(400, 300));
    geometry->UpdateVisibleRegion();
    // As a canvas's geometry does, every zoom marks the grid for drawing again.
    zoomWatch = std::make_shared<GridZoomWatch>(view);
    geometry->AddHandler(zoomWatch);
    view->ownGeometry = std::move(geometry);
    view->geometryOverride = true;
    view->majorGridProperties.SetVisible(true);
  }
  struct GridZoomWatch final : znZoom::Handler {
    explicit GridZoomWatch(znDrawView* owner) : view(owner) {}
    void OnZoomChanged(int) override { view->gridDirty = true; }
    znDrawView* view;
  };
  znDoc* document;
  znDrawView* view;
  std::shared_ptr<GridZoomWatch> zoomWatch;
};

// One zoom step, in and out in turn, and the repaint that follows it.
void zoom_step_50_functions(benchmark::State& state) {
  static auto* figure = new FunctionFigure;
  znDrawView* view = figure->view;
  DragCanvas canvas;
  view->LayOutFigure(*canvas.dc);
  view->DrawFigure(*canvas.dc);
  const int tiles = view->gridTileBuilds;
  const long samplings = CountedFunction::samplings;
  long steps = 0;
  for (auto _ : state) {
    view->ZoomStep(steps++ % 2 == 0);
    view->LayOutFigure(*canvas.dc);
    view->DrawFigure(*canvas.dc);
  }
  state.counters["tile_builds_per_step"] =
      static_cast<double>(view->gridTileBuilds - tiles) / static_cast<double>(steps);
  state.counters["samplings_per_step"] =
      static_cast<double>(CountedFunction::samplings - samplings) / static_cast<double>(steps);
}
BENCHMARK(zoom_step_50_functions)->Unit(benchmark::kMillisecond);

// The drag figure in a real canvas of 800 × 600 pixels, for the paint and the exports that
// draw through the canvas.
struct CanvasFigure {
  explicit CanvasFigure(int items) : figure(items) {
    frame = new wxFrame(nullptr, wxID_ANY, "bench");
    canvas = new znCanvas(figure.view, frame, wxDefaultPosition, wxSize(800, 600));
    frame->SetClientSize(800, 600);
    canvas->SetSize(800, 600);
    figure.view->canvas = canvas;
    figure.view->geometryOverride = false;
    znViewGeometry* geometry = canvas->GetGeometry();
    geometry->SetModelScale(10);
    geometry->SetModelOrigin(s_point(400, 300));
    geometry->UpdateVisibleRegion();
  }
  DragFigure figure;
  wxFrame* frame;
  znCanvas* canvas;
};

CanvasFigure& CanvasFigureOf(int items) {
  static auto* figures = new std::map<int, CanvasFigure*>;
  auto& figure = (*figures)[items];
  if (!figure) figure = new CanvasFigure(items);
  return *figure;
}

void PaintCanvas(znCanvas* canvas) {
  wxBitmap bitmap(800, 600, 24);
  wxMemoryDC memory(bitmap);
  memory.SetBackground(*wxWHITE_BRUSH);
  memory.Clear();
  {
    wxGCDCEx context(memory);
    canvas->Draw(context, true, true);
  }
  memory.SelectObject(wxNullBitmap);
}

// One repaint of the canvas, its caches warm.
void paint(benchmark::State& state) {
  CanvasFigure& figure = CanvasFigureOf(static_cast<int>(state.range(0)));
  PaintCanvas(figure.canvas);
  for (auto _ : state) PaintCanvas(figure.canvas);
  state.counters["items"] = static_cast<double>(figure.figure.view->itemExtents.GetCount());
}
BENCHMARK(paint)->Arg(1000)->Unit(benchmark::kMillisecond);

// A 300-dpi PNG of a 200 × 150-pixel region into memory, then the repaint, which rebuilds what
// the export's geometry dropped.
void export_then_paint(benchmark::State& state) {
  CanvasFigure& figure = CanvasFigureOf(static_cast<int>(state.range(0)));
  PaintCanvas(figure.canvas);
  double exporting = 0, painting = 0;
  for (auto _ : state) {
    const auto t0 = DragClock::now();
    znImageExportRequest request;
    request.dpi = 300;
    request.type = 3;
    request.rect = wxRect(300, 225, 200, 150);
    figure.figure.view->RenderImage(request);
    wxMemoryOutputStream png;
    request.image.SaveFile(png, wxBITMAP_TYPE_PNG);
    const auto t1 = DragClock::now();
    PaintCanvas(figure.canvas);
    const auto t2 = DragClock::now();
    exporting += DragSeconds(t1 - t0);
    painting += DragSeconds(t2 - t1);
  }
  const double total = exporting + painting;
  if (total > 0) state.counters["paint_share"] = painting / total;
}
BENCHMARK(export_then_paint)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

// The toolkit's GUI is started once for the fonts and bitmaps (scripts/bench gives it a display).
int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv)) return 1;
  znDisplayProperties::InitDefaultsTable();
  RegisterSymbolicGeometryKinds();
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  wxInitAllImageHandlers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
