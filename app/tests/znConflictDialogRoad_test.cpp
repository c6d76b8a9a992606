// The constraint-conflict dialog as a person meets it in the frame: it closes by OK, Cancel,
// Escape and its close box whatever else the figure went through first (another figure's tab,
// a drag that began outside the canvas, an earlier value edit), it fits its contents beside the
// figure, and the figure marks and counts the constraints in conflict in the legend's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPoint.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "render/renderers/znItemImage.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "view/modes/znDragFromOutsideMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znRCCDialog.h"
#include "view/modes/znResolveConstraintConflictMode.h"
#include "view/tests/support/YieldUntil.h"

namespace znConflictDialogRoad_test {

class ConflictDialogRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    // The display categories' colours as the program starts with them: without them every
    // highlight and swatch is black, and a wrong colour could not show.
    znDisplayProperties::InitDefaultsTable();
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    notebook = dynamic_cast<wxAuiNotebook*>(frame->GetNotebook());
    ASSERT_NE(notebook, nullptr);
    a = PointAt({300, 450});
    b = PointAt({440, 450});
    c = PointAt({360, 330});
    d = PointAt({380, 400});
    ASSERT_NE(document->AddLineSegment(a, b), nullptr);
    ASSERT_NE(document->AddLineSegment(b, c), nullptr);
    // A rigid triangle and a fourth point tied to two of its corners: D and C are held apart.
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}, {d, a}, {d, b}})
      ASSERT_NE(document->AddDistanceConstraint(p, q, Number(Between(p, q))), nullptr);
    ASSERT_EQ(document->conflictReport, nullptr);
    Paint();
    steps = Steps();
  }
  void TearDown() override {
    for (wxObject* open : manager->GetDocuments())
      if (auto* figure = dynamic_cast<znDoc*>(open)) figure->Modify(false);
    FrameFigureSession::TearDown();
    znDisplayProperties::FreeDefaultsTable();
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
    for (const auto& mode : view->modes)
      if (auto* found = dynamic_cast<znResolveConstraintConflictMode*>(mode.get())) return found;
    return nullptr;
  }
  znRCCDialog* Dialog() const { return Mode() ? Mode()->dialog.get() : nullptr; }
  // D and C picked, the frame's Constrain Distance, Enter keeps the drawn length, and the
  // conflict opens at the next idle time.
  bool AddConflictingDistance() {
    // A roll-back rebuilds every item: the points are found afresh, in drawing order.
    struct Search : znItemVisitor {
      void VisitPoint(znPoint&, const znItemHandle& self) override { found.push_back(self); }
      std::vector<znItemHandle> found;
    } points;
    document->Accept(points, false);
    if (points.found.size() != 4) {
      ADD_FAILURE() << points.found.size() << " points";
      return false;
    }
    std::list<znItemHandle> pair{points.found[3], points.found[2]};
    document->SetItemsSelected(pair, true, true);
    document->OnSelectionChanged();
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("CONSTRAIN_DISTANCE"));
    view->ProcessEvent(command);
    if (!YieldUntil([&] { return Edit() != nullptr; }) || !YieldUntilKeysReach(canvas)) {
      ADD_FAILURE() << "the distance's editor did not open";
      return false;
    }
    simulator.Char(WXK_RETURN);
    if (!YieldUntil([&] { return Dialog() != nullptr && Dialog()->IsShownOnScreen(); })) {
      ADD_FAILURE() << "Enter did not open the conflict's dialog";
      return false;
    }
    YieldPending();
    return true;
  }
  // The screen point of a notebook tab, by the strip's own hit test.
  bool TabOf(wxWindow* page, wxPoint& screen) {
    for (wxWindow* child : notebook->GetChildren()) {
      auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child);
      if (!tabs || !tabs->IsShown()) continue;
      const wxSize size = tabs->GetClientSize();
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
          wxWindow* hit = nullptr;
          if (tabs->TabHitTest(x, y, &hit) && hit == page) {
            screen = tabs->ClientToScreen(wxPoint(x + 10, y + 8));
            return true;
          }
        }
    }
    return false;
  }
  void ClickTab(wxWindow* page) {
    wxPoint at;
    ASSERT_TRUE(TabOf(page, at));
    YieldPending();
    ASSERT_TRUE(SingleClick(at));
    ASSERT_TRUE(YieldUntil([&] { return notebook->GetCurrentPage() == page; }));
    YieldPending();
  }
  // A press on an empty spot of the canvas, dragged out below it and back, and let go there.
  void DragOutAndBack() {
    const wxPoint start = canvas->ClientToScreen(wxPoint(60, canvas->GetClientSize().y - 40));
    const wxPoint outside = canvas->ClientToScreen(wxPoint(60, canvas->GetClientSize().y + 30));
    simulator.MouseMove(start);
    ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == start; }));
    simulator.MouseDown();
    leftHeld = true;
    for (const wxPoint& to : {outside, start}) {
      const wxPoint from = wxGetMousePosition();
      for (int step = 1; step <= 8; ++step) {
        simulator.MouseMove(from + (to - from) * step / 8);
        YieldPending();
      }
    }
    simulator.MouseUp();
    leftHeld = false;
    YieldPending();
  }
  // The dialog's button pressed as a person does: clicked with the pointer.
  void ClickButton(int id) {
    ASSERT_NE(Dialog(), nullptr);
    wxWindow* button = Dialog()->FindWindow(id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(YieldUntil([&] {
      Dialog()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
      return button->IsEnabled() && button->IsShownOnScreen();
    }));
    ASSERT_TRUE(SingleClick(button->GetScreenRect().GetPosition() + button->GetSize() / 2));
  }
  void EscapeInDialog() {
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->Raise();
    wxWindow* radio = Dialog()->FindWindow(XRCID("RCC_DISCARD_ADDED_RADIO"));
    ASSERT_NE(radio, nullptr);
    radio->SetFocus();
    ASSERT_TRUE(YieldUntilKeysReach(radio));
    simulator.Char(WXK_ESCAPE);
  }

  wxAuiNotebook* notebook = nullptr;
  std::shared_ptr<znItem> a, b, c, d;
  std::size_t steps = 0;
};

