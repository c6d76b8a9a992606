// The program's first figure as it starts: its page lies under the window a person draws in, so
// that what is drawn about the window's middle is on the page that prints.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/tests/startup/StartupSession.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znStartupPrintRoad_test {

using namespace startup_session;

class StartupPrint : public StartupSession {};

TEST_F(StartupPrint, TheFirstFiguresPageLiesUnderItsWindow) {
  WriteSettings(kWindowSettings);
  ASSERT_TRUE(Start({}));
  ASSERT_TRUE(YieldUntil([this] { return frame->IsShown() && Notebook()->GetPageCount() == 1; }));
  auto* view = dynamic_cast<znDrawView*>(app->DocManager()->GetCurrentView());
  ASSERT_NE(view, nullptr);
  // The screen's first paint lays the page out.
  ASSERT_TRUE(YieldUntil([&] {
    return view->GetGeometry() && view->GetGeometry()->IsResolutionSet() &&
           view->GetCanvas()->GetClientSize().x > 300;
  }));
  YieldPending();
  const wxSize client = view->GetCanvas()->GetClientSize();
  wxRect page, printable;
  ASSERT_TRUE(view->GetPageRects(page, printable));
  EXPECT_LE(std::abs(page.x + page.width / 2 - client.x / 2), 2)
      << "page " << page.x << "+" << page.width << " in a window " << client.x << " wide";
  EXPECT_LE(std::abs(page.y + page.height / 2 - client.y / 2), 2)
      << "page " << page.y << "+" << page.height << " in a window " << client.y << " high";
  // What a person draws about the window's middle lies on the page.
  const wxRect drawn(client.x / 2 - 150, client.y / 2 - 120, 300, 240);
  EXPECT_TRUE(page.Contains(drawn))
      << page.x << "," << page.y << " " << page.width << "x" << page.height;
  for (auto node = app->DocManager()->GetDocuments().GetFirst(); node; node = node->GetNext())
    static_cast<wxDocument*>(node->GetData())->Modify(false);
}

}  // namespace znStartupPrintRoad_test
