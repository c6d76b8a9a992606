// The context menu's point-trace and text submenus in the program's own frame, reached with a
// right click of the real pointer: each choice is one step named for its submenu that changes
// every selected item, and undo takes it back.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znDisplayPropertiesMenuManager.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znPoint.h"
#include "document/items/znText.h"
#include "document/model/znDocUndo.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/YieldUntil.h"

namespace znPropertiesSubmenuRoad_test {

class PropertiesSubmenuRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    // The categories' defaults as the program starts with them: the selection's colours.
    znDisplayDefaults::Init();
    previousMenu = znPropertiesMenu::Install(std::make_unique<znDisplayPropertiesMenuManager>());
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    point = PointAt({300, 450});
    {
      // One step holds the texts, as the text tool's does, so that undo goes back to them.
      znDocUndo step(document, "Add Text");
      plain = AddText(wxRect(420, 200, 160, 50), "Plain", false);
      bold = AddText(wxRect(420, 320, 160, 50), "Bold", true);
      step.discard = 0;
    }
    ASSERT_TRUE(point && plain && bold);
    document->UpdateAllViews();
    Paint();
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znPropertiesMenu::Install(std::move(previousMenu));
    znDisplayDefaults::Free();
  }
  std::shared_ptr<znItem> AddText(const wxRect& device, const char* body, bool heavy) {
    znTextSettings settings;
    const wxRect2DDouble page = view->GetGeometry()->DeviceToPageRect(device);
    settings.rectangle = wxRealRect(page.m_x, page.m_y, page.m_width, page.m_height);
    settings.text = wxString("<html><body>") + body + "</body></html>";
    if (heavy) {
      settings.hasDisplayProperties = true;
      wxFont font = settings.displayProperties.GetTextFont(0);
      font.SetWeight(wxFONTWEIGHT_BOLD);
      settings.displayProperties.SetTextFont(font);
    }
    return document->AddText(settings);
  }
  static wxFont Font(const std::shared_ptr<znItem>& item) {
    return item->GetDisplayProperties()->GetTextFont(item->GetDisplayCategory());
  }
  // The submenu of the label anywhere in the menu.
  static wxMenu* Submenu(wxMenu& menu, const wxString& label) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
      wxMenu* inner = item->GetSubMenu();
      if (!inner) continue;
      if (item->GetItemLabelText() == label) return inner;
      if (wxMenu* found = Submenu(*inner, label)) return found;
    }
    return nullptr;
  }
  // A right click with the real pointer at the canvas point; the menu shown is kept as a
  // screenshot, closed with Escape, and `choose` then sends an entry of it.
  bool RightClick(const wxPoint& device, const std::function<void(wxMenu&)>& choose) {
    bool shown = false;
    view->contextMenuShower = [&](wxMenu& menu, const wxPoint& at) {
      shown = true;
      wxTimer close;
      close.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ScreenScreenshot("context-menu-" + std::to_string(++menus));
        simulator.Char(WXK_ESCAPE);
      });
      close.StartOnce(700);
      canvas->PopupMenu(&menu, at);
      close.Stop();
      choose(menu);
    };
    const wxPoint at = canvas->ClientToScreen(device);
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    const bool done = YieldUntil([&] { return shown; });
    YieldPending();
    view->contextMenuShower = nullptr;
    return done;
  }

  // The steps done, up to the current one: an undone step stays in the history for redo.
  std::size_t Done() const {
    wxCommandProcessor* history = document->GetCommandProcessor();
    std::size_t done = 0;
    for (const wxObject* step : history->GetCommands()) {
      ++done;
      if (step == history->GetCurrentCommand()) return done;
    }
    return 0;
  }
  // The items found afresh: an undo rebuilds every item. The texts come in the order made.
  void Refind() {
    struct Search : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle& self) override {
        if (dynamic_cast<znText*>(&item)) texts.push_back(self.lock());
      }
      std::vector<std::shared_ptr<znItem>> texts;
    } search;
    document->Accept(search, false);
    ASSERT_EQ(search.texts.size(), 2u);
    plain = search.texts[0];
    bold = search.texts[1];
    point = Find<znPoint>();
    ASSERT_NE(point, nullptr);
  }

  std::unique_ptr<znPropertiesMenu> previousMenu;
  std::shared_ptr<znItem> point, plain, bold;
  int menus = 0;
};

TEST_F(PropertiesSubmenuRoadTest, EachChoiceIsOneStepOnEverySelectedItemAndUndoTakesItBack) {
  // Which items each case selects: 0 the point, 1 the plain text, 2 the bold one.
  struct Case {
    const char* submenu;
    const char* entry;
    std::vector<int> selected;
    wxPoint click;
    const char* step;
    std::function<void()> before, after;
  };
  const auto tracing = [&] {
    return point->GetDisplayProperties()->GetPointTrace(point->GetDisplayCategory());
  };
  const std::vector<Case> cases = {
      {"Point Trace",
       "Yes",
       {0},
       {300, 450},
       "Set Point Trace",
       [&] { EXPECT_FALSE(tracing()); },
       [&] { EXPECT_TRUE(tracing()); }},
      {"Text Size",
       "14",
       {1},
       {500, 225},
       "Set Text Size",
       [&] { EXPECT_NE(Font(plain).GetPointSize(), 14); },
       [&] { EXPECT_EQ(Font(plain).GetPointSize(), 14); }},
      // Each text toggles from its own weight.
      {"Text Style",
       "Bold",
       {1, 2},
       {500, 345},
       "Set Text Style",
       [&] {
         EXPECT_NE(Font(plain).GetWeight(), wxFONTWEIGHT_BOLD);
         EXPECT_EQ(Font(bold).GetWeight(), wxFONTWEIGHT_BOLD);
       },
       [&] {
         EXPECT_EQ(Font(plain).GetWeight(), wxFONTWEIGHT_BOLD);
         EXPECT_NE(Font(bold).GetWeight(), wxFONTWEIGHT_BOLD);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submenu);
    Refind();
    std::list<znItemHandle> handles;
    for (const int which : c.selected) handles.push_back(std::vector{point, plain, bold}[which]);
    document->SetItemsSelected(handles, true, true);
    document->OnSelectionChanged();
    c.before();
    const std::size_t steps = Done();
    ASSERT_TRUE(RightClick(c.click, [&](wxMenu& menu) {
      wxMenu* submenu = Submenu(menu, c.submenu);
      ASSERT_NE(submenu, nullptr) << "no submenu";
      wxMenuItem* entry = nullptr;
      for (wxMenuItem* item : submenu->GetMenuItems())
        if (item->GetItemLabelText() == c.entry) entry = item;
      ASSERT_NE(entry, nullptr) << "no entry " << c.entry;
      submenu->SendEvent(entry->GetId(), entry->IsCheckable() ? !entry->IsChecked() : -1);
    }));
    EXPECT_EQ(Done(), steps + 1);
    EXPECT_EQ(LastStep(), c.step);
    Refind();
    c.after();
    Screenshot(c.submenu);
    document->GetCommandProcessor()->Undo();
    EXPECT_EQ(Done(), steps);
    Refind();
    c.before();
  }
}

}  // namespace znPropertiesSubmenuRoad_test
