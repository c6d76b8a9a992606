// The output window in the program's own frame: an angle measure's result shown there gets a
// page with its typeset label, and the pages follow the results: one per result, gone with the
// item or the option, the option off when the user closes one, the measure selected from its
// tab or its page, and the window's own page changes never told to the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znOutputWindow.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znDisplayDefaults.h"
#include "document/results/znResultSettings.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znOutputWindowHandler.h"

namespace znOutputWindowRoad_test {

// Counts what the window tells the view, and whether it told it while suppressing its own page
// changes; everything goes on to the view's own handler.
class RecordingHandler : public znOutputWindow::Handler {
 public:
  RecordingHandler(znOutputWindow* observed, std::shared_ptr<znOutputWindowHandler> view)
      : window(observed), callbacks(std::move(view)) {}
  void OnSelectOutput(const znItemHandle& item, int) override {
    ++selects;
    if (window->IsSuppressed()) ++whileSuppressed;
    callbacks->OnResultActivated(item);
  }
  void OnRefresh() override { callbacks->OnRefresh(); }
  void OnEmpty() override {
    ++empties;
    callbacks->OnOutputWindowHidden();
  }
  void OnNotEmpty() override {
    ++notEmpties;
    callbacks->OnOutputWindowShown();
  }

  znOutputWindow* window;
  std::shared_ptr<znOutputWindowHandler> callbacks;
  int selects = 0;
  int whileSuppressed = 0;
  int empties = 0;
  int notEmpties = 0;
};

class OutputWindowRoadTest : public FrameFigureSession {
 protected:
  // The display defaults' table, which start-up makes in the program, gives the selection its
  // colours.
  OutputWindowRoadTest() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~OutputWindowRoadTest() override {
    if (ownTable_) znDisplayDefaults::Free();
  }
  void SetUp() override {
    znOutputWindow::Install();
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    window = dynamic_cast<znOutputWindow*>(view->output.get());
    ASSERT_NE(window, nullptr) << "the view did not get the installed output window";
    recorder = std::make_shared<RecordingHandler>(window, view->outputHandler);
    window->SetHandler(std::static_pointer_cast<znOutputWindow::Handler>(recorder));
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znViewOutput::SetFactory(nullptr);
  }

  // A measured right angle between two segments from the corner.
  std::shared_ptr<znAngleMeasure> RightAngle(const wxPoint& corner) {
    const auto a = PointAt(corner), b = PointAt(corner + wxPoint(120, 0)),
               c = PointAt(corner + wxPoint(0, -120));
    const auto ab = document->AddLineSegment(a, b), ac = document->AddLineSegment(a, c);
    auto measure = std::dynamic_pointer_cast<znAngleMeasure>(document->AddAngleMeasure(
        tqAngleQuadrant(true, true, false), ab, ac, 0, nullptr, nullptr, false));
    if (measure) {
      EXPECT_TRUE(
          YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
    }
    return measure;
  }
  // The calculation menu's switch chosen for the selected result.
  void ShowInOutputWindow(bool on) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("CALC_SHOW_IN_OUTPUT_WINDOW"));
    command.SetInt(on ? 1 : 0);
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
  }
  // The figure drawn again and the idle work done until the condition holds.
  bool Settle(const std::function<bool()>& condition) {
    return YieldUntil([&] {
      canvas->Refresh();
      canvas->Update();
      wxTheApp->ProcessIdle();
      return condition();
    });
  }
  size_t Pages() const { return window->IsEmpty() ? 0 : window->GetNotebook()->GetPageCount(); }
  bool ShownInOutput(const std::shared_ptr<znItem>& item) {
    znResultSettings settings;
    return item->GetResultSettings(settings) && settings.IsShownInOutput();
  }
  // The tab strip's point where a click meets the page's tab; false until the strip is laid
  // out.
  bool TabPoint(wxWindow* page, wxPoint& at) {
    wxAuiNotebook* book = window->GetNotebook();
    for (wxWindow* child : book->GetChildren()) {
      auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child);
      if (!tabs || !tabs->IsShown()) continue;
      const wxSize size = tabs->GetClientSize();
      for (int x = 0; x < size.x; ++x) {
        wxWindow* hit = nullptr;
        if (tabs->TabHitTest(x, size.y / 2, &hit) && hit == page) {
          // A few pixels in, clear of the tab's edge.
          at = tabs->ClientToScreen(wxPoint(x + 6, size.y / 2));
          return true;
        }
      }
    }
    return false;
  }
  bool ClickAt(const wxPoint& screen, wxMouseButton button = wxMOUSE_BTN_LEFT) {
    // The next click at the same place must not make a double click: SingleClick sees to that.
    if (!SingleClick(screen, button)) return false;
    YieldPending();
    return true;
  }
  // The page's label rectangle on the screen, its margin taken off.
  wxRect LabelOnScreen(znOutputWindow::MeasurementPage& page) {
    const int margin = znDisplayProperties().GetLineWidth(7);
    wxRect label = page.GetLabelRect();
    label.Deflate(margin);
    return wxRect(page.ClientToScreen(label.GetTopLeft()), label.GetSize());
  }

  const bool ownTable_;
  znOutputWindow* window = nullptr;
  std::shared_ptr<RecordingHandler> recorder;
};

