// Tests of the arc-distance renderers on a circle: the dimension's distance from the circle, the
// stubs of a label beyond the arc's angles, an arc through angle 0, the gap a label cuts, and
// the targets.
#include "render/renderers/znArcDistanceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znArc.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymGCurveApproximation.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znArcDistanceAnnotationImage.h"
#include "render/renderers/znArcDistanceMeasureImage.h"

namespace znArcDistanceImage_test {

class znArcDistanceImageTest : public RendererFigure {
 protected:
  // An arc of the circle of radius 5 about the origin, from one point to the other.
  std::shared_ptr<znArcDistanceMeasure> Measure(double x0, double y0, double x1, double y1) {
    const auto centre = Fixed(0, 0), rim = Fixed(5, 0);
    const auto circle = Add<znCircle>(
        Engine().add_circle(centre->GetGeometry().Get(), rim->GetGeometry().Get(), false));
    const auto b = Fixed(x0, y0), c = Fixed(x1, y1);
    const auto arc = AddItem(std::make_shared<znArc>(Engine().add_null_object(), circle, b, c));
    Settle();
    auto item = std::dynamic_pointer_cast<znArcDistanceMeasure>(
        document.AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false));
    EXPECT_NE(item, nullptr);
    return item;
  }
  std::vector<std::vector<int>> Logged(const std::string& kind) {
    return LoggedNumbers(recording.Impl().calls, kind);
  }
  bool Dimension(znDistance& item, const s_point& anchor, const wxRect& label = wxRect()) {
    Calls().clear();
    return image.DrawCircularDimension(&dc, item, &geometry, anchor, label);
  }
  // The device distance of a logged point from the circle's centre.
  static double FromCentre(int x, int y) { return std::hypot(x - 400.0, y - 300.0); }

  znArcDistanceMeasureImage image;
};

TEST_F(znArcDistanceImageTest, TheDimensionRunsThroughAFarLabelAndTwentyEightPixelsOutOtherwise) {
  const auto item = Measure(3, 4, -3, 4);
  const struct {
    s_point anchor;
    double radius;
  } cases[] = {{s_point(0, 2), 78},
               {s_point(0, 5.1), 78},
               {s_point(0, 9), 90},
               {s_point(0, 7.8), 78},
               {s_point(1, 12), 120.4}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Dimension(*item, c.anchor)) << c.anchor.y.value;
    const auto arcs = Logged("Arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(FromCentre(arcs[0][0], arcs[0][1]), c.radius, 1.0) << c.anchor.y.value;
    EXPECT_NEAR(FromCentre(arcs[0][2], arcs[0][3]), c.radius, 1.0) << c.anchor.y.value;
    // From the start's ray to the end's, counterclockwise.
    EXPECT_GT(arcs[0][0], arcs[0][2]);
    // Extension lines from just beyond the arc to just beyond the dimension, along the rays.
    const auto lines = Logged("Line");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(FromCentre(lines[0][0], lines[0][1]), 50 + 8, 1.0);
    EXPECT_NEAR(FromCentre(lines[0][2], lines[0][3]), c.radius + 8, 1.0);
  }
}

TEST_F(znArcDistanceImageTest, ALabelBeyondTheArcsAnglesGetsTwoStubsWithInwardHeads) {
  const auto item = Measure(3, 4, -3, 4);
  EXPECT_FALSE(Dimension(*item, s_point(9, 0)));
  const auto arcs = Logged("Arc");
  ASSERT_EQ(arcs.size(), 2u);
  // Each stub a tenth of a radian beyond its end: the first ends on the start's ray.
  const double start = std::atan2(-(arcs[0][3] - 300.0), arcs[0][2] - 400.0);
  const double before = std::atan2(-(arcs[0][1] - 300.0), arcs[0][0] - 400.0);
  EXPECT_NEAR(start, std::atan2(4, 3), 0.03);
  EXPECT_NEAR(start - before, 0.1, 0.03);
  const auto heads = Logged("Polygon");
  ASSERT_EQ(heads.size(), 2u);
  // The start's head points into the arc: its barbs trail before the start.
  const double barbs = std::atan2(-((heads[0][3] + heads[0][5]) / 2.0 - 300),
                                  (heads[0][2] + heads[0][4]) / 2.0 - 400);
  EXPECT_LT(barbs, start);
  // Inside the angles the heads point out of the arc.
  EXPECT_TRUE(Dimension(*item, s_point(0, 9)));
  const auto out = Logged("Polygon");
  ASSERT_EQ(out.size(), 2u);
  const double outBarbs =
      std::atan2(-((out[0][3] + out[0][5]) / 2.0 - 300), (out[0][2] + out[0][4]) / 2.0 - 400);
  EXPECT_GT(outBarbs, std::atan2(4, 3));
}

