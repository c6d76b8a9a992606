// Tests of the regular polygon renderer and its polyline-collection base: the count label and
// its editor, the ellipsis dots and cross marks, the parts' own selections, the borderless fill
// and the side-count checks.
#include "render/renderers/znNgonImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znNgon.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znPolyLineCollectionItemTarget.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znNgonImage_test {

// The numbers of each logged call of the kind.
std::vector<std::vector<int>> NgonCalls(const std::vector<std::string>& calls,
                                        const std::string& kind) {
  return LoggedNumbers(calls, kind);
}

// Keeps the pen of every filled polygon drawn.
class FillPenDCImpl : public RecordingDCImpl {
 public:
  using RecordingDCImpl::RecordingDCImpl;
  // The pen is copied at the moment of the call, since the DC's current pen may change before the
  // test looks at it; the call is then logged as usual.
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                     wxPolygonFillMode mode) override {
    pens.push_back(m_pen);
    RecordingDCImpl::DoDrawPolygon(n, points, dx, dy, mode);
  }
  std::vector<wxPen> pens;
};

class FillPenDC : public wxDC {
 public:
  // impl_ is assigned while the base is being constructed, before the members' own initialisation,
  // so it must stay without a default initialiser, which would run later and overwrite the
  // pointer. wxDC owns the object and deletes it.
  FillPenDC() : wxDC(impl_ = new FillPenDCImpl(this)) {}
  FillPenDCImpl& Impl() const { return *impl_; }

 private:
  FillPenDCImpl* impl_;
};

class znNgonImageTest : public RendererFigure {
 protected:
  // The centre is at the origin and the first vertex at (10, 0), which fixes the radius at 10
  // units. The null check is an EXPECT because gtest's ASSERT macros cannot be used in a function
  // that returns a value.
  std::shared_ptr<znNgon> Ngon(int sides) {
    const auto centre = Fixed(0, 0), vertex = Fixed(10, 0);
    Settle();
    auto ngon =
        std::dynamic_pointer_cast<znNgon>(document.AddNGon(centre, vertex, SymScalar(sides)));
    EXPECT_NE(ngon, nullptr);
    Settle();
    return ngon;
  }

  znNgonImage image;
};

TEST_F(znNgonImageTest, ACountAboveOneShowsItsLabelUnderIndexTwoAndItsEditorStartsWithIt) {
  const auto ngon = Ngon(6);
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, ngon); });
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty()) << "the fill";
  EXPECT_FALSE(shapes.GetKeyBounds(2).IsEmpty()) << "the count label";
  EXPECT_TRUE(shapes.GetKeyBounds(3).IsEmpty()) << "no ellipsis without its ends";
  EXPECT_EQ(image.EditTargetIndex(), 2);
  EXPECT_GT(ngon->labelSize.x.value, 0);
  EXPECT_GT(ngon->labelSize.y.value, 0);
  const wxRect bounds(1, 2, 3, 4);
  std::shared_ptr<znItemTarget> label, ellipsis;
  image.CreateTarget(label, ngon, bounds, 2);
  image.CreateTarget(ellipsis, ngon, bounds, 3);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(ellipsis, nullptr);
  std::shared_ptr<znEditRequest> request;
  label->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  // rfind with start position 0 can match only at the beginning, so this is a starts-with test
  // that lets other text follow the 6.
  EXPECT_EQ(request->text.rfind(L"6", 0), 0u) << request->text;
  EXPECT_EQ(request->rect, bounds);
  // The same pointer still holds the label's request, so a null afterwards proves that the
  // ellipsis target resets it rather than leaving it alone.
  ellipsis->CreateEditRequest(request, &document);
  EXPECT_EQ(request, nullptr);
}

// A regular polygon over another's objects whose count is given.
class GivenCountNgon : public znNgon {
 public:
  GivenCountNgon(const znNgon& like, const SymScalar& count)
      : znNgon(like.GetGeometry(), like.GetCompanion(), like.GetDocument(), count, like.centre,
               like.radiusPoint) {}
  // Returning the given count as it stands lets values such as -3 or 1.5 reach the renderer,
  // whatever number of sides the copied polygon has.
  SymScalar GetCount() const override { return count_; }
};

