// Benchmarks of a figure's full redraw through the renderers on an offscreen anti-aliased 800 ×
// 600 context, one recording scope per item as the view's paint pass runs it: painting as the
// canvas paints (recorded, then rasterised in bands over threads: wall time), the same in one
// to eight bands, painting with one kind of item left out (each kind's share), painting straight
// on one thread as before, and measuring alone (drawing off, recording on), each a repaint after
// a first paint, with a drawing context per paint as the canvas makes it; each kind's time within
// whole paints; and the toolkit's own cost of a similar mix of shapes. Distance measures draw their
// exact values from a value buffer set, as on the screen.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/MixedFigure.h"
#include "document/items/znDisplayProperties.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znDoc.h"
#include "engine/core/AlgebraCancel.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/tests/support/FakeWindowGeometry.h"
#include "render/geometry/znValueBufferSet.h"
#include "render/renderers/znCircleImage.h"
#include "render/renderers/znDistanceMeasureImage.h"
#include "render/renderers/znFunctionImage.h"
#include "render/renderers/znLineSegmentImage.h"
#include "render/renderers/znPointImage.h"
#include "render/renderers/znPolygonImage.h"
#include "toolkit/wxGCDCEx.h"

namespace {

constexpr const char* kKindNames[] = {"points",   "circles",  "graphs",
                                      "polygons", "segments", "distances"};

// The mix without the strip, each item paired with its renderer.
struct Figure {
  explicit Figure(int count) {
    document.GetEngine();
    geometry.SetModelScale(10);
    geometry.SetModelOrigin(s_point(400, 300));
    geometry.UpdateVisibleRegion();
    const MixedFigure mix(document, count, false);
    znItemImage* const images[] = {&pointImage,   &circleImage,  &functionImage,
                                   &polygonImage, &segmentImage, &distanceImage};
    for (const MixedFigure::Entry& entry : mix.items)
      items.push_back({entry.kind, images[static_cast<int>(entry.kind)], entry.item});
  }
  struct Entry {
    MixedKind kind;
    znItemImage* image;
    std::shared_ptr<znItem> item;
  };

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

// One paint as the canvas runs it: a drawing context made for the paint and lent the canvas's
// value pictures, one recording scope per item. With `spent`, each kind's time is added to its
// slot.
void DrawEntries(wxDC* target, const std::shared_ptr<znValueBufferSet>& values, Figure& figure,
                 const std::vector<Figure::Entry>& drawn, bool drawing = true,
                 double* spent = nullptr) {
  tqDC dc(target);
  dc.visibleRect = wxRect(0, 0, 800, 600);
  dc.SetValueBufferSet(values);
  dc.IsDrawing = drawing;
  int key = 0;
  for (const Figure::Entry& entry : drawn) {
    const auto start = std::chrono::steady_clock::now();
    dc.BeginExtentRecording(++key);
    entry.image->Draw(&dc, &figure.geometry, entry.item);
    dc.EndExtentRecording();
    if (spent)
      spent[static_cast<int>(entry.kind)] +=
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count();
  }
  benchmark::DoNotOptimize(dc.GetExtentRecorder().GetBounds());
}

// A repaint as the screen does it: an untimed first paint fills the canvas's value pictures and
// the graphs' caches, which every later paint draws from.
void RunPass(benchmark::State& state, bool drawing, int leftOut = -1) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  Canvas canvas;
  std::vector<Figure::Entry> drawn;
  for (const Figure::Entry& entry : figure.items)
    if (static_cast<int>(entry.kind) != leftOut) drawn.push_back(entry);
  DrawEntries(canvas.graphics.get(), canvas.values, figure, drawn);
  for (auto _ : state) DrawEntries(canvas.graphics.get(), canvas.values, figure, drawn, drawing);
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
    if (entry.kind == MixedKind::circles || entry.kind == MixedKind::graphs)
      curves.push_back(entry);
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

// The canvas's repaint: the figure drawn on this thread into the painter's band recordings,
// then rasterised in bands over its threads into the bitmap. Timed in wall time, since the work
// is spread over threads; the band count is the second argument, 0 the painter's default.
// With `only` set, the figure holds that kind alone.
void RunBandedPass(benchmark::State& state, int bands, int leftOut = -1,
                   int shapesPerPart = tqBandedPainter::kShapesPerPart, int only = -1) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  Canvas canvas;
  tqBandedPainter painter(bands, shapesPerPart);
  std::vector<Figure::Entry> drawn;
  for (const Figure::Entry& entry : figure.items)
    if (static_cast<int>(entry.kind) != leftOut &&
        (only < 0 || static_cast<int>(entry.kind) == only))
      drawn.push_back(entry);
  double recording = 0;
  const auto paint = [&] {
    painter.Paint(canvas.memory, *wxWHITE, [&](wxDC& dc) {
      const auto start = std::chrono::steady_clock::now();
      DrawEntries(&dc, canvas.values, figure, drawn);
      recording +=
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count();
    });
  };
  paint();
  recording = 0;
  for (auto _ : state) paint();
  state.counters["items"] = static_cast<double>(drawn.size());
  state.counters["bands"] = painter.GetBandCount();
  // The part of each paint spent drawing into the recordings on this thread (µs).
  state.counters["recording"] = benchmark::Counter(recording, benchmark::Counter::kAvgIterations);
}

void BM_DrawFigure(benchmark::State& state) {
  RunBandedPass(state, 0);
}
BENCHMARK(BM_DrawFigure)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same paints with the CPU time of the whole process, the drawing thread's and the bands'
// (the CPU column): the work a frame costs, which bounds the wall time on a few cores.
void BM_DrawFigureWork(benchmark::State& state) {
  RunBandedPass(state, 0);
}
BENCHMARK(BM_DrawFigureWork)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DrawFigureInBands(benchmark::State& state) {
  RunBandedPass(state, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DrawFigureInBands)
    ->ArgsProduct({{1000}, {1, 2, 4, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The whole process's CPU time of a paint handed to the bands in parts of the second argument's
// shapes, 0 the frame whole once drawn: what replaying a frame in parts costs over replaying it
// at once.
void BM_DrawFigureWorkInParts(benchmark::State& state) {
  RunBandedPass(state, 0, -1, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DrawFigureWorkInParts)
    ->ArgsProduct({{1000}, {0, 64, 256, 1024}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The same figure drawn straight through a graphics context over the bitmap, on one thread, as
// the canvas painted before.
void BM_DrawFigureDirect(benchmark::State& state) {
  RunPass(state, true);
}
BENCHMARK(BM_DrawFigureDirect)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The figure drawn on a shown window through a client context, so into the X server's own
// surface as the canvas's paints are under GTK 3 (their buffer is a pixmap of the server's),
// where the other cases draw into a bitmap in the program's memory.
// With the second argument 1 the figure is drawn into a bitmap in memory, which is then copied
// to the window in one blit.
void BM_DrawFigureOnWindow(benchmark::State& state) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  const bool viaBitmap = state.range(1) != 0;
  state.SetLabel(viaBitmap ? "through a bitmap" : "straight");
  auto* frame = new wxFrame(nullptr, wxID_ANY, "render_bench", wxPoint(0, 0), wxSize(800, 600));
  frame->Show();
  frame->Raise();
  wxYield();
  {
    wxClientDC client(frame);
    client.SetBackground(*wxWHITE_BRUSH);
    client.Clear();
    wxGCDCEx graphics(client);
    graphics.SetBlitTarget(&client);
    graphics.SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                            "DejaVu Sans"));
    Canvas memory;
    const auto paint = [&] {
      if (!viaBitmap) {
        DrawEntries(&graphics, memory.values, figure, figure.items);
        return;
      }
      memory.memory.Clear();
      DrawEntries(memory.graphics.get(), memory.values, figure, figure.items);
      client.Blit(0, 0, 800, 600, &memory.memory, 0, 0);
    };
    paint();
    for (auto _ : state) {
      paint();
      // Reading a pixel back waits until the server has drawn everything sent before it.
      wxColour pixel;
      client.GetPixel(0, 0, &pixel);
    }
    state.counters["items"] = static_cast<double>(figure.items.size());
  }
  frame->Destroy();
  wxYield();
}
BENCHMARK(BM_DrawFigureOnWindow)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

// The figure drawn by a window's own paint handler, as the canvas paints: through the toolkit's
// buffered paint context, which under GTK 3 is a pixmap of the server's. Timed from the
// handler's start until a pixel read back from the buffer shows the server done.
void BM_DrawFigureInPaint(benchmark::State& state) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  auto* frame = new wxFrame(nullptr, wxID_ANY, "render_bench", wxPoint(0, 0), wxSize(800, 600));
  auto* panel = new wxPanel(frame);
  panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
  const auto values = std::make_shared<znValueBufferSet>();
  int paints = 0;
  double seconds = 0;
  panel->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
    const auto start = std::chrono::steady_clock::now();
    wxAutoBufferedPaintDC dc(panel);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    {
      wxGCDCEx graphics(dc);
      graphics.SetBlitTarget(&dc);
      DrawEntries(&graphics, values, figure, figure.items);
    }
    wxColour pixel;
    dc.GetPixel(0, 0, &pixel);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++paints;
  });
  frame->Show();
  const auto paintOnce = [&] {
    const int before = paints;
    panel->Refresh();
    for (int wait = 0; wait < 100000 && paints == before; ++wait) wxTheApp->Yield(true);
  };
  paintOnce();
  for (auto _ : state) {
    paintOnce();
    state.SetIterationTime(seconds);
  }
  state.counters["items"] = static_cast<double>(figure.items.size());
  frame->Destroy();
  wxYield();
}
BENCHMARK(BM_DrawFigureInPaint)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The figure of 1000 painted as BM_DrawFigure without the kind of the second argument (the order
// of MixedKind): its time subtracted from BM_DrawFigure/1000's is that kind's share.
void BM_DrawFigureWithout(benchmark::State& state) {
  state.SetLabel(std::string("without ") + kKindNames[state.range(1)]);
  RunBandedPass(state, 0, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DrawFigureWithout)
    ->ArgsProduct({{1000}, {0, 1, 2, 3, 4, 5}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The same paints with the whole process's CPU time: each kind's share of the frame's work,
// the bands' rasterising included.
void BM_DrawFigureWorkWithout(benchmark::State& state) {
  state.SetLabel(std::string("without ") + kKindNames[state.range(1)]);
  RunBandedPass(state, 0, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DrawFigureWorkWithout)
    ->ArgsProduct({{1000}, {0, 1, 2, 3, 4, 5}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The whole process's CPU time of a paint of the figure's items of one kind alone (the second
// argument, in the order of MixedKind): a kind's cost without the noise of the others'.
void BM_DrawFigureWorkOnly(benchmark::State& state) {
  state.SetLabel(std::string("only ") + kKindNames[state.range(1)]);
  RunBandedPass(state, 0, -1, tqBandedPainter::kShapesPerPart, static_cast<int>(state.range(1)));
}
BENCHMARK(BM_DrawFigureWorkOnly)
    ->ArgsProduct({{1000}, {0, 1, 2, 3, 4, 5}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The whole figure, each kind's time within the same paints as a counter (µs per paint): the
// shares without the noise of separate runs.
void BM_DrawFigureByKind(benchmark::State& state) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  Canvas canvas;
  DrawEntries(canvas.graphics.get(), canvas.values, figure, figure.items);
  double spent[std::size(kKindNames)] = {};
  for (auto _ : state)
    DrawEntries(canvas.graphics.get(), canvas.values, figure, figure.items, true, spent);
  for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind)
    state.counters[kKindNames[kind]] =
        benchmark::Counter(spent[kind], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawFigureByKind)->Arg(1000)->Unit(benchmark::kMicrosecond);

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

// BM_DrawFigure's paints with the CPU time the drawing thread spends drawing into the recordings
// as a counter (µs per paint): its own work, apart from the time other threads take from it.
void BM_DrawFigureDrawingCPU(benchmark::State& state) {
  Figure& figure = FigureOf(static_cast<int>(state.range(0)));
  Canvas canvas;
  tqBandedPainter painter;
  const auto cpu = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e6 * static_cast<double>(now.tv_sec) + 1e-3 * static_cast<double>(now.tv_nsec);
  };
  double drawing = 0;
  const auto paint = [&] {
    painter.Paint(canvas.memory, *wxWHITE, [&](wxDC& dc) {
      const double start = cpu();
      DrawEntries(&dc, canvas.values, figure, figure.items);
      drawing += cpu() - start;
    });
  };
  paint();
  drawing = 0;
  for (auto _ : state) paint();
  state.counters["drawing_cpu"] = benchmark::Counter(drawing, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawFigureDrawingCPU)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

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
