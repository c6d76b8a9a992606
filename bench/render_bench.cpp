// Benchmarks of a figure's full redraw through the renderers on an offscreen anti-aliased 800 ×
// 600 context, one recording scope per item as the view's paint pass runs it: painting, painting
// with one kind of item left out (each kind's share), and measuring alone (drawing off,
// recording on), each a repaint after a first paint; and the toolkit's own cost of the same
// mix of shapes. Distance measures draw their exact values from a value buffer set, as on the
// screen.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znCartesianFunction.h"
#include "document/znCircle.h"
#include "document/znDisplayProperties.h"
#include "document/znDistanceMeasure.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znLine.h"
#include "document/znPoint.h"
#include "document/znPolygon.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/znCircleImage.h"
#include "render/renderers/znDistanceMeasureImage.h"
#include "render/renderers/znFunctionImage.h"
#include "render/renderers/znLineSegmentImage.h"
#include "render/renderers/znPointImage.h"
#include "render/renderers/znPolygonImage.h"
#include "toolkit/wxGCDCEx.h"
#include "view/geometry/tests/support/FakeWindowGeometry.h"
#include "view/geometry/znValueBufferSet.h"

namespace {

// The kinds of the mix, in the order their items are drawn; a pass may leave one out.
enum class Kind { points, circles, graphs, polygons, segments, distances, none };
constexpr const char* kKindNames[] = {"points",   "circles",  "graphs",
                                      "polygons", "segments", "distances"};

// N items from a fixed seed in the 800 × 600 view: per 1000, 400 points, 300 segments, 100
// circles, 100 labelled exact distance measures, 50 function graphs (y = sin(kx) + c,
// y = 1/(x - c) and parabolas in turn) and 50 filled polygons of 3 to 8 vertices. The measures'
// results are complete before any timing; the graphs sample on the first paint and draw their
// caches after it.
struct Figure {
  explicit Figure(int count) {
    document.GetEngine();
    geometry.SetModelScale(10);
    geometry.SetModelOrigin(s_point(400, 300));
    geometry.UpdateVisibleRegion();
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> x(-39, 39), y(-29, 29);
    const auto point = [&] {
      auto item = std::make_shared<znPoint>(document.engine->add_point_xy(
          SymScalar(ZQReal(x(random))), SymScalar(ZQReal(y(random))), false));
      document.AddItem(item);
      Push(Kind::points, &pointImage, item);
      return item;
    };
    const int segments = count * 3 / 10, measures = count / 10, polygons = count / 20;
    const int circles = count / 10, graphs = count / 20;
    std::vector<std::shared_ptr<znPoint>> points;
    for (int i = 0; i < count - segments - measures - polygons - circles - graphs; ++i)
      points.push_back(point());
    // Circles about points, through a point of the engine that has no item.
    std::uniform_real_distribution<double> radius(1, 8), k(0.2, 3), c(-10, 10);
    for (int i = 0; i < circles; ++i) {
      const s_point at = points[i]->GetAnchorPoint();
      const gobject_ptr rim = document.engine->add_point_xy(
          SymScalar(at.x + ZQReal(radius(random))), SymScalar(at.y), false);
      auto circle = std::make_shared<znCircle>(
          document.engine->add_circle(points[i]->GetGeometry().Get(), rim.Get(), false));
      document.AddItem(circle);
      Push(Kind::circles, &circleImage, circle);
    }
    const SymScalar t(std::wstring(L"x"), ZQReal(0), false);
    for (int i = 0; i < graphs; ++i) {
      const SymScalar shift(ZQReal(c(random))), factor(ZQReal(k(random)));
      SymScalar f = i % 3 == 0   ? sin(factor * t) + shift
                    : i % 3 == 1 ? SymScalar(1) / (t - shift)
                                 : factor * t * t / SymScalar(10) + shift;
      auto graph = std::make_shared<znCartesianFunction>(document.engine->add_function(f, t));
      document.AddItem(graph);
      Push(Kind::graphs, &functionImage, graph);
    }
    // Polygons about points, their corners (points of the engine without items) at rising
    // angles, so that each is simple; drawn below the sides.
    std::uniform_int_distribution<int> corners(3, 8);
    std::uniform_real_distribution<double> turn(0.3, 1.2);
    for (int i = 0; i < polygons; ++i) {
      const s_point at = points[circles + i]->GetAnchorPoint();
      const int n = corners(random);
      std::vector<gobject_ptr> kept;
      std::vector<gobject*> vertices;
      double angle = 0;
      for (int j = 0; j < n; ++j) {
        angle += turn(random) * 2 * M_PI / n;
        const double r = radius(random);
        kept.push_back(document.engine->add_point_xy(SymScalar(at.x + ZQReal(r * std::cos(angle))),
                                                     SymScalar(at.y + ZQReal(r * std::sin(angle))),
                                                     false));
        vertices.push_back(kept.back().Get());
      }
      auto polygon = std::make_shared<znPolygon>(document.engine->add_polygon(vertices));
      document.AddItem(polygon);
      Push(Kind::polygons, &polygonImage, polygon);
    }
    // Sides joining consecutive points, drawn above them.
    std::vector<std::shared_ptr<znLineSegment>> sides;
    for (int i = 0; i < segments; ++i) {
      auto side = std::make_shared<znLineSegment>(document.engine->add_segment(
          points[i]->GetGeometry().Get(), points[i + 1]->GetGeometry().Get(), false));
      document.AddItem(side);
      Push(Kind::segments, &segmentImage, side);
      sides.push_back(side);
    }
    // Distances between points two apart, above the sides.
    std::vector<std::shared_ptr<znDistanceMeasure>> distances;
    for (int i = 0; i < measures; ++i) {
      auto measure = std::make_shared<znDistanceMeasure>(
          znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler, points[i],
          points[i + 2], 0);
      document.AddItem(measure);
      Push(Kind::distances, &distanceImage, measure);
      distances.push_back(measure);
    }
    { znDocResolveConstraints lock(&document); }
    document.UpdateSymbolicResults(false);
    for (const auto& measure : distances)
      for (int wait = 0; wait < 30000 && measure->GetValue().state != znResult::kComplete; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  struct Entry {
    Kind kind;
    znItemImage* image;
    std::shared_ptr<znItem> item;
  };
  void Push(Kind kind, znItemImage* image, std::shared_ptr<znItem> item) {
    items.push_back({kind, image, std::move(item)});
  }

  znDoc document;
  FakeWindowGeometry geometry;
  znPointImage pointImage;
  znLineSegmentImage segmentImage;
  znDistanceMeasureImage distanceImage;
  znCircleImage circleImage;
  znFunctionImage functionImage;
  znPolygonImage polygonImage;
  std::vector<Entry> items;
};

struct Canvas {
  Canvas() : bitmap(800, 600, 24), memory(bitmap) {
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    graphics = std::make_unique<wxGCDCEx>(memory);
    graphics->SetBlitTarget(&memory);
    graphics->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                             "DejaVu Sans"));
    dc = std::make_unique<tqDC>(graphics.get());
    dc->visibleRect = wxRect(0, 0, 800, 600);
    dc->SetValueBufferSet(values);
  }
  std::shared_ptr<znValueBufferSet> values = std::make_shared<znValueBufferSet>();
  wxBitmap bitmap;
  wxMemoryDC memory;
  std::unique_ptr<wxGCDCEx> graphics;
  std::unique_ptr<tqDC> dc;
};

// Built once per size for every case.
Figure& FigureOf(int count) {
  // Kept to the end of the program: the toolkit is gone before static destructors run.
  static auto* figures = new std::map<int, std::unique_ptr<Figure>>;
  auto& figure = (*figures)[count];
  if (!figure) figure = std::make_unique<Figure>(count);
  return *figure;
}

// One pass over the entries, one recording scope per item.
void DrawEntries(Canvas& canvas, Figure& figure, const std::vector<Figure::Entry>& drawn) {
  int key = 0;
  for (const Figure::Entry& entry : drawn) {
    canvas.dc->BeginExtentRecording(++key);
    entry.image->Draw(canvas.dc.get(), &figure.geometry, entry.item);
    canvas.dc->EndExtentRecording();
  }
  benchmark::DoNotOptimize(canvas.dc->GetExtentRecorder().GetBounds());
}

// A repaint as the screen does it: an untimed first paint fills the canvas's value pictures and
// the graphs' caches, which every later paint draws from.
void RunPass(benchmark::State& state, bool drawing, Kind leftOut = Kind::none) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  Canvas canvas;
  std::vector<Figure::Entry> drawn;
  for (const Figure::Entry& entry : figure.items)
    if (entry.kind != leftOut) drawn.push_back(entry);
  DrawEntries(canvas, figure, drawn);
  canvas.dc->IsDrawing = drawing;
  for (auto _ : state) DrawEntries(canvas, figure, drawn);
  state.counters["items"] = static_cast<double>(drawn.size());
}

