// A constraint conflict met and settled in the program's own frame, with real undo snapshots:
// a rigid figure gets one distance too many through the frame's Constrain Distance command, the
// view turns to the conflict resolution with its dialog, and the conflict is settled by
// relaxing the added constraint, by relaxing another one clicked in the figure, or by Escape,
// which leaves the figure as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPoint.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znRCCDialog.h"
#include "view/modes/znResolveConstraintConflictMode.h"
#include "view/tests/support/YieldUntil.h"

namespace znConflictRoad_test {

class ConflictRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
    a = PointAt({300, 450});
    b = PointAt({440, 450});
    c = PointAt({360, 330});
    d = PointAt({380, 400});
    ASSERT_NE(document->AddLineSegment(a, b), nullptr);
    ASSERT_NE(document->AddLineSegment(b, c), nullptr);
    ASSERT_NE(document->AddLineSegment(c, a), nullptr);
    // A rigid triangle with a fourth point tied to two of its corners, each at its drawn length.
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}, {d, a}, {d, b}})
      ASSERT_NE(document->AddDistanceConstraint(p, q, Number(Between(p, q))), nullptr);
    ASSERT_EQ(document->conflictReport, nullptr);
    Paint();
    before = Positions();
    steps = Steps();
    axesVisible = view->AxesVisible();
  }

  static znValuePtr Number(double v) {
    return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
  }
  static double Between(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
    s_vector u(0, 0), v(0, 0);
    if (!p || !q || !p->GetNumericPosition(u) || !q->GetNumericPosition(v)) return -1;
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }
  znResolveConstraintConflictMode* Mode() const {
    return dynamic_cast<znResolveConstraintConflictMode*>(view->CurrentMode().get());
  }
  znRCCDialog* Dialog() const { return Mode() ? Mode()->dialog.get() : nullptr; }
  template <class T>
  T* Control(const char* name) const {
    return Dialog() ? dynamic_cast<T*>(Dialog()->FindWindow(XRCID(name))) : nullptr;
  }
  // The dialog's controls as its update rules leave them.
  void UpdateDialog() const {
    if (Dialog()) Dialog()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  }
  bool OkEnabled() const {
    UpdateDialog();
    wxWindow* ok = Dialog() ? Dialog()->FindWindow(wxID_OK) : nullptr;
    return ok && ok->IsEnabled();
  }
  void Choose(const char* radio) {
    auto* control = Control<wxRadioButton>(radio);
    ASSERT_NE(control, nullptr) << radio;
    control->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
  }
  void Press(int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    wxWindow* button = Dialog()->FindWindow(id);
    ASSERT_NE(button, nullptr);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
  }
  // D and C tied through the frame: the editor opens on the drawn length, Enter keeps it, and
  // the figure, now over-determined, turns to the conflict resolution at the next idle time.
  bool AddConflictingDistance() {
    std::list<znItemHandle> pair{d, c};
    document->SetItemsSelected(pair, true, true);
    document->OnSelectionChanged();
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("CONSTRAIN_DISTANCE"));
    view->ProcessEvent(command);
    if (!YieldUntil([&] { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); })) {
      ADD_FAILURE() << "the distance's editor did not open";
      return false;
    }
    if (!YieldUntilKeysReach(canvas)) {
      ADD_FAILURE() << "the keyboard never reached the canvas";
      return false;
    }
    simulator.Char(WXK_RETURN);
    if (!YieldUntil([&] { return Mode() != nullptr; })) {
      ADD_FAILURE() << "Enter did not turn the view to the conflict";
      return false;
    }
    return true;
  }
  // A canvas point where the click picks the item, searched over its drawn bounds.
  bool ClickPointOf(const std::shared_ptr<znItem>& item, wxPoint& at) {
    Paint();
    const znItemExtentStore::Entry* entry = view->itemExtents.Find(item);
    if (!entry) return false;
    const wxRect r = entry->bounds;
    for (int y = r.y; y <= r.GetBottom(); ++y)
      for (int x = r.x; x <= r.GetRight(); ++x) {
        const auto target = view->PickTarget({x, y}, 2, 0);
        if (target && target->item.lock() == item) {
          at = {x, y};
          return true;
        }
      }
    return false;
  }
  // The dialog moved off a screen point: a window manager busy when the dialog mapped may place
  // it over the figure, and a click there goes to the dialog. A user would move it aside; asked
  // again now and then until the manager has moved it.
  bool DialogClearOf(const wxPoint& screen) {
    auto asked = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    return YieldUntil([&] {
      znRCCDialog* dialog = Dialog();
      if (!dialog || !dialog->GetScreenRect().Contains(screen)) return true;
      if (std::chrono::steady_clock::now() - asked >= std::chrono::seconds(1)) {
        asked = std::chrono::steady_clock::now();
        // Above the point when it fits there with its title bar, else at the screen's foot.
        const int height = dialog->GetSize().y;
        dialog->Move(
            0, screen.y > height + 64 ? 0 : wxSystemSettings::GetMetric(wxSYS_SCREEN_Y) - height);
      }
      return false;
    });
  }
  // A left click at the canvas point, once nothing covers it.
  void Click(const wxPoint& at) {
    const wxPoint screen = canvas->ClientToScreen(at);
    ASSERT_TRUE(DialogClearOf(screen)) << "the dialog stays over the figure";
    simulator.MouseMove(screen);
    ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == screen; }));
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
  }
  void ExpectFigureAsBefore() {
    const std::vector<s_vector> now = Positions();
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      EXPECT_NEAR(now[i].x.value, before[i].x.value, 1e-9) << i;
      EXPECT_NEAR(now[i].y.value, before[i].y.value, 1e-9) << i;
    }
  }
  void ExpectSettled() {
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_EQ(view->modes.size(), 1u);
    EXPECT_FALSE(view->conflictLock);
    EXPECT_FALSE(view->conflictModeAlive);
    EXPECT_FALSE(view->showHidden);
    EXPECT_FALSE(frame->IsLocked());
    EXPECT_EQ(view->AxesVisible(), axesVisible);
    EXPECT_EQ(document->undoLevel, 0);
    EXPECT_EQ(document->conflictReport, nullptr);
  }

  std::shared_ptr<znItem> a, b, c, d;
  std::vector<s_vector> before;
  std::size_t steps = 0;
  bool axesVisible = false;
};

