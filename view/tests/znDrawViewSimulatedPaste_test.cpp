// Copy and paste with the real pointer and clipboard: two corners of a triangle picked by
// clicks, copied, pasted twice, and one paste undone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <wx/cmdproc.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "document/items/znPoint.h"
#include "document/model/znDocItemSet.h"
#include "document/znDocStorage.h"
#include "fileformat/znDocFileStorage.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace {

class SimulatedPasteTest : public FigureViewTest {
 protected:
  SimulatedPasteTest() : storage_(znDocFileStorage::InstallForProgram()) {}
  ~SimulatedPasteTest() override { znDocStorage::Install(std::move(storage_)); }
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
  }
  void TearDown() override {
    if (controlHeld) simulator.KeyUp(WXK_CONTROL);
    YieldPending();
    FigureViewTest::TearDown();
  }
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return Select() && Select()->lastPosition == at; });
  }
  bool ClickAt(const wxPoint& at) {
    if (!MoveTo(at)) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    if (!YieldUntil([&] { return Select() && Select()->buttonPressed; })) return false;
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    return YieldUntil([&] { return Select() && !Select()->buttonPressed; });
  }
  std::vector<std::shared_ptr<znItem>> Points() const {
    std::vector<std::shared_ptr<znItem>> points;
    for (const auto& item : document->itemSet->drawOrder.Entries())
      if (std::dynamic_pointer_cast<znPoint>(item)) points.push_back(item);
    return points;
  }
  void Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    view->ProcessEvent(command);
  }

  wxUIActionSimulator simulator;
  bool controlHeld = false;

 private:
  std::unique_ptr<znDocStorage> storage_;
};

TEST_F(SimulatedPasteTest, TwoPastedCornersAndOneUndoneLeaveOneCopyOffsetOnce) {
  const auto a = PointAt({250, 200}), b = PointAt({450, 200}), c = PointAt({350, 380});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(document->AddLineSegment(b, c), nullptr);
  ASSERT_NE(document->AddLineSegment(c, a), nullptr);
  view->OnUpdate(nullptr, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return view->itemExtents.GetCount() >= 6; }));
  Screenshot("triangle");

  ASSERT_TRUE(ClickAt(DeviceOf(a)));
  simulator.KeyDown(WXK_CONTROL);
  controlHeld = true;
  ASSERT_TRUE(YieldUntil([] { return wxGetKeyState(WXK_CONTROL); }));
  // Away from the first click's place, so that the toolkit sees no double click.
  ASSERT_TRUE(ClickAt(DeviceOf(b)));
  simulator.KeyUp(WXK_CONTROL);
  controlHeld = false;
  YieldUntil([] { return !wxGetKeyState(WXK_CONTROL); });
  ASSERT_EQ(document->GetSelectionCount(), 2);
  ASSERT_TRUE(a->IsSelected() && b->IsSelected());
  Screenshot("two-corners");

  Command(wxID_COPY);
  Command(wxID_PASTE);
  Command(wxID_PASTE);
  ASSERT_EQ(Points().size(), 7u);
  view->OnUpdate(nullptr, nullptr);
  YieldPending();
  Screenshot("pasted-twice");
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_TRUE(history && history->CanUndo());
  history->Undo();
  view->OnUpdate(nullptr, nullptr);
  YieldPending();
  Screenshot("one-undone");

  const auto points = Points();
  ASSERT_EQ(points.size(), 5u);
  // The two that are neither a, b nor c sit 20 pixels right of and above a and b.
  std::vector<wxPoint> copies;
  for (const auto& point : points) {
    const wxPoint at = DeviceOf(point);
    if (at != DeviceOf(a) && at != DeviceOf(b) && at != DeviceOf(c)) copies.push_back(at);
  }
  ASSERT_EQ(copies.size(), 2u);
  const auto near = [](const wxPoint& p, const wxPoint& q) {
    return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
  };
  const wxPoint shift(20, -20);
  EXPECT_TRUE((near(copies[0], DeviceOf(a) + shift) && near(copies[1], DeviceOf(b) + shift)) ||
              (near(copies[1], DeviceOf(a) + shift) && near(copies[0], DeviceOf(b) + shift)))
      << copies[0].x << "," << copies[0].y << " " << copies[1].x << "," << copies[1].y;
}

}  // namespace
