// The main frame built from the resources: toolbar, menus, status bar, notebook with tab icons,
// the tool panels, and its small operations.
#include "app/znFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/AppTestSession.h"
#include "app/znToolPanel.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "toolkit/wxDocManagerEx.h"

namespace znFrame_test {

// Builds a fresh main frame over its own document manager for each test, then inspects it through
// its accessors and its AUI manager. Menu and toolbar commands are not clicked: their state is
// asked by sending UI update events to the frame. The frame uses the manager, so the manager is
// created first and destroyed last. No test opens a document; notebook pages are plain panels.
class FrameTest : public AppTestSession {
 protected:
  void SetUp() override {
    manager = std::make_unique<wxDocManagerEx>(0, true);
    // The template registers itself with the manager, which then owns and deletes it, so the
    // result of new is not kept. It has no document or view class, which is enough for tests that
    // create no documents.
    new wxDocTemplate(manager.get(), L"Quirelle Files", L"*.vq", L"", L"vq", L"KX Doc", L"KX View",
                      nullptr, nullptr);
    frame = new znFrame(manager.get(), nullptr, L"Quirelle");
  }
  void TearDown() override {
    // The notebook test makes the frame the application's top window, so the application lets go
    // of it before it is deleted.
    wxTheApp->SetTopWindow(nullptr);
    // Gone before its document manager.
    delete frame;
    manager.reset();
  }

  std::unique_ptr<wxDocManagerEx> manager;
  znFrame* frame = nullptr;
};

TEST_F(FrameTest, TheWindowIsBuiltFromTheResources) {
  EXPECT_EQ(frame->GetTitle(), L"Quirelle");
  EXPECT_EQ(frame->GetName(), L"znFrame");
  EXPECT_EQ(frame->GetIcons().GetIconCount(), 1u);
  ASSERT_TRUE(frame->GetMenuBar());
  // No test menu without switch t.
  EXPECT_EQ(frame->GetMenuBar()->FindMenu(L"Test"), wxNOT_FOUND);
  ASSERT_TRUE(frame->GetStatusBar());
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 5);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), L"Ready");

  wxAuiPaneInfo& toolbar = frame->AuiManager().GetPane(L"Main Toolbar");
  ASSERT_TRUE(toolbar.IsOk());
  auto* tools = wxDynamicCast(toolbar.window, wxAuiToolBar);
  ASSERT_TRUE(tools);
  EXPECT_TRUE(tools->FindTool(wxID_NEW));
  // A horizontal bar that sizes itself to its tools.
  EXPECT_FALSE(tools->HasFlag(wxAUI_TB_VERTICAL));
  EXPECT_FALSE(tools->HasFlag(wxAUI_TB_NO_AUTORESIZE));
  // A best width of more than five tool bitmaps shows that the tools lie side by side; a bar that
  // had not sized itself to them would be narrower.
  EXPECT_GT(tools->GetBestSize().x, 5 * tools->GetToolBitmapSize().x);
  EXPECT_TRUE(tools->FindTool(wxXmlResource::GetXRCID(L"DRAW_LINE_SEGMENT_MODE")));
  EXPECT_TRUE(frame->IsMainToolbarId(wxXmlResource::GetXRCID(L"MAIN_TOOLBAR")));

  auto* notebook = dynamic_cast<wxAuiNotebookEx*>(frame->GetNotebook());
  ASSERT_TRUE(notebook);
  EXPECT_EQ(notebook->GetId(), wxXmlResource::GetXRCID(L"FRAME_NOTEBOOK"));
  ASSERT_TRUE(notebook->GetImageList());
  EXPECT_EQ(notebook->GetImageList()->GetImageCount(), 2);
  EXPECT_TRUE(frame->AuiManager().GetPane(L"FrameNotebook").IsOk());
}

