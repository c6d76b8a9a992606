// Tests of the parallel renderers: chevrons from a segment's midpoint toward its second end,
// every line of a group pointing the same way, one key per member, a count of 0, and the
// chevrons' size and spacing on screen at any zoom.
#include "render/renderers/znParallelImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znItemLookup.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znParallelConstraint.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znMarkRoleImage.h"
#include "render/renderers/znMemberItemTarget.h"

namespace znParallelImage_test {

// One chevron as logged: its two strokes from the barbs' ends to the tip.
struct Chevron {
  s_point tip;
  s_point barb1;
  s_point barb2;
};

class znParallelImageTest : public RendererFigure {
 protected:
  std::vector<std::vector<int>> Lines() { return LoggedNumbers(recording.Impl().calls, "Line"); }
  // Open heads log their two barbs as lines, both ending or starting at the tip.
  std::vector<Chevron> Chevrons() {
    const auto lines = Lines();
    std::vector<Chevron> found;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
      const s_point a(lines[i][0], lines[i][1]), b(lines[i][2], lines[i][3]);
      const s_point c(lines[i + 1][0], lines[i + 1][1]), d(lines[i + 1][2], lines[i + 1][3]);
      // The shared end is the tip.
      if (a == c)
        found.push_back({a, b, d});
      else if (a == d)
        found.push_back({a, b, c});
      else if (b == c)
        found.push_back({b, a, d});
      else
        found.push_back({b, a, c});
    }
    return found;
  }
  static double Length(const s_vector& v) { return std::hypot(v.x.value, v.y.value); }
  // The unit device direction a chevron points to: from its barbs' middle to its tip.
  static s_vector Pointing(const Chevron& c) {
    const s_vector v = c.tip - s_point((c.barb1.x + c.barb2.x) * ZQReal(0.5),
                                       (c.barb1.y + c.barb2.y) * ZQReal(0.5));
    return ZQReal(1 / Length(v)) * v;
  }
};

TEST_F(znParallelImageTest, AGroupsChevronsPointOneWayEachMemberUnderItsOwnKey) {
  // The second line runs the other way.
  const auto a = Point(0, 0), b = Point(10, 0), c = Point(10, 4), d = Point(0, 4);
  const auto e = Point(0, 8), f = Point(10, 8);
  const auto ab = Segment(a, b), cd = Segment(c, d), ef = Segment(e, f);
  Settle();
  const auto group = std::dynamic_pointer_cast<znParallelConstraint>(
      document.AddParallelConstraintEx(ab, cd, ef, true));
  ASSERT_NE(group, nullptr);
  ASSERT_GT(group->markNumber, 0);
  const int count = group->markNumber;
  const auto lookup = document.CreateItemLookup();
  znParallelConstraintImage image;
  Calls().clear();
  image.Draw(&dc, &geometry, group);
  EXPECT_TRUE(Lines().empty());
  const tqExtentRecorder shapes =
      Record([&] { image.DrawWithLookup(&dc, &geometry, group, lookup.get()); });
  const auto chevrons = Chevrons();
  ASSERT_EQ(chevrons.size(), static_cast<std::size_t>(3 * count));
  const s_vector first = Pointing(chevrons[0]);
  for (const Chevron& chevron : chevrons) {
    EXPECT_NEAR(Pointing(chevron).x.value, first.x.value, 0.05);
    EXPECT_NEAR(Pointing(chevron).y.value, first.y.value, 0.05);
  }
  for (int key : {1, 2, 3}) EXPECT_FALSE(shapes.GetKeyBounds(key).IsEmpty()) << key;
  // Each member's first chevron has its tip on its segment's midpoint.
  const s_point middles[] = {s_point(5, 0), s_point(5, 4), s_point(5, 8)};
  for (int key : {1, 2, 3}) {
    const wxPoint at = geometry.ModelToDevice(middles[key - 1]);
    EXPECT_TRUE(shapes.GetKeyBounds(key).Inflate(1, 1).Contains(at)) << key;
  }

  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, group, wxRect(), 3);
  target->SetSelected(true);
  EXPECT_TRUE(group->IsMemberSelected(2));
  EXPECT_FALSE(group->IsMemberSelected(0));
  wxColour colour;
  int width = 0;
  EXPECT_TRUE(image.GetHighlightColour(group, 3, &width, &colour));
  EXPECT_FALSE(image.GetHighlightColour(group, 1, &width, &colour));

  group->markNumber = 0;
  Calls().clear();
  image.DrawWithLookup(&dc, &geometry, group, lookup.get());
  EXPECT_TRUE(Lines().empty());
}

