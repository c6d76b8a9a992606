// The infinite-line tool: two clicks at one spot give the vertical line there, a line drawn
// from point to point is incident with both and one from empty space with nothing, and
// hovering a point selects it until the pointer leaves it.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znIncidence.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "view/modes/znDrawLineInfiniteMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

namespace {

class DrawLineInfiniteCensus final : public znItemVisitor {
 public:
  void VisitLineInfinite(znLineInfinite& item, const znItemHandle&) override {
    lines.push_back(&item);
  }
  void VisitIncidence(znIncidence&, const znItemHandle&) override { ++incidences; }
  std::vector<znLineInfinite*> lines;
  int incidences = 0;
};

class DrawLineInfiniteModeTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    SendCommand("DRAW_LINE_INFINITE_MODE");
    mode = dynamic_cast<znDrawLineInfiniteMode*>(view->CurrentMode().get());
    ASSERT_NE(mode, nullptr);
  }
  DrawLineInfiniteCensus Census() {
    DrawLineInfiniteCensus census;
    document->Accept(census, false);
    return census;
  }
  void ClickAt(const wxPoint& at) {
    SendMouse(wxEVT_MOTION, at);
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at);
  }

  znDrawLineInfiniteMode* mode = nullptr;
};

TEST_F(DrawLineInfiniteModeTest, TwoClicksAtOneSpotGiveTheVerticalLineThere) {
  EXPECT_EQ(frame->prompts.back(), "Drawing Infinite Lines");
  EXPECT_EQ(mode->GetModeId(), kDrawLineInfiniteModeId);
  ForgetSteps();
  ClickAt({300, 200});
  EXPECT_EQ(mode->state, znDrawLineInfiniteMode::kClicked);
  ClickAt({300, 200});
  EXPECT_EQ(mode->state, znDrawLineInfiniteMode::kIdle);
  const auto census = Census();
  ASSERT_EQ(census.lines.size(), 1u);
  EXPECT_EQ(census.incidences, 0);
  const s_line line = census.lines[0]->GetGeometry()->as_line();
  EXPECT_NEAR(std::abs(line.normal.x.value), line.normal.length().value, 1e-12);
  EXPECT_NEAR((line.normal.x * Model({300, 200}).x + line.c).value, 0, 1e-9);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Infinite Line"}));
}

TEST_F(DrawLineInfiniteModeTest, ALineFromPointToPointIsIncidentWithBoth) {
  const auto a = PointAt({200, 300}), b = PointAt({500, 200});
  Paint();
  ForgetSteps();
  // Hovering a point selects it; leaving it clears the selection.
  SendMouse(wxEVT_MOTION, {203, 302});
  EXPECT_TRUE(a->IsSelected());
  SendMouse(wxEVT_MOTION, {260, 380});
  EXPECT_EQ(document->GetSelectionCount(), 0);
  // A drag from a to b.
  SendMouse(wxEVT_MOTION, {202, 301});
  SendMouse(wxEVT_LEFT_DOWN, {202, 301}, 1);
  SendMouse(wxEVT_MOTION, {350, 250}, 1);
  EXPECT_EQ(mode->state, znDrawLineInfiniteMode::kDragging);
  Screenshot("dragging");
  SendMouse(wxEVT_MOTION, {498, 201}, 1);
  SendMouse(wxEVT_LEFT_UP, {498, 201});
  auto census = Census();
  ASSERT_EQ(census.lines.size(), 1u);
  EXPECT_EQ(census.incidences, 2);
  const s_line line = census.lines[0]->GetGeometry()->as_line();
  for (const auto& p : {a, b}) EXPECT_NEAR((dot(line.normal, Position(p)) + line.c).value, 0, 1e-9);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Infinite Line"}));
  // From empty space to empty space: incident with nothing.
  ClickAt({100, 500});
  ClickAt({700, 550});
  census = Census();
  EXPECT_EQ(census.lines.size(), 2u);
  EXPECT_EQ(census.incidences, 2);
}

}  // namespace
