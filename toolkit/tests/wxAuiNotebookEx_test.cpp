// The docking notebook's page images and its lock; the docking manager's pane lookup and rescue
// of panes outside its window.
#include "toolkit/wxAuiNotebookEx.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/panel.h>

#include "toolkit/wxAuiManagerEx.h"

namespace {

// Exercises the notebook and the docking manager on real frames, through their public calls and
// through events sent by hand. The notebook tests look at which image indexes a page accepts and
// at what the lock holds back. The manager tests look up panes and then float one that the layout
// has put outside the frame. Each manager is detached with UnInit before its frame, a local
// variable, is destroyed.
wxBitmap AuiTestBitmap(const wxColour& colour) {
  wxImage image(16, 16);
  image.SetRGB(wxRect(0, 0, 16, 16), colour.Red(), colour.Green(), colour.Blue());
  return wxBitmap(image);
}

// With two images in the list only indexes 0 and 1 count. Pages added with -1 or 2 are still
// added, just without a bitmap.
TEST(wxAuiNotebookExTest, PagesTakeImagesOnlyFromInsideTheList) {
  wxFrame frame(nullptr, wxID_ANY, "book");
  auto* book = new wxAuiNotebookEx(&frame);
  auto* images = new wxImageList(16, 16);
  images->Add(AuiTestBitmap(*wxRED));
  images->Add(AuiTestBitmap(*wxBLUE));
  book->AssignImageList(images);
  EXPECT_TRUE(book->AddPage(new wxPanel(book), "in", false, 1));
  EXPECT_TRUE(book->AddPage(new wxPanel(book), "minus one", false, -1));
  EXPECT_TRUE(book->AddPage(new wxPanel(book), "beyond", false, 2));
  EXPECT_TRUE(book->GetPageBitmap(0).IsOk());
  EXPECT_FALSE(book->GetPageBitmap(1).IsOk());
  EXPECT_FALSE(book->GetPageBitmap(2).IsOk());
  EXPECT_TRUE(book->SetPageImage(1, 0));
  EXPECT_TRUE(book->GetPageBitmap(1).IsOk());
  // Here the page exists but the image does not; in the next line it is the other way round. Both
  // are refused.
  EXPECT_FALSE(book->SetPageImage(2, 5));
  EXPECT_FALSE(book->SetPageImage(7, 0));
  book->ReleaseImageList();
  EXPECT_EQ(book->GetImageList(), nullptr);
  // Page 0 and image 0 were valid a moment ago, so the refusal comes from the released list.
  EXPECT_FALSE(book->SetPageImage(0, 0));
}

TEST(wxAuiNotebookExTest, ALockedNotebookVetoesClosingAndSwitching) {
  wxFrame frame(nullptr, wxID_ANY, "book");
  auto* book = new wxAuiNotebookEx(&frame);
  book->AddPage(new wxPanel(book), "one", true, -1);
  book->AddPage(new wxPanel(book), "two", false, -1);
  for (const bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    book->SetLocked(locked);
    for (const wxEventType type : {wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxEVT_AUINOTEBOOK_PAGE_CHANGING}) {
      wxAuiNotebookEvent event(type, book->GetId());
      event.SetSelection(1);
      event.SetEventObject(book);
      // A notebook event starts out allowed, so only a handler's veto can turn IsAllowed false.
      // The unlocked pass shows that nothing else vetoes.
      book->GetEventHandler()->ProcessEvent(event);
      EXPECT_EQ(event.IsAllowed(), !locked);
    }
  }
  book->SetLocked(true);
  // The lock also holds against a switch made in code: page 0, selected when it was added, stays
  // current.
  book->SetSelection(1);
  EXPECT_EQ(book->GetSelection(), 0);
  book->SetLocked(false);
  book->SetSelection(1);
  EXPECT_EQ(book->GetSelection(), 1);
}

TEST(wxAuiManagerExTest, PanesAreFoundByIdAndName) {
  wxFrame frame(nullptr, wxID_ANY, "panes");
  wxAuiManagerEx manager(&frame);
  auto* draw = new wxPanel(&frame, 4711);
  manager.AddPane(draw, wxAuiPaneInfo().Name("Draw").Right());
  manager.AddPane(new wxPanel(&frame), wxAuiPaneInfo().Name("Centre").CenterPane());
  EXPECT_EQ(manager.GetPaneById(4711).window, draw);
  EXPECT_EQ(manager.GetPaneByName("Draw").window, draw);
  // A failed lookup returns a pane that is not IsOk, never a null. Names are matched by case, so
  // "draw" does not find "Draw".
  EXPECT_FALSE(manager.GetPaneById(4712).IsOk());
  EXPECT_FALSE(manager.GetPaneByName("draw").IsOk());
  manager.UnInit();
}

TEST(wxAuiManagerExTest, APaneOffTheWindowFloatsAtItsLeftEdge) {
  wxFrame frame(nullptr, wxID_ANY, "panes", wxPoint(100, 100), wxSize(400, 300));
  wxAuiManagerEx manager(&frame);
  manager.AddPane(new wxPanel(&frame), wxAuiPaneInfo().Name("Centre").CenterPane());
  manager.AddPane(new wxPanel(&frame, wxID_ANY, wxDefaultPosition, wxSize(80, 30)),
                  wxAuiPaneInfo().Name("Inside").ToolbarPane().Top().Row(0).Position(0));
  // A toolbar placed for a wider screen lies beyond this window's right edge.
  manager.AddPane(new wxPanel(&frame, wxID_ANY, wxDefaultPosition, wxSize(80, 30)),
                  wxAuiPaneInfo().Name("Outside").ToolbarPane().Top().Row(0).Position(1500));
  // Under a window manager the frame is placed some time after it is shown: the rescue is
  // decided in the window's own coordinates, so it needs no waiting for that.
  frame.Show();
  manager.Update();
  wxTheApp->Yield();
  // Taken in screen coordinates, because a floating pane's position is compared with it below.
  const wxRect area = frame.GetScreenRect();
  // Makes sure the layout really left the toolbar wholly outside the client area; otherwise there
  // would be nothing to rescue and the checks below would mean little.
  ASSERT_FALSE(manager.GetPane("Outside").window->GetRect().Intersects(
      wxRect(wxPoint(0, 0), frame.GetClientSize())));
  manager.FloatPanesOutsideWindow();
  EXPECT_FALSE(manager.GetPane("Inside").IsFloating());
  EXPECT_FALSE(manager.GetPane("Centre").IsFloating());
  ASSERT_TRUE(manager.GetPane("Outside").IsFloating());
  EXPECT_EQ(manager.GetPane("Outside").floating_pos, wxPoint(area.x, area.y));
  manager.UnInit();
}

}  // namespace
