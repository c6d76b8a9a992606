// Tests of the right-angle marks: the square between segments meeting at their ends, a dashed
// extension to a segment's nearer end, no mark without room or a crossing, the square's screen
// size at any zoom, the remembered quadrant kept through a zoom that leaves it no room, and the
// line style of the extensions.
#include "render/renderers/znPerpendicularImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znAngle.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znPerpendicularConstraint.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znPerpendicularAnnotationImage.h"

namespace znPerpendicularImage_test {

// Logs each line's pen: its style, how many user dashes it has and the first one's length.
class PenStyleDCImpl : public RecordingDCImpl {
 public:
  using RecordingDCImpl::RecordingDCImpl;
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
    wxDash* dashes = nullptr;
    const int count = m_pen.IsOk() ? m_pen.GetDashes(&dashes) : 0;
    calls.push_back("Pen " + std::to_string(m_pen.IsOk() ? static_cast<int>(m_pen.GetStyle()) : 0) +
                    " " + std::to_string(count) + " " +
                    std::to_string(count > 0 ? static_cast<int>(dashes[0]) : 0));
    RecordingDCImpl::DoDrawLine(x1, y1, x2, y2);
  }
};

class PenStyleDC : public wxDC {
 public:
  PenStyleDC() : wxDC(impl_ = new PenStyleDCImpl(this)) {}
  PenStyleDCImpl& Impl() const { return *impl_; }

 private:
  PenStyleDCImpl* impl_;
};

class znPerpendicularImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znPerpendicularConstraint> Perpendicular(const std::shared_ptr<znItem>& a,
                                                           const std::shared_ptr<znItem>& b) {
    auto item = std::dynamic_pointer_cast<znPerpendicularConstraint>(
        document.AddPerpendicularConstraint(a, b));
    EXPECT_NE(item, nullptr);
    Settle();
    return item;
  }
  std::vector<std::vector<int>> Logged(const std::vector<std::string>& calls,
                                       const std::string& kind) {
    return LoggedNumbers(calls, kind);
  }
  std::vector<std::vector<int>> Lines() { return Logged(Calls(), "Line"); }
  tqExtentRecorder Paint(znItemImage& renderer, const std::shared_ptr<znItem>& item,
                         const znViewGeometry* shownIn = nullptr) {
    Calls().clear();
    return Record([&] { renderer.Draw(&dc, shownIn ? shownIn : &geometry, item); });
  }
  static tqAngleQuadrant Stored(const znPerpendicular& item) {
    return tqAngleQuadrant(item.markSide1, item.markSide2, item.markFlag);
  }

  znPerpendicularImage image;
};

TEST_F(znPerpendicularImageTest, SegmentsMeetingAtTheirEndsGetTheSquareBetweenThemAndNoExtension) {
  const auto o = Point(0, 0), a = Point(6, 0), b = Point(0, 6);
  const auto item = Perpendicular(Segment(o, a), Segment(o, b));
  const tqExtentRecorder shapes = Paint(image, item);
  const auto lines = Lines();
  // The square's two outer sides, 2w = 16 pixels, in the angle between the segments.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (std::vector<int>{416, 300, 416, 284}));
  EXPECT_EQ(lines[1], (std::vector<int>{416, 284, 400, 284}));
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  EXPECT_TRUE(shapes.GetKeyBounds(1).IsEmpty());
}

TEST_F(znPerpendicularImageTest, ASegmentShortOfTheCrossingGetsADashedExtensionToItsNearerEnd) {
  for (const auto& [from, to] : {std::pair(2.0, 6.0), std::pair(6.0, 2.0)}) {
    const auto a = Point(from, 0), b = Point(to, 0), c = Point(0, -3), d = Point(0, 3);
    const auto item = Perpendicular(Segment(a, b), Segment(c, d));
    Paint(image, item);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u) << from;
    // The square points back along the segment, toward +x, and the extension joins the
    // crossing to the end at x = 2.
    EXPECT_GT(lines[0][0], 400);
    EXPECT_EQ(lines[2], (std::vector<int>{400, 300, 420, 300})) << from;
    document.itemSet->Remove(item);
  }
}

