// The read-only item queries: the items attached to an item (each once), the lines and circles
// a point is incident with, the items that carry each kind of annotation; and the angle choice
// between two lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znIncidence.h"
#include "document/items/znPointAttachment.h"
#include "document/tests/support/DocFigure.h"
#include "document/tests/support/TestAttachedItem.h"
#include "document/znDocFindLinesOrCirclesIncidentVisitor.h"
#include "document/znDocGetAnnotationParentsVisitor.h"
#include "document/znDocGetItemsAttachedToVisitor.h"

namespace {

class ItemQueriesTest : public DocFigure {
 protected:
  std::shared_ptr<TestAttachedItem> Attach(std::initializer_list<std::shared_ptr<znItem>> parents) {
    auto item = std::make_shared<TestAttachedItem>(parents, std::make_shared<znPointAttachment>());
    document.AddItem(item);
    return item;
  }
};

TEST_F(ItemQueriesTest, AnItemAttachedTwiceToTheTargetIsListedOnce) {
  const auto a = Point(0, 0), b = Point(1, 0), c = Point(2, 0);
  const auto once = Attach({a, b});
  const auto twice = Attach({a, a});
  const auto elsewhere = Attach({b, c});
  const std::list<znItemHandle> found = document.GetItemsAttachedTo(a);
  std::vector<const znItem*> items;
  for (const znItemHandle& h : found) items.push_back(h.lock().get());
  EXPECT_EQ(items.size(), 2u);
  EXPECT_EQ(std::count(items.begin(), items.end(), once.get()), 1);
  EXPECT_EQ(std::count(items.begin(), items.end(), twice.get()), 1);
  EXPECT_EQ(std::count(items.begin(), items.end(), elsewhere.get()), 0);
  // A gone target has nothing attached, whatever parents have gone too.
  EXPECT_TRUE(document.GetItemsAttachedTo(znItemHandle()).empty());
}

TEST_F(ItemQueriesTest, OnlyLinesAndCirclesCountAsIncidentCurves) {
  const auto p = Point(1, 0), q = Point(-1, 0), r = Point(3, 0), s = Point(0, 2);
  const auto segment = Segment(q, r);
  const auto conic = document.AddEllipse(q, r, s);
  ASSERT_NE(conic, nullptr);
  const auto onSegment = document.AddIncidence(p, segment);
  ASSERT_NE(onSegment, nullptr);
  const auto t = Point(0, 2.5);
  ASSERT_NE(document.AddIncidence(t, conic), nullptr);
  znDoc::FindLinesOrCirclesIncidentVisitor forP(p->GetGeometry());
  document.Accept(forP, false);
  ASSERT_EQ(forP.found.size(), 1u);
  EXPECT_EQ(forP.found[0], segment->GetGeometry());
  znDoc::FindLinesOrCirclesIncidentVisitor forT(t->GetGeometry());
  document.Accept(forT, false);
  EXPECT_TRUE(forT.found.empty());
}

TEST_F(ItemQueriesTest, TwoAnnotationsOfOnePairLeaveTwoParents) {
  const auto a = Point(0, 0), b = Point(1, 0);
  for (int i = 0; i < 2; ++i)
    document.AddItem(std::make_shared<znDistanceAnnotation>(a, b, MUIObjectPtr()));
  znDoc::GetAnnotationParentsVisitor parents;
  document.Accept(parents, false);
  using Kind = znDoc::GetAnnotationParentsVisitor::Kind;
  EXPECT_EQ(parents.Parents(Kind::distance).size(), 2u);
  EXPECT_TRUE(parents.Parents(Kind::angle).empty());
}

class AngleSenseTest : public DocFigure {
 protected:
  void SetUp() override {
    const auto o = Point(0, 0), x = Point(2, 0), y = Point(0, 2);
    first = Segment(o, x);
    second = Segment(o, y);
    Settle();
  }
  static bool Same(const tqAngleQuadrant& q, bool a, bool b) {
    return q.firstSide == a && q.secondSide == b && !q.swap;
  }
  std::shared_ptr<znLineSegment> first, second;
};

TEST_F(AngleSenseTest, ThePointsSectorIsChosenAmongTheFreeOnes) {
  // Each point lies inside one sector: forward along a line is towards its second end.
  const struct {
    double x, y;
    bool a, b;
  } cases[] = {{1, 1, true, true},   {-1, -1, false, false}, {1, -1, true, false},
               {-1, 1, false, true}, {3, 0.1, true, true},   {-0.2, -4, false, false}};
  for (const auto& c : cases) {
    tqAngleQuadrant q(false, false, true);
    ASSERT_TRUE(document.ChooseAngleSense(first, second, q, s_point(c.x, c.y), false));
    EXPECT_TRUE(Same(q, c.a, c.b)) << c.x << "," << c.y;
  }
  // With angle items in quadrants 0 (first back, second back) and 1 (first forward), the point's
  // own sector is skipped unless existing ones are allowed.
  ASSERT_NE(document.AddAngleAnnotation(tqAngleQuadrant(false, false, false), first, second,
                                        MUIObjectPtr()),
            nullptr);
  ASSERT_NE(document.AddAngleAnnotation(tqAngleQuadrant(true, false, false), first, second,
                                        MUIObjectPtr()),
            nullptr);
  tqAngleQuadrant q;
  ASSERT_TRUE(document.ChooseAngleSense(first, second, q, s_point(1, -1), false));
  EXPECT_TRUE(q.secondSide) << "quadrants 0 and 1 are taken";
  ASSERT_TRUE(document.ChooseAngleSense(first, second, q, s_point(1, -1), true));
  EXPECT_TRUE(Same(q, true, false));
  // Every quadrant taken: refused, the record untouched.
  document.AddAngleAnnotation(tqAngleQuadrant(true, true, false), first, second, MUIObjectPtr());
  document.AddAngleAnnotation(tqAngleQuadrant(false, true, false), first, second, MUIObjectPtr());
  tqAngleQuadrant untouched(false, true, true);
  EXPECT_FALSE(document.ChooseAngleSense(first, second, untouched, s_point(1, 1), false));
  EXPECT_TRUE(untouched.swap);
  // Not two lines.
  EXPECT_FALSE(document.ChooseAngleSense(first, first, q, s_point(1, 1), true));
}

TEST_F(AngleSenseTest, EqualScoresKeepTheLowerQuadrant) {
  // Infinite lines along +x and +y: every point lies in every sector's half-planes, so only the
  // angle to each bisector counts. On either axis two bisectors are an eighth of a turn away.
  const auto x = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(0), false));
  const auto y = Add<znLineInfinite>(Engine().add_line(Real(-1), Real(0), Real(0), false));
  Settle();
  const struct {
    double px, py;
    bool a, b;
  } cases[] = {{-1, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}};
  for (const auto& c : cases) {
    tqAngleQuadrant q;
    ASSERT_TRUE(document.ChooseAngleSense(x, y, q, s_point(c.px, c.py), true));
    EXPECT_TRUE(Same(q, c.a, c.b)) << c.px << "," << c.py;
  }
}

