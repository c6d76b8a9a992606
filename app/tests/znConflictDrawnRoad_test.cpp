// A constraint conflict made by the user's own clicks in the program's frame: a triangle drawn
// with the segment tool, its sides held by three distance constraints on corners picked in the
// select mode, then the angle at one corner on two sides picked, which the rigid triangle cannot
// take. The conflict is settled once by discarding the angle and once by relaxing it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <wx/cmdproc.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znAngleConstraint.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znRCCDialog.h"
#include "view/modes/znResolveConstraintConflictMode.h"
#include "view/tests/support/YieldUntil.h"

namespace znConflictDrawnRoad_test {

class ConflictDrawnRoadTest : public FrameFigureSession {
 protected:
  std::vector<wxString> History() const {
    std::vector<wxString> names;
    for (const wxObject* step : document->GetCommandProcessor()->GetCommands())
      names.push_back(static_cast<const wxCommand*>(step)->GetName());
    return names;
  }
  znResolveConstraintConflictMode* Mode() const {
    return dynamic_cast<znResolveConstraintConflictMode*>(view->CurrentMode().get());
  }
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at + wxPoint(1, 1)));
    YieldPending();
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(at); });
  }
  // A click of the segment tool, once the tool follows the pointer there.
  bool DrawClick(const wxPoint& at, const std::function<bool()>& done) {
    if (!MoveTo(at)) return false;
    if (!YieldUntil([&] {
          const auto* mode = dynamic_cast<znDrawLineMode*>(view->CurrentMode().get());
          return mode && mode->rubberPoint;
        }))
      return false;
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    return YieldUntil(done);
  }
  // A click in the select mode on the item drawn at the point, Shift adding it to the selection.
  bool Pick(const wxPoint& at, bool add, const std::function<bool()>& done) {
    if (view->GetCurrentModeId() != kSelectModeId || !MoveTo(at)) return false;
    if (add) simulator.KeyDown(WXK_SHIFT);
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    if (add) simulator.KeyUp(WXK_SHIFT);
    return YieldUntil(done);
  }
  bool PickPair(const wxPoint& first, const wxPoint& second) {
    znItemHandle p, q;
    return Pick(first, false, [&] { return !!document->GetFirstSelectedItem().lock(); }) &&
           Pick(second, true, [&] { return document->GetSelectedPair(p, q); });
  }
  // The constraint command on the picked pair, its editor opened on the drawn value and Enter
  // keeping it.
  bool Constrain(const char* command, const std::function<bool()>& done) {
    Command(command);
    if (!YieldUntil([&] { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }))
      return false;
    if (!YieldUntilKeysReach(canvas)) return false;
    simulator.Char(WXK_RETURN);
    return YieldUntil(done);
  }
  static wxPoint Middle(const wxPoint& p, const wxPoint& q) { return (p + q) / 2; }

  // The triangle drawn and held rigid; then the angle at a between its sides a-b and c-a.
  void DrawRigidTriangleAndConflictingAngle() {
    Command("DRAW_LINE_SEGMENT_MODE");
    ASSERT_EQ(view->GetCurrentModeId(), kDrawLineModeId);
    int sides = 0;
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
      ASSERT_TRUE(DrawClick(from, [&] {
        const auto* mode = dynamic_cast<znDrawLineMode*>(view->CurrentMode().get());
        return mode && mode->startPoint;
      }));
      ASSERT_TRUE(DrawClick(to, [&] { return Count<znLineSegment>() == sides + 1; }));
      ++sides;
    }
    Screenshot("drawn");
    Command("EDIT_SELECT_MODE");
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
    // The same place is never clicked twice running, which would be a double click.
    int held = 0;
    for (const auto& [p, q] : {std::pair{b, a}, {c, b}, {a, c}}) {
      ASSERT_TRUE(PickPair(p, q)) << held;
      ASSERT_TRUE(Constrain("CONSTRAIN_DISTANCE", [&] {
        return Count<znDistanceConstraint>() == held + 1 &&
               view->GetCurrentModeId() == kSelectModeId;
      })) << held;
      ++held;
    }
    ASSERT_EQ(document->conflictReport, nullptr);
    Screenshot("rigid");
    before = Positions();
    steps = History();
    ASSERT_TRUE(PickPair(Middle(a, b), Middle(c, a)));
    ASSERT_TRUE(Constrain("CONSTRAIN_ANGLE", [&] { return Mode() != nullptr; }));
    Screenshot("conflict");
  }
  void ExpectFigureAsBefore() {
    const std::vector<s_vector> now = Positions();
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_NEAR(now[i].x.value, before[i].x.value, 1e-9) << i;
      EXPECT_NEAR(now[i].y.value, before[i].y.value, 1e-9) << i;
    }
  }
  void Press(int id) {
    znRCCDialog* dialog = Mode() ? Mode()->dialog.get() : nullptr;
    ASSERT_NE(dialog, nullptr);
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }
  void Choose(const char* name) {
    znRCCDialog* dialog = Mode() ? Mode()->dialog.get() : nullptr;
    ASSERT_NE(dialog, nullptr);
    auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(XRCID(name)));
    ASSERT_NE(radio, nullptr) << name;
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(event);
  }

  const wxPoint a{300, 450}, b{520, 450}, c{380, 290};
  std::vector<s_vector> before;
  std::vector<wxString> steps;
};

TEST_F(ConflictDrawnRoadTest, DiscardingTheAngleLeavesTheRigidTriangleAndItsHistory) {
  DrawRigidTriangleAndConflictingAngle();
  if (HasFatalFailure()) return;
  // Discarding is what OK does first.
  Press(wxID_OK);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  YieldPending();
  Paint();
  Screenshot("discarded");
  EXPECT_EQ(History(), steps);
  EXPECT_EQ(Count<znAngleConstraint>(), 0);
  EXPECT_EQ(Count<znAngleMeasure>(), 0);
  EXPECT_EQ(Count<znDistanceConstraint>(), 3);
  EXPECT_EQ(document->undoLevel, 0);
  ExpectFigureAsBefore();
}

TEST_F(ConflictDrawnRoadTest, RelaxingTheAngleStoresItsAddAsAMeasure) {
  DrawRigidTriangleAndConflictingAngle();
  if (HasFatalFailure()) return;
  Choose("RCC_RELAX_ADDED_RADIO");
  Press(wxID_OK);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  YieldPending();
  Paint();
  Screenshot("relaxed");
  std::vector<wxString> after = steps;
  after.push_back("Add Angle Constraint");
  EXPECT_EQ(History(), after);
  EXPECT_EQ(Count<znAngleConstraint>(), 0);
  EXPECT_EQ(Count<znAngleMeasure>(), 1);
  EXPECT_EQ(Count<znDistanceConstraint>(), 3);
  ExpectFigureAsBefore();
  // One undo takes the measure away again, the rigid triangle staying.
  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_EQ(Count<znAngleMeasure>(), 0);
  EXPECT_EQ(Count<znDistanceConstraint>(), 3);
}

}  // namespace znConflictDrawnRoad_test
