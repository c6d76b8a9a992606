// Benchmarks of the document's item set at 1000 and 10 000 items of mixed classes: adding,
// lookups, visits, arrangement, sorting, the selection refresh and nested update locks; of
// background results, from their start until the document holds them; of a constrained figure
// built through the document's adds against the same figure built on the facade, and a drag
// of the facade's figure after a point added as a click adds one, and one such add alone; of a
// rotation's images made as items; of the deletion of one member of a congruence group; of undo
// snapshots: written and compressed, the figure a restore replaces cleared, restored, and one
// undo and redo at 1000 items; and of the editing commands on a strip of points (a drag, a
// removal, a typed value), each with and without its undo snapshot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "document/items/znCircle.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znExpression.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znTransform.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/znCongruenceConstraintManager.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/core/SmallBlockArena.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/DetachedExpression.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocFileStorage.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocXmlCommand.h"
#include "geometry/symbolic/SymMeasurements.h"

namespace {

SymScalar Real(double v) {
  return SymScalar(ZQReal(v));
}

// Points, segments, lines and circles in the proportions 4 : 2 : 2 : 2, wrapped in their items
// but not yet in a document.
struct MixedFigure {
  explicit MixedFigure(int n) {
    std::mt19937 random(46);
    std::uniform_real_distribution<double> place(-100, 100);
    std::vector<gobject_ptr> points;
    for (int i = 0; i < n; ++i) {
      const int kind = i % 5;
      if (kind < 2 || points.size() < 2) {
        points.push_back(engine.add_point_xy(Real(place(random)), Real(place(random)), false));
        items.push_back(std::make_shared<znPoint>(points.back()));
        continue;
      }
      gobject* p = points[random() % points.size()].Get();
      gobject* q = points[random() % points.size()].Get();
      if (kind == 2)
        items.push_back(std::make_shared<znLineSegment>(engine.add_segment(p, q, false)));
      else if (kind == 3)
        items.push_back(std::make_shared<znLineInfinite>(
            engine.add_line(Real(place(random)), Real(1), Real(place(random)), false)));
      else
        items.push_back(std::make_shared<znCircle>(engine.add_circle(p, q, false)));
    }
  }
  SymFigureEngine engine;
  std::vector<std::shared_ptr<znItem>> items;
};

// One figure per size, built once.
MixedFigure& Figure(int n) {
  static std::unordered_map<int, std::unique_ptr<MixedFigure>> figures;
  auto& figure = figures[n];
  if (!figure) figure = std::make_unique<MixedFigure>(n);
  return *figure;
}

std::unique_ptr<znDoc> Filled(int n) {
  auto document = std::make_unique<znDoc>();
  for (const auto& item : Figure(n).items) document->itemSet->Add(item);
  return document;
}

class Counter : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle&) override { ++count; }
  long count = 0;
};

void AddItems(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Figure(n);
  for (auto _ : state) {
    znDoc document;
    for (const auto& item : Figure(n).items) document.itemSet->Add(item);
    benchmark::DoNotOptimize(document.itemSet->Size());
    state.PauseTiming();
    document.itemSet->Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}

void FindByObject(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto document = Filled(n);
  for (auto _ : state) {
    long found = 0;
    for (const auto& item : Figure(n).items)
      found += !document->FindItem(item->GetGeometry().Get(), false).expired();
    benchmark::DoNotOptimize(found);
  }
  state.SetComplexityN(n);
}

void Visit(benchmark::State& state, int order) {
  const int n = static_cast<int>(state.range(0));
  const auto document = Filled(n);
  for (auto _ : state) {
    Counter counter;
    document->Accept(counter, order);
    benchmark::DoNotOptimize(counter.count);
  }
  state.SetComplexityN(n);
}
void PriorityVisit(benchmark::State& state) {
  Visit(state, 0);
}
void DrawingVisit(benchmark::State& state) {
  Visit(state, 1);
}

void Arrange(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  const auto document = Filled(n);
  std::vector<znItemHandle> moved;
  for (int i = 0; i < n; i += 100) moved.push_back(Figure(n).items[i]);
  for (auto _ : state) document->itemSet->Arrange(moved, mode);
  state.SetComplexityN(n);
}

void SortDrawOrder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto document = Filled(n);
  std::mt19937 random(7);
  std::unordered_map<const znItem*, std::int64_t> indexes;
  for (const auto& item : Figure(n).items)
    if (random() % 10) indexes[item.get()] = static_cast<std::int64_t>(random() % n);
  for (auto _ : state) document->SetDrawOrder(indexes);
  state.SetComplexityN(n);
}

