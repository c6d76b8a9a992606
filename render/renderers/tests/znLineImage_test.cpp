// Tests of the line renderers: infinite lines cut to the drawing area, the axes' arrows, names
// and ticks, segments' arrowheads and their pick rank near the middle.
#include "render/renderers/znLineImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znAxisTicksView.h"
#include "render/renderers/znLineAxisImage.h"
#include "render/renderers/znLineInfiniteImage.h"
#include "render/renderers/znLineSegmentImage.h"

namespace znLineImage_test {

struct TicksRequest {
  bool vertical;
  int axis;
};

class RecordingTicks : public znAxisTicksView {
 public:
  void DrawAxisTicks(wxDC*, const znDisplayProperties&, bool vertical, int axis) override {
    requests.push_back({vertical, axis});
  }
  std::vector<TicksRequest> requests;
};

// The calls of one kind ("Line", "Polygon", "Text ..."), their numbers parsed.
std::vector<std::vector<int>> CallsOf(const std::vector<std::string>& calls,
                                      const std::string& name) {
  return LoggedNumbers(calls, name);
}

class znLineImageTest : public RendererFigure {
 protected:
  // A segment on the x axis made as the user's tools make it: two points, then their side.
  std::shared_ptr<znLineSegment> Added(double from, double to) {
    const auto a = document.AddPoint(s_point(from, 0), 0, ZQReal(0));
    const auto b = document.AddPoint(s_point(to, 0), 0, ZQReal(0));
    return std::dynamic_pointer_cast<znLineSegment>(document.AddLineSegment(a, b));
  }
  std::shared_ptr<znLineInfinite> Infinite(double a, double b, double c) {
    return Add<znLineInfinite>(Engine().add_line(Real(a), Real(b), Real(c), false));
  }
  std::shared_ptr<znLineAxis> Axis(int which) {
    auto axis = std::make_shared<znLineAxis>(
        which == 0 ? Engine().add_line(Real(0), Real(1), Real(0), false)
                   : Engine().add_line(Real(1), Real(0), Real(0), false),
        which);
    document.AddItem(axis);
    return axis;
  }
  // Whether the device segment's ends are the two points up to a pixel, either way round.
  static bool SpansWithinAPixel(const std::vector<int>& line, wxPoint p, wxPoint q) {
    if (line.size() != 4) return false;
    const auto near = [](int x, int y, wxPoint r) {
      return std::abs(x - r.x) <= 1 && std::abs(y - r.y) <= 1;
    };
    return (near(line[0], line[1], p) && near(line[2], line[3], q)) ||
           (near(line[0], line[1], q) && near(line[2], line[3], p));
  }
};

TEST_F(znLineImageTest, AnInfiniteLineSpansTheDrawingAreaOrTheClipRectangle) {
  znLineInfiniteImage image;
  const auto vertical = Infinite(1, 0, -2);  // x = 2, device x 420
  const struct {
    bool clip;
    wxRect visible;
    int top, bottom;
  } cases[] = {
      {false, wxRect(0, 0, 800, 600), 0, 599},
      // Printing or exporting: the clip rectangle with its 50-pixel margin.
      {true, wxRect(300, 100, 300, 200), 50, 349},
      {true, wxRect(0, 0, 800, 600), -50, 649},
  };
  for (const auto& c : cases) {
    dc.clipToVisible = c.clip;
    dc.visibleRect = c.visible;
    Calls().clear();
    const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, vertical); });
    const auto lines = CallsOf(Calls(), "Line");
    ASSERT_EQ(lines.size(), 1u) << c.top;
    EXPECT_TRUE(SpansWithinAPixel(lines[0], wxPoint(420, c.top), wxPoint(420, c.bottom)))
        << lines[0][1] << " " << lines[0][3];
    EXPECT_FALSE(filed.GetKeyBounds(1).IsEmpty());
  }
  // A line out of the area draws and records nothing.
  dc.visibleRect = wxRect(0, 0, 800, 600);
  const auto far = Infinite(1, 0, -500);
  Calls().clear();
  const tqExtentRecorder none = Record([&] { image.Draw(&dc, &geometry, far); });
  EXPECT_TRUE(CallsOf(Calls(), "Line").empty());
  EXPECT_TRUE(none.GetKeyBounds(1).IsEmpty());
  // A slanted line keeps its direction when cut.
  const auto slanted = Infinite(1, -1, 0);  // y = x
  dc.clipToVisible = false;
  Calls().clear();
  image.Draw(&dc, &geometry, slanted);
  const auto cut = CallsOf(Calls(), "Line");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NEAR(double(cut[0][3] - cut[0][1]) / (cut[0][2] - cut[0][0]), -1, 0.01);
}

