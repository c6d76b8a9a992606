// Tests of the congruence renderers: the tic group's strokes and spacing, a line's tics on its
// base point, one key per member with member selection and highlight, hidden members skipped
// with the keys kept.
#include "render/renderers/znCongruenceImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCongruenceConstraint.h"
#include "document/items/znItemLookup.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znMarkRoleImage.h"
#include "render/renderers/znMemberItemTarget.h"

namespace znCongruenceImage_test {

// Draws the congruence images into a recording device and checks them in two ways. Tests of exact
// stroke positions clear the call log, draw once and read the strokes back through Lines(). The
// member test files shapes by hit key with Record() and looks at the bounds of each key, then
// passes those bounds to a target to select one member. Items are settled before anything is
// drawn.
class znCongruenceImageTest : public RendererFigure {
 protected:
  std::vector<std::vector<int>> Lines() { return LoggedNumbers(recording.Impl().calls, "Line"); }
};

TEST_F(znCongruenceImageTest, TicsAreStrokesTwoCharactersLongOneCharacterApartAcrossTheMiddle) {
  // 16 pixels a unit: a character of 8 pixels is half a unit.
  FakeWindowGeometry fine;
  ASSERT_TRUE(fine.SetModelScale(16));
  fine.SetModelOrigin(s_point(400, 300));
  fine.UpdateVisibleRegion();
  const auto a = Point(0, 0), b = Point(10, 0);
  const auto segment = Segment(a, b);
  Settle();
  // Expected model x of each stroke, half a unit apart. An odd count is centred on 5, but an even
  // one is not: two tics stand at 5 and 5.5, the extra one lying further along the direction. Zero
  // and negative counts give no strokes.
  const struct {
    int count;
    std::vector<double> xs;
  } cases[] = {{3, {4.5, 5, 5.5}}, {2, {5, 5.5}}, {1, {5}}, {0, {}}, {-2, {}}};
  for (const auto& c : cases) {
    Calls().clear();
    znCongruenceImage::DrawTics(&dc, &fine, *segment, s_point(5, 0), s_vector(10, 0), c.count);
    const auto strokes = Lines();
    ASSERT_EQ(strokes.size(), c.xs.size()) << c.count;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
      // For x = 4.5 this is 400 + 72 = 472. Every product here is whole, so the cast drops
      // nothing. Model y 0 is device 300, and the 16-pixel stroke reaches 8 pixels to either side,
      // from 292 to 308.
      const int x = 400 + static_cast<int>(16 * c.xs[i]);
      EXPECT_EQ(strokes[i], (std::vector<int>{x, 292, x, 308})) << c.count << " " << i;
    }
  }
}

TEST_F(znCongruenceImageTest, TheAnnotationMarksItsItemAndALinesTicsCentreOnItsBasePoint) {
  // The coefficients 0, 1, -3 give the line y = 3, whose base point is (0, 3). The segment below
  // has its middle at (1, -2).
  const auto line = Add<znLineInfinite>(Engine().add_line(Real(0), Real(1), Real(-3), false));
  const auto a = Point(-4, -2), b = Point(6, -2);
  const auto segment = Segment(a, b);
  Settle();
  const auto lookup = document.CreateItemLookup();
  znCongruenceAnnotationImage image;
  for (const auto& [item, centre] :
       {std::pair<std::shared_ptr<znItem>, s_point>(line, s_point(0, 3)),
        std::pair<std::shared_ptr<znItem>, s_point>(segment, s_point(1, -2))}) {
    const auto annotation = AddItem(std::make_shared<znCongruenceAnnotation>(item));
    znDisplayProperties own;
    // A single tic stands on the centre itself, so the stroke's midpoint can be compared with it
    // directly.
    own.SetTicCount(1);
    annotation->SetDisplayProperties(own);
    Calls().clear();
    // Plain Draw has no lookup to find the marked item with, so it must leave the log without
    // strokes.
    image.Draw(&dc, &geometry, annotation);
    EXPECT_TRUE(Lines().empty());
    image.DrawWithLookup(&dc, &geometry, annotation, lookup.get());
    const auto strokes = Lines();
    ASSERT_EQ(strokes.size(), 1u);
    const wxPoint at = geometry.ModelToDevice(centre);
    EXPECT_EQ((strokes[0][0] + strokes[0][2]) / 2, at.x);
    EXPECT_EQ((strokes[0][1] + strokes[0][3]) / 2, at.y);
    // A horizontal item gets a vertical stroke.
    EXPECT_EQ(strokes[0][0], strokes[0][2]);
  }
}

