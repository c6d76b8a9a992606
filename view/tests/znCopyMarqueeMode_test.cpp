// The region modes: a drag or two clicks give one region, the mode pops itself, the copy
// command lays it over the current mode, and its marquee never reaches the exported picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znCopyMarqueeMode.h"
#include "view/modes/znFileExportMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znImageExportRequest.h"

namespace {

// Keeps the regions instead of copying them.
class RegionLog : public znFileExportMode {
 public:
  // The vector belongs to the fixture and is only pointed to, so the regions can still be read
  // after the mode has been popped.
  RegionLog(znDrawView* owner, std::vector<wxRect>* regions)
      : znFileExportMode(owner, wxString()), regions_(regions) {}
  void OnRegion(const wxRect& region) override {
    regions_->push_back(region);
    // Notes whether the overlay was on at the moment the region arrived; by the time the test
    // looks, the mode has switched it on again.
    overlayWhileHandled = showOverlay;
  }
  // Starts as true, so finding false later proves both that OnRegion ran and that the overlay was
  // off during it.
  bool overlayWhileHandled = true;

 private:
  std::vector<wxRect>* regions_;
};

class CopyMarqueeModeTest : public FigureViewTest {
 protected:
  // Lays the mode over the current one with PushMode, so that popping it uncovers the mode below.
  // The returned pointer keeps it alive for checks after the pop.
  std::shared_ptr<RegionLog> PushLog() {
    auto mode = std::make_shared<RegionLog>(view, &regions);
    view->PushMode(mode);
    return mode;
  }
  // The last argument of SendMouse tells whether the button is held: 1 for the press and both
  // motions, 0 for the release. The first motion goes to the midpoint, so a drag from (50, 50) to
  // (60, 70) passes (55, 60).
  void Drag(const wxPoint& from, const wxPoint& to) {
    SendMouse(wxEVT_LEFT_DOWN, from, 1);
    SendMouse(wxEVT_MOTION, (from + to) / 2, 1);
    SendMouse(wxEVT_MOTION, to, 1);
    SendMouse(wxEVT_LEFT_UP, to, 0);
  }
  std::vector<wxRect> regions;
};

TEST_F(CopyMarqueeModeTest, ADragAndTwoClicksGiveTheSameRegionWhicheverWayRound) {
  // Both corners are part of the region: from x 100 to 300 is 300 - 100 + 1 = 201 pixels, from y
  // 80 to 200 is 121.
  const wxRect expected(100, 80, 201, 121);
  struct Case {
    wxPoint from, to;
    bool clicks;
  };
  for (const Case c : {Case{{100, 80}, {300, 200}, false}, Case{{300, 200}, {100, 80}, false},
                       Case{{100, 200}, {300, 80}, true}, Case{{300, 80}, {100, 200}, true}}) {
    // The vector is shared by the cases, and the size check below expects just this case's region.
    regions.clear();
    const auto mode = PushLog();
    if (c.clicks) {
      Click(c.from);
      // One click only sets the first corner.
      EXPECT_EQ(view->CurrentMode(), mode);
      EXPECT_TRUE(mode->started);
      EXPECT_TRUE(regions.empty());
      // The pointer moves with no button held, as it does between two separate clicks.
      SendMouse(wxEVT_MOTION, c.to, 0);
      Click(c.to);
    } else {
      Drag(c.from, c.to);
    }
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], expected);
    EXPECT_FALSE(mode->overlayWhileHandled);
    EXPECT_TRUE(mode->showOverlay);
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  }
}

// Corners count as inside a region, so two equal corners could have meant one pixel. The mode
// instead reports no region, clears started and pops itself.
TEST_F(CopyMarqueeModeTest, ASecondClickAtTheFirstCornerOnlyPopsTheMode) {
  const auto mode = PushLog();
  Click({120, 90});
  Click({120, 90});
  EXPECT_TRUE(regions.empty());
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_FALSE(mode->started);
}

TEST_F(CopyMarqueeModeTest, TheCopyCommandLaysTheModeOverTheCurrentOneUntilOneRectangle) {
  const auto under = SetLoggingMode(kDrawPointModeId, "points");
  SendCommand("EDIT_COPY_MARQUEE");
  // The cast yields null if another mode is on top. The raw pointer does not own the mode, so it
  // is used only before the drag below pops it.
  auto* copy = dynamic_cast<znCopyMarqueeMode*>(view->CurrentMode().get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetModeId(), kRegionModeId);
  EXPECT_EQ(copy->GetPrompt(), "Create Region to Copy");
  EXPECT_TRUE(copy->showOverlay);
  EXPECT_FALSE(copy->started);
  EXPECT_FALSE(copy->dragging);
  EXPECT_EQ(copy->first, wxPoint(0, 0));
  EXPECT_EQ(view->modes.size(), 2u);
  Drag({50, 50}, {60, 70});
  EXPECT_EQ(view->CurrentMode(), under);
  EXPECT_EQ(view->modes.size(), 1u);

  view->conflictLock = true;
  wxUpdateUIEvent update(wxXmlResource::GetXRCID("EDIT_COPY_MARQUEE"));
  view->ProcessEvent(update);
  EXPECT_FALSE(update.GetEnabled());
  view->conflictLock = false;
  // A fresh event is needed, as the first one still carries the answer it was given.
  wxUpdateUIEvent again(wxXmlResource::GetXRCID("EDIT_COPY_MARQUEE"));
  view->ProcessEvent(again);
  EXPECT_TRUE(again.GetEnabled());
}