// Whatever came before, each way out settles the conflict: OK with discard chosen, Cancel,
// Escape and the close box take the added distance away and leave no step; the dialog goes.
TEST_F(ConflictDialogRoadTest, EveryWayOutClosesTheDialogWhateverCameBefore) {
  enum class Before { nothing, tabSwitch, dragFromOutside, valueEdit, modeOver };
  enum class Out { ok, cancel, escape, closeBox };
  struct Case {
    const char* name;
    Before before;
    Out out;
  };
  const Case cases[] = {
      {"ok", Before::nothing, Out::ok},
      {"tab-switch-cancel", Before::tabSwitch, Out::cancel},
      {"tab-switch-ok", Before::tabSwitch, Out::ok},
      {"drag-out-and-back-escape", Before::dragFromOutside, Out::escape},
      {"edit-close-box", Before::valueEdit, Out::closeBox},
      {"mode-over-ok", Before::modeOver, Out::ok},
      {"mode-over-cancel", Before::modeOver, Out::cancel},
      {"mode-over-escape", Before::modeOver, Out::escape},
      {"mode-over-close-box", Before::modeOver, Out::closeBox},
  };
  wxWindow* first = notebook->GetPage(0);
  // Another figure open beside this one.
  ASSERT_NE(manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
  ASSERT_TRUE(YieldUntil([&] { return notebook->GetPageCount() == 2; }));
  wxWindow* second = notebook->GetPage(1);
  ClickTab(first);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The tabs wait while a conflict is resolved: the other figure is visited before.
    if (row.before == Before::tabSwitch) {
      ClickTab(second);
      ClickTab(first);
    }
    if (row.before == Before::valueEdit) {
      ASSERT_TRUE(OpenValueEditor(Find<znDistanceConstraint>()));
      simulator.Char(WXK_RETURN);
      ASSERT_TRUE(YieldUntil([&] { return Edit() == nullptr; }));
      steps = Steps();
    }
    const int distances = Count<znDistanceConstraint>();
    ASSERT_TRUE(AddConflictingDistance());
    if (row.before == Before::dragFromOutside) {
      DragOutAndBack();
    } else if (row.before == Before::modeOver) {
      // What the view pushes when the pointer comes into the canvas with the left button held
      // (its release seen elsewhere): the mode that swallows that drag lies over the conflict.
      view->PushMode(std::make_shared<znDragFromOutsideMode>(view));
    }
    ScreenScreenshot(std::string(row.name) + "-before");
    ASSERT_NE(Dialog(), nullptr) << "the dialog went with the conflict unsettled";
    switch (row.out) {
      case Out::ok: ClickButton(wxID_OK); break;
      case Out::cancel: ClickButton(wxID_CANCEL); break;
      case Out::escape: EscapeInDialog(); break;
      case Out::closeBox: Dialog()->Close(); break;
    }
    ASSERT_TRUE(YieldUntil([&] { return Mode() == nullptr; }, 5000))
        << "the dialog did not close; current mode " << view->GetCurrentModeId();
    YieldPending();
    ScreenScreenshot(std::string(row.name) + "-after");
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    EXPECT_EQ(view->modes.size(), 1u);
    EXPECT_FALSE(view->conflictLock);
    EXPECT_FALSE(frame->IsLocked());
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(Count<znDistanceConstraint>(), distances);
    EXPECT_FALSE(document->Replan());
  }
}

