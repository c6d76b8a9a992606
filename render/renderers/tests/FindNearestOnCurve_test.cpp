// Tests of the nearest point on a cached curve: the foot below a segment, the extension past
// its end, tiny pieces skipped, and a seeded property against a brute-force search.
#include "render/renderers/FindNearestOnCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "document/items/znCartesianFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace FindNearestOnCurve_test {

znCachedSegment Piece(double x1, double y1, double x2, double y2) {
  znCachedSegment s;
  s.start = s_point(x1, y1);
  s.end = s_point(x2, y2);
  return s;
}

TEST(FindNearestOnCurve, TheFootLiesOnTheNearestPiecesLineEvenPastItsEnd) {
  const znSegmentList horizontal = {Piece(0, 0, 10, 0)};
  s_point foot;
  s_line line;
  ASSERT_TRUE(NearestOnLineCache(horizontal, s_point(5, 3), &foot, &line));
  EXPECT_NEAR(foot.x.value, 5, 1e-12);
  EXPECT_NEAR(foot.y.value, 0, 1e-12);
  EXPECT_NEAR(signed_distance(s_point(-40, 0), line).value, 0, 1e-12);
  // Past the end the foot is on the extension, not clamped to the piece.
  ASSERT_TRUE(NearestOnLineCache(horizontal, s_point(15, 2), &foot, nullptr));
  EXPECT_NEAR(foot.x.value, 15, 1e-12);
  EXPECT_NEAR(foot.y.value, 0, 1e-12);
  // The nearest piece by its own distance, then the foot on its line.
  const znSegmentList bend = {Piece(0, 0, 10, 0), Piece(10, 0, 10, 10)};
  ASSERT_TRUE(NearestOnLineCache(bend, s_point(12, 8), &foot, nullptr));
  EXPECT_NEAR(foot.x.value, 10, 1e-12);
  EXPECT_NEAR(foot.y.value, 8, 1e-12);
  EXPECT_TRUE(NearestOnLineCache(bend, s_point(1, 1), nullptr, nullptr));
}

TEST(FindNearestOnCurve, PiecesShorterThanTheToleranceGiveNoPoint) {
  EXPECT_FALSE(NearestOnLineCache({}, s_point(0, 0), nullptr, nullptr));
  const znSegmentList tiny = {Piece(0, 0, 5e-9, 5e-9), Piece(3, 3, 3, 3 + 9e-9)};
  s_point foot(7, 7);
  EXPECT_FALSE(NearestOnLineCache(tiny, s_point(1, 1), &foot, nullptr));
  EXPECT_EQ(foot, s_point(7, 7));
  // One coordinate past the tolerance makes a piece count.
  EXPECT_TRUE(NearestOnLineCache({Piece(0, 0, 2e-8, 0)}, s_point(1, 1), &foot, nullptr));
}

// Random polylines and points: the foot is the perpendicular foot on the piece that a brute
// force over fine samples of every piece finds nearest.
TEST(FindNearestOnCurve, TheFootIsOnThePieceNearestByBruteForce) {
  std::mt19937 random(573);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  for (int round = 0; round < 200; ++round) {
    znSegmentList pieces;
    s_point at(coordinate(random), coordinate(random));
    for (int i = 0; i < 6; ++i) {
      const s_point next(coordinate(random), coordinate(random));
      pieces.push_back(Piece(at.x.value, at.y.value, next.x.value, next.y.value));
      at = next;
    }
    const s_point p(coordinate(random), coordinate(random));
    // Each piece's distance by fine samples; ties at shared corners leave several nearest.
    std::vector<double> distance(pieces.size(), 1e300);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (int k = 0; k <= 4000; ++k) {
        const double f = k / 4000.0;
        const double x = pieces[i].start.x.value + f * (pieces[i].end.x - pieces[i].start.x).value;
        const double y = pieces[i].start.y.value + f * (pieces[i].end.y - pieces[i].start.y).value;
        distance[i] = std::min(distance[i], std::hypot(x - p.x.value, y - p.y.value));
      }
    }
    const double best = *std::min_element(distance.begin(), distance.end());
    s_point foot;
    ASSERT_TRUE(NearestOnLineCache(pieces, p, &foot, nullptr));
    // On the line of a nearest piece, and the line from the point to it is perpendicular.
    bool found = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (distance[i] > best + 0.05) continue;
      const s_point a = pieces[i].start, b = pieces[i].end;
      const double ux = (b.x - a.x).value, uy = (b.y - a.y).value, u = std::hypot(ux, uy);
      const double across = ((foot.x - a.x).value * uy - (foot.y - a.y).value * ux) / u;
      const double along = ((p.x - foot.x).value * ux + (p.y - foot.y).value * uy) / u;
      found = found || (std::abs(across) < 1e-9 && std::abs(along) < 1e-9);
    }
    EXPECT_TRUE(found) << round;
  }
}

class FindNearestOnCurveItem : public RendererFigure {};

TEST_F(FindNearestOnCurveItem, ALiveCurveAnswersFromItsCacheAndOtherItemsDoNot) {
  SymScalar x(std::wstring(L"x"), ZQReal(0), false);
  auto graph = std::make_shared<znCartesianFunction>(Engine().add_function(x * x, x));
  document.AddItem(graph);
  graph->SetCache({Piece(-1, 1, 0, 0), Piece(0, 0, 1, 1)});
  s_point foot;
  ASSERT_TRUE(FindNearestOnCurve(graph, s_point(0.5, 0.25), &foot, nullptr));
  EXPECT_NEAR(foot.x.value, 0.375, 1e-12);
  EXPECT_NEAR(foot.y.value, 0.375, 1e-12);
  EXPECT_FALSE(FindNearestOnCurve(Point(0, 0), s_point(0, 0), &foot, nullptr));
  std::weak_ptr<znItem> gone;
  EXPECT_FALSE(FindNearestOnCurve(gone, s_point(0, 0), &foot, nullptr));
}

}  // namespace FindNearestOnCurve_test
