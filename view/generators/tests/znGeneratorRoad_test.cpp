// The main road through the generators with the real pointer: a triangle drawn through the
// document, A and B picked with Shift, "Constrain Distance" from the menu holding |AB| while C
// is dragged, then a symbolic distance of B and C whose background result arrives and is drawn.
// Each step is one stored step, in order.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/results/znResult.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/tests/support/YieldUntil.h"

namespace {

class GeneratorRoadTest : public GeneratorViewTest {
 protected:
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
  }
  void TearDown() override {
    if (leftHeld) simulator.MouseUp(wxMOUSE_BTN_LEFT);
    if (shiftHeld) simulator.KeyUp(WXK_SHIFT);
    YieldPending();
    GeneratorViewTest::TearDown();
  }
  bool PaintedWith(std::size_t items) {
    view->OnUpdate(nullptr, nullptr);
    return YieldUntil([&] { return view->itemExtents.GetCount() >= items; });
  }
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return Select() && Select()->lastPosition == at; });
  }
  bool Press() {
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    return YieldUntil([&] { return Select() && Select()->buttonPressed; });
  }
  bool Release() {
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    return YieldUntil([&] { return Select() && !Select()->buttonPressed; });
  }
  // A click on the item's device point, with Shift held when asked.
  bool ClickOn(const std::shared_ptr<znItem>& item, bool shift) {
    if (shift) {
      simulator.KeyDown(WXK_SHIFT);
      shiftHeld = true;
      if (!YieldUntil([] { return wxGetKeyState(WXK_SHIFT); })) return false;
    }
    const bool done = MoveTo(DeviceOf(item)) && Press() && Release();
    if (shift) {
      simulator.KeyUp(WXK_SHIFT);
      shiftHeld = false;
      YieldUntil([] { return !wxGetKeyState(WXK_SHIFT); });
    }
    return done && YieldUntil([&] { return item->IsSelected(); });
  }
  double Distance(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) const {
    const s_point u = Position(p), v = Position(q);
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }

  wxUIActionSimulator simulator;
  bool leftHeld = false;
  bool shiftHeld = false;
};

TEST_F(GeneratorRoadTest, ConstrainDragAndMeasureATriangle) {
  const auto a = PointAt({250, 400}), b = PointAt({350, 400}), c = PointAt({300, 300});
  ASSERT_NE(Segment(a, b), nullptr);
  ASSERT_NE(Segment(b, c), nullptr);
  ASSERT_NE(Segment(c, a), nullptr);
  ForgetSteps();
  ASSERT_TRUE(PaintedWith(6));
  Screenshot("triangle");

  // 1. A and B, then the constraint from the menu: it holds |AB| as drawn.
  ASSERT_TRUE(ClickOn(a, false));
  ASSERT_TRUE(ClickOn(b, true));
  ASSERT_EQ(document->GetSelectionCount(), 2);
  ASSERT_TRUE(Enabled("CONSTRAIN_DISTANCE"));
  const double ab = Distance(a, b);
  SendCommand("CONSTRAIN_DISTANCE");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Distance Constraint"});
  EXPECT_NEAR(Distance(a, b), ab, 1e-9);
  ASSERT_TRUE(PaintedWith(7));
  Screenshot("constrained");

  // 2. C dragged: the side keeps its length.
  ASSERT_TRUE(MoveTo(DeviceOf(c)));
  ASSERT_TRUE(Press());
  const wxPoint start = DeviceOf(c);
  simulator.MouseMove(canvas->ClientToScreen(start + wxPoint(6, 0)));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kDragModeId; }));
  const wxPoint to = start + wxPoint(60, -40);
  simulator.MouseMove(canvas->ClientToScreen(to));
  ASSERT_TRUE(YieldUntil([&] {
    wxTheApp->ProcessIdle();
    auto* drag = dynamic_cast<znDragMode*>(view->CurrentMode().get());
    return drag && drag->last == to;
  }));
  simulator.MouseUp(wxMOUSE_BTN_LEFT);
  leftHeld = false;
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  EXPECT_NEAR(Distance(a, b), ab, 1e-9);
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Drag"});
  Screenshot("dragged");

  // 3. The symbolic distance of B and C: its exact result arrives from the background and its
  // label is drawn.
  SelectOnly({b, c});
  ASSERT_TRUE(Enabled("CALC_DISTANCE_SYMBOLIC"));
  SendCommand("CALC_DISTANCE_SYMBOLIC");
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Distance Measure"});
  std::shared_ptr<znDistanceMeasure> measure;
  struct Find : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle& self) override {
      if (dynamic_cast<znDistanceMeasure*>(&item))
        found = std::dynamic_pointer_cast<znDistanceMeasure>(self.lock());
    }
    std::shared_ptr<znDistanceMeasure> found;
  } find;
  document->Accept(find, false);
  ASSERT_NE(find.found, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return find.found->GetValue().state == znResult::kComplete; }));
  ASSERT_TRUE(PaintedWith(8));
  const znItemExtentStore::Entry* drawn = view->itemExtents.Find(find.found);
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(drawn->bounds.IsEmpty());
  RecordProperty("measure_label", wxString::Format("%d,%d %dx%d", drawn->bounds.x, drawn->bounds.y,
                                                   drawn->bounds.width, drawn->bounds.height)
                                      .ToStdString());
  EXPECT_NEAR(Distance(a, b), ab, 1e-9);
  Screenshot("measured");
}

}  // namespace
