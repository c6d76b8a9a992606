// The handle of a singly selected infinite line: dragging the line about the handle turns it
// at idle time, as one undo step, and the release keeps the line selected.
#include <gtest/gtest.h>

#include <cmath>

#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/line_kernels.h"
#include "view/modes/znSelectLineHelper.h"
#include "view/tests/support/FigureViewTest.h"

namespace {

using SelectLineHelperTest = FigureViewTest;

double SelectLineHelperDistance(const s_line& l, const s_point& p) {
  return std::fabs((dot(l.normal, p - s_point(0, 0)) + l.c).value);
}

TEST_F(SelectLineHelperTest, DraggingASelectedLineAwayFromItsHandleTurnsItAboutTheHandle) {
  const auto item = document->AddLineInfinite(
      line_through(Model({100, 300}), Model({700, 300}), s_line(0, 1, 0)), {});
  ASSERT_NE(item, nullptr);
  auto* line = dynamic_cast<znLine*>(item.get());
  Paint();
  Click({400, 300});
  ASSERT_TRUE(item->IsSelected());
  ASSERT_NE(Select()->lineHelper, nullptr);
  const s_point anchor = Select()->lineHelper->anchor;
  EXPECT_LT(SelectLineHelperDistance(line->GetLineGeometry(), anchor), 1e-9);
  Screenshot("handle");
  ForgetSteps();

  // Pressed on the line a hundred pixels from the handle, then dragged off it.
  SendMouse(wxEVT_LEFT_DOWN, {500, 300}, 1);
  EXPECT_TRUE(Select()->lineHelper->hoverLine);
  SendMouse(wxEVT_MOTION, {500, 302}, 1);
  EXPECT_EQ(Select()->lineHelper->state, znSelectLineHelper::kTurning);
  Idle();
  SendMouse(wxEVT_MOTION, {500, 250}, 1);
  // Nothing turns before the idle step.
  EXPECT_GT(SelectLineHelperDistance(line->GetLineGeometry(), Model({500, 250})), 1);
  Idle();
  EXPECT_LT(SelectLineHelperDistance(line->GetLineGeometry(), Model({500, 250})), 1e-9);
  EXPECT_LT(SelectLineHelperDistance(line->GetLineGeometry(), anchor), 1e-9);
  Paint();
  Screenshot("turned");
  SendMouse(wxEVT_LEFT_UP, {500, 250});
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Drag Selection"}));
  EXPECT_TRUE(item->IsSelected());
  EXPECT_EQ(Select()->lineHelper->state, znSelectLineHelper::kIdle);

  // Pressing far from the line and the handle leaves the press to the select mode.
  SendMouse(wxEVT_LEFT_DOWN, {400, 500}, 1);
  SendMouse(wxEVT_MOTION, {420, 520}, 1);
  EXPECT_TRUE(Select()->marqueeActive);
  SendMouse(wxEVT_LEFT_UP, {420, 520});
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(SelectLineHelperTest, DraggingAnAxisHandleRescalesTheViewOnlyOnOneSideOfTheOrigin) {
  document->documentType = 1;
  znViewGeometry* geometry = view->GetGeometry();
  geometry->SetModelOrigin(geometry->DeviceToPage(wxPoint(400, 300)));
  ASSERT_EQ(geometry->ModelToDevice(s_point(0, 0)), wxPoint(400, 300));
  ASSERT_NE(document->GetEngine(), nullptr);
  const auto axis = std::make_shared<znLineAxis>(
      document->engine->add_line(SymScalar(ZQReal(0)), SymScalar(ZQReal(1)), SymScalar(ZQReal(0)),
                                 false),
      0);
  axis->GetDisplayProperties()->SetVisible(true);
  document->AddItem(axis);
  Paint();
  Click({600, 300});
  ASSERT_TRUE(axis->IsSelected());
  ASSERT_NE(Select()->lineHelper, nullptr);
  EXPECT_EQ(Select()->lineHelper->isLine, 0);
  ForgetSteps();
  const double sx = geometry->GetModelScaleX(), sy = geometry->GetModelScaleY();

  // Outwards on the positive side: the scale along x grows by the ratio of the coordinates.
  SendMouse(wxEVT_LEFT_DOWN, {600, 300}, 1);
  // The first motion still within the handle's reach grabs it.
  SendMouse(wxEVT_MOTION, {604, 300}, 1);
  EXPECT_EQ(Select()->lineHelper->state, znSelectLineHelper::kMoving);
  Idle();
  const double from = Model({604, 300}).x.value, to = Model({640, 300}).x.value;
  SendMouse(wxEVT_MOTION, {640, 300}, 1);
  Idle();
  EXPECT_NEAR(geometry->GetModelScaleX(), sx * to / from, 1e-9 * sx);
  EXPECT_EQ(geometry->GetModelScaleY(), sy);
  // Across the origin: refused, the scale stays.
  const double grown = geometry->GetModelScaleX();
  SendMouse(wxEVT_MOTION, {300, 300}, 1);
  Idle();
  EXPECT_EQ(geometry->GetModelScaleX(), grown);
  SendMouse(wxEVT_LEFT_UP, {300, 300});
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Scale Axis"}));
}

}  // namespace
