// The view's construction before its windows exist, and the order of its teardown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/window.h>

#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znFramePage.h"

namespace {

TEST(DrawViewConstruction, BeforeItsWindowsTheViewHasASelectModeAndNoCanvas) {
  auto view = std::make_unique<znDrawView>();
  EXPECT_EQ(view->GetCanvas(), nullptr);
  EXPECT_EQ(view->GetGeometry(), nullptr);
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_NE(dynamic_cast<znSelectMode*>(view->CurrentMode().get()), nullptr);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_FALSE(view->controlDown || view->shiftDown || view->altDown);
  EXPECT_TRUE(view->gridDirty);
  // The print geometry stands in only while it is asked for.
  view->geometryOverride = true;
  EXPECT_NE(view->GetGeometry(), nullptr);
  view->geometryOverride = false;
  // The renderers are there; the entry past the last kind holds none.
  EXPECT_NE(view->images.Get(znRendererKind::Point), nullptr);
  EXPECT_EQ(view->images.Get(znRendererKind::none), nullptr);
  // A view that never got its windows goes without touching any.
  view.reset();
}

// Writes what it finds of the view when the view releases it: the modes go last.
class TeardownWitnessMode : public znDrawViewMode {
 public:
  TeardownWitnessMode(znDrawView* owner, std::shared_ptr<std::vector<std::string>> log)
      : znDrawViewMode(owner), drawView_(owner), log_(std::move(log)) {}
  ~TeardownWitnessMode() override {
    log_->push_back(std::string("canvas ") + (drawView_->GetCanvas() ? "alive" : "gone"));
    log_->push_back(std::string("renderers ") +
                    (drawView_->images.Get(znRendererKind::Point) ? "held" : "released"));
    log_->push_back("extents " + std::to_string(drawView_->itemExtents.GetCount()));
    log_->push_back(std::string("print geometry ") +
                    (drawView_->ownGeometry ? "held" : "released"));
  }
  int GetModeId() override { return kDrawPointModeId; }

 private:
  // The whole view it was made for: the witness reads more than a mode may.
  znDrawView* const drawView_;
  std::shared_ptr<std::vector<std::string>> log_;
};

using DrawViewTeardownTest = ViewWindowTest;

TEST_F(DrawViewTeardownTest, TheViewReleasesTheCaptureAndItsWindowsBeforeItsModes) {
  auto witnessed = std::make_shared<std::vector<std::string>>();
  view->PushMode(std::make_shared<TeardownWitnessMode>(view, witnessed));
  view->conflictLock = true;
  canvas->CaptureMouse();
  ASSERT_TRUE(canvas->HasCapture());
  wxWeakRef<znFramePage> page = view->page;
  const size_t pages = frame->notebook->GetPageCount();
  document->Modify(false);
  delete view;
  view = nullptr;
  canvas = nullptr;
  // The toolkit closes a document whose last view went.
  if (manager->GetDocuments().IndexOf(document) == wxNOT_FOUND) document = nullptr;
  EXPECT_EQ(wxWindow::GetCapture(), nullptr);
  EXPECT_EQ(page.get(), nullptr);
  EXPECT_EQ(frame->notebook->GetPageCount(), pages - 1);
  EXPECT_EQ(*witnessed, (std::vector<std::string>{"canvas gone", "renderers released", "extents 0",
                                                  "print geometry released"}));
  YieldPending();
}

}  // namespace