TEST_F(znArcDistanceImageTest, AnArcThroughAngleZeroTakesLabelsNearZeroAndTwoPiAsInside) {
  const auto item = Measure(4, -3, 4, 3);
  EXPECT_TRUE(Dimension(*item, s_point(9, 0.5)));
  EXPECT_TRUE(Dimension(*item, s_point(9, -0.5)));
  EXPECT_FALSE(Dimension(*item, s_point(-9, 0)));
  EXPECT_FALSE(Dimension(*item, s_point(0, 9)));
}

TEST_F(znArcDistanceImageTest, ALabelTheDimensionCrossesTwiceLeavesOneGap) {
  const auto item = Measure(3, 4, -3, 4);
  // The dimension through (0, 9): device radius 90 about (400, 300), the top at (400, 210).
  EXPECT_TRUE(Dimension(*item, s_point(0, 9), wxRect(385, 200, 30, 20)));
  auto arcs = Logged("Arc");
  ASSERT_EQ(arcs.size(), 2u);
  // The first piece ends, the second starts, on the label's sides.
  EXPECT_NEAR(arcs[0][2], 415, 1);
  EXPECT_NEAR(arcs[1][0], 385, 1);
  for (const auto& arc : arcs) {
    EXPECT_NEAR(FromCentre(arc[0], arc[1]), 90, 1.0);
    EXPECT_NEAR(FromCentre(arc[2], arc[3]), 90, 1.0);
  }
  // A label the circle does not cross leaves the arc whole.
  EXPECT_TRUE(Dimension(*item, s_point(0, 9), wxRect(390, 150, 20, 20)));
  EXPECT_EQ(Logged("Arc").size(), 1u);
}

TEST_F(znArcDistanceImageTest, TheAnnotationEditsFromItsLabelAndTheMeasureItsName) {
  const auto measure = Measure(3, 4, -3, 4);
  const auto arc = measure->arc;
  document.itemSet->Remove(measure);
  const auto annotation = std::dynamic_pointer_cast<znArcDistanceAnnotation>(
      document.AddArcDistanceAnnotation(arc, MUIObjectPtr(std::wstring(L"s"))));
  ASSERT_NE(annotation, nullptr);
  znArcDistanceAnnotationImage annotationImage;
  EXPECT_EQ(annotationImage.EditTargetIndex(), 1);
  std::shared_ptr<znItemTarget> dimension, label;
  annotationImage.CreateTarget(dimension, annotation, wxRect(), 0);
  annotationImage.CreateTarget(label, annotation, wxRect(1, 2, 3, 4), 1);
  std::shared_ptr<znEditRequest> request;
  dimension->CreateEditRequest(request, &document);
  EXPECT_EQ(request, nullptr);
  label->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::annotation);
  EXPECT_EQ(request->rect, wxRect(1, 2, 3, 4));
  const tqExtentRecorder shapes = Record([&] { annotationImage.Draw(&dc, &geometry, annotation); });
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());

  std::shared_ptr<znItemTarget> name;
  image.CreateTarget(name, annotation, wxRect(), 0);
  name->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::output_name);
}