void SelectionRefresh(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto document = Filled(n);
  for (int i = 0; i < n; i += 10) Figure(n).items[i]->SetSelected(true);
  for (auto _ : state) {
    document->selection->MarkStale();
    benchmark::DoNotOptimize(document->GetSelectionCount());
  }
  for (int i = 0; i < n; i += 10) Figure(n).items[i]->SetSelected(false);
  state.SetComplexityN(n);
}

void NestedLocks(benchmark::State& state) {
  znDoc document;
  document.GetEngine();
  for (auto _ : state) {
    znDocResolveConstraints outer(&document);
    for (int i = 0; i < 1000; ++i) znDocResolveConstraints inner(&document);
  }
}

// The exact angle at the common corner of a triangle whose sides are user variables, as the
// facade derives it, before any simplification: the value a typical result starts from.
znValuePtr TriangleAngleValue() {
  static const znValuePtr value = [] {
    SymFigureEngine engine;
    const auto variable = [&engine](const wchar_t* name, double v) {
      SymScalar s(std::wstring(name), ZQReal(v), true);
      engine.variables().variables().Add(s);
      return s;
    };
    const SymScalar a = variable(L"a", 6), b = variable(L"b", 5), c = variable(L"c", 4);
    const gobject_ptr B = engine.add_point_xy(SymScalar(0), SymScalar(0), true);
    const gobject_ptr C = engine.add_point_xy(SymScalar(6), SymScalar(0), true);
    const gobject_ptr A = engine.add_point_xy(SymScalar(1), SymScalar(4), true);
    const gobject_ptr AB = engine.add_segment(A.Get(), B.Get(), false);
    const gobject_ptr AC = engine.add_segment(A.Get(), C.Get(), false);
    engine.add_distance(B.Get(), C.Get(), a);
    engine.add_distance(A.Get(), C.Get(), b);
    engine.add_distance(A.Get(), B.Get(), c);
    engine.solve(false);
    SymMeasurements measure(engine, engine.Context());
    // The engine goes with this scope: the value keeps only a detached copy of its own.
    auto detached = DetachedExpression::Detach(
        SymExpression(measure.symbolic_angle(AB.Get(), AC.Get(), 0, 0, false)));
    return detached ? MakeValueObject(std::move(*detached).Release()) : znValuePtr();
  }();
  return value;
}

SimplifyOptions ResultOptions() {
  SimplifyOptions options;
  options.full = 1;
  options.sizeLimit = 75;
  options.productLimit = 525;
  return options;
}

// Pumps the queued events until every serial's complete result is in the document's registry.
void PumpUntilStored(znDoc& document, const std::vector<std::int32_t>& serials) {
  for (;;) {
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    bool all = true;
    for (std::int32_t serial : serials)
      all = all && document.LookupResult(serial).state == znResult::kComplete;
    if (all) return;
    std::this_thread::yield();
  }
}

// From N starts until the N complete results have been pumped into the document.
void BackgroundResults(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const znValuePtr value = TriangleAngleValue();
  if (!HasValue(value)) state.SkipWithError("the triangle's angle was not derived");
  znDoc document;
  std::vector<std::unique_ptr<znBackgroundEvaluate>> evaluators;
  for (int i = 0; i < n; ++i) {
    evaluators.push_back(std::make_unique<znBackgroundEvaluate>());
    evaluators.back()->handler = document.evaluateHandler;
  }
  for (auto _ : state) {
    std::vector<std::int32_t> serials;
    for (auto& e : evaluators) {
      e->Start(value, ResultOptions());
      serials.push_back(e->GetCurrentResult().serial);
    }
    PumpUntilStored(document, serials);
  }
}

