// Tests of the renderer interface's entry checks and default slots.
#include "render/renderers/znItemImage.h"

#include <gtest/gtest.h>

#include "document/tests/support/FakeItem.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znItemImage_test {

// Exercises the entry points of a renderer through TestPointImage and the figure's document,
// geometry and logging context. Items reach the renderer as handles that may have expired, so
// drawing, target creation and highlighting are tried with gone, wrong and right items. A target
// then carries the item and the part index on to selection and editing. The remaining tests cover
// colours, pick ranks, edit indices and margins.
class znItemImageTest : public RendererFigure {};

TEST_F(znItemImageTest, TheDeviceMapIsTheTestOne) {
  // Ten pixels a unit from an origin at (400, 300), with model y pointing up: 400 + 20 and 300 -
  // 30. The point expected at (410, 290) in the next test rests on this.
  EXPECT_EQ(geometry.ModelToDevice(s_point(2, 3)), wxPoint(420, 270));
}

TEST_F(znItemImageTest, AGoneItemOrOneOfAnotherKindDrawsAndRecordsNothing) {
  TestPointImage image;
  const auto a = Point(1, 1), b = Point(4, 1);
  const auto segment = Segment(a, b);
  znItemHandle gone;
  {
    auto scratch = std::make_shared<znPoint>(a->GetGeometry());
    // The handle does not own the item: scratch is its only owner, so the end of this block leaves
    // the handle expired.
    gone = scratch;
  }
  for (const znItemHandle& item : {gone, znItemHandle(segment)}) {
    Calls().clear();
    const tqExtentRecorder recorded = Record([&] { image.Draw(&dc, &geometry, item); });
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(recorded.GetFiled().empty());
    // The target starts set, so a null one afterwards shows that CreateTarget clears it instead of
    // leaving the old one.
    std::shared_ptr<znItemTarget> target = std::make_shared<znItemTarget>(item, 0);
    image.CreateTarget(target, item, wxRect(1, 2, 3, 4), 1);
    EXPECT_FALSE(target);
    int width = -5;
    EXPECT_FALSE(image.GetHighlightColour(item, 1, &width, nullptr));
  }
  // Targets of a gone item answer their nothing values.
  znItemTarget orphan(gone, 3);
  EXPECT_EQ(orphan.GetItemClass(), 99);
  EXPECT_FALSE(orphan.IsSelected());
  orphan.SetSelected(true);
  // The right kind draws under its two keys.
  const tqExtentRecorder recorded = Record([&] { image.Draw(&dc, &geometry, a); });
  EXPECT_TRUE(recorded.GetKeys().count(1) && recorded.GetKeys().count(2));
  EXPECT_TRUE(recorded.GetKeyBounds(1).Contains(wxPoint(410, 290)));
}

TEST_F(znItemImageTest, DrawWithLookupDrawsWhatDrawDraws) {
  TestPointImage image;
  const auto p = Point(-2, 5);
  image.Draw(&dc, &geometry, p);
  // A copy, because the log is cleared before the second draw.
  const std::vector<std::string> drawn = Calls();
  Calls().clear();
  image.DrawWithLookup(&dc, &geometry, p, nullptr);
  EXPECT_EQ(Calls(), drawn);
  EXPECT_FALSE(drawn.empty());
}

TEST_F(znItemImageTest, TheDefaultTargetHoldsTheItemAndIndexAndOpensNoEditor) {
  TestPointImage image;
  const auto p = Point(0, 0);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, p, wxRect(), 3);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->index, 3);
  EXPECT_EQ(target->GetItemClass(), 1);
  EXPECT_TRUE(target->AllowsValueEdit());
  // Starts as a label request, so the null check proves that the target resets what it was passed.
  std::shared_ptr<znEditRequest> request = std::make_shared<znEditRequestLabel>();
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_FALSE(request);
  target->SetSelected(true);
  EXPECT_TRUE(p->IsSelected());
  EXPECT_TRUE(target->IsSelected());
  EXPECT_EQ(image.ValidateEdit(&document, p, nullptr, true), 0);
}

