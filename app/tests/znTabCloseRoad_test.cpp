// A figure's tab closed in the program's own frame with the real pointer: the close button of a
// modified figure asks to save, Cancel keeps the page and its document, No closes both, and a
// value typed but not yet entered is committed first; a middle click closes the tab clicked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include <wx/aui/auibook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znDistanceConstraint.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znFramePage.h"

namespace znTabCloseRoad_test {

class TabCloseRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    notebook = dynamic_cast<wxAuiNotebook*>(frame->GetNotebook());
    ASSERT_NE(notebook, nullptr);
  }
  void TearDown() override {
    // A closed figure is gone with its page.
    if (manager && manager->GetDocuments().IndexOf(document) == wxNOT_FOUND) document = nullptr;
    for (wxObject* open : manager->GetDocuments())
      if (auto* figure = dynamic_cast<znDoc*>(open)) figure->Modify(false);
    FrameFigureSession::TearDown();
  }

  // The screen point of the first tab-strip spot that `wanted` takes, by the strip's own hit
  // tests: the close button of the active tab, or a tab's left part.
  bool FindOnTabs(wxPoint& screen, const std::function<bool(wxAuiTabCtrl&, int, int)>& wanted) {
    for (wxWindow* child : notebook->GetChildren()) {
      auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child);
      if (!tabs || !tabs->IsShown()) continue;
      const wxSize size = tabs->GetClientSize();
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
          if (wanted(*tabs, x, y)) {
            screen = tabs->ClientToScreen(wxPoint(x + 2, y + 2));
            return true;
          }
    }
    return false;
  }
  bool CloseButton(wxPoint& screen) {
    return FindOnTabs(screen, [](wxAuiTabCtrl& tabs, int x, int y) {
      wxAuiTabContainerButton* hit = nullptr;
      return tabs.ButtonHitTest(x, y, &hit) && hit && hit->id == wxAUI_BUTTON_CLOSE;
    });
  }
  bool Tab(wxWindow* page, wxPoint& screen) {
    wxPoint first;
    if (!FindOnTabs(first, [&](wxAuiTabCtrl& tabs, int x, int y) {
          wxWindow* hit = nullptr;
          return tabs.TabHitTest(x, y, &hit) && hit == page;
        }))
      return false;
    // A few pixels inside the tab's left edge, away from its close button.
    screen = first + wxPoint(8, 6);
    return true;
  }
  void ClickAt(const wxPoint& screen, wxMouseButton button) {
    // A click soon after the last one at the same spot would be half of a double click, which
    // the tab strip does not take as a button's press: SingleClick waits that out.
    YieldPending();
    ASSERT_TRUE(SingleClick(screen, button));
  }
  std::size_t OpenDocuments() const { return manager->GetDocuments().GetCount(); }

  std::shared_ptr<znDistanceConstraint> Constraint() { return Find<znDistanceConstraint>(); }

  ScopedScreenRecorder answers;
  wxAuiNotebook* notebook = nullptr;
};

TEST_F(TabCloseRoadTest, TheCloseButtonAsksCommitsAPendingValueAndCancelKeepsTheFigure) {
  const auto a = PointAt({300, 450}), b = PointAt({420, 450});
  ASSERT_NE(document->AddLineSegment(a, b), nullptr);
  ASSERT_NE(
      document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5))))),
      nullptr);
  Paint();
  // The side's value opened for editing and 7 typed, not entered.
  ASSERT_TRUE(OpenValueEditor(Constraint())) << "no editor opened";
  ASSERT_TRUE(TypeIntoEditor('7', "7"));
  Screenshot("typed-seven");

  wxPoint close;
  ASSERT_TRUE(CloseButton(close)) << "the active tab shows no close button";
  answers->messageAnswer = wxCANCEL;
  ClickAt(close, wxMOUSE_BTN_LEFT);
  ASSERT_TRUE(YieldUntil([&] { return !answers->messages.empty(); })) << "no save question";
  YieldPending();
  EXPECT_TRUE(answers->messages.front().text.StartsWith("Do you want to save changes to"))
      << answers->messages.front().text;
  // The typed value was entered before the question, and Cancel kept everything.
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_NEAR(Side(Constraint()), 7, 1e-9);
  EXPECT_EQ(notebook->GetPageCount(), 1u);
  EXPECT_EQ(OpenDocuments(), 1u);
  EXPECT_TRUE(document->IsModified());
  Paint();
  Screenshot("cancel-kept-the-figure");

  answers->messages.clear();
  answers->messageAnswer = wxNO;
  ASSERT_TRUE(CloseButton(close));
  ClickAt(close, wxMOUSE_BTN_LEFT);
  ASSERT_TRUE(YieldUntil([&] { return OpenDocuments() == 0; }))
      << "No left the figure open; " << answers->messages.size() << " questions";
  YieldPending();
  EXPECT_EQ(answers->messages.size(), 1u);
  EXPECT_EQ(notebook->GetPageCount(), 0u);
}

TEST_F(TabCloseRoadTest, AMiddleClickClosesTheTabClickedNotTheCurrentFigure) {
  znDoc* first = document;
  wxWindow* firstPage = notebook->GetPage(0);
  auto* second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return notebook->GetPageCount() == 2; }));
  YieldPending();
  ASSERT_EQ(manager->GetCurrentDocument(), second);
  wxPoint tab;
  ASSERT_TRUE(Tab(firstPage, tab)) << "no tab for the first figure";
  ClickAt(tab, wxMOUSE_BTN_MIDDLE);
  ASSERT_TRUE(YieldUntil([&] { return OpenDocuments() == 1; }));
  YieldPending();
  EXPECT_EQ(manager->GetDocuments().IndexOf(first), wxNOT_FOUND);
  EXPECT_NE(manager->GetDocuments().IndexOf(second), wxNOT_FOUND);
  ASSERT_EQ(notebook->GetPageCount(), 1u);
  auto* left = dynamic_cast<znFramePage*>(notebook->GetPage(0));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(left->view, nullptr);
  EXPECT_EQ(left->view->GetDocument(), second);
  document = second;
  view = dynamic_cast<znDrawView*>(second->GetFirstView());
}

}  // namespace znTabCloseRoad_test