// N expressions, added last to first: a chain (each uses the next, the last a number), or a
// random acyclic graph (each uses two later ones at random). One update: circular references,
// the dependency graph, the order and one result update each; the evaluations are not awaited.
void ExpressionOrder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool chain = state.range(1) == 0;
  znDoc document;
  document.GetEngine();
  std::mt19937 random(52);
  const auto name = [](int i) { return L"v" + std::to_wstring(i); };
  for (int i = n - 1; i >= 0; --i) {
    std::wstring formula = L"1";
    if (i + 1 < n) {
      formula = name(i + 1) + L" + 1";
      if (!chain) {
        std::uniform_int_distribution<int> later(i + 1, n - 1);
        formula = name(later(random)) + L" + " + name(later(random));
      }
    }
    AlgebraParser parser(1);
    auto e = std::make_shared<znExpression>(document, 0, 0, parser.Parse(formula, false));
    document.AddItem(e);
    e->generator.SetName(ZQName(CEString(name(i))));
  }
  for (auto _ : state) benchmark::DoNotOptimize(document.UpdateExpressionResults(true));
  state.SetComplexityN(n);
}

double Percentile90(const std::vector<double>& v) {
  std::vector<double> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(0.9 * (sorted.size() - 1))];
}

const wxInitializer kToolkit;
// Evaluations are stopped through the engine's one cancel hook.
const bool kCanceller = [] {
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
  return true;
}();

// The strip of triangles over n points: point i stands at (i/2, i mod 2), joined to the two
// points before it by distances that are user variables at their current lengths.
struct StripStep {
  int from;
  int to;
  double length;
};

std::vector<StripStep> StripSteps(int i) {
  std::vector<StripStep> steps;
  if (i >= 1) steps.push_back({i - 1, i, std::sqrt(1.25)});
  if (i >= 2) steps.push_back({i - 2, i, 1.0});
  return steps;
}

SymScalar StripVariable(figure_engine& engine, int& serial, double value) {
  SymScalar s(L"d" + std::to_wstring(serial++), ZQReal(value), true);
  engine.variables().variables().Add(s);
  return s;
}

// Every point and distance through the document's adds, each add solving; one distance
// measure, whose evaluations are not awaited.

// Set by the lazy and eager twins of the add benchmarks: their engines derive exact values only
// when read, or at every solve; the plain rows take the engine's own road.
std::optional<bool> g_lazy_exact;

template <void (*Bench)(benchmark::State&)>
void Lazily(benchmark::State& state) {
  g_lazy_exact = true;
  Bench(state);
  g_lazy_exact.reset();
}

template <void (*Bench)(benchmark::State&)>
void Eagerly(benchmark::State& state) {
  g_lazy_exact = false;
  Bench(state);
  g_lazy_exact.reset();
}

void DocumentAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto document = std::make_unique<znDoc>();
    figure_engine& engine = *document->GetEngine();
    if (g_lazy_exact) engine.set_lazy_exact(*g_lazy_exact);
    std::vector<std::shared_ptr<znItem>> points;
    int serial = 0;
    for (int i = 0; i < n; ++i) {
      points.push_back(document->AddPoint(s_point(0.5 * i, i % 2), 1, ZQReal(0)));
      for (const StripStep& step : StripSteps(i)) {
        const SymScalar d = StripVariable(engine, serial, step.length);
        document->AddDistanceConstraint(points[step.from], points[step.to],
                                        MakeValueObject(SymExpression(d)));
      }
      if (i == 1) document->AddDistanceMeasure(points[0], points[1], 0, nullptr, nullptr, false);
    }
    benchmark::DoNotOptimize(points.back());
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
}