// Pixels not white inside the rectangle of the picture.
int Ink(const wxImage& image, const wxRect& rect) {
  int count = 0;
  for (int y = rect.y; y < rect.GetBottom(); ++y)
    for (int x = rect.x; x < rect.GetRight(); ++x)
      if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
          (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200))
        ++count;
  return count;
}

TEST_F(OutputWindowRoadTest, ShowingAnAngleInTheOutputWindowOpensOnePageWithItsTypesetLabel) {
  const auto measure = RightAngle({300, 450});
  ASSERT_NE(measure, nullptr);
  SelectOnly({measure});
  const std::size_t steps = Steps();
  ShowInOutputWindow(true);
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Change Output Settings");
  ASSERT_TRUE(Settle([&] { return Pages() == 1 && view->IsOutputPaneShown(); }))
      << Pages() << " pages";
  EXPECT_EQ(recorder->notEmpties, 1);
  auto* page = dynamic_cast<znOutputWindow::MeasurementPage*>(window->GetNotebook()->GetPage(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetItem().lock(), measure);
  EXPECT_EQ(page->GetOutputIndex(), 0);
  // More draws of the figure keep the one page.
  for (int i = 0; i < 3; ++i) Settle([] { return true; });
  EXPECT_EQ(Pages(), 1u);
  EXPECT_EQ(recorder->notEmpties, 1);
  EXPECT_EQ(recorder->selects, 0);

  // The label typeset on the page, its measure no longer selected so that no highlight is
  // taken for it: ink where it is, none in a same-size rectangle beside it.
  document->ClearSelection();
  ASSERT_TRUE(YieldUntil([&] {
    page->Refresh();
    page->Update();
    return !measure->IsSelected() && !page->GetLabelRect().IsEmpty();
  })) << "page "
      << page->GetSize().x << " x " << page->GetSize().y << " shown " << page->IsShownOnScreen()
      << " notebook " << window->GetNotebook()->GetSize().y << " sash " << view->outputSashPosition
      << " splitter " << window->GetNotebook()->GetParent()->GetSize().y << " at "
      << dynamic_cast<wxSplitterWindow*>(window->GetNotebook()->GetParent())->GetSashPosition();
  YieldUntil([] { return false; }, 400);
  const wxRect ink = LabelOnScreen(*page);
  const wxRect empty(ink.GetRight() + 20, ink.y, ink.width, ink.height);
  ASSERT_TRUE(page->GetScreenRect().Contains(empty)) << "the page is too small for the check";
  const std::string folder = ArtifactFolder();
  const std::string shot = folder + "/01-page.png";
  ASSERT_EQ(std::system(("import -window root '" + shot + "' 2>/dev/null").c_str()), 0);
  {
    std::ofstream rects(folder + "/01-page.rects");
    rects << "ink " << ink.x << ' ' << ink.y << ' ' << ink.width << ' ' << ink.height << '\n'
          << "empty " << empty.x << ' ' << empty.y << ' ' << empty.width << ' ' << empty.height
          << '\n';
  }
  wxImage picture;
  ASSERT_TRUE(picture.LoadFile(shot, wxBITMAP_TYPE_PNG));
  EXPECT_GT(Ink(picture, ink), 20) << "no typeset label at " << ink.x << ", " << ink.y;
  EXPECT_EQ(Ink(picture, empty), 0);
}

TEST_F(OutputWindowRoadTest, PagesFollowTheirResultsAndTheUserChoosesAndClosesThem) {
  const auto first = RightAngle({250, 300}), second = RightAngle({550, 300}),
             unlisted = RightAngle({250, 600});
  ASSERT_TRUE(first && second && unlisted);
  for (const auto& measure : {first, second}) {
    SelectOnly({measure});
    ShowInOutputWindow(true);
  }
  // Only the page of a selected item comes up current; the window's own changes tell nobody.
  ASSERT_TRUE(Settle([&] { return Pages() == 2; }));
  EXPECT_EQ(recorder->notEmpties, 1);
  EXPECT_EQ(recorder->selects, 0);
  EXPECT_EQ(window->FindPage(second, 0), window->GetNotebook()->GetCurrentPage());
  // A result whose option is off gets no page; asked again, a listed one keeps its page.
  EXPECT_FALSE(window->AddOutput(unlisted, 0));
  EXPECT_FALSE(window->AddOutput(first, 0));
  EXPECT_EQ(Pages(), 2u);
  window->SelectOutput(first, 0);
  EXPECT_EQ(window->FindPage(first, 0), window->GetNotebook()->GetCurrentPage());
  EXPECT_EQ(recorder->selects, 0);

  // The user's click on the other tab selects its measure, once.
  wxPoint tab;
  ASSERT_TRUE(YieldUntil([&] { return TabPoint(window->FindPage(second, 0), tab); }));
  ASSERT_TRUE(YieldUntilActive(frame));
  ASSERT_TRUE(ClickAt(tab));
  ASSERT_TRUE(YieldUntil([&] { return second->IsSelected(); }));
  EXPECT_EQ(recorder->selects, 1);
  EXPECT_FALSE(first->IsSelected());
  // A click into the page of the selected measure changes nothing; into the other page's, the
  // other measure is selected.
  znOutputWindow::MeasurementPage* secondPage = window->FindPage(second, 0);
  ASSERT_TRUE(ClickAt(secondPage->GetScreenRect().GetPosition() + wxPoint(150, 40)));
  EXPECT_EQ(recorder->selects, 1);
  window->SelectOutput(first, 0);
  znOutputWindow::MeasurementPage* firstPage = window->FindPage(first, 0);
  ASSERT_TRUE(YieldUntil([&] { return firstPage->IsShownOnScreen(); }));
  ASSERT_TRUE(ClickAt(firstPage->GetScreenRect().GetPosition() + wxPoint(150, 40)));
  ASSERT_TRUE(YieldUntil([&] { return first->IsSelected(); }));
  EXPECT_EQ(recorder->selects, 2);
  ScreenScreenshot("two-pages");

  // Switched off from the menu, the page goes at the next idle; the other stays.
  SelectOnly({first});
  ShowInOutputWindow(false);
  ASSERT_TRUE(Settle([&] { return Pages() == 1; }));
  EXPECT_EQ(window->FindPage(first, 0), nullptr);
  EXPECT_NE(window->FindPage(second, 0), nullptr);
  EXPECT_EQ(recorder->empties, 0);

  // Shown again, then closed from the tab's menu: its command goes to the view, which switches
  // the selected result's option off in one step.
  SelectOnly({first});
  ShowInOutputWindow(true);
  ASSERT_TRUE(Settle([&] { return Pages() == 2; }));
  window->SelectOutput(first, 0);
  const std::size_t steps = Steps();
  window->GetNotebook()->RequestCloseTab();
  ASSERT_TRUE(Settle([&] { return Pages() == 1; }));
  EXPECT_FALSE(ShownInOutput(first));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Change Output Settings");
  EXPECT_EQ(window->FindPage(first, 0), nullptr);

  // Closed by the user with a middle click on its tab: the option goes off and, the last page
  // gone, the pane hides, told once.
  ASSERT_TRUE(YieldUntil([&] { return TabPoint(window->FindPage(second, 0), tab); }));
  ASSERT_TRUE(ClickAt(tab, wxMOUSE_BTN_MIDDLE));
  ASSERT_TRUE(Settle([&] { return Pages() == 0; }));
  EXPECT_FALSE(ShownInOutput(second));
  EXPECT_EQ(recorder->empties, 1);
  EXPECT_TRUE(Settle([&] { return !view->IsOutputPaneShown(); }));
  EXPECT_EQ(recorder->whileSuppressed, 0);
}

TEST_F(OutputWindowRoadTest, ARemovedItemsPageGoesAtTheNextIdleWithoutBeingLookedAt) {
  znItemHandle handle;
  {
    const auto measure = RightAngle({300, 450});
    ASSERT_NE(measure, nullptr);
    SelectOnly({measure});
    ShowInOutputWindow(true);
    ASSERT_TRUE(Settle([&] { return Pages() == 1; }));
    handle = measure;
    SelectOnly({measure});
  }
  document->RemoveSelectedItems();
  ASSERT_TRUE(handle.expired()) << "the figure still holds the measure";
  // Until the idle work runs, the page paints itself white and the window finds no page.
  EXPECT_EQ(window->FindPage(handle, 0), nullptr);
  ASSERT_TRUE(Settle([&] { return Pages() == 0; }));
  EXPECT_EQ(recorder->empties, 1);
  EXPECT_EQ(recorder->notEmpties, 1);
  // A new measure is never taken for the removed one.
  const auto next = RightAngle({300, 450});
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(window->FindPage(next, 0), nullptr);
  SelectOnly({next});
  ShowInOutputWindow(true);
  ASSERT_TRUE(Settle([&] { return Pages() == 1; }));
  EXPECT_EQ(recorder->notEmpties, 2);
}

// A right click inside a page opens the frame's output menu over the figure's notebook.
TEST_F(OutputWindowRoadTest, ARightClickInsideAPageOpensTheOutputMenu) {
  const auto measure = RightAngle({300, 450});
  ASSERT_NE(measure, nullptr);
  SelectOnly({measure});
  ShowInOutputWindow(true);
  ASSERT_TRUE(Settle([&] { return Pages() == 1 && view->IsOutputPaneShown(); }));
  wxWindow* page = window->GetNotebook()->GetPage(0);
  ASSERT_TRUE(YieldUntil([&] { return page->IsShownOnScreen() && page->GetSize().y > 20; }));
  int openings = 0;
  bool copies = false;
  frame->GetNotebook()->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
    event.Skip();
    if (!event.GetMenu() || event.GetMenu()->GetParent()) return;
    ++openings;
    copies = event.GetMenu()->FindItem(wxID_COPY) && event.GetMenu()->FindItem(wxID_SELECTALL);
    frame->CallAfter([this] {
      YieldUntil([] { return false; }, 300);
      ScreenScreenshot("output-menu");
      simulator.Char(WXK_ESCAPE);
    });
  });
  const wxSize size = page->GetClientSize();
  ASSERT_TRUE(ClickAt(page->ClientToScreen(wxPoint(size.x - 20, size.y / 2)), wxMOUSE_BTN_RIGHT));
  ASSERT_TRUE(YieldUntil([&] { return openings > 0; })) << "no menu opened";
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(copies);
}

}  // namespace znOutputWindowRoad_test
