// Tests of the trace renderer: polylines through the recorded positions, broken where one is
// not defined.
#include "render/renderers/znPointTraceImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/items/znPointTrace.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znPointTraceImage_test {

// Checks how the trace renderer turns recorded positions into polylines, from the logged device
// calls and the filed bounds. Polylines records the positions in a new trace, draws it and returns
// the matching calls as text, so a test can compare whole lists of lines, coordinates included. A
// model unit is 10 pixels from (400, 300), with y up.
class znPointTraceImageTest : public RendererFigure {
 protected:
  // The "Lines" calls drawn for a trace through the positions.
  std::vector<std::string> Polylines(const std::vector<s_point>& positions) {
    const auto point = Point(0, 0);
    auto trace = std::make_shared<znPointTrace>(point->GetGeometry());
    document.AddItem(trace);
    for (const s_point& p : positions) trace->record.AddPosition(p);
    // Cleared after the trace is set up, so the log holds what the draw itself adds.
    Calls().clear();
    znPointTraceImage().Draw(&dc, &geometry, trace);
    std::vector<std::string> lines;
    for (const std::string& call : Calls())
      if (call.rfind("Lines", 0) == 0) lines.push_back(call);
    return lines;
  }
  // A position whose x coordinate is indeterminate.
  static s_point Undefined(double y) { return s_point(ZQReal(ZQReal::Indeterminate), ZQReal(y)); }
};

TEST_F(znPointTraceImageTest, AnUndefinedPositionBreaksTheTrace) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Polylines({}), Lines{});
  // A line needs two positions, so a single one gives no call at all.
  EXPECT_EQ(Polylines({s_point(1, 1)}), Lines{});
  EXPECT_EQ(Polylines({s_point(0, 0), s_point(1, 1), s_point(2, 0)}),
            Lines{"Lines 400,300 410,290 420,300"});
  // The gap ends one line and starts another, with nothing joining (1, 1) to (3, 3). The expected
  // list stands in parentheses because the macro would otherwise split it at the comma between its
  // two strings.
  EXPECT_EQ(Polylines({s_point(0, 0), s_point(1, 1), Undefined(2), s_point(3, 3), s_point(4, 4)}),
            (Lines{"Lines 400,300 410,290", "Lines 430,270 440,260"}));
  // Two positions are defined, but the gap leaves each alone in its run, so neither run makes a
  // line.
  EXPECT_EQ(Polylines({s_point(0, 0), Undefined(1), s_point(2, 2)}), Lines{});
  // Gaps at the start and end add no empty lines and do not shorten the run between them.
  EXPECT_EQ(Polylines({Undefined(0), s_point(1, 1), s_point(2, 2), Undefined(3)}),
            Lines{"Lines 410,290 420,280"});
}

TEST_F(znPointTraceImageTest, TheTraceIsFiledUnderIndexOneAndOtherKindsDrawNothing) {
  const auto point = Point(0, 0);
  auto trace = std::make_shared<znPointTrace>(point->GetGeometry());
  document.AddItem(trace);
  trace->record.AddPosition(s_point(0, 0));
  trace->record.AddPosition(s_point(5, 0));
  znPointTraceImage image;
  const tqExtentRecorder filed = Record([&] { image.Draw(&dc, &geometry, trace); });
  // Both ends, (0, 0) and (5, 0) in the model, must lie in the bounds under key 1, at device x 400
  // and 450.
  const wxRect bounds = filed.GetKeyBounds(1);
  EXPECT_TRUE(bounds.Contains(wxPoint(400, 300)));
  EXPECT_TRUE(bounds.Contains(wxPoint(450, 300)));
  EXPECT_TRUE(filed.GetKeyBounds(0).IsEmpty());
  Calls().clear();
  // A point passed to the trace renderer and a trace without a geometry are both skipped before
  // anything reaches the device.
  image.Draw(&dc, &geometry, point);
  image.Draw(&dc, nullptr, trace);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znPointTraceImage_test