// Exports the whole canvas while it handles the region, marquee and hint box on screen.
class WholeCanvasExport : public znFileExportMode {
 public:
  using znFileExportMode::znFileExportMode;
  void OnRegion(const wxRect&) override {
    request.dpi = 96;
    request.type = 3;
    // The export needs the whole view, which made this mode.
    static_cast<znDrawView*>(view)->RenderImage(request);
  }
  // Keeps the exported image inside the mode; the test holds the mode by shared pointer and reads
  // the image after the pop.
  znImageExportRequest request;
};

// Compares three pictures of one figure: an export with no region mode, the screen in the middle
// of a drag, and the export made from OnRegion. The second must differ from the first where
// marquee and hint are drawn, the third must not differ at all.
TEST_F(CopyMarqueeModeTest, TheMarqueeAndHintAreAbsentFromTheExportedPixels) {
  // A page millimetre as many pixels as at 96 dpi: the export matches the screen.
  view->GetGeometry()->Zoom(96 / 25.4 / view->GetGeometry()->GetPageToDevice().scale().value);
  // The grid's spacing follows the screen's last paint.
  Paint();
  // The figure exported without any region mode.
  znImageExportRequest plain;
  plain.dpi = 96;
  ASSERT_TRUE(view->RenderImage(plain));
  auto mode = std::make_shared<WholeCanvasExport>(view, wxString());
  view->PushMode(mode);
  EXPECT_EQ(mode->GetPrompt(), "Create Export Region");
  // The button stays down after the motion, so the marquee and the hint are still showing when the
  // canvas is drawn below.
  SendMouse(wxEVT_LEFT_DOWN, {300, 200}, 1);
  SendMouse(wxEVT_MOTION, {500, 400}, 1);
  // On screen: the hint box's grey and the cross-hair's dots.
  const wxSize size = canvas->GetClientSize();
  wxBitmap onScreen(size.x, size.y, 24);
  {
    wxMemoryDC memory(onScreen);
    {
      // The inner block destroys the graphics context, and with it flushes the drawing, before the
      // bitmap is taken out of the memory context.
      wxGCDCEx context(memory);
      canvas->Draw(context, true, true);
    }
    memory.SelectObject(wxNullBitmap);
  }
  const wxImage shown = onScreen.ConvertToImage();
  ASSERT_NEAR(plain.image.GetWidth(), size.x, 1);
  ASSERT_NEAR(plain.image.GetHeight(), size.y, 1);
  const auto differs = [&](const wxImage& image, int x, int y) {
    return image.GetRed(x, y) != plain.image.GetRed(x, y) ||
           image.GetGreen(x, y) != plain.image.GetGreen(x, y);
  };
  int crossHair = 0;
  // Column 500 is where the pointer stands. The rows read end at 149, above the marquee's top edge
  // at 200, so what differs here is the cross-hair and not the rectangle.
  for (int y = 0; y < 150; ++y) crossHair += differs(shown, 500, y) ? 1 : 0;
  EXPECT_GT(crossHair, 10);
  int hint = 0;
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 210; ++x) hint += differs(shown, x, y) ? 1 : 0;
  EXPECT_GT(hint, 50);

  // The release completes the region, and OnRegion renders the export before the mode is gone.
  SendMouse(wxEVT_LEFT_UP, {500, 400}, 0);
  const wxImage& exported = mode->request.image;
  ASSERT_TRUE(exported.IsOk());
  ASSERT_EQ(exported.GetSize(), plain.image.GetSize());
  int differing = 0;
  for (int y = 0; y < exported.GetHeight(); ++y)
    for (int x = 0; x < exported.GetWidth(); ++x)
      differing += exported.GetRed(x, y) != plain.image.GetRed(x, y) ||
                   exported.GetGreen(x, y) != plain.image.GetGreen(x, y);
  // The counts above showed that the marquee and hint really were on screen, so a zero here means
  // they were left out, not that they were never drawn.
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
}

}  // namespace