TEST_F(FrameTest, EightToolPanelsDockRightWithAnnotateAndAnnotationSymbolsHidden) {
  int shown = 0;
  // The frame's own table drives the check, so a new row is tested without a change in this loop,
  // but the totals after it, 6 shown and 8 widths, must then be adjusted.
  for (const znFrame::ToolPanelRow& row : znFrame::kToolPanels) {
    wxAuiPaneInfo& pane = frame->AuiManager().GetPane(row.pane);
    ASSERT_TRUE(pane.IsOk()) << row.pane;
    EXPECT_EQ(pane.window->GetId(), wxXmlResource::GetXRCID(row.resource)) << row.pane;
    EXPECT_TRUE(dynamic_cast<znToolPanel*>(pane.window)) << row.pane;
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_RIGHT) << row.pane;
    EXPECT_TRUE(pane.HasCloseButton() && pane.HasPinButton() && pane.IsFloatable());
    EXPECT_FALSE(pane.IsResizable());
    EXPECT_EQ(pane.IsShown(), !row.hidden) << row.pane;
    shown += pane.IsShown() ? 1 : 0;
  }
  EXPECT_EQ(shown, 6);
  EXPECT_FALSE(frame->AuiManager().GetPane(L"Annotate").IsShown());
  EXPECT_FALSE(frame->AuiManager().GetPane(L"Annotation Symbols").IsShown());
  EXPECT_EQ(frame->PaneWidths().size(), 8u);
  // A plain panel answers 0, and so does an id that no pane has.
  znToolPanelState state;
  EXPECT_EQ(frame->SetToolPanelModeState(wxXmlResource::GetXRCID(L"wxID_PANEL_DRAWING_AUI"), state),
            0);
  EXPECT_EQ(frame->SetToolPanelModeState(wxXmlResource::GetXRCID(L"NO_SUCH_PANEL"), state), 0);
  // The default layout is the one at the end of construction.
  EXPECT_EQ(frame->DefaultPerspective(), frame->AuiManager().SavePerspective());
  // Only the keyboard mode 1 binds keys.
  EXPECT_FALSE(frame->AcceleratorTable(0).IsOk());
  EXPECT_TRUE(frame->AcceleratorTable(1).IsOk());
  EXPECT_FALSE(frame->AcceleratorTable(2).IsOk());
}

TEST_F(FrameTest, TheNotebookPageOperations) {
  // GetMainViewFrame is expected to find the frame once it is the application's top window.
  wxTheApp->SetTopWindow(frame);
  EXPECT_EQ(GetMainViewFrame(), frame);
  znViewFrame* viewFrame = frame;
  auto* first = new wxPanel(viewFrame->GetNotebook());
  auto* second = new wxPanel(viewFrame->GetNotebook());
  // This panel is a child of the frame and is never added as a page, so looking it up must give
  // -1, just as a null window does.
  auto* stray = new wxPanel(frame);
  EXPECT_TRUE(viewFrame->AddNotebookPage(first, "one", true, 0));
  EXPECT_TRUE(viewFrame->AddNotebookPage(second, "two", true, 1));
  EXPECT_EQ(viewFrame->FindNotebookPage(second), 1);
  EXPECT_EQ(viewFrame->FindNotebookPage(stray), -1);
  EXPECT_EQ(viewFrame->FindNotebookPage(nullptr), -1);
  EXPECT_TRUE(viewFrame->SetNotebookPageImage(1, 0));
  // Two pages exist, with indexes 0 and 1, so 2 is the first index out of range and must be
  // refused.
  EXPECT_FALSE(viewFrame->SetNotebookPageImage(2, 0));
  EXPECT_TRUE(frame->SelectNotebookPage(0));
  EXPECT_FALSE(frame->SelectNotebookPage(2));
  EXPECT_EQ(static_cast<wxAuiNotebookEx*>(frame->GetNotebook())->GetSelection(), 0);
  EXPECT_TRUE(viewFrame->SelectPageOf(second));
  EXPECT_TRUE(viewFrame->SetPageTitle(first, "renamed"));
  // Removing takes the page out of the notebook but keeps its window alive, which is why first can
  // still be passed to the lookups below.
  EXPECT_TRUE(viewFrame->RemovePageOf(first));
  EXPECT_EQ(viewFrame->FindNotebookPage(first), -1);
  EXPECT_FALSE(viewFrame->SelectPageOf(first));
  viewFrame->SetStatusText("Selecting", 1);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Selecting");
  viewFrame->SetStatusText("nowhere", 3);
  // The removed panel is no longer a page, so the test destroys it itself.
  first->Destroy();
}

