// Picking through the real pointer (the toolkit's input simulator): a mode that picks on each
// click gets the target of the drawn point it clicked, and on the point's label the label's.
#include <gtest/gtest.h>

#include <memory>

#include <wx/uiaction.h>

#include "document/items/znLabel.h"
#include "document/znDoc.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znDrawViewMode.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znItemExtentStore.h"

namespace {

// Picks at every release and keeps what it found.
class PickOnClickMode final : public znDrawViewMode {
 public:
  using znDrawViewMode::znDrawViewMode;
  int GetModeId() override { return 99; }
  void OnMouse(wxMouseEvent& event) override {
    if (event.Moving()) last = event.GetPosition();
    if (event.LeftDown()) pressed = true;
    if (!event.LeftUp()) return;
    picked = view->PickTarget(event.GetPosition(), 2, 0);
    ++clicks;
  }
  std::shared_ptr<znItemTarget> picked;
  wxPoint last;
  bool pressed = false;
  int clicks = 0;
};

class SimulatedPickTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
  }
  // A click at the device point, answered by the mode.
  bool ClickAt(PickOnClickMode& mode, const wxPoint& at) {
    const int before = mode.clicks;
    simulator.MouseMove(canvas->ClientToScreen(at));
    if (!YieldUntil([&] { return mode.last == at; })) return false;
    mode.pressed = false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    if (!YieldUntil([&] { return mode.pressed; })) return false;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    return YieldUntil([&] { return mode.clicks > before; });
  }
  wxUIActionSimulator simulator;
};

TEST_F(SimulatedPickTest, AClickPicksTheDrawnPointAndOnItsLabelTheLabel) {
  const auto point = PointAt({400, 300});
  ASSERT_NE(point, nullptr);
  document->AddPointLabel(point);
  const auto label = document->FindLabelForPoint(point).lock();
  ASSERT_NE(label, nullptr);
  auto mode = std::make_shared<PickOnClickMode>(view);
  view->SetMode(mode);
  // Painted through the event loop: the store holds what the renderers drew.
  view->OnUpdate(nullptr, nullptr);
  ASSERT_TRUE(YieldUntil([&] {
    return view->itemExtents.Find(point) != nullptr && view->itemExtents.Find(label) != nullptr;
  }));
  Screenshot("figure");

  ASSERT_TRUE(ClickAt(*mode, DeviceOf(point)));
  ASSERT_TRUE(mode->picked);
  EXPECT_EQ(mode->picked->item.lock(), point);

  const wxRect text = view->itemExtents.Find(label)->bounds;
  ASSERT_FALSE(text.IsEmpty());
  const wxPoint middle(text.x + text.width / 2, text.y + text.height / 2);
  ASSERT_TRUE(ClickAt(*mode, middle));
  ASSERT_TRUE(mode->picked);
  EXPECT_EQ(mode->picked->item.lock(), label);
  view->SetSelectMode();
}

}  // namespace