// The circles and graphs of the figure alone: a repaint drawing the graphs' caches (0), or one
// after every cache was emptied, which samples each graph again (1).
void BM_DrawCurves(benchmark::State& state) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  const bool sample = state.range(1) != 0;
  Canvas canvas;
  std::vector<Figure::Entry> curves;
  for (const Figure::Entry& entry : figure.items)
    if (entry.kind == Kind::circles || entry.kind == Kind::graphs) curves.push_back(entry);
  for (auto _ : state) {
    if (sample) figure.document.InvalidateCurveCaches();
    int key = 0;
    for (const Figure::Entry& entry : curves) {
      canvas.dc->BeginExtentRecording(++key);
      entry.image->Draw(canvas.dc.get(), &figure.geometry, entry.item);
      canvas.dc->EndExtentRecording();
    }
    benchmark::DoNotOptimize(canvas.dc->GetExtentRecorder().GetBounds());
  }
  state.counters["items"] = static_cast<double>(curves.size());
}
BENCHMARK(BM_DrawCurves)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

void BM_DrawFigure(benchmark::State& state) {
  RunPass(state, true);
}
BENCHMARK(BM_DrawFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The figure of 1000 without the kind of the second argument (the order of Kind): its time
// subtracted from BM_DrawFigure/1000's is that kind's share.
void BM_DrawFigureWithout(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(1));
  state.SetLabel(std::string("without ") + kKindNames[state.range(1)]);
  RunPass(state, true, kind);
}
BENCHMARK(BM_DrawFigureWithout)
    ->ArgsProduct({{1000}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMicrosecond);

// The toolkit's own cost of a figure's shapes, for comparison: per 1000, 400 discs, 300 lines,
// 100 circles, 100 short texts, 50 polylines of 800 points and 50 translucent polygons, drawn
// straight on the context with a pen and brush set for each, as the renderers set theirs. The
// second argument draws one kind alone (1 discs, 2 lines, 3 circles, 4 texts, 5 polylines,
// 6 polygons), 0 all of them.
void BM_DrawToolkitShapes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int only = static_cast<int>(state.range(1));
  const auto drawn = [only](int kind) { return only == 0 || only == kind; };
  Canvas canvas;
  wxDC& dc = *canvas.graphics;
  std::mt19937 random(20261219);
  std::uniform_int_distribution<int> x(0, 799), y(0, 599), r(10, 80), n(3, 8);
  struct Shapes {
    std::vector<wxPoint> discs, circles;
    std::vector<int> radii;
    std::vector<std::pair<wxPoint, wxPoint>> lines;
    std::vector<std::vector<wxPoint>> polylines, polygons;
  } shapes;
  for (int i = 0; i < count * 4 / 10; ++i) shapes.discs.emplace_back(x(random), y(random));
  for (int i = 0; i < count * 3 / 10; ++i)
    shapes.lines.emplace_back(wxPoint(x(random), y(random)), wxPoint(x(random), y(random)));
  for (int i = 0; i < count / 10; ++i) {
    shapes.circles.emplace_back(x(random), y(random));
    shapes.radii.push_back(r(random));
  }
  for (int i = 0; i < count / 20; ++i) {
    std::vector<wxPoint> line;
    const int offset = y(random);
    for (int j = 0; j < 800; ++j)
      line.emplace_back(j, offset / 2 + static_cast<int>(100 * std::sin(j / 40.0 + i)));
    shapes.polylines.push_back(line);
    std::vector<wxPoint> polygon;
    const wxPoint at(x(random), y(random));
    const int corners = n(random);
    for (int j = 0; j < corners; ++j)
      polygon.emplace_back(at.x + static_cast<int>(40 * std::cos(2 * M_PI * j / corners)),
                           at.y + static_cast<int>(40 * std::sin(2 * M_PI * j / corners)));
    shapes.polygons.push_back(polygon);
  }
  const wxColour ink(0, 0, 160), fill(255, 200, 0, 128);
  for (auto _ : state) {
    for (const wxPoint& p : shapes.discs) {
      if (!drawn(1)) break;
      dc.SetPen(wxPen(ink, 2));
      dc.SetBrush(wxBrush(ink));
      dc.DrawCircle(p, 3);
    }
    for (const auto& [a, b] : shapes.lines) {
      if (!drawn(2)) break;
      dc.SetPen(wxPen(ink, 2));
      dc.DrawLine(a, b);
    }
    for (std::size_t i = 0; i < shapes.circles.size() && drawn(3); ++i) {
      dc.SetPen(wxPen(ink, 2));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawCircle(shapes.circles[i], shapes.radii[i]);
    }
    for (std::size_t i = 0; i < shapes.circles.size() && drawn(4); ++i)
      dc.DrawText("d = 12.5", shapes.circles[i]);
    for (const auto& line : shapes.polylines) {
      if (!drawn(5)) break;
      dc.SetPen(wxPen(ink, 2));
      dc.DrawLines(static_cast<int>(line.size()), line.data());
    }
    for (const auto& polygon : shapes.polygons) {
      if (!drawn(6)) break;
      dc.SetPen(wxPen(ink, 2));
      dc.SetBrush(wxBrush(fill));
      dc.DrawPolygon(static_cast<int>(polygon.size()), polygon.data());
    }
  }
}
BENCHMARK(BM_DrawToolkitShapes)
    ->ArgsProduct({{1000}, {0, 1, 2, 3, 4, 5, 6}})
    ->Unit(benchmark::kMicrosecond);

void BM_RecordFigure(benchmark::State& state) {
  RunPass(state, false);
}
BENCHMARK(BM_RecordFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The toolkit's GUI is started once for the fonts and bitmaps (scripts/bench gives it a display).
int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv)) return 1;
  znDisplayProperties::InitDefaultsTable();
  RegisterSymbolicGeometryKinds();
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