TEST_F(znNgonImageTest, ACountOfOneOrLessShowsNeitherLabelNorEllipsis) {
  const auto ngon = Ngon(6);
  // The limit is strictly above one and the count is not truncated first: 1.5 shows both parts,
  // while exactly 1 shows neither.
  const struct {
    double count;
    bool shown;
  } cases[] = {{6, true}, {2, true}, {1.5, true}, {1, false}, {0, false}, {-3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const auto collection = std::make_shared<GivenCountNgon>(*ngon, SymScalar(ZQReal(c.count)));
    // The ellipsis flag and both ends are set in every case, so the count alone decides whether
    // key 3 is drawn.
    collection->ellipsisPoints = true;
    collection->ellipsisFirst = s_point(0, 0);
    collection->ellipsisSecond = s_point(5, 0);
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, collection); });
    EXPECT_EQ(shapes.GetKeyBounds(2).IsEmpty(), !c.shown);
    EXPECT_EQ(shapes.GetKeyBounds(3).IsEmpty(), !c.shown);
  }
}

TEST_F(znNgonImageTest, TheEllipsisDotsSitAtItsFractionsAndItsCrossesKeepTheirPixelLength) {
  double crossLength = -1;
  for (double scale : {12.7, 127.0}) {
    SCOPED_TRACE(scale);
    FakeWindowGeometry scaled;
    scaled.SetResolution(wxSize(96, 96));
    ASSERT_TRUE(scaled.SetModelScale(scale));
    scaled.CentreOn(s_point(0, 0));
    scaled.UpdateVisibleRegion();
    const auto ngon = Ngon(6);
    // 25.4 mm to the inch at 96 pixels per inch: scale 12.7 gives 48 pixels per unit and 127 gives
    // 480.
    const double unit = scale * 96 / 25.4;  // pixels per model unit
    // Dividing by the unit puts the ends 100 pixels either side of the centre at both scales, so
    // the dots should fall 70, 100 and 130 pixels from the first end.
    const s_point a(ZQReal(-100 / unit), ZQReal(0)), b(ZQReal(100 / unit), ZQReal(0));
    ngon->ellipsisPoints = true;
    ngon->ellipsisFirst = a;
    ngon->ellipsisSecond = b;
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &scaled, ngon); });
    EXPECT_FALSE(shapes.GetKeyBounds(3).IsEmpty());
    const int w = GetItemCharWidth(&dc, &scaled, *ngon);
    const auto dots = NgonCalls(Calls(), "Ellipse");
    ASSERT_EQ(dots.size(), 3u);
    const s_point from = scaled.ModelToDeviceReal(a), to = scaled.ModelToDeviceReal(b);
    const double fractions[] = {0.35, 0.5, 0.65};
    for (int i = 0; i < 3; ++i) {
      // Halving in integers loses the odd pixel: a character width of 7 gives a radius of 3 and a
      // logged width of 6, not 7.
      EXPECT_EQ(dots[i][2], 2 * (w / 2)) << "radius half the character width";
      const double x = dots[i][0] + dots[i][2] / 2.0;
      EXPECT_NEAR(x, from.x.value + fractions[i] * (to.x.value - from.x.value), 1.01) << i;
    }
    // The crosses are the vertical lines through the ends.
    double found = -1;
    // A logged line is x1, y1, x2, y2, so equal x values mean a vertical one; it counts as a cross
    // if it stands within a pixel of the first end. With no match, found stays -1 and the
    // assertion below stops the test.
    for (const auto& line : NgonCalls(Calls(), "Line"))
      if (line[0] == line[2] && std::abs(line[0] - from.x.value) <= 1)
        found = std::abs(line[3] - line[1]);
    ASSERT_GT(found, 0);
    // The first scale's length is kept as the reference for the second, where one model unit is
    // ten times as many pixels.
    if (crossLength < 0) crossLength = found;
    EXPECT_NEAR(found, crossLength, 1.01) << "the same pixels at every scale";
    EXPECT_NEAR(found, 12.7 * 96 / 25.4, 1.01) << "one model unit at the default scale";
    // Each pass adds its own polygon, so this one is taken out before the next scale begins.
    document.itemSet->Remove(ngon);
  }
}

