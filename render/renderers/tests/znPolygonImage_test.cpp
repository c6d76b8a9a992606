// Tests of the polygon renderer: the fill picks where the outline does not, a semi-transparent
// fill keeps its transparency under the line pen, and at a variable's value the corners move
// for that draw only.
#include "render/renderers/znPolygonImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/items/znPolygon.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znPolygonImage_test {

// Keeps the pen and brush of every filled polygon it is asked to draw.
class PolygonPensDCImpl : public RecordingDCImpl {
 public:
  using RecordingDCImpl::RecordingDCImpl;
  // Stores the pen and brush selected at the moment of the call, then passes the call on so that
  // it is still logged. Entry i of both lists belongs to the same polygon.
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy,
                     wxPolygonFillMode mode) override {
    pens.push_back(m_pen);
    brushes.push_back(m_brush);
    RecordingDCImpl::DoDrawPolygon(n, points, dx, dy, mode);
  }
  std::vector<wxPen> pens;
  std::vector<wxBrush> brushes;
};

class PolygonPensDC : public wxDC {
 public:
  // The implementation is created inside the base's argument because wxDC needs it at
  // construction; wxDC then owns and deletes it, and impl_ just points to it. Giving impl_ a
  // default initialiser would break this, as that runs after the base and would overwrite the
  // pointer.
  PolygonPensDC() : wxDC(impl_ = new PolygonPensDCImpl(this)) {}
  PolygonPensDCImpl& Impl() const { return *impl_; }

 private:
  PolygonPensDCImpl* impl_;
};

class znPolygonImageTest : public RendererFigure {
 protected:
  // Device (400, 300), (480, 300), (400, 240).
  std::shared_ptr<znPolygon> Triangle() {
    const auto a = Point(0, 0), b = Point(8, 0), c = Point(0, 6);
    Settle();
    // The corners are selected for the call that makes the polygon and deselected afterwards, so
    // callers get a polygon whose corners are not left selected.
    document.SetItemsSelected({a, b, c}, true, true);
    auto polygon = std::dynamic_pointer_cast<znPolygon>(document.AddPolygon({a, b, c}));
    EXPECT_NE(polygon, nullptr);
    document.SetItemsSelected({a, b, c}, false, true);
    Settle();
    return polygon;
  }

  znPolygonImage image;
};

TEST_F(znPolygonImageTest, AClickInsideTheFillPicksItWhereTheOutlineTestDoesNot) {
  const auto polygon = Triangle();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, polygon); });
  EXPECT_FALSE(shapes.GetKeyBounds(1).IsEmpty());
  // At x 420 the slanted side is at y 255 and the bottom side at 300, so this rectangle is inside
  // the fill and clear of the outline.
  const wxRect inside(420, 280, 3, 3);
  EXPECT_TRUE(shapes.HitKey(inside, 1));
  EXPECT_FALSE(shapes.HitKeyOutline(inside, 1));
  // Straddles the bottom side, which runs along y 300.
  const wxRect onSide(438, 298, 4, 4);
  EXPECT_TRUE(shapes.HitKeyOutline(onSide, 1));
  // Within the triangle's bounding box but outside the triangle: at x 470 the slanted side is at
  // about y 292, well below this rectangle. A hit test on bounds alone would wrongly pick it.
  const wxRect outside(470, 250, 3, 3);
  EXPECT_FALSE(shapes.HitKey(outside, 1));
  EXPECT_EQ(image.EditTargetIndex(), -1);
}