// The same figure on the facade alone, solved after every add.
void FacadeAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto engine = std::make_unique<SymFigureEngine>();
    if (g_lazy_exact) engine->set_lazy_exact(*g_lazy_exact);
    std::vector<gobject_ptr> points;
    int serial = 0;
    for (int i = 0; i < n; ++i) {
      points.push_back(engine->add_point_xy(Real(0.5 * i), Real(i % 2), true));
      engine->solve(false);
      for (const StripStep& step : StripSteps(i)) {
        const SymScalar d = StripVariable(*engine, serial, step.length);
        engine->add_distance(points[step.from].Get(), points[step.to].Get(), d);
        engine->solve(false);
      }
    }
    benchmark::DoNotOptimize(points.back());
    state.PauseTiming();
    points.clear();
    engine.reset();
    state.ResumeTiming();
  }
}

// The first count points of the strip on the facade, each tied by its distances, solved once.
void BuildSolvedStrip(SymFigureEngine& engine, std::vector<gobject_ptr>& points, int& serial,
                      int count) {
  for (int i = 0; i < count; ++i) {
    points.push_back(engine.add_point_xy(Real(0.5 * i), Real(i % 2), true));
    for (const StripStep& step : StripSteps(i)) {
      const SymScalar d = StripVariable(engine, serial, step.length);
      engine.add_distance(points[step.from].Get(), points[step.to].Get(), d);
    }
  }
  engine.solve(false);
}

// A strip of n - 1 points built on the facade and solved once, then its last point added as a
// click adds one (placed and solved while free, then tied, solving after each tie), and that
// point dragged back and forth, each event solved.
void DragAfterAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SymFigureEngine engine;
  if (g_lazy_exact) engine.set_lazy_exact(*g_lazy_exact);
  std::vector<gobject_ptr> points;
  int serial = 0;
  BuildSolvedStrip(engine, points, serial, n - 1);
  points.push_back(engine.add_point_xy(Real(0.5 * (n - 1)), Real((n - 1) % 2), true));
  engine.solve(false);
  for (const StripStep& step : StripSteps(n - 1)) {
    const SymScalar d = StripVariable(engine, serial, step.length);
    engine.add_distance(points[step.from].Get(), points[step.to].Get(), d);
    engine.solve(false);
  }
  engine.clear_flags();
  engine.flag_object(*points.back());
  double dx = 0.01;
  for (auto _ : state) {
    engine.translate_flagged(ZQReal(dx), ZQReal(0));
    dx = -dx;
    if (engine.solve(false) != constraint_engine::solved) state.SkipWithError("not solved");
  }
}

// One add on a strip of n - 1 points, as a click adds one: the point placed and solved while
// free, then tied to the last two, solving after each tie; taken away again untimed. Compare
// with a drag of the same figure (solver_bench drag_symbolic).
void FacadeAddOne(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SymFigureEngine engine;
  if (g_lazy_exact) engine.set_lazy_exact(*g_lazy_exact);
  std::vector<gobject_ptr> points;
  int serial = 0;
  BuildSolvedStrip(engine, points, serial, n - 1);
  // The same two variables every time: the figure is the same at each add.
  std::vector<SymScalar> lengths;
  for (const StripStep& step : StripSteps(n - 1))
    lengths.push_back(StripVariable(engine, serial, step.length));
  for (auto _ : state) {
    points.push_back(engine.add_point_xy(Real(0.5 * (n - 1)), Real((n - 1) % 2), true));
    engine.solve(false);
    std::size_t k = 0;
    for (const StripStep& step : StripSteps(n - 1)) {
      engine.add_distance(points[step.from].Get(), points[step.to].Get(), lengths[k++]);
      engine.solve(false);
    }
    state.PauseTiming();
    if (engine.status() != constraint_engine::solved) state.SkipWithError("not solved");
    engine.remove_object(points.back().Get(), nullptr, true);
    points.pop_back();
    state.ResumeTiming();
  }
}

