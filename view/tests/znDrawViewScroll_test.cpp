// The view's window scroll bars: new positions stay within the bar, and a scroll moves the
// view's offset.
#include <gtest/gtest.h>

#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace {

// The position a scroll event leads to is computed by the static ScrollPosition, which two tests
// call directly without a window: first with chosen cases, then with 2000 generated ones. The last
// test sends thumb events through a real canvas and reads both the bar and the view's pan, which
// is the negated sum of the bar position and scrollOrigin.
TEST(ScrollPosition, StaysWithinTheBarWhateverTheThumb) {
  struct Case {
    wxEventType type;
    int current;
    int eventPosition;
    int thumb;
    int range;
    int expected;
  };
  // A line is 10 units and a page is one thumb. With thumb 100 and range 1000 the last position is
  // 900, so line down from 895 gives 905 and is cut to 900, and line up from 3 gives -7 and is
  // raised to 0.
  const Case cases[] = {
      {wxEVT_SCROLLWIN_BOTTOM, 0, 0, 100, 1000, 900},
      {wxEVT_SCROLLWIN_BOTTOM, 0, 0, 300, 200, 0},  // the thumb exceeds the range
      {wxEVT_SCROLLWIN_TOP, 500, 0, 300, 200, 0},
      {wxEVT_SCROLLWIN_TOP, 500, 0, 100, 1000, 0},
      {wxEVT_SCROLLWIN_LINEUP, 3, 0, 100, 1000, 0},
      {wxEVT_SCROLLWIN_LINEUP, 50, 0, 100, 1000, 40},
      {wxEVT_SCROLLWIN_LINEDOWN, 895, 0, 100, 1000, 900},
      {wxEVT_SCROLLWIN_PAGEUP, 150, 0, 100, 1000, 50},
      {wxEVT_SCROLLWIN_PAGEDOWN, 850, 0, 100, 1000, 900},
      {wxEVT_SCROLLWIN_THUMBTRACK, 0, 420, 100, 1000, 420},
      {wxEVT_SCROLLWIN_THUMBRELEASE, 0, -7, 100, 1000, 0},
      {wxEVT_SCROLLWIN_THUMBTRACK, 0, 5000, 100, 1000, 900},
  };
  for (const Case& c : cases)
    EXPECT_EQ(znDrawView::ScrollPosition(c.type, c.current, c.eventPosition, c.thumb, c.range),
              c.expected)
        << "current " << c.current << " thumb " << c.thumb << " range " << c.range;
}

// Any start, any event: the position lies in [0, max(0, range - thumb)].
TEST(ScrollPosition, NeverLeavesTheBarOnGeneratedInput) {
  const wxEventType kinds[] = {wxEVT_SCROLLWIN_TOP,        wxEVT_SCROLLWIN_BOTTOM,
                               wxEVT_SCROLLWIN_LINEUP,     wxEVT_SCROLLWIN_LINEDOWN,
                               wxEVT_SCROLLWIN_PAGEUP,     wxEVT_SCROLLWIN_PAGEDOWN,
                               wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE};
  // A fixed seed gives the same sequence in every run, so a failure can be repeated.
  unsigned seed = 12345;
  const auto next = [&seed](int bound) {
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined. The shift
    // drops the lowest bits, which repeat soonest in such a generator.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(bound));
  };
  for (int i = 0; i < 2000; ++i) {
    const int range = next(3000);
    // The thumb is at least 1 and often larger than the range, which may be 0; the only valid
    // position is then 0.
    const int thumb = 1 + next(3000);
    // Starts run from -500 to 3499 and event positions from -1000 to 4999, so both also begin
    // outside the bar.
    const int position = znDrawView::ScrollPosition(kinds[next(8)], next(4000) - 500,
                                                    next(6000) - 1000, thumb, range);
    ASSERT_GE(position, 0);
    ASSERT_LE(position, std::max(0, range - thumb));
  }
}

using ScrollTest = ViewWindowTest;

TEST_F(ScrollTest, AScrollMovesTheOffset) {
  // Range 1000 less thumb 100 leaves room for the positions 250 and 120 used below.
  canvas->SetScrollbar(wxHORIZONTAL, 0, 100, 1000);
  canvas->SetScrollbar(wxVERTICAL, 0, 100, 1000);
  wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBTRACK, 250, wxHORIZONTAL);
  canvas->GetEventHandler()->ProcessEvent(event);
  EXPECT_EQ(canvas->GetScrollPos(wxHORIZONTAL), 250);
  // The bars count from the origin the last update of the bars left.
  EXPECT_DOUBLE_EQ(view->GetGeometry()->GetPan().x.value, -(250 + view->scrollOrigin.x));
  wxScrollWinEvent down(wxEVT_SCROLLWIN_THUMBTRACK, 120, wxVERTICAL);
  canvas->GetEventHandler()->ProcessEvent(down);
  EXPECT_DOUBLE_EQ(view->GetGeometry()->GetPan().y.value, -(120 + view->scrollOrigin.y));
}

}  // namespace