TEST_F(AngleSenseTest, OverGeneratedLinesThePointsNearestBisectorWins) {
  // Infinite lines through a common vertex: the choice is the sector whose bisector makes the
  // smallest angle with the point's direction from the vertex, recomputed here from the lines'
  // directions alone.
  std::mt19937 random(61);
  std::uniform_real_distribution<double> any(-5, 5), turn(0, 2 * std::acos(-1.0));
  for (int round = 0; round < 40; ++round) {
    const double vx = any(random), vy = any(random);
    const double t1 = turn(random), t2 = turn(random);
    if (std::abs(std::sin(t1 - t2)) < 0.05) continue;
    // The line through the vertex along (cos t, sin t): normal (-sin t, cos t).
    const auto line = [&](double t) {
      const double a = -std::sin(t), b = std::cos(t);
      return Add<znLineInfinite>(
          Engine().add_line(Real(a), Real(b), Real(-(a * vx + b * vy)), false));
    };
    const auto l1 = line(t1), l2 = line(t2);
    const double px = vx + any(random), py = vy + any(random);
    const s_vector u1 = ArmVector(l1->GetLineGeometry()), u2 = ArmVector(l2->GetLineGeometry());
    int best = -1;
    double bestAngle = 10;
    for (int i = 0; i < 4; ++i) {
      const double s1 = (i & 1) ? 1 : -1, s2 = ((i >> 1) & 1) ? 1 : -1;
      const double bx = s1 * u1.x.value + s2 * u2.x.value, by = s1 * u1.y.value + s2 * u2.y.value;
      const double angle = std::abs(
          std::remainder(std::atan2(py - vy, px - vx) - std::atan2(by, bx), 2 * std::acos(-1.0)));
      if (angle < bestAngle) {
        bestAngle = angle;
        best = i;
      }
    }
    tqAngleQuadrant q;
    ASSERT_TRUE(document.ChooseAngleSense(l1, l2, q, s_point(px, py), true));
    EXPECT_EQ((q.firstSide ? 1 : 0) + (q.secondSide ? 2 : 0), best) << "round " << round;
  }
}

}  // namespace
