// The equal-quantity, circle, locus and point-trace lookups through the items filed under their
// parents' objects answer as the walk of the whole figure does, on seeded random figures that add,
// remove, reorder and reparent.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "document/items/znAngleAnnotation.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znCircle.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znLocus.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znDocEditContext.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"
#include "document/znDocFindEquivalentCircleVisitor.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znDocFindEquivalentLocusVisitor.h"
#include "document/znDocFindPointTraceVisitor.h"

namespace {

// Compares two ways of finding an equal item: the document's own lookups and a visitor that walks
// the whole figure. The test builds a small figure for each seed, then alternates one random Edit
// with a full comparison in ExpectBothRoadsAgree. Edits draw their parents from points, segments
// and circles, and collect what they make in quantities, traces and shapes. Removed items stay in
// these lists, so later edits and lookups meet them too. The first disagreement ends the test.
class ParentObjectIndexTest : public QuantityFigure {
 protected:
  // The plain road: the lookup over every item in priority order.
  template <class Visitor, class... Keys>
  std::shared_ptr<znItem> Walk(const Keys&... keys) {
    // The keys are passed on unchanged, so they must come in the order the visitor's constructor
    // takes them after the document.
    Visitor visitor(&document, keys...);
    document.Accept(visitor, false);
    // Gives null when nothing was found, which can be compared directly with a lookup that also
    // found nothing.
    return visitor.GetFound().lock();
  }
  static gobject_ptr G(const std::shared_ptr<znItem>& item) {
    return item ? item->GetGeometry() : gobject_ptr();
  }
  template <class T>
  std::shared_ptr<T> Pick(const std::vector<std::shared_ptr<T>>& from) {
    // The list must not be empty, since size() - 1 would wrap round to a huge index. Edit
    // therefore checks quantities, traces and shapes first, while the other lists are filled
    // before the first step.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  // Each of the three low bits sets one flag, so 0 to 7 give all eight quadrants; 5, for example,
  // gives true, false, true.
  static tqAngleQuadrant Quadrant(int i) {
    return tqAngleQuadrant((i & 1) != 0, (i & 2) != 0, (i & 4) != 0);
  }

  // One random edit of the quantity items or of their parents.
  void Edit() {
    // Both points are drawn for every kind of edit and can be the same one, so the cases that need
    // two different points test for it and otherwise do nothing.
    const auto a = Pick(points), b = Pick(points);
    switch (Below(14)) {
      case 0:
      case 1:
        if (a != b) quantities.push_back(AddMeasure<znDistanceMeasure>(a, b, 1));
        break;
      case 2:
        if (a != b)
          quantities.push_back(
              AddItem(std::make_shared<znDistanceAnnotation>(a, b, MUIObjectPtr())));
        break;
      case 3:
        // A constraint needs geometry for both points and an engine edge. If either is lacking, no
        // item is added and the step passes without a change.
        if (a != b && G(a) && G(b))
          if (auto edge = Engine().add_distance(G(a).Get(), G(b).Get(), Real(1 + Below(5))))
            quantities.push_back(AddItem(std::make_shared<znDistanceConstraint>(edge, a, b)));
        break;
      case 4: quantities.push_back(AddMeasure<znCoordinateMeasure>(a, 1)); break;
      case 5: {
        const auto first = Pick(segments), second = Pick(segments);
        // An angle needs two different segments, so drawing the same one twice ends the step
        // without an edit.
        if (first == second) break;
        if (Below(2))
          quantities.push_back(AddMeasure<znAngleMeasure>(Quadrant(Below(8)), first, second, 1));
        else
          quantities.push_back(AddItem(std::make_shared<znAngleAnnotation>(
              Quadrant(Below(8)), first, second, MUIObjectPtr())));
        break;
      }
      case 6:
        quantities.push_back(AddMeasure<znCircleRadiusMeasure>(znItemHandle(Pick(circles)), 1));
        break;
      // One time in three the point a is removed, otherwise some quantity if there is one. The
      // point stays in the list, so the comparison goes on asking for it.
      case 7:
        // Removed items, and items whose parent is gone, answer to neither road.
        if (Below(3) == 0)
          document.itemSet->Remove(a);
        else if (!quantities.empty())
          document.itemSet->Remove(Pick(quantities));
        break;
      case 8:
        // Where several items are equal, the walk's answer depends on their order, so the lookup
        // must follow a change of order as well.
        if (!quantities.empty()) document.itemSet->Renew(Pick(quantities));
        break;
      // Only parent 0 is moved, and only if it is a point, so angles and radii keep their parents.
      // A distance can end up with b at both ends, a case the comparison reaches because it also
      // pairs each point with itself.
      case 9:
        // A measure moved to another parent is found under the new one only.
        if (!quantities.empty())
          if (auto* attached = dynamic_cast<znAttachedItem*>(Pick(quantities).get());
              attached && AsPtr<znPoint>(attached->GetParent(0).lock()))
            attached->SetParent(b, 0);
        break;
      case 10:
        // A second trace of a point replaces the first.
        if (auto trace = document.AddPointTrace(a)) traces.push_back(trace);
        break;
      // Unlike adding a trace, moving one can leave b with two traces, and both roads must then
      // pick the same one.
      case 11:
        if (!traces.empty())
          if (auto* trace = dynamic_cast<znAttachedItem*>(Pick(traces).get()))
            trace->SetParent(b, 0);
        break;
      case 12:
        // The last argument is -1, 0 or 1, the same three kinds the comparison asks for, so each
        // kind can have matches.
        if (const gobject_ptr locus = Engine().add_locus(G(a).Get(), s, ZQReal(-1), ZQReal(1)))
          quantities.push_back(
              AddItem(std::make_shared<znLocus>(locus, ZQReal(-1), ZQReal(1), Below(3) - 1)));
        break;
      case 13:
        // Circles of the same centre and point, and circles removed, as a file can hold them.
        if (a != b)
          shapes.push_back(Add<znCircle>(Engine().add_circle(G(a).Get(), G(b).Get(), false)));
        // Removal takes circles from shapes only, so the two in circles stay in the figure for the
        // radius measures. It is tried one time in four, even when a and b were the same and no
        // circle was added.
        if (Below(4) == 0 && !shapes.empty()) document.itemSet->Remove(Pick(shapes));
        break;
    }
  }

  // Every lookup of the four families through the edit context against the walk.
  void ExpectBothRoadsAgree(const std::string& where) {
    znDocEditContext context(document);
    const znQuantityRole roles[] = {znQuantityRole::annotation, znQuantityRole::measure,
                                    znQuantityRole::constraint};
    for (const znQuantityRole role : roles) {
      const int r = static_cast<int>(role);
      // All ordered pairs are tried, 36 for six points, so both orders of the two ends and a point
      // paired with itself are covered.
      for (const auto& a : points) {
        for (const auto& b : points) {
          // Two nulls count as agreement, so an item must be missing on both roads or be the very
          // same object on both.
          const auto found =
              context.FindEquivalentQuantity(znEditQuantity::distance, role, G(a), G(b)).lock();
          const auto walked =
              role == znQuantityRole::annotation
                  ? Walk<znDoc::FindEquivalentDistanceAnnotationVisitor>(G(a), G(b))
              : role == znQuantityRole::measure
                  ? Walk<znDoc::FindEquivalentDistanceMeasureVisitor>(G(a), G(b))
                  : Walk<znDoc::FindEquivalentDistanceConstraintVisitor>(G(a), G(b));
          ASSERT_EQ(found, walked) << where << " distance role " << r;
        }
        const auto found =
            context.FindEquivalentQuantity(znEditQuantity::coordinate, role, G(a), {}).lock();
        const auto walked = role == znQuantityRole::annotation
                                ? Walk<znDoc::FindEquivalentCoordinateAnnotationVisitor>(G(a))
                            : role == znQuantityRole::measure
                                ? Walk<znDoc::FindEquivalentCoordinateMeasureVisitor>(G(a))
                                : Walk<znDoc::FindEquivalentCoordinateConstraintVisitor>(G(a));
        ASSERT_EQ(found, walked) << where << " coordinate role " << r;
      }
      // Circles, loci and traces have no role, so they are compared only in the first round
      // instead of three times with the same keys.
      if (role == znQuantityRole::annotation)
        for (const auto& a : points)
          for (const auto& b : points) {
            ASSERT_EQ(context.FindEquivalentShape(znEditShape::circle, G(a), G(b), {}).lock(),
                      Walk<znDoc::FindEquivalentCircleVisitor>(G(a), G(b)))
                << where << " circle";
          }
      if (role == znQuantityRole::annotation)
        for (const auto& point : points)
          for (const std::int32_t kind : {-1, 0, 1}) {
            bool other = false;
            const auto found = context.FindEquivalentLocus(G(point).Get(), s, kind, &other).lock();
            // Walk would return only the item found. The visitor is kept here because its second
            // answer, whether it saw another branch, must match the flag set by the lookup.
            znDoc::FindEquivalentLocusVisitor walk(G(point).Get(), s, kind);
            document.Accept(walk, false);
            ASSERT_EQ(found, walk.GetFound().lock()) << where << " locus " << kind;
            ASSERT_EQ(other, walk.SawOtherBranch()) << where << " locus " << kind;
          }
      if (role == znQuantityRole::annotation)
        for (const auto& point : points) {
          // This visitor takes the point item itself, not its geometry, and has no document
          // argument, so it cannot go through Walk.
          znDocFindPointTraceVisitor walk(point);
          document.Accept(walk, 0);
          ASSERT_EQ(document.FindPointTrace(point).lock(), walk.found.lock()) << where << " trace";
        }
      for (const auto& first : segments)
        for (const auto& second : segments)
          for (int q = 0; q < 8; ++q) {
            // Angles are compared for every role, with all eight quadrants for each ordered pair
            // of segments, including a segment with itself.
            const auto found =
                context.FindEquivalentAngle(role, Quadrant(q), G(first), G(second)).lock();
            const auto walked = role == znQuantityRole::annotation
                                    ? Walk<znDoc::FindEquivalentAngleAnnotationVisitor>(
                                          Quadrant(q), G(first), G(second))
                                : role == znQuantityRole::measure
                                    ? Walk<znDoc::FindEquivalentAngleMeasureVisitor>(
                                          Quadrant(q), G(first), G(second))
                                    : Walk<znDoc::FindEquivalentAngleConstraintVisitor>(
                                          Quadrant(q), G(first), G(second));
            ASSERT_EQ(found, walked) << where << " angle role " << r << " quadrant " << q;
          }
      for (const auto& circle : circles) {
        const auto found =
            context.FindEquivalentQuantity(znEditQuantity::circle_radius, role, G(circle), {})
                .lock();
        const auto walked =
            role == znQuantityRole::annotation
                ? Walk<znDoc::FindEquivalentCircleRadiusAnnotationVisitor>(G(circle))
            : role == znQuantityRole::measure
                ? Walk<znDoc::FindEquivalentCircleRadiusMeasureVisitor>(G(circle))
                : Walk<znDoc::FindEquivalentCircleRadiusConstraintVisitor>(G(circle));
        ASSERT_EQ(found, walked) << where << " radius role " << r;
      }
    }
  }

  std::mt19937 random;
  // One symbol serves as the parameter of every locus, so the loci that edits add can match the
  // ones the comparison looks for.
  SymScalar s = UserVariable(L"s", 0.5);
  std::vector<std::shared_ptr<znPoint>> points;
  std::vector<std::shared_ptr<znLineSegment>> segments;
  std::vector<std::shared_ptr<znCircle>> circles;
  // Loci are kept here along with the measures, annotations and constraints, so the edits that
  // remove, renew or reparent can pick any of them.
  std::vector<std::shared_ptr<znItem>> quantities;
  std::vector<std::shared_ptr<znItem>> traces;
  std::vector<std::shared_ptr<znItem>> shapes;
};

TEST_F(ParentObjectIndexTest, SeededEditsFindTheSameEqualItemAndTraceAsTheWalk) {
  for (const unsigned seed : {1u, 7u, 23u, 101u}) {
    // Adds the seed to each failure message. Together with the step number it tells which run to
    // repeat.
    SCOPED_TRACE(seed);
    random.seed(seed);
    // The lists are emptied together with the figure, or the edits would go on picking items of
    // the seed before.
    document.itemSet->Clear();
    points.clear();
    segments.clear();
    circles.clear();
    quantities.clear();
    traces.clear();
    shapes.clear();
    // The points are (0,0), (1,1), (2,4), (3,4), (4,1) and (5,0), all different.
    for (int i = 0; i < 6; ++i) points.push_back(Point(i, (i * i) % 5));
    for (int i = 0; i + 1 < 6; i += 2) segments.push_back(Segment(points[i], points[i + 1]));
    // The loop above joins points 0-1, 2-3 and 4-5. This segment from 1 to 4 shares an end with
    // the first and the last of them.
    segments.push_back(Segment(points[1], points[4]));
    for (int i = 0; i < 2; ++i)
      circles.push_back(
          Add<znCircle>(Engine().add_circle(G(points[i]).Get(), G(points[i + 2]).Get(), false)));
    for (int step = 0; step < 60; ++step) {
      Edit();
      ExpectBothRoadsAgree("step " + std::to_string(step));
      // A failed ASSERT in the helper returns only from the helper, so the test has to stop itself
      // here.
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
