// The boxes placed on the page: resizing by an edge with the aspect held under Shift, flipping,
// moving with others, the 0.0001 equivalence, pinned and anchored placement, and the picture's
// fitting to its image.
#include "document/items/znResizeableBox.h"

#include <gtest/gtest.h>

#include <random>

#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/items/znText.h"

namespace znResizeableBox_test {

// The view's mappings with a pan: page = model + pan.
class PannedMap : public znPageModelMap {
 public:
  // The exact reverse of ModelToPage, as a box relies on going from page to model and back.
  s_point PageToModel(const s_point& page) const override { return page - pan; }
  s_point ModelToPage(const s_point& model) const override { return model + pan; }
  // The tests change the pan between calls to play a view that has been scrolled.
  s_vector pan = s_vector(0, 0);
};

class BoxTest : public ::testing::Test {
 protected:
  // The query for the Shift key is one function shared by all boxes, so it is replaced for the
  // length of a test and reads the fixture's field.
  BoxTest() {
    znResizeableBox::ShiftDown() = [this] { return shift; };
  }
  // The replacement holds a pointer to this fixture. It has to be put back before the fixture is
  // gone, or the next query would read a destroyed object.
  ~BoxTest() override {
    znResizeableBox::ShiftDown() = [] { return false; };
  }
  bool shift = false;
};

TEST_F(BoxTest, AnEdgeResizesAndTheAspectHoldsOnlyUnderShift) {
  // With Shift, mode 3 lets either edge lead: a width of 300 gives a height of 300/2 = 150, and a
  // height of 100 a width of 200. Mode 1 takes the height from the width, so pulling the bottom
  // changes nothing. Mode 2 takes the width from the height, so pulling the right edge changes
  // nothing. Mode 0 leaves the sides free, even under Shift.
  const struct {
    std::int32_t mode, flags;
    bool shift;
    double dx, dy;
    wxRealRect expected;
  } cases[] = {
      {3, znResizeableBox::kRight, true, 200, 0, {0, 0, 300, 150}},
      {3, znResizeableBox::kRight, false, 200, 0, {0, 0, 300, 50}},
      {3, znResizeableBox::kBottom, true, 0, 50, {0, 0, 200, 100}},
      {1, znResizeableBox::kBottom, true, 0, 50, {0, 0, 100, 50}},
      {2, znResizeableBox::kRight, true, 100, 0, {0, 0, 100, 50}},
      {0, znResizeableBox::kRight | znResizeableBox::kBottom, true, 10, 10, {0, 0, 110, 60}},
      // Dragged past its opposite edge, the left edge becomes the right one.
      {3, znResizeableBox::kLeft, false, 150, 0, {100, 0, 50, 50}},
      {3, znResizeableBox::kTop, false, 0, 80, {0, 50, 100, 30}},
  };
  // In the flipping cases the left edge goes from 0 to 150, past the right edge at 100, so the box
  // spans 100 to 150. The top edge goes to 80, past the bottom at 50, which leaves a height of 30.
  for (const auto& c : cases) {
    znText box(wxRealRect(0, 0, 100, 50), gobject_ptr());
    // A new box takes its aspect from its rectangle, here 100/50.
    EXPECT_DOUBLE_EQ(box.aspectRatio, 2);
    box.SetAspect(c.mode, 2);
    box.edgeFlags = c.flags;
    shift = c.shift;
    box.DragBy(s_vector(c.dx, c.dy), 1, 0);
    EXPECT_EQ(box.rectangle, c.expected) << c.mode << " " << c.flags << " " << c.shift;
  }
}

TEST_F(BoxTest, SelectedOrDraggedWithOthersTheBoxMoves) {
  znText box(wxRealRect(10, 20, 100, 50), gobject_ptr());
  box.SetSelected(true);
  // Selecting a box marks it as grabbed whole, so the following drag moves it and leaves its size
  // alone.
  EXPECT_EQ(box.edgeFlags, znResizeableBox::kWhole);
  EXPECT_TRUE(box.IsSelected());
  box.DragBy(s_vector(5, -5), 1, 0);
  EXPECT_EQ(box.rectangle, wxRealRect(15, 15, 100, 50));
  box.edgeFlags = znResizeableBox::kRight;
  // The right edge alone is flagged, but a second argument of 3 in place of 1 makes the box move
  // with the others instead of resizing.
  box.DragBy(s_vector(5, 5), 3, 0);
  EXPECT_EQ(box.rectangle, wxRealRect(20, 20, 100, 50));
  box.SetSelected(false);
  EXPECT_FALSE(box.IsSelected());
  // The model offset of a drag leaves a box where it is.
  box.Translate(s_vector(50, 50), 1, 0);
  EXPECT_EQ(box.rectangle, wxRealRect(20, 20, 100, 50));
}

TEST_F(BoxTest, BoxesInOneCellOfTheFineGridAreEquivalent) {
  // Divided by 0.0001, the three x values are 10000.1, 10000.6 and 10001.1. The first two share
  // cell 10000 and the third lies in the next one. It is the cell that counts and not the distance
  // or nearest grid line, and the kind of box plays no part: a text matches a picture.
  auto a = std::make_shared<znText>(wxRealRect(1.00001, 2, 3, 4), gobject_ptr());
  auto b = std::make_shared<znPicture>(wxRealRect(1.00006, 2, 3, 4), gobject_ptr());
  auto c = std::make_shared<znText>(wxRealRect(1.00011, 2, 3, 4), gobject_ptr());
  EXPECT_TRUE(a->IsEquivalentTo(b));
  EXPECT_FALSE(a->IsEquivalentTo(c));
  EXPECT_FALSE(a->IsEquivalentTo(a));
  EXPECT_FALSE(a->IsEquivalentTo(znItemHandle()));
}

TEST_F(BoxTest, APinnedBoxKeepsItsPageAndAnUnpinnedOneFollowsItsAnchor) {
  PannedMap map;
  znPicture box(wxRealRect(10, 10, 20, 20), gobject_ptr());
  // This first call also ties the box to the model under a pan of zero. The later expectations are
  // measured from there.
  EXPECT_EQ(box.GetPageRect(map), wxRealRect(10, 10, 20, 20));
  map.pan = s_vector(5, 7);
  EXPECT_EQ(box.GetPageRect(map), wxRealRect(15, 17, 20, 20));
  znDisplayProperties pinned;
  pinned.SetPinned(true);
  box.SetDisplayProperties(pinned);
  map.pan = s_vector(-30, 2);
  // Pinned, the box ignores the new pan and stays where it was last shown, at (15, 17), not where
  // it was first placed.
  EXPECT_EQ(box.GetPageRect(map), wxRealRect(15, 17, 20, 20));
  // Unpinned again, it follows the figure from where it stands.
  pinned.SetPinned(false);
  box.SetDisplayProperties(pinned);
  map.pan = s_vector(-20, 2);
  // The box was anchored again under a pan of -30 in x. The pan is now -20, so it moves by 10,
  // from 15 to 25.
  EXPECT_EQ(box.GetPageRect(map), wxRealRect(25, 17, 20, 20));
  // A move anchors afresh.
  box.DragBy(s_vector(1, 1), 1, 0);
  map.pan = s_vector(0, 0);
  // The drag took the box to (26, 18). The pan changed after it but before this call, and the box
  // has not moved, so the new anchor is taken when the page rectangle is next asked for.
  EXPECT_EQ(box.GetPageRect(map), wxRealRect(26, 18, 20, 20));
  // Both corners go through the given mapping, which doubles x: the left edge is 26 * 2 = 52 and
  // the right one (26 + 20) * 2 = 92.
  const wxRect device =
      box.GetDeviceRect(map, [](const s_point& p) { return wxPoint(int(p.x.value * 2), 0); });
  EXPECT_EQ(device.GetLeft(), 52);
  EXPECT_EQ(device.GetRight(), 92);
}

// The view's mappings of a saved figure: a model unit of 12.7 pixels in millimetres, y up.
class FigureMap : public znPageModelMap {
 public:
  // Page y grows downwards and model y upwards, so y is subtracted from the origin where x has the
  // origin subtracted from it. The division makes a round trip inexact in the last digits, which
  // the next test depends on.
  s_point PageToModel(const s_point& page) const override {
    return s_point((page.x - origin.x) / ZQReal(scale), (origin.y - page.y) / ZQReal(scale));
  }
  s_point ModelToPage(const s_point& model) const override {
    return s_point(origin.x + model.x * ZQReal(scale), origin.y - model.y * ZQReal(scale));
  }
  double scale = 3.360208333333333;
  s_point origin = s_point(92.829166666666666, 143.472916666666663);
};

// A box read from a file stays where it was read while the view stands still: the round trip
// through its model anchor would move it by rounding, and the next save write other numbers.
TEST_F(BoxTest, ABoxStaysWhereItWasReadUntilTheViewMoves) {
  FigureMap map;
  // The seed is fixed, so a failing index names the same rectangle when the test is run again.
  std::mt19937 random(5);
  std::uniform_real_distribution<double> place(-300, 300);
  for (int i = 0; i < 200; ++i) {
    const wxRealRect read(place(random), place(random), 47.625, 6.35);
    znText box(read, gobject_ptr());
    // Asked repeatedly because the first call may set the anchor, and a later one could then
    // answer from it with a rounded position.
    for (int call = 0; call < 3; ++call) {
      const wxRealRect r = box.GetPageRect(map);
      // Compared exactly on purpose: a tolerance would hide the small drift this test looks for.
      ASSERT_EQ(r.x, read.x) << i << " call " << call;
      ASSERT_EQ(r.y, read.y) << i << " call " << call;
    }
  }
  znText box(wxRealRect(135.1625, 79.97291666666668, 47.625, 6.35), gobject_ptr());
  (void)box.GetPageRect(map);
  // The call above, whose result is dropped, ties the box to the view as it was. Without it there
  // would be no earlier view for this shift to be measured against.
  map.origin = map.origin + s_vector(10, -5);
  // Once the view has moved, the position does come from the anchor, so rounding within 1e-12 is
  // accepted: 135.1625 + 10 and 79.9729... - 5.
  EXPECT_NEAR(box.GetPageRect(map).x, 145.1625, 1e-12);
  EXPECT_NEAR(box.GetPageRect(map).y, 74.97291666666668, 1e-12);
}

TEST_F(BoxTest, EachBoxKindHasItsCategoryClassAndName) {
  // The plot and the table are built over the same data object, and still answer different
  // categories and names.
  const auto data = std::make_shared<znPlotData>("t");
  const znPicture picture(wxRealRect{}, gobject_ptr{});
  const znPlotBox plot(wxRealRect{}, data, gobject_ptr{});
  const znTableBox table(wxRealRect{}, data, gobject_ptr{});
  const znText text(wxRealRect{}, gobject_ptr{});
  EXPECT_EQ(picture.GetDisplayCategory(), 22);
  EXPECT_EQ(plot.GetDisplayCategory(), 30);
  EXPECT_EQ(table.GetDisplayCategory(), 31);
  EXPECT_EQ(picture.GetItemClass(), znItemClass::closed_shape);
  EXPECT_EQ(picture.GetItemClassVariant(), 12);
  // A picture and a text are told apart by this variant, 12 against 10.
  EXPECT_EQ(text.GetItemClassVariant(), 10);
  EXPECT_EQ(plot.GetItemClass(), znItemClass::other);
  EXPECT_EQ(table.GetItemClass(), znItemClass::other);
  EXPECT_EQ(picture.GetTypeName(), "picture");
  EXPECT_EQ(plot.GetTypeName(), "plot");
  EXPECT_EQ(table.GetTypeName(), "table");
  EXPECT_DOUBLE_EQ(table.scale, 1.0);
}

TEST_F(BoxTest, APictureFitsItsBoxToItsImage) {
  znPicture none(wxRealRect(0, 0, 10, 10), gobject_ptr());
  // A key without a cached image leaves the picture without one, and its name then reads "None".
  none.key = "not cached";
  EXPECT_EQ(none.GetImageName(), "None");
  EXPECT_FALSE(none.HasImage());
  const struct {
    // Fitting shrinks one side and enlarges neither. A square image in 400 by 100 gives 100 by
    // 100, and one of 200 by 100 in a square of 100 gives 100 by 50. The 60 by 20 image has the
    // ratio 3 of its 300 by 100 box, which stays as it is: the image's size in pixels does not
    // matter, just its ratio.
    wxRealRect box;
    int w, h;
    double width, height;
  } cases[] = {{{0, 0, 400, 100}, 100, 100, 100, 100},
               {{0, 0, 100, 400}, 100, 100, 100, 100},
               {{0, 0, 300, 100}, 60, 20, 300, 100},
               {{0, 0, 100, 100}, 200, 100, 100, 50}};
  for (const auto& c : cases) {
    znPicture picture(c.box, gobject_ptr());
    // Loading has to come before fitting, as it replaces the aspect taken from the box with that
    // of the image.
    ASSERT_TRUE(picture.LoadFromImage(wxImage(c.w, c.h)));
    EXPECT_TRUE(picture.HasImage());
    EXPECT_DOUBLE_EQ(picture.aspectRatio, double(c.w) / c.h);
    picture.FitToImage();
    EXPECT_DOUBLE_EQ(picture.rectangle.width, c.width);
    EXPECT_DOUBLE_EQ(picture.rectangle.height, c.height);
  }
}

}  // namespace znResizeableBox_test