TEST_F(znCongruenceImageTest, EachMemberHasItsKeyIsSelectedAloneAndAHiddenOneKeepsTheOthers) {
  const auto a = Point(0, 0), b = Point(4, 0), c = Point(4, 4), d = Point(0, 4);
  const auto ab = Segment(a, b), bc = Segment(b, c), cd = Segment(c, d);
  Settle();
  const auto group = std::dynamic_pointer_cast<znCongruenceConstraint>(
      document.AddCongruenceConstraintEx(ab, bc, cd, true));
  ASSERT_NE(group, nullptr);
  std::vector<gobject_ptr> members;
  group->CollectEndObjects(members, false);
  ASSERT_EQ(members.size(), 3u);
  // The tics are drawn from this count, so at zero the key checks below would find only empty
  // bounds.
  ASSERT_GT(group->markNumber, 0);
  const auto lookup = document.CreateItemLookup();
  znCongruenceConstraintImage image;
  tqExtentRecorder shapes =
      Record([&] { image.DrawWithLookup(&dc, &geometry, group, lookup.get()); });
  for (int key : {1, 2, 3}) EXPECT_FALSE(shapes.GetKeyBounds(key).IsEmpty()) << key;
  EXPECT_TRUE(shapes.GetKeyBounds(4).IsEmpty());
  // Each key's tics lie on its member.
  for (int key : {1, 2, 3}) {
    s_point start(0, 0);
    s_vector along(0, 0);
    // Keys count from 1 and members from 0, so key 1 is compared with members[0].
    ASSERT_TRUE(znMemberLineMarkImage::GetMarkFrame(members[key - 1].Get(), start, along));
    EXPECT_TRUE(shapes.GetKeyBounds(key).Inflate(1, 1).Contains(geometry.ModelToDevice(start)));
  }

  std::shared_ptr<znItemTarget> second;
  // Key 2 stands for the middle member, which is index 1 in IsMemberSelected().
  image.CreateTarget(second, group, shapes.GetKeyBounds(2), 2);
  ASSERT_NE(std::dynamic_pointer_cast<znCongruenceConstraintItemTarget>(second), nullptr);
  second->SetSelected(true);
  EXPECT_TRUE(second->IsSelected());
  EXPECT_TRUE(group->IsMemberSelected(1));
  EXPECT_FALSE(group->IsMemberSelected(0));
  EXPECT_FALSE(group->IsMemberSelected(2));
  wxColour colour;
  int width = 0;
  // Keys 1 and 3 are members that are not selected; 0 and 4 lie outside the member range.
  for (int key : {0, 1, 3, 4}) EXPECT_FALSE(image.GetHighlightColour(group, key, &width, &colour));
  ASSERT_TRUE(image.GetHighlightColour(group, 2, &width, &colour));
  EXPECT_EQ(colour.GetRGB(), znDisplayProperties().GetLineColour(7).GetRGB());

  // The hidden middle member gets no tics; the last keeps key 3.
  znDisplayProperties hidden;
  hidden.SetVisible(false);
  bc->SetDisplayProperties(hidden);
  shapes = Record([&] { image.DrawWithLookup(&dc, &geometry, group, lookup.get()); });
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_TRUE(shapes.GetKeyBounds(2).IsEmpty());
  EXPECT_FALSE(shapes.GetKeyBounds(3).IsEmpty());

  // A count of 0 draws nothing.
  group->markNumber = 0;
  shapes = Record([&] { image.DrawWithLookup(&dc, &geometry, group, lookup.get()); });
  EXPECT_TRUE(shapes.GetBounds().IsEmpty());
}

}  // namespace znCongruenceImage_test