TEST_F(znNgonImageTest, EachPartKeepsItsOwnSelectionAndOnlyItsShapesTakeTheSelectionColour) {
  const auto ngon = Ngon(5);
  std::shared_ptr<znItemTarget> shape, label, ellipsis, whole;
  image.CreateTarget(shape, ngon, wxRect(), 1);
  image.CreateTarget(label, ngon, wxRect(), 2);
  image.CreateTarget(ellipsis, ngon, wxRect(), 3);
  // Index -1 asks for the target of the whole item, whose selection is tied to all three parts.
  image.CreateTarget(whole, ngon, wxRect(), -1);
  label->SetSelected(true);
  EXPECT_TRUE(label->IsSelected());
  EXPECT_FALSE(shape->IsSelected());
  EXPECT_FALSE(ellipsis->IsSelected());
  EXPECT_TRUE(ngon->IsSelected()) << "the item reports itself selected";
  const znDisplayProperties defaults;
  wxColour colour;
  int width = 0;
  // Key 2 is the selected label, so it alone gets a highlight; the calls for keys 1 and 3 return
  // false although the item as a whole reports itself selected.
  ASSERT_TRUE(image.GetHighlightColour(ngon, 2, &width, &colour));
  EXPECT_EQ(colour.GetRGB(), defaults.GetLineColour(7).GetRGB());
  EXPECT_FALSE(image.GetHighlightColour(ngon, 1, &width, &colour));
  EXPECT_FALSE(image.GetHighlightColour(ngon, 3, &width, &colour));
  label->SetSelected(false);
  ellipsis->SetSelected(true);
  // One selected part is enough for the whole to count as selected. In the other direction,
  // setting or clearing the whole is passed on to every part.
  EXPECT_TRUE(whole->IsSelected());
  EXPECT_FALSE(label->IsSelected());
  whole->SetSelected(false);
  EXPECT_FALSE(ngon->IsSelected());
  whole->SetSelected(true);
  EXPECT_TRUE(shape->IsSelected());
  EXPECT_TRUE(label->IsSelected());
  EXPECT_TRUE(ellipsis->IsSelected());
  whole->SetSelected(false);
}

TEST_F(znNgonImageTest, TheFillHasNoBorderAndTwoVerticesOrFewerDrawNone) {
  const auto ngon = Ngon(4);
  // A separate DC is used because the border is a matter of the pen, which the ordinary call log
  // does not show.
  FillPenDC pens;
  tqDC paint(&pens);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  znNgonImage::DrawFill(&paint, &geometry, ngon);
  ASSERT_EQ(pens.Impl().pens.size(), 1u);
  EXPECT_EQ(pens.Impl().pens[0].GetStyle(), wxPENSTYLE_TRANSPARENT);
  const auto corners = NgonCalls(pens.Impl().calls, "Polygon");
  ASSERT_EQ(corners.size(), 1u);
  // Four corners with an x and a y each make eight numbers.
  EXPECT_EQ(corners[0].size(), 8u);
  // Vertex 0 at (10, 0): device (500, 300).
  EXPECT_EQ(corners[0][0], 500);
  EXPECT_EQ(corners[0][1], 300);
  // The vertex list is cut to two directly on the item, and it is drawn without another Settle, so
  // the renderer meets exactly these two points.
  ngon->pointMembers.resize(2);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { znNgonImage::DrawFill(&dc, &geometry, ngon); });
  EXPECT_TRUE(shapes.GetKeyBounds(1).IsEmpty());
  EXPECT_TRUE(NgonCalls(Calls(), "Polygon").empty());
}

TEST_F(znNgonImageTest, ATypedSideCountIsAWholeNumberFromThreeToAHundred) {
  const auto ngon = Ngon(5);
  // Both ends of the range are allowed: 3 and 100 pass, 2 and 101 do not.
  const char* const range = "Input must be an integer value in the range 3 to 100";
  const struct {
    // A null message stands for accepted input and is compared as an empty string; the letter n is
    // accepted as well as digits.
    const wchar_t* typed;
    const char* message;
  } cases[] = {{L"3", nullptr}, {L"100", nullptr}, {L"7", nullptr}, {L"n", nullptr},
               {L"2", range},   {L"101", range},   {L"2.5", range}, {L"-4", range}};
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(image, ngon, Typed(c.typed)), c.message ? c.message : "")
        << testing::Message() << c.typed;
}

}  // namespace znNgonImage_test
