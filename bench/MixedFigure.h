// The benchmarks' mixed figure of N items, made in a document from a fixed seed inside the
// 800 × 600 view at model scale 10: per 1000, 400 points, 300 segments, 100 circles, 100
// labelled exact distance measures, 50 function graphs and 50 filled polygons of 3 to 8
// vertices; with the strip, a tenth of the points form a strip of triangles whose sides hold
// their lengths by distance constraints.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"

// The kinds of the mix, in the order their items are drawn.
enum class MixedKind { points, circles, graphs, polygons, segments, distances };

struct MixedFigure {
  // Fills the document; the measures' results are complete when this returns. Without the
  // strip, the same seed gives the same figure whatever else is built.
  MixedFigure(znDoc& document, int count, bool withStrip) {
    document.GetEngine();
    SymFigureEngine* engine = document.engine.get();
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> x(-39, 39), y(-29, 29);
    const int segments = count * 3 / 10, measures = count / 10, polygons = count / 20;
    const int circles = count / 10, graphs = count / 20;
    const int pointCount = count - segments - measures - polygons - circles - graphs;
    // The strip zigzags along the view's middle; each of its corners after the first two is
    // tied to the two before it, two sides per corner.
    const int stripCount = withStrip ? std::max(3, pointCount / 10) : 0;
    const double step = 76.0 / std::max(1, stripCount);
    std::vector<std::shared_ptr<znPoint>> points;
    for (int i = 0; i < pointCount; ++i) {
      const bool inStrip = i < stripCount;
      const double py = inStrip ? (i % 2 ? step : 0) : y(random);
      const double px = inStrip ? -38 + i * step : x(random);
      auto item = std::make_shared<znPoint>(
          engine->add_point_xy(SymScalar(ZQReal(px)), SymScalar(ZQReal(py)), false));
      document.AddItem(item);
      Push(MixedKind::points, item);
      points.push_back(item);
      if (inStrip) strip.push_back(item);
    }
    // Everything else is made about the points outside the strip.
    const auto freePoint = [&](int i) { return points[static_cast<std::size_t>(stripCount + i)]; };
    // Circles about points, through a point of the engine that has no item.
    std::uniform_real_distribution<double> radius(1, 8), k(0.2, 3), c(-10, 10);
    for (int i = 0; i < circles; ++i) {
      const s_point at = freePoint(i)->GetAnchorPoint();
      const gobject_ptr rim =
          engine->add_point_xy(SymScalar(at.x + ZQReal(radius(random))), SymScalar(at.y), false);
      auto circle = std::make_shared<znCircle>(
          engine->add_circle(freePoint(i)->GetGeometry().Get(), rim.Get(), false));
      document.AddItem(circle);
      Push(MixedKind::circles, circle);
    }
    const SymScalar t(std::wstring(L"x"), ZQReal(0), false);
    for (int i = 0; i < graphs; ++i) {
      const SymScalar shift(ZQReal(c(random))), factor(ZQReal(k(random)));
      SymScalar f = i % 3 == 0   ? sin(factor * t) + shift
                    : i % 3 == 1 ? SymScalar(1) / (t - shift)
                                 : factor * t * t / SymScalar(10) + shift;
      auto graph = std::make_shared<znCartesianFunction>(engine->add_function(f, t));
      document.AddItem(graph);
      Push(MixedKind::graphs, graph);
    }
    // Polygons about points, their corners (points of the engine without items) at rising
    // angles, so that each is simple; drawn below the sides.
    std::uniform_int_distribution<int> corners(3, 8);
    std::uniform_real_distribution<double> turn(0.3, 1.2);
    for (int i = 0; i < polygons; ++i) {
      const s_point at = freePoint(circles + i)->GetAnchorPoint();
      const int n = corners(random);
      std::vector<gobject_ptr> kept;
      std::vector<gobject*> vertices;
      double angle = 0;
      for (int j = 0; j < n; ++j) {
        angle += turn(random) * 2 * M_PI / n;
        const double r = radius(random);
        kept.push_back(engine->add_point_xy(SymScalar(at.x + ZQReal(r * std::cos(angle))),
                                            SymScalar(at.y + ZQReal(r * std::sin(angle))), false));
        vertices.push_back(kept.back().Get());
      }
      auto polygon = std::make_shared<znPolygon>(engine->add_polygon(vertices));
      document.AddItem(polygon);
      Push(MixedKind::polygons, polygon);
    }
    // Sides, drawn above the points: first the strip's, held at their lengths, then sides
    // joining consecutive free points.
    const auto side = [&](const std::shared_ptr<znPoint>& a, const std::shared_ptr<znPoint>& b) {
      auto segment = std::make_shared<znLineSegment>(
          engine->add_segment(a->GetGeometry().Get(), b->GetGeometry().Get(), false));
      document.AddItem(segment);
      Push(MixedKind::segments, segment);
    };
    int made = 0;
    for (int i = 1; i < stripCount; ++i)
      for (const int back : {1, 2}) {
        if (i - back < 0) continue;
        gobject* p = strip[static_cast<std::size_t>(i)]->GetGeometry().Get();
        gobject* q = strip[static_cast<std::size_t>(i - back)]->GetGeometry().Get();
        side(strip[static_cast<std::size_t>(i)], strip[static_cast<std::size_t>(i - back)]);
        engine->add_distance(p, q, SymScalar(::distance(p->position(), q->position())));
        ++made;
      }
    for (int i = 0; made < segments; ++i, ++made) side(freePoint(i), freePoint(i + 1));
    // Distances between free points two apart, above the sides.
    std::vector<std::shared_ptr<znDistanceMeasure>> distances;
    for (int i = 0; i < measures; ++i) {
      auto measure = std::make_shared<znDistanceMeasure>(
          znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler,
          freePoint(i), freePoint(i + 2), 0);
      document.AddItem(measure);
      Push(MixedKind::distances, measure);
      distances.push_back(measure);
    }
    { znDocResolveConstraints lock(&document); }
    document.UpdateSymbolicResults(false);
    for (const auto& measure : distances)
      for (int wait = 0; wait < 30000 && measure->GetValue().state != znResult::kComplete; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  struct Entry {
    MixedKind kind;
    std::shared_ptr<znItem> item;
  };
  void Push(MixedKind kind, std::shared_ptr<znItem> item) {
    items.push_back({kind, std::move(item)});
  }

  // Every item in the order of drawing, and the strip's corners in their order along it.
  std::vector<Entry> items;
  std::vector<std::shared_ptr<znPoint>> strip;
};