// A rotation applied to N selected points: the engine's images and the document's point and
// label items for them.
void TransformImages(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_unique<znDoc>();
    document->GetEngine();
    SymFigureEngine& engine = *document->engine;
    std::vector<znItemHandle> points;
    for (int i = 0; i < n; ++i) {
      auto point = std::make_shared<znPoint>(engine.add_point_xy(Real(i), Real(i % 7), false));
      document->AddItem(point);
      points.push_back(point);
    }
    auto centre = std::make_shared<znPoint>(engine.add_point_xy(Real(-1), Real(0), false));
    document->AddItem(centre);
    auto rotation = std::make_shared<znRotation>(
        engine.add_rotation(centre->GetGeometry().Get(), Real(0.5)), centre, nullptr);
    document->AddItem(rotation);
    state.ResumeTiming();
    document->ApplyTransformToItems(rotation, points);
    benchmark::DoNotOptimize(rotation->images.size());
    state.PauseTiming();
    rotation.reset();
    document.reset();
    state.ResumeTiming();
  }
}

// A congruence group of n free segments; one member deleted: the managers' work, the group's
// rebuild and the one solve that ends the removal.
void CongruenceGroupRemove(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_unique<znDoc>();
    document->GetEngine();
    std::vector<std::shared_ptr<znItem>> segments;
    for (int i = 0; i < n; ++i) {
      const gobject_ptr p = document->engine->add_point_xy(Real(0), Real(i), false);
      const gobject_ptr q = document->engine->add_point_xy(Real(1 + 0.01 * i), Real(i), false);
      document->AddItem(std::make_shared<znPoint>(p));
      document->AddItem(std::make_shared<znPoint>(q));
      auto segment =
          std::make_shared<znLineSegment>(document->engine->add_segment(p.Get(), q.Get(), false));
      document->AddItem(segment);
      segments.push_back(segment);
    }
    {
      znDocResolveConstraints lock(document.get());
      for (int i = 1; i < n; ++i)
        document->congruenceManager->AddCongruence(*document, segments[0], segments[i], false);
    }
    document->SetItemsSelected({segments[n / 2]}, true, true);
    state.ResumeTiming();
    document->RemoveSelectedItems();
    state.PauseTiming();
    segments.clear();
    document.reset();
    state.ResumeTiming();
  }
}

// A figure of `items` items through the engine and the item set: free points in a row and a
// segment after every point, solved once.
std::unique_ptr<znDoc> SnapshotFigure(int items) {
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  gobject_ptr previous;
  int made = 0;
  for (int i = 0; made < items; ++i) {
    const gobject_ptr point =
        document->engine->add_point_xy(Real(0.5 * i), Real((i % 7) * 0.25), false);
    document->AddItem(std::make_shared<znPoint>(point));
    ++made;
    if (previous && made < items) {
      document->AddItem(std::make_shared<znLineSegment>(
          document->engine->add_segment(previous.Get(), point.Get(), false)));
      ++made;
    }
    previous = point;
  }
  { znDocResolveConstraints lock(document.get()); }
  return document;
}

[[maybe_unused]] const bool kDocumentBenchXml = XMLLibrary::Initialize();

// The snapshot of one step: the document written as text and compressed.
void SnapshotWrite(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  auto document = SnapshotFigure(items);
  std::size_t compressed = 0;
  std::size_t raw = 0;
  for (auto _ : state) {
    znDocXmlCommand step(document.get(), true, "Step");
    benchmark::DoNotOptimize(step.WriteDocument(*document));
    compressed = step.CompressedBytes().size();
    raw = step.GetRawLength();
  }
  state.counters["compressed_bytes"] = static_cast<double>(compressed);
  state.counters["compressed_bytes_per_item"] = static_cast<double>(compressed) / items;
  state.counters["raw_bytes"] = static_cast<double>(raw);
}

// Restores that clear the figure and read the text every time: a restore of the text of the
// figure kept aside would take that figure back instead.
znDocIOOptions PlainRestores() {
  znDocIOOptions options = znDocIOOptions::Get();
  options.keepsFigureAside = false;
  return options;
}