TEST_F(znPolygonImageTest, ASemiTransparentFillKeepsItsTransparencyUnderTheLinePen) {
  const auto polygon = Triangle();
  znDisplayProperties own = *polygon->GetDisplayProperties();
  own.SetFillColour(wxColour(200, 40, 10));
  own.SetLineColour(wxColour(0, 0, 120));
  own.SetTransparency(50);
  polygon->SetDisplayProperties(own);
  PolygonPensDC pens;
  tqDC paint(&pens);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  // A colour the polygon does not use, so that finding it again after the draw proves the pen was
  // restored.
  const wxPen before(wxColour(1, 2, 3));
  paint.SetPen(before);
  image.Draw(&paint, &geometry, polygon);
  // Stops the test here if no polygon was drawn, since the checks below read the first entry.
  ASSERT_EQ(pens.Impl().brushes.size(), 1u);
  const wxColour fill = pens.Impl().brushes[0].GetColour();
  EXPECT_EQ(fill.Red(), 200);
  EXPECT_EQ(fill.Green(), 40);
  EXPECT_EQ(fill.Blue(), 10);
  // Half of 255 is 127.5, and the tolerance accepts either whole number next to it.
  EXPECT_NEAR(fill.Alpha(), 127.5, 1.0) << "half transparent";
  EXPECT_EQ(pens.Impl().pens[0].GetColour(), wxColour(0, 0, 120));
  EXPECT_EQ(pens.Impl().pens[0].GetWidth(),
            MakeItemPen(own, polygon->GetDisplayCategory(), &geometry).GetWidth());
  EXPECT_EQ(paint.GetPen().GetColour(), wxColour(1, 2, 3)) << "the pen is put back";
  const auto polygons = [&] {
    int n = 0;
    for (const std::string& call : pens.Impl().calls) n += call.rfind("Polygon ", 0) == 0;
    return n;
  };
  // Fill and outline come from one call, with the brush and the pen set together.
  EXPECT_EQ(polygons(), 1);
}

// Made in the engine and left unsolved, as the other renderers' at-a-value tests make theirs.
TEST_F(znPolygonImageTest, AtAValueTheCornersMoveForThatDrawOnlyAndACornerWithoutAValueDrawsNone) {
  // With u at 1 the corners are (1, 0), (8, 0) and (0, 6). Two depend on u, the second as 8 / u,
  // and the third is fixed.
  SymScalar u(std::wstring(L"u"), ZQReal(1), false);
  const auto a = Add<znPoint>(Engine().add_point_xy(u, Real(0), false));
  // No value at u = 0.
  const auto b = Add<znPoint>(Engine().add_point_xy(SymScalar(ZQReal(8)) / u, Real(0), false));
  const auto c = Point(0, 6);
  const auto polygon = Add<znPolygon>(Engine().add_polygon(
      {a->GetGeometry().Get(), b->GetGeometry().Get(), c->GetGeometry().Get()}));
  ASSERT_NE(polygon->GetGeometry().Get(), nullptr);
  std::vector<s_point> before;
  polygon->BuildOutline(before, geometry.GetVisibleRegion());
  // Without this, two empty outlines would compare as equal below and prove nothing.
  ASSERT_EQ(before.size(), 3u);
  const tqExtentRecorder moved =
      Record([&] { image.DrawAtValue(&dc, &geometry, polygon, nullptr, u, ZQReal(-4)); });
  // Corners (-4, 0), (-2, 0) and (0, 6).
  EXPECT_EQ(moved.GetKeyBounds(1).GetLeft(), 360);
  // The top comes from the fixed corner: y 6 is 60 pixels above 300.
  EXPECT_EQ(moved.GetKeyBounds(1).GetTop(), 240);
  std::vector<s_point> after;
  polygon->BuildOutline(after, geometry.GetVisibleRegion());
  ASSERT_EQ(after.size(), before.size());
  // The x values are enough, because u appears in no y coordinate.
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].x.value, before[i].x.value);
  Calls().clear();
  // Here 8 / u has no value while the other two corners do, at (0, 0) and (0, 6). One missing
  // corner is enough to drop the whole polygon, with no line drawn between the remaining two.
  image.DrawAtValue(&dc, &geometry, polygon, nullptr, u, ZQReal(0));
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znPolygonImage_test