TEST_F(znPerpendicularImageTest, NoRoomOrNoCrossingDrawsNothingNotEvenTheIcon) {
  // Segments reaching a tenth of a unit past the crossing, a quarter of the mark being 0.4.
  const auto a = Point(-0.1, 0), b = Point(0.1, 0), c = Point(0, -0.1), d = Point(0, 0.1);
  const auto item = Perpendicular(Segment(a, b), Segment(c, d));
  tqExtentRecorder shapes = Paint(image, item);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(shapes.GetBounds().IsEmpty());
  // Parallel lines never cross.
  const auto e = Point(0, 5), f = Point(6, 5), g = Point(0, 8), h = Point(6, 8);
  const auto ef = Segment(e, f), gh = Segment(g, h);
  Settle();
  const auto annotation = AddItem(std::make_shared<znPerpendicularAnnotation>(ef, gh));
  znPerpendicularAnnotationImage annotationImage;
  shapes = Paint(annotationImage, annotation);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(shapes.GetBounds().IsEmpty());
}

TEST_F(znPerpendicularImageTest, TheSquareKeepsItsScreenSizeAndTheRememberedQuadrantComesBack) {
  // The first segment runs 3 units past the crossing one way and 20 the other.
  const auto a = Point(-20, 0), b = Point(3, 0), c = Point(0, -20), d = Point(0, 20);
  const auto item = Perpendicular(Segment(a, b), Segment(c, d));
  const tqAngleQuadrant stored = Stored(*item);
  const auto steps = document.storedSteps;
  const int level = document.undoLevel;
  const struct {
    double zoom;
    bool towardB;
  } cases[] = {{1, true}, {4, true}, {0.1, false}, {1, true}};
  for (const auto& step : cases) {
    FakeWindowGeometry zoomed;
    ASSERT_TRUE(zoomed.SetModelScale(10));
    zoomed.SetModelOrigin(s_point(400, 300));
    zoomed.Zoom(step.zoom);
    zoomed.UpdateVisibleRegion();
    Paint(image, item, &zoomed);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << step.zoom;
    const wxPoint corner = zoomed.ModelToDevice(s_point(0, 0));
    // The first side runs 2w from the first line's end of the square to the outer corner.
    EXPECT_NEAR(std::abs(lines[0][0] - corner.x), 16, 1) << step.zoom;
    EXPECT_NEAR(std::abs(lines[1][1] - corner.y), 16, 1) << step.zoom;
    EXPECT_EQ(lines[0][0] > corner.x, step.towardB) << step.zoom;
    EXPECT_TRUE(SameQuadrant(Stored(*item), stored)) << step.zoom;
  }
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.storedSteps, steps);
  EXPECT_EQ(document.undoLevel, level);
}

TEST_F(znPerpendicularImageTest, ExtensionsAreLongDashedUnlessTheItemSetsItsLineStyle) {
  PenStyleDC styled;
  tqDC paint(&styled);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  const auto a = Point(2, 0), b = Point(6, 0), c = Point(0, -3), d = Point(0, 3);
  const auto item = Perpendicular(Segment(a, b), Segment(c, d));
  const auto pens = [&] {
    styled.Impl().calls.clear();
    image.Draw(&paint, &geometry, item);
    return Logged(styled.Impl().calls, "Pen");
  };
  auto drawn = pens();
  ASSERT_EQ(drawn.size(), 3u);
  // The sides solid, the extension long-dashed (18 on, 7 off).
  EXPECT_EQ(drawn[0][1], 0);
  EXPECT_EQ(drawn[2], (std::vector<int>{static_cast<int>(wxPENSTYLE_USER_DASH), 2, 18}));
  // The item's own solid style, which every new mark sets, still dashes the extension; a style
  // the user chose is kept.
  znDisplayProperties own = *item->GetDisplayProperties();
  own.SetLineStyle(znDisplayProperties::kShortDash);
  item->SetDisplayProperties(own);
  drawn = pens();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0], (std::vector<int>{static_cast<int>(wxPENSTYLE_USER_DASH), 2, 10}));
  EXPECT_EQ(drawn[2], drawn[0]);
  own.SetLineStyle(znDisplayProperties::kDot);
  item->SetDisplayProperties(own);
  drawn = pens();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[2], (std::vector<int>{static_cast<int>(wxPENSTYLE_USER_DASH), 2, 3}));
}

}  // namespace znPerpendicularImage_test
