// Tests of the point renderer: the disc's radius with the zoom, clipping, and the point drawn at
// a variable's value.
#include "render/renderers/znPointImage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "render/drawing/tqShapeSet.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znPointImage_test {

// Checks where and how large the point renderer draws its disc, by comparing the bounds filed
// while drawing with those of a circle built independently at the expected device position.
// DiscBounds makes that expected circle, Placed makes points through the document, and Var makes
// the engine variable that DrawAtValue replaces for a single draw. The disc is looked up under key
// 1. In the fixture's geometry a model unit is 10 pixels, with the origin at device (400, 300) and
// y pointing up.
class znPointImageTest : public RendererFigure {
 protected:
  // The bounds a disc of the radius with the renderer's pen files at the device point.
  static wxRect DiscBounds(const s_point& at, int radius) {
    const wxPoint c = ToDevicePoint(at);
    return tqShapeSet::Circle(c.x, c.y, radius, 2).Bounds();
  }
  static SymScalar Var(const wchar_t* name, double value) {
    return SymScalar(std::wstring(name), ZQReal(value), false);
  }
  // A point made as the point tool makes it.
  std::shared_ptr<znPoint> Placed(double x, double y) {
    return std::dynamic_pointer_cast<znPoint>(document.AddPoint(s_point(x, y), 0, ZQReal(0)));
  }
  znPointImage image;
};

TEST_F(znPointImageTest, TheDiscsRadiusFollowsTheZoomAndNeverFallsBelowOnePixel) {
  // The radius is size times zoom, cut to a whole number and held at 1 or more: 5 at 1.5 is 7.5
  // and gives 7, 3 at 0.5 is 1.5 and gives 1, and 1 at 0.25 would give 0 but is raised to 1.
  const struct {
    int size;
    double zoom;
    int radius;
  } cases[] = {{3, 1, 3}, {3, 2, 6}, {3, 0.5, 1}, {1, 0.25, 1}, {5, 1.5, 7}, {4, 0.6, 2}};
  for (const auto& c : cases) {
    // A new geometry for each case, so that one zoom does not multiply the next.
    FakeWindowGeometry zoomed;
    ASSERT_TRUE(zoomed.SetModelScale(10));
    zoomed.SetModelOrigin(s_point(400, 300));
    zoomed.Zoom(c.zoom);
    zoomed.UpdateVisibleRegion();
    const auto point = Placed(2, -3);
    point->displayProperties.SetPointSize(c.size);
    EXPECT_EQ(znPointImage::PointRadius(*point, &zoomed), c.radius) << c.size << " " << c.zoom;
    const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &zoomed, point); });
    // The position is asked of the zoomed geometry, since zooming changes where the model point
    // lands as well as the disc's size.
    const s_point at = zoomed.ModelToDeviceReal(s_point(2, -3));
    EXPECT_EQ(filed.GetKeyBounds(1), DiscBounds(at, c.radius)) << c.size << " " << c.zoom;
    EXPECT_TRUE(filed.GetKeyBounds(0).IsEmpty());
  }
}

TEST_F(znPointImageTest, APointOutOfViewDrawsAndRecordsNothingWhileClipping) {
  const auto far = Placed(200, 0);  // device x 2400
  far->displayProperties.SetPointSize(3);
  Calls().clear();
  const tqExtentRecorder missed = Record([&] { image.Draw(&dc, &geometry, far); });
  EXPECT_TRUE(Calls().empty() || Calls().back().rfind("Ellipse", 0) != 0);
  EXPECT_TRUE(missed.GetKeyBounds(1).IsEmpty());
  // The same point with clipping off is drawn and filed at x 2400, which shows that clipping alone
  // held it back above.
  dc.clipToVisible = false;
  const tqExtentRecorder drawn = Record([&] { image.Draw(&dc, &geometry, far); });
  EXPECT_EQ(drawn.GetKeyBounds(1), DiscBounds(s_point(2400, 300), 3));
  // A point in view paints its disc in the points' colour.
  dc.clipToVisible = true;
  const auto near = Placed(1, 1);
  near->displayProperties.SetPointSize(3);
  Calls().clear();
  image.Draw(&dc, &geometry, near);
  // Model (1, 1) lies at 400 + 10 and 300 - 10. The width here is 0, unlike the 2 in DiscBounds,
  // because the logged ellipse has the disc's own box without room for the pen.
  const wxRect box = tqShapeSet::Circle(410, 290, 3, 0).Bounds();
  EXPECT_NE(std::find(Calls().begin(), Calls().end(),
                      "Ellipse " + std::to_string(box.x) + " " + std::to_string(box.y) + " " +
                          std::to_string(box.width) + " " + std::to_string(box.height)),
            Calls().end());
}

TEST_F(znPointImageTest, AtAValueThePointMovesForThatDrawOnly) {
  SymScalar u = Var(L"u", 2);
  // The point's x is 1 / (u - 1) and its y is 1. With u at 2 it rests at x 1, a position none of
  // the cases below uses, so a draw that ignored the given value would be noticed.
  const auto moving = Add<znPoint>(
      Engine().add_point_xy(SymScalar(ZQReal(1)) / (u - SymScalar(ZQReal(1))), Real(1), false));
  moving->displayProperties.SetPointSize(3);
  const s_point before = moving->GetAnchorPoint();
  const struct {
    double value;
    bool drawn;
    double x;
  } cases[] = {{3, true, 0.5}, {0, true, -1}, {1.25, true, 4}, {1, false, 0}};
  // At 1.25 the divisor is 0.25, so x is 4 and the disc sits at device x 440; at 1 the divisor is
  // 0 and nothing is filed.
  for (const auto& c : cases) {
    const tqExtentRecorder filed =
        Record([&] { image.DrawAtValue(&dc, &geometry, moving, nullptr, u, ZQReal(c.value)); });
    if (c.drawn)
      EXPECT_EQ(filed.GetKeyBounds(1), DiscBounds(s_point(10 * c.x + 400, 290), 3)) << c.value;
    else
      EXPECT_TRUE(filed.GetKeyBounds(1).IsEmpty()) << "a pole is no position";
    // Checked after the pole too: the stored position must survive a draw that finds none.
    EXPECT_EQ(moving->GetAnchorPoint(), before);
  }
  // Other kinds, expired items and a missing geometry draw nothing.
  const auto segment = Segment(Point(0, 0), Point(1, 1));
  std::weak_ptr<znItem> gone;
  {
    // Made directly and held by this one pointer, so the weak reference expires when the block
    // ends.
    auto lost = std::make_shared<znPoint>(Engine().add_point_xy(Real(0), Real(0), false));
    gone = lost;
  }
  Calls().clear();
  const tqExtentRecorder none = Record([&] {
    image.Draw(&dc, &geometry, segment);
    image.Draw(&dc, &geometry, gone);
    image.Draw(&dc, nullptr, moving);
    image.DrawAtValue(&dc, &geometry, segment, nullptr, u, ZQReal(3));
  });
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(none.GetKeys().empty());
}

}  // namespace znPointImage_test