TEST_F(znLineImageTest, TheXAxisEndsInAnArrowWithItsNameAsThePlacementAsks) {
  RecordingTicks ticks;
  znLineAxisImage image(&ticks);
  const auto x = Axis(0);
  const struct {
    int placement;
    bool arrow, name;
  } cases[] = {{2, true, true}, {1, true, false}, {3, false, false}, {0, false, false}};
  for (const auto& c : cases) {
    x->displayProperties.SetArrowPlacement(c.placement);
    ticks.requests.clear();
    Calls().clear();
    const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, x); });
    const auto heads = CallsOf(Calls(), "Polygon");
    ASSERT_EQ(heads.size(), c.arrow ? 1u : 0u) << c.placement;
    if (c.arrow) {
      // The tip at the right end of the window, pointing right.
      EXPECT_NEAR(heads[0][0], 799, 1);
      EXPECT_EQ(heads[0][1], 300);
      EXPECT_LT(heads[0][2], heads[0][0]);
    }
    const auto names = CallsOf(Calls(), "Text X");
    ASSERT_EQ(names.size(), c.name ? 1u : 0u) << c.placement;
    if (c.name) {
      // Left of and above the tip.
      EXPECT_LT(names[0][0], 799);
      EXPECT_LT(names[0][1], 300);
    }
    ASSERT_EQ(ticks.requests.size(), 1u);
    EXPECT_FALSE(ticks.requests[0].vertical);
    EXPECT_EQ(ticks.requests[0].axis, 1);
    EXPECT_FALSE(filed.GetKeyBounds(0).IsEmpty());
    EXPECT_TRUE(filed.GetKeyBounds(1).IsEmpty());
  }
  // The y axis: its arrow at the top, its own code.
  const auto y = Axis(1);
  y->displayProperties.SetArrowPlacement(2);
  ticks.requests.clear();
  Calls().clear();
  image.Draw(&dc, &geometry, y);
  const auto heads = CallsOf(Calls(), "Polygon");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0][0], 400);
  EXPECT_NEAR(heads[0][1], 0, 1);
  EXPECT_EQ(CallsOf(Calls(), "Text Y").size(), 1u);
  ASSERT_EQ(ticks.requests.size(), 1u);
  EXPECT_TRUE(ticks.requests[0].vertical);
  EXPECT_EQ(ticks.requests[0].axis, 2);
}

TEST_F(znLineImageTest, ATinyCutCoordinateDrawsAsZeroAndKeepsTheArrow) {
  RecordingTicks ticks;
  znLineAxisImage image(&ticks);
  // Nearly the x axis: y = 3e-9 at x = 0, falling by 1e-10 per unit.
  auto axis =
      std::make_shared<znLineAxis>(Engine().add_line(Real(1e-10), Real(1), Real(-3e-9), false), 0);
  document.AddItem(axis);
  axis->displayProperties.SetArrowPlacement(2);
  Calls().clear();
  image.Draw(&dc, &geometry, axis);
  const auto lines = CallsOf(Calls(), "Line");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0][1], 300);
  EXPECT_EQ(lines[0][3], 300);
  EXPECT_EQ(CallsOf(Calls(), "Polygon").size(), 1u);
  EXPECT_EQ(ticks.requests.size(), 1u);
}