// On a curve other than a circle the dimension is the curve offset through the label, with heads
// at its ends pointing out of it; the label's side chooses the offset's side.
TEST_F(znArcDistanceImageTest, OnAParabolaTheDimensionIsTheCurveOffsetThroughTheLabel) {
  const auto vertex = Fixed(0, 0), focus = Fixed(0, 1);
  const auto parabola = Add<znConic>(
      Engine().add_parabola(vertex->GetGeometry().Get(), focus->GetGeometry().Get(), false));
  Settle();
  const auto& conic = static_cast<const gellipse&>(*parabola->GetGeometry().Get());
  int status = 0;
  const s_point from = conic.ellipse.point_at(ZQReal(-3), status);
  const s_point to = conic.ellipse.point_at(ZQReal(4), status);
  const auto b = Fixed(from.x.value, from.y.value), c = Fixed(to.x.value, to.y.value);
  const gobject_ptr object = Engine().add_arc(parabola->GetGeometry().Get());
  auto* approximation = static_cast<SymGCurveApproximation*>(object.Get());
  Engine().add_curve_point(approximation, b->GetGeometry().Get(), 0);
  Engine().add_curve_point(approximation, c->GetGeometry().Get(), -1);
  const auto arc = AddItem(std::make_shared<znArc>(object, parabola, b, c));
  Settle();
  auto item = std::dynamic_pointer_cast<znArcDistanceMeasure>(
      document.AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false));
  ASSERT_TRUE(item);
  // The distance from the parabola by fine samples of it.
  std::vector<s_point> samples;
  for (int k = -4000; k <= 4000; ++k)
    samples.push_back(conic.ellipse.point_at(ZQReal(k / 400.0), status));
  const auto distanceFromCurve = [&](const s_point& p) {
    double best = 1e300;
    for (const s_point& q : samples)
      best = std::min(best, std::hypot((p.x - q.x).value, (p.y - q.y).value));
    return best;
  };
  const s_point middle = conic.ellipse.point_at(ZQReal(0.5), status);
  const s_point normal = conic.ellipse.point_at(ZQReal(0.51), status);
  const double tx = (normal.x - middle.x).value, ty = (normal.y - middle.y).value;
  const double tl = std::hypot(tx, ty);
  // Both offsets stay below the curve's smallest radius of curvature (2, at its vertex).
  for (double offset : {1.5, -1.0}) {
    // The label beside the arc's middle, on one side and then the other.
    const s_point anchor(middle.x.value - offset * ty / tl, middle.y.value + offset * tx / tl);
    Calls().clear();
    ASSERT_TRUE(image.DrawInside(&dc, *item, &geometry, anchor, wxRect()));
    const auto lines = Logged("Lines");
    ASSERT_FALSE(lines.empty()) << offset;
    double nearest = 1e300;
    for (const auto& line : lines)
      for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
        const s_point p((line[i] - 400) / 10.0, (300 - line[i + 1]) / 10.0);
        // Inside the view the dimension keeps the label's distance from the curve.
        EXPECT_NEAR(distanceFromCurve(p), std::abs(offset), 0.2) << offset;
        nearest = std::min(nearest, std::hypot((p.x - anchor.x).value, (p.y - anchor.y).value));
      }
    // It passes through the label, on the label's side.
    EXPECT_LT(nearest, 0.5) << offset;
    const auto heads = Logged("Polygon");
    ASSERT_EQ(heads.size(), 2u) << offset;
    // Each head's tip lies on the offset curve beside an end of the arc.
    for (const auto& head : heads) {
      const s_point tip((head[0] - 400) / 10.0, (300 - head[1]) / 10.0);
      EXPECT_NEAR(distanceFromCurve(tip), std::abs(offset), 0.2);
      const double toStart = std::hypot((tip.x - from.x).value, (tip.y - from.y).value);
      const double toEnd = std::hypot((tip.x - to.x).value, (tip.y - to.y).value);
      EXPECT_NEAR(std::min(toStart, toEnd), std::abs(offset), 0.3);
    }
  }
}

}  // namespace znArcDistanceImage_test
