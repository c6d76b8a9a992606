// The axes' ticks and labels as the axis renderer asks for them.
#include <gtest/gtest.h>

#include <string>

#include "document/znDoc.h"
#include "render/drawing/tests/support/RecordingDC.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/ProgramDisplayDefaults.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace {

// Draws the ticks into a RecordingDC, which keeps each drawing call as a line of text for the
// tests to take apart. The axes are made visible in SetUp because hidden ones draw nothing.
class AxisTicksTest : public ViewWindowTest {
 protected:
  ProgramDisplayDefaults defaults_;
  void SetUp() override {
    ViewWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EnsureCanvasSize());
    view->axesProperties.SetVisible(true);
  }
  // Takes the word after "Text ": in "Text 12 40 60" the next space is at 7, so 7 - 5 = 2
  // characters give "12".
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string& call : recording.Calls())
      if (call.rfind("Text ", 0) == 0) texts.push_back(call.substr(5, call.find(' ', 5) - 5));
    return texts;
  }
  RecordingDC recording;
};

TEST_F(AxisTicksTest, TheOriginHasNoTickAndNoLabelAndTheLabelsAreTheTicksValues) {
  znDisplayProperties axis;
  axis.SetAxisLabels(true);
  axis.SetAxisUnits(0);
  view->DrawAxisTicks(&recording, axis, false, 1);
  const std::vector<std::string> texts = Texts();
  ASSERT_GE(texts.size(), 4u);
  const double step = view->tickRecords[1].step;
  ASSERT_GT(step, 0);
  const wxPoint origin = view->GetGeometry()->ModelToDevice(s_point(0, 0));
  for (const std::string& call : recording.Calls()) {
    if (call.rfind("Line ", 0) != 0) continue;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::sscanf(call.c_str(), "Line %d %d %d %d", &x1, &y1, &x2, &y2);
    // The ticks of the horizontal axis are vertical strokes, so x1 alone tells where a tick
    // stands.
    EXPECT_NE(x1, origin.x) << call;
  }
  for (const std::string& text : texts) {
    EXPECT_NE(text, "0");
    const double value = std::stod(text);
    // The remainder to the nearest multiple is near zero for a true tick: with step 0.5, 1.5 gives
    // 0 but 1.7 gives 0.2.
    EXPECT_NEAR(std::remainder(value, step), 0, 1e-9 * step) << text;
  }
  // Hidden axes ask for nothing.
  recording.Calls().clear();
  view->axesProperties.SetVisible(false);
  view->DrawAxisTicks(&recording, axis, false, 1);
  EXPECT_TRUE(recording.Calls().empty());
}

TEST_F(AxisTicksTest, AnExportKeepsTheTicksOfTheScreen) {
  znDisplayProperties axis;
  axis.SetAxisLabels(true);
  view->DrawAxisTicks(&recording, axis, true, 2);
  const std::vector<std::string> onScreen = Texts();
  const double step = view->tickRecords[2].step;
  recording.Calls().clear();
  // With the flag set, the recorded step must survive the zoom that follows.
  view->keepAxisSpacing = true;
  view->GetGeometry()->Zoom(1.5);
  view->DrawAxisTicks(&recording, axis, true, 2);
  EXPECT_EQ(view->tickRecords[2].step, step);
  view->keepAxisSpacing = false;
  EXPECT_FALSE(Texts().empty());
  (void)onScreen;
}

}  // namespace