TEST_F(znLineImageTest, ArrowheadsPointOutwardsAtTheEndsAndAlongTheSegmentInTheMiddle) {
  // A 7-pixel font with arrow size 2: heads 7.7 long and 3.08 half-wide, truncated to 7 and 3.
  const double length = 7 * 0.55 * 2, halfWidth = 7 * 0.22 * 2;
  const struct {
    s_point a, b;
    int placement;
    std::vector<std::vector<int>> heads;  // tip, then the two barbs
  } cases[] = {
      {s_point(100, 300),
       s_point(200, 300),
       4,
       {{100, 300, 107, 303, 107, 297}, {200, 300, 193, 297, 193, 303}}},
      {s_point(100, 300), s_point(200, 300), 1, {{100, 300, 107, 303, 107, 297}}},
      {s_point(100, 300), s_point(200, 300), 2, {{200, 300, 193, 297, 193, 303}}},
      // The middle head points from first to second with its middle on the midpoint.
      {s_point(100, 300), s_point(200, 300), 3, {{154, 300, 147, 297, 147, 303}}},
      {s_point(300, 100),
       s_point(300, 200),
       4,
       {{300, 100, 297, 107, 303, 107}, {300, 200, 303, 193, 297, 193}}},
      {s_point(100, 300), s_point(200, 300), 0, {}},
      {s_point(100, 300), s_point(100, 300), 4, {}},
  };
  for (const auto& c : cases) {
    Calls().clear();
    znLineImage::DrawArrowHeads(&dc, c.a, c.b, c.placement, length, halfWidth);
    EXPECT_EQ(CallsOf(Calls(), "Polygon"), c.heads) << c.placement;
  }
}

TEST_F(znLineImageTest, ASegmentDrawsBetweenItsPointsWithItsArrowheads) {
  znLineSegmentImage image;
  const auto segment = Added(-10, 10);  // device 300..500 at y 300
  segment->displayProperties.SetArrowPlacement(4);
  segment->displayProperties.SetArrowSize(2);
  Calls().clear();
  const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, segment); });
  const auto lines = CallsOf(Calls(), "Line");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(SpansWithinAPixel(lines[0], wxPoint(300, 300), wxPoint(500, 300)));
  // The recording context's characters are 8 wide: heads 8 long, 3 half-wide.
  const std::vector<std::vector<int>> heads = {{300, 300, 308, 303, 308, 297},
                                               {500, 300, 492, 297, 492, 303}};
  EXPECT_EQ(CallsOf(Calls(), "Polygon"), heads);
  EXPECT_TRUE(filed.GetKeyBounds(1).Contains(wxPoint(400, 300)));
  EXPECT_TRUE(filed.GetKeyBounds(0).IsEmpty());
}

TEST_F(znLineImageTest, APickNearASegmentsMiddleRanksAheadOfOtherLines) {
  znLineSegmentImage segments;
  znLineInfiniteImage lines;
  const auto segment = Added(-10, 10);      // midpoint device (400, 300)
  const auto crossing = Infinite(1, 0, 0);  // x = 0 through the midpoint
  const struct {
    wxRect pick;
    int rank;
  } cases[] = {
      // Centres (405, 300) and (405, 299): 5 pixels off, a 6-pixel box reaches 6.
      {wxRect(403, 297, 6, 7), 3},
      {wxRect(403, 297, 6, 6), 3},
      {wxRect(397, 297, 6, 6), 3},
      // Centre (407, 299) lies beyond.
      {wxRect(405, 297, 6, 6), 6},
      {wxRect(440, 297, 6, 6), 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(segments.PickRank(segment.get(), &geometry, c.pick), c.rank) << c.pick.x;
    // Pickers pass over items whose floor cannot beat what they hold: it never lies above a rank.
    EXPECT_LE(segments.PickRankFloor(segment.get()), c.rank) << c.pick.x;
  }
  EXPECT_LT(segments.PickRank(segment.get(), &geometry, wxRect(403, 297, 6, 7)),
            lines.PickRank(crossing.get(), &geometry, wxRect(403, 297, 6, 7)));
  EXPECT_EQ(segments.PickRank(segment.get(), nullptr, wxRect(403, 297, 6, 7)), 6);
}

TEST_F(znLineImageTest, AtAValueTheLinesMoveForThatDrawOnly) {
  SymScalar u(std::wstring(L"u"), ZQReal(1), false);
  znLineInfiniteImage lines;
  // x = u.
  const auto line =
      Add<znLineInfinite>(Engine().add_line(Real(1), Real(0), SymScalar(ZQReal(0)) - u, false));
  dc.clipToVisible = false;
  Calls().clear();
  lines.DrawAtValue(&dc, &geometry, line, nullptr, u, ZQReal(5));
  const auto drawn = CallsOf(Calls(), "Line");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0][0], 450);
  EXPECT_EQ(drawn[0][2], 450);
  EXPECT_NEAR(line->GetLineGeometry().normal.x.value * 1 + line->GetLineGeometry().c.value, 0,
              1e-9);
}

}  // namespace znLineImage_test