// A step re-applied: inflated, the figure cleared, read back and solved.
void SnapshotRestore(benchmark::State& state) {
  const znDocIOOptionsScope plain(PlainRestores());
  auto document = SnapshotFigure(static_cast<int>(state.range(0)));
  znDocXmlCommand step(document.get(), true, "Step");
  step.WriteDocument(*document);
  for (auto _ : state) benchmark::DoNotOptimize(step.Restore());
  // The arena chunks the restored figure's trees hold.
  state.counters["arena_chunks"] = static_cast<double>(small_block_arena::ChunksInUse());
}

// The figure a restore replaces, cleared: its items, its engine and their exact trees.
void SnapshotClear(benchmark::State& state) {
  const znDocIOOptionsScope plain(PlainRestores());
  auto document = SnapshotFigure(static_cast<int>(state.range(0)));
  znDocXmlCommand step(document.get(), true, "Step");
  step.WriteDocument(*document);
  for (auto _ : state) {
    state.PauseTiming();
    step.Restore();
    state.ResumeTiming();
    document->ClearContents();
  }
}

// One undo and one redo of the last step of a figure, through the document's history.
void UndoRedo(benchmark::State& state) {
  auto before = znDocStorage::Install(std::make_unique<znDocFileStorage>());
  auto document = SnapshotFigure(static_cast<int>(state.range(0)) - 1);
  document->SetCommandProcessor(document->OnCreateCommandProcessor());
  document->AddPoint(s_point(-5, -5), 0, ZQReal(0));
  wxCommandProcessor* history = document->GetCommandProcessor();
  for (auto _ : state) {
    benchmark::DoNotOptimize(history->Undo());
    benchmark::DoNotOptimize(history->Redo());
  }
  document.reset();
  znDocStorage::Install(std::move(before));
}

// The same with every restore clearing the figure and reading its text.
void UndoRedoPlain(benchmark::State& state) {
  const znDocIOOptionsScope plain(PlainRestores());
  UndoRedo(state);
}

// The first undo after an add, which reads the step before it (the add is not timed); the
// second argument 0 takes the plain road.
void FirstUndo(benchmark::State& state) {
  znDocIOOptions options = znDocIOOptions::Get();
  options.keepsFigureAside = state.range(1) != 0;
  const znDocIOOptionsScope road(options);
  auto before = znDocStorage::Install(std::make_unique<znDocFileStorage>());
  auto document = SnapshotFigure(static_cast<int>(state.range(0)) - 1);
  document->SetCommandProcessor(document->OnCreateCommandProcessor());
  document->AddPoint(s_point(-5, -6), 0, ZQReal(0));
  wxCommandProcessor* history = document->GetCommandProcessor();
  for (auto _ : state) {
    state.PauseTiming();
    document->AddPoint(s_point(-5, -5), 0, ZQReal(0));
    state.ResumeTiming();
    benchmark::DoNotOptimize(history->Undo());
  }
  document.reset();
  znDocStorage::Install(std::move(before));
}

// The strip of n points through the facade, each point and distance wrapped in its item, with
// one distance measure, solved once; the undo history and its snapshots when asked.
struct StripDocument {
  StripDocument(int n, bool withSnapshots) : snapshots(withSnapshots) {
    if (snapshots) before = znDocStorage::Install(std::make_unique<znDocFileStorage>());
    document = std::make_unique<znDoc>();
    if (snapshots) document->SetCommandProcessor(document->OnCreateCommandProcessor());
    document->GetEngine();
    SymFigureEngine& engine = *document->engine;
    int serial = 0;
    for (int i = 0; i < n; ++i) {
      auto point = std::make_shared<znPoint>(engine.add_point_xy(Real(0.5 * i), Real(i % 2), true));
      document->AddItem(point);
      points.push_back(point);
      for (const StripStep& step : StripSteps(i)) {
        const SymScalar d = StripVariable(engine, serial, step.length);
        const gobject_ptr relation = engine.add_distance(points[step.from]->GetGeometry().Get(),
                                                         points[step.to]->GetGeometry().Get(), d);
        auto constraint =
            std::make_shared<znDistanceConstraint>(relation, points[step.from], points[step.to]);
        document->AddItem(constraint);
        distances.push_back(constraint);
      }
    }
    { znDocResolveConstraints lock(document.get()); }
    document->AddDistanceMeasure(points[0], points[1], 0, nullptr, nullptr, false);
    document->Modify(false);
  }
  ~StripDocument() {
    points.clear();
    distances.clear();
    document.reset();
    if (snapshots) znDocStorage::Install(std::move(before));
  }
  bool snapshots;
  std::unique_ptr<znDocStorage> before;
  std::unique_ptr<znDoc> document;
  std::vector<std::shared_ptr<znItem>> points;
  std::vector<std::shared_ptr<znItem>> distances;
};

