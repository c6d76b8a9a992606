// The menu bar opened with the real keys in the program's own frame: every menu opens on its
// own letter without a toolkit assertion, and the Draw menu ticks the tool in use and no other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "view/tests/support/YieldUntil.h"

namespace znMenuBarRoad_test {

class MenuBarRoadTest : public FrameFigureSession {
 protected:
  // The names of the entries ticked in the menu, submenus included.
  static std::set<std::string> Ticked(const wxMenu& menu) {
    std::set<std::string> ticked;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
      if (item->GetSubMenu()) {
        const std::set<std::string> inner = Ticked(*item->GetSubMenu());
        ticked.insert(inner.begin(), inner.end());
      } else if (item->IsCheckable() && item->IsChecked()) {
        ticked.insert(wxXmlResource::FindXRCIDById(item->GetId()).ToStdString());
      }
    }
    return ticked;
  }
  std::size_t DrawMenu() const {
    return static_cast<std::size_t>(frame->GetMenuBar()->FindMenu("Draw"));
  }
};

// Each menu asks the view which entries are ticked as it opens; an entry ticked that cannot be
// is a toolkit assertion, which fails the test.
TEST_F(MenuBarRoadTest, EveryMenuOpensWithoutAToolkitAssertion) {
  MenuKeys keys(*frame, simulator);
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_GT(bar->GetMenuCount(), 5u);
  // From the last menu back, so that a letter two menus share opens the wrong one: the
  // keyboard goes to the first of them.
  for (std::size_t i = bar->GetMenuCount(); i-- > 0;) {
    const std::string label = bar->GetMenuLabelText(i).ToStdString();
    ASSERT_TRUE(keys.Open(i)) << label << " did not open";
    ScreenScreenshot(std::to_string(i) + "-" + label);
    ASSERT_TRUE(keys.Close()) << label << " did not close";
  }
}

TEST_F(MenuBarRoadTest, TheDrawMenuTicksTheToolInUseAndNoOther) {
  MenuKeys keys(*frame, simulator);
  // Chosen from the Draw menu with the keys, in turn; each tool ends the one before it.
  for (const char* tool : {"DRAW_POINT_MODE", "DRAW_CIRCLE_MODE", "DRAW_TEXT_MODE",
                           "DRAW_EXPRESSION_ANNOTATION_MODE", "EDIT_SELECT_MODE"}) {
    const int id = wxXmlResource::GetXRCID(tool);
    ASSERT_TRUE(keys.Choose(id)) << tool;
    ASSERT_TRUE(
        YieldUntil([&] { return view->ModeButtonCommand(view->GetCurrentModeId()) == id; }, 10000))
        << tool << " did not become the tool in use";
    ASSERT_TRUE(keys.Open(DrawMenu()));
    EXPECT_EQ(Ticked(*keys.Shown()), std::set<std::string>{tool});
    ScreenScreenshot(std::string("draw-menu-") + tool);
    ASSERT_TRUE(keys.Close());
  }
}

}  // namespace znMenuBarRoad_test
