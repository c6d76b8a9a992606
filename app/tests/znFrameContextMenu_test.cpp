// The figure tabs' context menu in the program's own frame: a right click with the real
// pointer on a tab that is not current selects it and opens the menu titled with its name;
// a right click inside a figure leaves the tabs alone.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/tests/support/FrameFigureSession.h"
#include "view/tests/support/YieldUntil.h"

namespace znFrameContextMenu_test {

class FrameContextMenuTest : public FrameFigureSession {
 protected:
  void TearDown() override {
    for (wxObject* open : manager->GetDocuments())
      if (auto* figure = dynamic_cast<znDoc*>(open)) figure->Modify(false);
    FrameFigureSession::TearDown();
  }
  // The screen point a few pixels inside the tab of page `index`, found by the strip's own
  // hit test.
  bool TabPoint(wxAuiNotebook& notebook, size_t index, wxPoint& screen) {
    wxWindow* page = notebook.GetPage(index);
    for (wxWindow* child : notebook.GetChildren()) {
      auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child);
      if (!tabs || !tabs->IsShown()) continue;
      const wxSize size = tabs->GetClientSize();
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
          wxWindow* hit = nullptr;
          if (tabs->TabHitTest(x, y, &hit) && hit == page) {
            screen = tabs->ClientToScreen(wxPoint(x + 8, y + 6));
            return true;
          }
        }
    }
    return false;
  }
};

TEST_F(FrameContextMenuTest, ARightClickOnATabSelectsItAndOpensItsMenu) {
  auto* second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  auto* notebook = dynamic_cast<wxAuiNotebook*>(frame->GetNotebook());
  ASSERT_NE(notebook, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return notebook->GetPageCount() == 2; }));
  YieldPending();
  ASSERT_EQ(notebook->GetSelection(), 1);

  // The opened menu's title is recorded and the menu closed with Escape.
  wxString opened;
  int openings = 0;
  notebook->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
    event.Skip();
    if (!event.GetMenu() || event.GetMenu()->GetParent()) return;
    ++openings;
    opened = event.GetMenu()->GetTitle();
    notebook->CallAfter([this] {
      YieldUntil([] { return false; }, 300);
      ScreenScreenshot("tab-menu");
      simulator.Char(WXK_ESCAPE);
    });
  });
  wxPoint tab;
  ASSERT_TRUE(TabPoint(*notebook, 0, tab));
  simulator.MouseMove(tab);
  ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == tab; }));
  simulator.MouseClick(wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(YieldUntil([&] { return openings > 0; })) << "no menu opened";
  YieldPending();
  EXPECT_EQ(notebook->GetSelection(), 0);
  EXPECT_EQ(opened, notebook->GetPageText(0));
  EXPECT_EQ(openings, 1);
}

}  // namespace znFrameContextMenu_test
