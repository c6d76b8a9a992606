// File > Export > Animation in the program's own frame with the real keys and pointer: the file
// chooser answered, the animation dialog confirmed, a region dragged; the GIF read back by its
// consumers (giflib's giftext for the frames, ImageMagick for their pixels) holds one frame per
// step of the variable, each the region's size, with the moving point where the variable puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "app/tests/support/ToolkitDialogAnswer.h"
#include "document/items/znDisplayProperties.h"
#include "document/results/znValueObject.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAnimationExportDialog.h"

namespace znAnimationExportRoad_test {

namespace fs = std::filesystem;

// A consumer's output; a failure when it is missing or fails.
std::string Consume(const std::string& command) {
  int status = 0;
  const std::string out = RunCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << out;
  return out;
}

class AnimationExportRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    // The program's display categories; without the grid the ink is the figure's.
    znDisplayProperties::InitDefaultsTable();
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    view->majorGridProperties.SetVisible(false);
    view->minorGridProperties.SetVisible(false);
  }
  // A point tied to a fixed one by a distance on the variable a, run from 40 to 120 in 1 s.
  void Figure() {
    o = PointAt({300, 300});
    p = PointAt({380, 300});
    const SymScalar a(ZQName(L"a"), ZQReal(80), false);
    ASSERT_TRUE(document->AddDistanceConstraint(o, p, MakeValueObject(SymExpression(a))));
    document->variables.Synchronize();
    znVariable* record = document->variables.Find("a");
    ASSERT_NE(record, nullptr);
    record->SetMinimum(ZQReal(40));
    record->SetMaximum(ZQReal(120));
    record->animationDuration = 1;
    record->animationMode = 0;
    document->UpdateAllViews();
    YieldPending();
    Paint();
    Screenshot("figure");
  }
  // The point's centre on the canvas, as the last paint drew it.
  wxPoint Centre(const std::shared_ptr<znItem>& point) {
    const znItemExtentStore::Entry* entry = view->itemExtents.Find(point);
    return entry ? wxPoint(entry->bounds.x + entry->bounds.width / 2,
                           entry->bounds.y + entry->bounds.height / 2)
                 : wxPoint(-1, -1);
  }
  // The dialog's OK clicked with the real pointer once the dialog is up.
  void ClickOk() {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<znAnimationExportDialog*>(window);
      if (!dialog || !dialog->IsShownOnScreen()) continue;
      wxWindow* ok = dialog->FindWindow(wxID_OK);
      if (!ok) continue;
      const wxRect r = ok->GetScreenRect();
      simulator.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
      YieldUntil(
          [&] { return wxGetMousePosition() == wxPoint(r.x + r.width / 2, r.y + r.height / 2); },
          2000);
      simulator.MouseClick();
      return;
    }
    ADD_FAILURE() << "no animation dialog to confirm";
  }
  // The middles of the runs of inked columns along a row (and the rows beside it).
  static std::vector<double> Dots(const wxImage& image, int row) {
    std::vector<double> middles;
    int first = -1, last = -1;
    for (int x = 0; x <= image.GetWidth(); ++x) {
      bool ink = false;
      for (int y = std::max(0, row - 1); x < image.GetWidth() && y <= row + 1; ++y)
        if (y < image.GetHeight() &&
            image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160)
          ink = true;
      if (ink && first >= 0 && x - last <= 2) {
        last = x;
      } else if (ink) {
        if (first >= 0) middles.push_back((first + last) / 2.0);
        first = last = x;
      }
    }
    if (first >= 0) middles.push_back((first + last) / 2.0);
    return middles;
  }

  TemporaryFolder folder;
  std::shared_ptr<znItem> o, p;
};

TEST_F(AnimationExportRoadTest, TheGifHoldsAFramePerStepEachTheRegionWithThePointWhereItRan) {
  Figure();
  if (HasFatalFailure()) return;
  const wxPoint fixed = Centre(o), moving = Centre(p);
  // Canvas pixels per unit of the variable, from where a = 80 put the point.
  const double perUnit = std::hypot(moving.x - fixed.x, moving.y - fixed.y) / 80;
  ASSERT_GT(perUnit, 0);
  const wxPoint from(fixed.x - 60, fixed.y - 90),
      to(fixed.x + int(130 * perUnit) + 60, fixed.y + 90);
  const wxRect region(from, to);

  const std::string gif = folder.File("run.gif");
  bool chosen = false;
  const bool answered = AnswerToolkitDialog(
      *frame, simulator,
      [&] {
        MenuKeys menu(*frame, simulator);
        chosen = menu.Choose(wxXmlResource::GetXRCID("FILE_EXPORT_ANIM"));
      },
      {[&] { simulator.Text(gif.c_str()); }, [] {}, [&] { simulator.Char(WXK_RETURN); }, [] {},
       [&] { ScreenScreenshot("animation-dialog"); }, [&] { ClickOk(); }},
      [&] { ScreenScreenshot("animation-chooser"); });
  ASSERT_TRUE(chosen && answered);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kRegionModeId; }, 10000))
      << "no region to drag after the dialog";
  ASSERT_TRUE(YieldUntilActive(frame));
  const wxPoint a = canvas->ClientToScreen(from), b = canvas->ClientToScreen(to);
  simulator.MouseMove(a);
  ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == a; }));
  simulator.MouseDown();
  leftHeld = true;
  for (int step = 1; step <= 8; ++step) {
    const wxPoint at = a + (b - a) * step / 8;
    simulator.MouseMove(at);
    YieldUntil([&] { return wxGetMousePosition() == at; }, 2000);
  }
  simulator.MouseUp();
  leftHeld = false;
  ASSERT_TRUE(YieldUntil([&] { return fs::exists(gif) && fs::file_size(gif) > 0; }, 30000))
      << "nothing written to " << gif;
  YieldPending();
  fs::copy_file(gif, ArtifactFolder() + "/run.gif", fs::copy_options::overwrite_existing);

  // giflib: the frames and their size.
  const std::string text = Consume("giftext '" + gif + "'");
  int frames = 0;
  for (std::size_t at = text.find("Image #"); at != std::string::npos;
       at = text.find("Image #", at + 1))
    ++frames;
  ASSERT_GE(frames, 3) << text;
  const auto size = TextPattern("Width = ([0-9]+), Height = ([0-9]+)").Search(text);
  ASSERT_FALSE(size.empty()) << text;
  EXPECT_NEAR(std::stoi(size[1]), region.width, region.width * 0.02);
  EXPECT_NEAR(std::stoi(size[2]), region.height, region.height * 0.02);
  // The variable is back where it was.
  EXPECT_NEAR(document->variables.GetVariable("a").value.Value().value, 80, 1e-9);

  // ImageMagick: each frame whole, its two points as far apart as the variable put them at
  // that frame (the solver may move either).
  const std::string pattern = ArtifactFolder() + "/frame-%03d.png";
  Consume("convert '" + gif + "' -coalesce '" + pattern + "'");
  const int row = fixed.y - region.y;
  for (const int k : {0, frames / 2, frames - 1}) {
    SCOPED_TRACE(k);
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%03d.png", k);
    wxImage image(ArtifactFolder() + name, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk()) << name;
    EXPECT_NEAR(image.GetWidth(), region.width, region.width * 0.02);
    const std::vector<double> dots = Dots(image, row);
    ASSERT_EQ(dots.size(), 2u) << "points in the frame's row";
    const double value = znDrawView::AnimationValue(k, frames - 1, 0, 40, 120);
    EXPECT_NEAR(dots[1] - dots[0], value * perUnit, 3) << "a = " << value;
  }
}

}  // namespace znAnimationExportRoad_test