TEST_F(znItemImageTest, ASelectedItemGlowsInTheSelectionCategory) {
  // Category 7 is what a selected item takes, and 13 is what this test lights the item with.
  // Colour, width and transparency all differ between the two, so a mix-up shows.
  znDisplayProperties::SetDefaultLineColour(wxColour(10, 20, 30), 7);
  znDisplayProperties::SetDefaultLineWidth(5, 7);
  znDisplayProperties::SetDefaultTransparency(40, 7);
  znDisplayProperties::SetDefaultLineColour(wxColour(200, 0, 0), 13);
  znDisplayProperties::SetDefaultLineWidth(9, 13);
  znDisplayProperties::SetDefaultTransparency(0, 13);
  TestPointImage image;
  const auto p = Point(0, 0);
  int width = 0;
  wxColour colour;
  EXPECT_FALSE(image.GetHighlightColour(p, 1, &width, &colour));  // neither selected nor lit
  p->highlight = 13;
  ASSERT_TRUE(image.GetHighlightColour(p, 1, &width, &colour));
  EXPECT_EQ(width, 9);
  EXPECT_EQ(colour, wxColour(200, 0, 0, 255));
  // Selection wins although the highlight is still 13.
  p->SetSelected(true);
  ASSERT_TRUE(image.GetHighlightColour(p, 1, &width, &colour));
  EXPECT_EQ(width, 5);
  // Transparency is a percentage: 40 leaves 60% of 255, an alpha of 153.
  EXPECT_EQ(colour, wxColour(10, 20, 30, 153));
  // Both outputs may be null when only the answer is wanted.
  EXPECT_TRUE(image.GetHighlightColour(p, 1, nullptr, nullptr));
  p->SetSelected(false);
  p->highlight = -1;
  EXPECT_FALSE(image.GetHighlightColour(p, 1, &width, &colour));
  // A category out of the defaults' range outlines nothing rather than reading past them.
  p->highlight = znDisplayProperties::kCategories;
  EXPECT_FALSE(image.GetHighlightColour(p, 1, &width, &colour));
}

TEST_F(znItemImageTest, PickRankIsTheItemsClassCode) {
  TestPointImage image;
  const struct {
    znItemClass itemClass;
    int rank;
  } cases[] = {
      {znItemClass::point, 1},         {znItemClass::polyline_collection, 2},
      {znItemClass::label, 4},         {znItemClass::arc, 5},
      {znItemClass::line_like, 6},     {znItemClass::constraint, 7},
      {znItemClass::annotation, 8},    {znItemClass::measure, 9},
      {znItemClass::closed_shape, 10}, {znItemClass::line_axis, 13},
      {znItemClass::other, 99},
  };
  for (const auto& c : cases) {
    FakeItem item(c.itemClass);
    EXPECT_EQ(image.PickRank(&item, &geometry, wxRect(0, 0, 4, 4)), c.rank) << c.rank;
  }
  // Items of the document answer through the same code.
  const auto a = Point(0, 0), b = Point(1, 0);
  // An empty pick rectangle gives the same ranks, as the class alone decides here.
  EXPECT_EQ(image.PickRank(a.get(), &geometry, wxRect()), 1);
  EXPECT_EQ(image.PickRank(Segment(a, b).get(), &geometry, wxRect()), 6);
  EXPECT_EQ(image.PickRank(nullptr, &geometry, wxRect()), 99);
}

TEST_F(znItemImageTest, EditTargetIndexReadsTheRow) {
  const struct {
    znRendererKind kind;
    int index;
  } cases[] = {
      {znRendererKind::Point, -1},
      {znRendererKind::DistanceConstraint, 1},
      {znRendererKind::AngleAnnotation, 2},
      {znRendererKind::Math2D, -1},
  };
  // The renderer class stays the same and only the kind passed to it varies, so the index must
  // come from the kind.
  for (const auto& c : cases) EXPECT_EQ(TestPointImage(c.kind).EditTargetIndex(), c.index);
}

TEST_F(znItemImageTest, TheMarginInModelIsItsPixelsAtTheZoom) {
  TestPointImage image;
  EXPECT_EQ(image.MarginInModel(nullptr).value, 0);
  // 0.2 units at ten pixels a unit is a margin of two pixels; zooming by 2 doubles the pixels per
  // unit and so halves the margin in model units.
  EXPECT_NEAR(image.MarginInModel(&geometry).value, 0.2, 1e-12);
  geometry.Zoom(2);
  EXPECT_NEAR(image.MarginInModel(&geometry).value, 0.1, 1e-12);
}

}  // namespace znItemImage_test