TEST_F(FrameTest, AMenuCommandArrivingAsSixteenBitsFindsItsItem) {
  const int id = wxXmlResource::GetXRCID(L"CONSTRAIN_DISTANCE");
  // The resource ids are negative, and the low sixteen bits alone make a different, positive
  // number: -2000 & 0xFFFF is 63536. The frame has to match both forms to the same item.
  ASSERT_LT(id, 0);
  EXPECT_EQ(frame->FindItemInMenuBar(id), frame->FindItemInMenuBar(id & 0xFFFF));
  // The comparison above would also hold if both lookups found nothing, so this one proves that an
  // item was found.
  EXPECT_TRUE(frame->FindItemInMenuBar(id & 0xFFFF));
}

TEST_F(FrameTest, CommandsWithoutTheirWorkAreDisabledAndTheLockDisablesTheFileCommands) {
  // The event starts out enabled, so an id that no handler touches counts as enabled, and only a
  // handler that disables it turns the answer to false.
  auto enabled = [this](int id) {
    wxUpdateUIEvent event(id);
    event.SetEventObject(frame);
    event.Enable(true);
    frame->ProcessWindowEvent(event);
    return event.GetEnabled() || !event.GetSetEnabled();
  };
  const int kWithoutWork[] = {wxID_REVERT};
  for (int id : kWithoutWork) EXPECT_FALSE(enabled(id)) << id;
  EXPECT_TRUE(enabled(wxID_NEW));
  // Figures are read and written: opening is the document manager's again.
  EXPECT_TRUE(enabled(wxID_OPEN));
  EXPECT_TRUE(enabled(wxXmlResource::GetXRCID(L"EDIT_SELECT_MODE")));
  // The recent files as start-up lists them, beside the submenu's other items.
  wxMenu* recent = frame->GetRecentFilesMenu();
  ASSERT_NE(recent, nullptr);
  // The menu is attached before the files are added, so that each added file appears in it as an
  // item.
  manager->FileHistoryUseMenu(recent);
  manager->AddFileToHistory(L"/tmp/first.vq");
  manager->AddFileToHistory(L"/tmp/second.vq");
  wxMenuItem* other = recent->Append(wxID_ANY, L"not a file");
  // An entry counts as enabled only if both the menu item itself and the frame's answer to the
  // update event say so. Items outside the range wxID_FILE1 to wxID_FILE9 are passed over, so the
  // result has one state for each listed file.
  const auto history = [&] {
    std::vector<bool> states;
    for (wxMenuItem* item : recent->GetMenuItems())
      if (item->GetId() >= wxID_FILE1 && item->GetId() <= wxID_FILE9)
        states.push_back(item->IsEnabled() && enabled(item->GetId()));
    return states;
  };
  ASSERT_EQ(history(), (std::vector<bool>{true, true}));
  const int kLocked[] = {wxID_NEW,  wxID_OPEN,  wxID_CLOSE,   wxID_UNDO,
                         wxID_REDO, wxID_PRINT, wxID_PREVIEW, wxID_PRINT_SETUP};
  // Locked twice and unlocked once: unlocked.
  frame->SetLocked(true);
  // The lock is a state and not a count: a counter would still stand at 1 after the single unlock
  // below, and IsLocked would stay true.
  frame->SetLocked(true);
  for (int id : kLocked) EXPECT_FALSE(enabled(id)) << id;
  EXPECT_EQ(history(), (std::vector<bool>{false, false}));
  EXPECT_TRUE(other->IsEnabled()) << "only the file history is the lock's";
  EXPECT_TRUE(static_cast<wxAuiNotebookEx*>(frame->GetNotebook())->IsLocked());
  frame->SetLocked(false);
  EXPECT_FALSE(frame->IsLocked());
  // No document is open, so the test asks again only about two commands that need none.
  for (int id : {wxID_NEW, wxID_OPEN}) EXPECT_TRUE(enabled(id)) << id;
  EXPECT_EQ(history(), (std::vector<bool>{true, true}));
  EXPECT_FALSE(static_cast<wxAuiNotebookEx*>(frame->GetNotebook())->IsLocked());
  // The menu belongs to the frame, which is deleted before the manager, so the file history must
  // drop its pointer to it first.
  manager->FileHistoryRemoveMenu(recent);
}

}  // namespace znFrame_test