// One selected point of the strip dragged back and forth: its move, the solve and the step.
void DragSelectionBench(benchmark::State& state) {
  StripDocument strip(static_cast<int>(state.range(0)), state.range(1) != 0);
  znDoc& document = *strip.document;
  document.SetItemsSelected({strip.points.back()}, true, true);
  double dx = 0.01;
  for (auto _ : state) {
    document.DragSelection(s_point(0, 0), s_point(dx, 0), s_point(0, 0), s_point(0, 0), 0);
    dx = -dx;
  }
  document.ClearSelection();
}

// One distance constraint of the strip given a new value, back and forth.
void SetValueBench(benchmark::State& state) {
  StripDocument strip(static_cast<int>(state.range(0)), state.range(1) != 0);
  const std::shared_ptr<znItem> distance = strip.distances.back();
  double value = 1.001;
  for (auto _ : state) {
    strip.document->SetDistanceConstraintValue(distance, SymExpression(Real(value)), false);
    value = value == 1.001 ? 1.002 : 1.001;
  }
}

// One point in the middle of a fresh strip removed with its segments' worth of distances.
void RemoveSelectionBench(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto strip = std::make_unique<StripDocument>(n, state.range(1) != 0);
    strip->document->SetItemsSelected({strip->points[static_cast<std::size_t>(n / 2)]}, true, true);
    state.ResumeTiming();
    strip->document->RemoveSelectedItems();
    state.PauseTiming();
    strip.reset();
    state.ResumeTiming();
  }
}

}  // namespace

// The selection's capabilities with two segments selected, recomputed after a selection change:
// every search for an equal angle, distance or parallel walks the N items (half points, half
// segments on the document's own engine).
void Capabilities(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto document = std::make_unique<znDoc>();
  document->GetEngine();
  SymFigureEngine& engine = *document->engine;
  std::vector<std::shared_ptr<znItem>> segments;
  std::shared_ptr<znPoint> previous;
  {
    znDocResolveConstraints lock(document.get());
    for (int i = 0; i < n / 2; ++i) {
      const SymScalar x(ZQReal(0.5 * i)), y(ZQReal(i % 7));
      auto point = std::make_shared<znPoint>(engine.add_point_xy(x, y, false));
      document->AddItem(point);
      if (previous) {
        auto segment = std::make_shared<znLineSegment>(
            engine.add_segment(previous->GetGeometry().Get(), point->GetGeometry().Get(), false));
        document->AddItem(segment);
        segments.push_back(segment);
      }
      previous = point;
    }
  }
  document->SetItemsSelected({segments[0], segments[segments.size() / 2]}, true, true);
  for (auto _ : state) {
    document->OnSelectionChanged();
    benchmark::DoNotOptimize(document->GetSelectionCapabilities());
  }
  state.SetComplexityN(n);
}

