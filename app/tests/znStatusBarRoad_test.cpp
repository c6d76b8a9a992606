// The main frame's status bar in the program's own frame: its five fields, the angle-mode
// choice kept in field 3 across resizes, and "Degrees" chosen with the real pointer and keys,
// after which every open figure's angles read in degrees, and so does an angle measured then.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znDisplayDefaults.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "view/tests/support/YieldUntil.h"

namespace znStatusBarRoad_test {

class StatusBarRoadTest : public FrameFigureSession {
 protected:
  // The angle mode lives in the display defaults' table, which start-up makes in the program.
  StatusBarRoadTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~StatusBarRoadTest() override {
    if (ownTable_) znDisplayDefaults::Free();
  }
  void SetUp() override {
    SetAngleMode(0);
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    bar = frame->GetStatusBar();
    choice = frame->GetAngleModeChoice();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(choice, nullptr);
  }
  void TearDown() override {
    if (second) second->Modify(false);
    FrameFigureSession::TearDown();
    SetAngleMode(0);
  }

  // The angle at A = (300, 450) from AB, B = (420, 450), to AC, C = (x, 330), between two
  // segments of the figure, measured; in radians it is atan2(120, x - 300).
  std::shared_ptr<znAngleMeasure> AngleAtA(znDoc& figure, znDrawView& in, int x) {
    const auto at = [&](wxPoint device) {
      return figure.AddPoint(in.GetGeometry()->DeviceToModel(device), 0, ZQReal(0));
    };
    const auto a = at({300, 450}), b = at({420, 450}), c = at({x, 330});
    const auto ab = figure.AddLineSegment(a, b), ac = figure.AddLineSegment(a, c);
    return std::dynamic_pointer_cast<znAngleMeasure>(figure.AddAngleMeasure(
        tqAngleQuadrant(true, true, false), ab, ac, 0, nullptr, nullptr, false));
  }
  // The value the label shows: in the angle mode's own unit.
  static double Value(znItemSymbolicResult& measure) {
    const znResult result = measure.GetValue();
    if (result.state != znResult::kComplete) return std::nan("");
    const SymExpression value = GetValueExpression(result.GetValue(), GetAngleMode());
    if (!value.HoldsScalar()) return std::nan("");
    SymScalar scalar = value.Object()->AsScalar();
    scalar.Reevaluate();
    return scalar.Value().value;
  }
  // The choice's rectangle inside field 3 as the size handler places it.
  void ExpectTheChoiceInFieldThree() {
    wxRect field;
    ASSERT_TRUE(bar->GetFieldRect(3, field));
    const wxRect placed = choice->GetRect();
    EXPECT_EQ(placed.x, field.x + 3) << "field at " << field.x;
    EXPECT_EQ(placed.y, field.y + 1) << "field at " << field.y;
    EXPECT_EQ(placed.GetSize(), choice->GetBestSize());
  }

  const bool ownTable_;
  wxStatusBar* bar = nullptr;
  wxChoice* choice = nullptr;
  znDoc* second = nullptr;
};

TEST_F(StatusBarRoadTest, FiveFieldsAndTheChoiceStaysInFieldThreeAcrossResizes) {
  ASSERT_EQ(bar->GetFieldsCount(), 5);
  const std::vector<int> widths = {bar->GetStatusWidth(0), bar->GetStatusWidth(1),
                                   bar->GetStatusWidth(2), bar->GetStatusWidth(4)};
  EXPECT_EQ(widths, (std::vector<int>{-1, -1, 150, 250}));
  EXPECT_GT(bar->GetStatusWidth(3), 45);
  EXPECT_EQ(choice->GetName(), "choice");
  EXPECT_EQ(choice->GetCount(), 2u);
  EXPECT_EQ(choice->GetString(0), "Degrees");
  EXPECT_EQ(choice->GetString(1), "Radians");
  EXPECT_EQ(choice->GetSelection(), 1) << "radians at start";
  EXPECT_EQ(bar->GetSize().y, static_cast<int>(choice->GetSize().y * 1.4));
  for (const wxSize size : {wxSize(900, 700), wxSize(1100, 780), wxSize(760, 560)}) {
    frame->SetClientSize(size);
    ASSERT_TRUE(YieldUntil([&] {
      wxRect field;
      return bar->GetFieldRect(3, field) && choice->GetPosition().x == field.x + 3;
    })) << size.x;
    YieldPending();
    ExpectTheChoiceInFieldThree();
  }
  ScreenScreenshot("status-bar");
}

TEST_F(StatusBarRoadTest, ChoosingDegreesWithThePointerAndKeysShowsEveryFiguresAnglesInDegrees) {
  RegisterSymbolicGeometryKinds();
  const auto here = AngleAtA(*document, *view, 300);
  ASSERT_NE(here, nullptr);
  second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  auto* secondView = dynamic_cast<znDrawView*>(second->GetFirstView());
  ASSERT_NE(secondView, nullptr);
  const auto there = AngleAtA(*second, *secondView, 360);
  ASSERT_NE(there, nullptr);
  for (znAngleMeasure* measure : {here.get(), there.get()})
    ASSERT_TRUE(YieldUntil([&] { return std::isfinite(Value(*measure)); }, 60000));
  EXPECT_NEAR(Value(*here), M_PI / 2, 1e-9);
  EXPECT_NEAR(Value(*there), std::atan2(2.0, 1.0), 1e-9);
  // The choice opened with a click, "Degrees" (above "Radians") taken with the keys.
  ASSERT_TRUE(YieldUntilActive(frame));
  const wxRect rect = choice->GetScreenRect();
  const wxPoint middle(rect.x + rect.width / 2, rect.y + rect.height / 2);
  simulator.MouseMove(middle);
  ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == middle; }));
  simulator.MouseClick();
  YieldUntil([] { return false; }, 500);
  ScreenScreenshot("choice-open");
  simulator.Char(WXK_UP);
  YieldPending();
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([] { return GetAngleMode() == 1; })) << "Degrees was not taken";
  EXPECT_EQ(choice->GetSelection(), 0);
  // Both figures' angles read in degrees, and so does one measured now, whose degree form the
  // evaluation thread makes and hands over.
  const auto later = AngleAtA(*document, *view, 240);
  ASSERT_NE(later, nullptr);
  const struct {
    znAngleMeasure* measure;
    double degrees;
  } read[] = {{here.get(), 90},
              {there.get(), std::atan2(2.0, 1.0) * 180 / M_PI},
              {later.get(), std::atan2(2.0, -1.0) * 180 / M_PI}};
  for (const auto& r : read)
    EXPECT_TRUE(YieldUntil([&] { return std::abs(Value(*r.measure) - r.degrees) < 1e-9; }, 60000))
        << Value(*r.measure) << " for " << r.degrees;
  ScreenScreenshot("degrees");

  // Set from elsewhere (a document's stored mode), the choice follows when asked to.
  SetAngleMode(0);
  frame->UpdateAngleModeChoice();
  EXPECT_EQ(choice->GetSelection(), 1);
}

}  // namespace znStatusBarRoad_test