TEST_F(ConflictRoadTest, TheModeOpensWithTheAddedConstraintTriedOutAndOkRelaxesIt) {
  ASSERT_TRUE(AddConflictingDistance());
  Screenshot("conflict");
  EXPECT_EQ(view->GetCurrentModeId(), kResolveConstraintConflictModeId);
  EXPECT_EQ(view->modes.size(), 2u);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Resolving Constraint Conflicts");
  EXPECT_TRUE(frame->IsLocked());
  EXPECT_TRUE(view->conflictLock);
  EXPECT_TRUE(view->showHidden);
  // The frame's file and undo commands and the view's generators wait for the resolution.
  for (int id : {int(wxID_NEW), int(wxID_OPEN), int(wxID_CLOSE), int(wxID_UNDO), int(wxID_REDO),
                 wxXmlResource::GetXRCID("CONSTRAIN_DISTANCE")}) {
    wxUpdateUIEvent update(id);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetSetEnabled() && !update.GetEnabled()) << id;
  }
  EXPECT_EQ(view->AxesVisible(), axesVisible);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->IsShown());
  EXPECT_EQ(Dialog()->resourceName, znRCCDialog::kValuedResource);
  // The type name fills both places of the first label.
  const auto added = Mode()->GetAddedItem().lock();
  ASSERT_NE(added, nullptr);
  const wxString type = added->GetTypeName();
  auto* intro = Control<wxStaticText>("RCC_STATIC");
  ASSERT_NE(intro, nullptr);
  const wxString label = intro->GetLabel();
  const std::size_t first = label.find(type);
  ASSERT_NE(first, wxString::npos) << label;
  EXPECT_NE(label.find(type, first + type.size()), wxString::npos) << label;
  // Shown as it would be without the added constraint; discarding is what OK does now.
  EXPECT_TRUE(Mode()->IsAddedTrialRelaxed());
  EXPECT_FALSE(Mode()->planFails);
  EXPECT_TRUE(Mode()->canRelaxAdded);
  UpdateDialog();
  EXPECT_TRUE(Control<wxRadioButton>("RCC_DISCARD_ADDED_RADIO")->GetValue());
  EXPECT_TRUE(OkEnabled());
  // The Help button opens the help viewer and leaves the conflict as it was.
  Press(wxID_HELP);
  EXPECT_EQ(view->GetCurrentModeId(), kResolveConstraintConflictModeId);

  Choose("RCC_RELAX_ADDED_RADIO");
  EXPECT_FALSE(Dialog()->discardChosen);
  UpdateDialog();
  EXPECT_TRUE(Control<wxRadioButton>("RCC_RELAX_ADDED_RADIO")->GetValue());
  EXPECT_FALSE(Control<wxRadioButton>("RCC_DISCARD_ADDED_RADIO")->GetValue());
  ASSERT_TRUE(OkEnabled());
  Press(wxID_OK);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("relaxed-added");
  ExpectSettled();
  // One step, the add's, which leaves the measure of D and C in place of its constraint.
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Distance Constraint");
  EXPECT_EQ(Count<znDistanceConstraint>(), 5);
  EXPECT_EQ(Count<znDistanceMeasure>(), 1);
  ExpectFigureAsBefore();
  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_EQ(Count<znDistanceMeasure>(), 0);
  EXPECT_EQ(Count<znDistanceConstraint>(), 5);
}