// One add on a strip of n - 1 points as facade_add_one makes it, untimed, then the new point's
// first drag event, timed: what an add left for later is paid there.
void FirstDragAfterAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SymFigureEngine engine;
  if (g_lazy_exact) engine.set_lazy_exact(*g_lazy_exact);
  std::vector<gobject_ptr> points;
  int serial = 0;
  BuildSolvedStrip(engine, points, serial, n - 1);
  std::vector<SymScalar> lengths;
  for (const StripStep& step : StripSteps(n - 1))
    lengths.push_back(StripVariable(engine, serial, step.length));
  for (auto _ : state) {
    state.PauseTiming();
    points.push_back(engine.add_point_xy(Real(0.5 * (n - 1)), Real((n - 1) % 2), true));
    engine.solve(false);
    std::size_t k = 0;
    for (const StripStep& step : StripSteps(n - 1)) {
      engine.add_distance(points[step.from].Get(), points[step.to].Get(), lengths[k++]);
      engine.solve(false);
    }
    engine.clear_flags();
    engine.flag_object(*points.back());
    state.ResumeTiming();
    engine.translate_flagged(ZQReal(0.01), ZQReal(0));
    if (engine.solve(false) != constraint_engine::solved) state.SkipWithError("not solved");
    state.PauseTiming();
    engine.remove_object(points.back().Get(), nullptr, true);
    points.pop_back();
    state.ResumeTiming();
  }
}
BENCHMARK(AddItems)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindByObject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PriorityVisit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawingVisit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Arrange)->ArgsProduct({{1000, 10000}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(SortDrawOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NestedLocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(Capabilities)->Name("capabilities")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpressionOrder)
    ->Name("expression_order")
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->ArgNames({"N", "random"})
    ->Unit(benchmark::kMicrosecond);
// One result, and 1, 8 and 32 at once: median and 90th percentile over repetitions.
BENCHMARK(BackgroundResults)
    ->Name("background_latency")
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("p90", Percentile90)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BackgroundResults)
    ->Name("background_parallel")
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Iterations(1)
    ->Repetitions(10)
    ->ComputeStatistics("p90", Percentile90)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentAdd)->Name("document_add")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(TransformImages)
    ->Name("transform_images")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FacadeAdd)->Name("facade_add")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DragAfterAdd)->Name("drag_after_add")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FacadeAddOne)->Name("facade_add_one")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstDragAfterAdd)
    ->Name("first_drag_after_add")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Eagerly<FirstDragAfterAdd>)
    ->Name("first_drag_after_add_eager")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Eagerly<DocumentAdd>)
    ->Name("document_add_eager")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Eagerly<FacadeAdd>)
    ->Name("facade_add_eager")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Eagerly<DragAfterAdd>)
    ->Name("drag_after_add_eager")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Eagerly<FacadeAddOne>)
    ->Name("facade_add_one_eager")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Lazily<FirstDragAfterAdd>)
    ->Name("first_drag_after_add_lazy")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Lazily<DocumentAdd>)
    ->Name("document_add_lazy")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Lazily<FacadeAdd>)
    ->Name("facade_add_lazy")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Lazily<DragAfterAdd>)
    ->Name("drag_after_add_lazy")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Lazily<FacadeAddOne>)
    ->Name("facade_add_one_lazy")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CongruenceGroupRemove)
    ->Name("congruence_group_remove")
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SnapshotWrite)
    ->Name("snapshot_write")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SnapshotRestore)
    ->Name("snapshot_restore")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SnapshotClear)
    ->Name("snapshot_clear")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(UndoRedo)->Name("undo_redo")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoRedoPlain)->Name("undo_redo_plain")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstUndo)
    ->Name("first_undo")
    ->ArgsProduct({{1000}, {0, 1}})
    ->ArgNames({"N", "aside"})
    ->Unit(benchmark::kMillisecond);
// The editing commands; the second argument 1 stores each step's snapshot, 0 records names only.
BENCHMARK(DragSelectionBench)
    ->Name("drag_selection")
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->ArgNames({"N", "snapshot"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveSelectionBench)
    ->Name("remove_selection")
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->ArgNames({"N", "snapshot"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SetValueBench)
    ->Name("set_value")
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->ArgNames({"N", "snapshot"})
    ->Unit(benchmark::kMillisecond);