// The dialog takes the size its wrapped texts need, with buttons of their full height, and
// opens beside the figure: below the menus and tabs, clear of the items the user is to click.
TEST_F(ConflictDialogRoadTest, TheDialogFitsItsTextsAndOpensBesideTheFigure) {
  ASSERT_TRUE(AddConflictingDistance());
  ScreenScreenshot("opened");
  znRCCDialog* dialog = Dialog();
  const wxRect placed = dialog->GetScreenRect();
  const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
  EXPECT_LE(placed.width, screen.width / 2) << "as wide as " << placed.width << " pixels";
  EXPECT_TRUE(screen.Contains(placed)) << placed.x << "," << placed.y;
  for (int id : {int(wxID_OK), int(wxID_CANCEL), int(wxID_HELP)}) {
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_GE(button->GetSize().y, button->GetBestSize().y) << id;
    EXPECT_TRUE(dialog->GetClientRect().Contains(
        wxRect(dialog->ScreenToClient(button->GetScreenPosition()), button->GetSize())))
        << id;
  }
  // Nothing above the canvas (menus, toolbar, tabs) is covered.
  const wxRect area = canvas->GetScreenRect();
  EXPECT_GE(placed.y, area.y);
  // Every point of the figure stays clickable.
  Paint();
  struct Search : znItemVisitor {
    void VisitPoint(znPoint&, const znItemHandle& self) override { found.push_back(self); }
    std::vector<znItemHandle> found;
  } points;
  document->Accept(points, false);
  ASSERT_EQ(points.found.size(), 4u);
  for (const znItemHandle& point : points.found) {
    const znItemExtentStore::Entry* entry = view->itemExtents.Find(point);
    ASSERT_NE(entry, nullptr);
    const wxRect drawn(canvas->ClientToScreen(entry->bounds.GetPosition()),
                       entry->bounds.GetSize());
    EXPECT_FALSE(placed.Intersects(drawn)) << drawn.x << "," << drawn.y;
  }
}

// The figure shows what the dialog counts: right after opening (the added distance tried out
// relaxed) and with the added distance kept, the constraints it conflicts with are marked and
// counted, and the added distance is drawn in the colour of its swatch.
TEST_F(ConflictDialogRoadTest, TheFigureMarksWhatTheDialogCountsInTheLegendsColours) {
  ASSERT_TRUE(AddConflictingDistance());
  const auto label = [&](const char* name) {
    auto* text = dynamic_cast<wxStaticText*>(Dialog()->FindWindow(XRCID(name)));
    return text ? text->GetLabel() : wxString("missing");
  };
  const auto marked = [&] {
    struct Search : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (item.highlight == 13) ++n;
      }
      int n = 0;
    } search;
    document->Accept(search, false);
    return search.n;
  };
  const auto drawnInSwatchColour = [&] {
    const znItemHandle handle = Mode()->GetAddedItem();
    const auto added = handle.lock();
    auto* swatch = Dialog()->FindWindow(XRCID("RCC_ADDED_COLOR_STATIC"));
    if (!added || !swatch) return false;
    znItemImage* renderer = view->RendererFor(*added);
    wxColour drawn;
    if (!renderer || !renderer->GetHighlightColour(handle, 0, nullptr, &drawn)) return false;
    const wxColour shown = swatch->GetBackgroundColour();
    return drawn.Red() == shown.Red() && drawn.Green() == shown.Green() &&
           drawn.Blue() == shown.Blue();
  };
  for (const char* step : {"opened", "kept"}) {
    SCOPED_TRACE(step);
    if (std::string(step) == "kept") {
      auto* radio =
          dynamic_cast<wxRadioButton*>(Dialog()->FindWindow(XRCID("RCC_RELAX_OTHER_RADIO")));
      ASSERT_NE(radio, nullptr);
      ASSERT_TRUE(
          SingleClick(radio->GetScreenRect().GetPosition() + wxPoint(8, radio->GetSize().y / 2)));
      ASSERT_TRUE(YieldUntil([&] { return !Mode()->IsAddedTrialRelaxed(); }));
    }
    Paint();
    ScreenScreenshot(step);
    const int count = marked();
    EXPECT_GT(count, 0);
    EXPECT_EQ(label("RCC_CONFLICT_COUNT_STATIC"), wxString::Format("%d", count));
    EXPECT_TRUE(drawnInSwatchColour());
  }
  // Kept, with nothing clicked in the figure yet: nothing is relaxed.
  EXPECT_EQ(label("RCC_RELAXED_COUNT_STATIC"), "0");
}

}  // namespace znConflictDialogRoad_test