TEST_F(ConflictRoadTest, EscapeDiscardsTheAddAndLeavesTheFigureAsItWas) {
  ASSERT_TRUE(AddConflictingDistance());
  ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() != nullptr; }));
  canvas->SetFocus();
  ASSERT_TRUE(YieldUntilKeysReach(canvas));
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  // The dialog goes at the next idle time.
  YieldPending();
  Paint();
  Screenshot("discarded");
  ExpectSettled();
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Count<znDistanceConstraint>(), 5);
  EXPECT_EQ(Count<znDistanceMeasure>(), 0);
  ExpectFigureAsBefore();
}

TEST_F(ConflictRoadTest, AnotherConstraintClickedInTheFigureIsRelaxedInsteadOnOk) {
  ASSERT_TRUE(AddConflictingDistance());
  Choose("RCC_RELAX_OTHER_RADIO");
  // The added constraint is back: the figure does not plan, OK waits for a choice.
  EXPECT_FALSE(Mode()->IsAddedTrialRelaxed());
  EXPECT_TRUE(Mode()->planFails);
  ASSERT_GT(Mode()->conflictCount, 0);
  EXPECT_FALSE(OkEnabled());
  EXPECT_EQ(Control<wxStaticText>("RCC_CONFLICT_COUNT_STATIC")->GetLabel(),
            wxString::Format("%d", Mode()->conflictCount));
  Screenshot("relax-other");
  // A constraint drawn in conflict colours, clicked once and again, then once more.
  std::shared_ptr<znItem> marked;
  struct Search : znItemVisitor {
    void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override {
      if (!found && item.highlight == 13) found = self.lock();
    }
    std::shared_ptr<znItem> found;
  } search;
  document->Accept(search, false);
  marked = search.found;
  ASSERT_NE(marked, nullptr);
  wxPoint at;
  ASSERT_TRUE(ClickPointOf(marked, at));
  Click(at);
  ASSERT_TRUE(YieldUntil([&] { return document->IsTrialRelaxed(marked); }));
  EXPECT_TRUE(marked->IsSelected());
  EXPECT_FALSE(Mode()->planFails);
  EXPECT_TRUE(OkEnabled());
  EXPECT_EQ(Control<wxStaticText>("RCC_RELAXED_COUNT_STATIC")->GetLabel(), "1");
  Screenshot("other-tried");
  ASSERT_TRUE(ClickPointOf(marked, at));
  Click(at);
  ASSERT_TRUE(YieldUntil([&] { return !document->IsTrialRelaxed(marked); }));
  EXPECT_TRUE(Mode()->planFails);
  ASSERT_TRUE(ClickPointOf(marked, at));
  Click(at);
  ASSERT_TRUE(YieldUntil([&] { return document->IsTrialRelaxed(marked); }));
  Press(wxID_OK);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("relaxed-other");
  ExpectSettled();
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Distance Constraint");
  // The added constraint stays, the clicked one became its measure.
  EXPECT_EQ(Count<znDistanceConstraint>(), 5);
  EXPECT_EQ(Count<znDistanceMeasure>(), 1);
  EXPECT_FALSE(document->Replan());
}

}  // namespace znConflictRoad_test