TEST_F(znParallelImageTest, ChevronsStartAtTheMidpointTowardTheSecondEndAndKeepTheirScreenSize) {
  const auto a = Point(2, 1), b = Point(-6, 7);
  const auto ab = Segment(a, b);
  Settle();
  const auto annotation = AddItem(std::make_shared<znParallelAnnotation>(ab));
  znDisplayProperties own;
  own.SetTicCount(3);
  annotation->SetDisplayProperties(own);
  const auto lookup = document.CreateItemLookup();
  znParallelAnnotationImage image;
  for (double zoom : {1.0, 4.0, 0.25}) {
    FakeWindowGeometry zoomed;
    ASSERT_TRUE(zoomed.SetModelScale(10));
    zoomed.SetModelOrigin(s_point(400, 300));
    zoomed.Zoom(zoom);
    zoomed.UpdateVisibleRegion();
    Calls().clear();
    image.DrawWithLookup(&dc, &zoomed, annotation, lookup.get());
    const auto chevrons = Chevrons();
    ASSERT_EQ(chevrons.size(), 3u) << zoom;
    const s_point middle = zoomed.ModelToDeviceReal(s_point(-2, 4));
    EXPECT_LE(Length(chevrons[0].tip - middle), 1.0) << zoom;
    // Toward the second end, on screen.
    const s_vector toward = zoomed.ModelToDeviceExact(s_vector(-8, 6));
    const s_vector unit = ZQReal(1 / Length(toward)) * toward;
    EXPECT_NEAR(Pointing(chevrons[0]).x.value, unit.x.value, 0.05) << zoom;
    EXPECT_NEAR(Pointing(chevrons[0]).y.value, unit.y.value, 0.05) << zoom;
    // Arms 2w = 16 pixels at 30 degrees off the line, chevrons 16 pixels apart.
    for (const Chevron& c : chevrons) {
      EXPECT_NEAR(Length(c.barb1 - c.tip), 16, 1.5) << zoom;
      EXPECT_NEAR(Length(c.barb2 - c.tip), 16, 1.5) << zoom;
      EXPECT_NEAR(Length(c.barb1 - c.barb2), 16, 1.5) << zoom;
    }
    EXPECT_NEAR(Length(chevrons[1].tip - chevrons[0].tip), 16, 1.5) << zoom;
    EXPECT_NEAR(Length(chevrons[2].tip - chevrons[1].tip), 16, 1.5) << zoom;
  }
  // Hidden, the line gets no marks; with a count of 0 nothing is drawn.
  znDisplayProperties none;
  none.SetTicCount(0);
  annotation->SetDisplayProperties(none);
  Calls().clear();
  image.DrawWithLookup(&dc, &geometry, annotation, lookup.get());
  EXPECT_TRUE(Lines().empty());
  annotation->SetDisplayProperties(own);
  znDisplayProperties hidden;
  hidden.SetVisible(false);
  ab->SetDisplayProperties(hidden);
  Calls().clear();
  image.DrawWithLookup(&dc, &geometry, annotation, lookup.get());
  EXPECT_TRUE(Lines().empty());
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, annotation, wxRect(), -1);
  ASSERT_NE(std::dynamic_pointer_cast<znParallelAnnotationItemTarget>(target), nullptr);
  target->SetSelected(true);
  EXPECT_TRUE(annotation->IsSelected());
}

}  // namespace znParallelImage_test
