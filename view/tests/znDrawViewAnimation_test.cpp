// The animated GIF export: frames per mode, the encoder's delay, the frames as giflib reads
// them, the variable given back after a cancel, the command's enabling and the dialog's checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znPointTrace.h"
#include "document/results/znValueObject.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxAnimationGIFEncoder.h"
#include "view/modes/znFileExportMode.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAnimationExportDialog.h"
#include "view/znExportDialogs.h"

namespace {

TEST(AnimationFrames, EachModeHasItsFramesAndTheValuesRunTheRange) {
  struct Case {
    double fps;
    int duration, mode, frames;
  };
  for (const Case& c :
       {Case{10, 2, 0, 21}, Case{10, 2, 1, 20}, Case{10, 2, 2, 41}, Case{10, 2, 3, 40},
        Case{25, 1, 0, 26}, Case{10, 0, 0, 2}, Case{10, 0, 2, 3}, Case{10, 0, 3, 2}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps " + std::to_string(c.duration) + " s mode " +
                 std::to_string(c.mode));
    EXPECT_EQ(znDrawView::AnimationFrameCount(c.fps, c.duration, c.mode), c.frames);
    const int steps = znDrawView::AnimationFrameSteps(c.fps, c.duration, c.mode);
    // Every value is finite and inside the range; the first is the minimum.
    for (int i = 0; i < c.frames; ++i) {
      const double v = znDrawView::AnimationValue(i, steps, c.mode, 1, 3);
      EXPECT_TRUE(std::isfinite(v)) << i;
      EXPECT_GE(v, 1 - 1e-12);
      EXPECT_LE(v, 3 + 1e-12);
    }
    EXPECT_EQ(znDrawView::AnimationValue(0, steps, c.mode, 1, 3), 1);
  }
  // Once: the last frame is the maximum; ping-pong once: back at the minimum.
  EXPECT_EQ(znDrawView::AnimationValue(20, 20, 0, 1, 3), 3);
  EXPECT_EQ(znDrawView::AnimationValue(40, 40, 2, 1, 3), 1);
  EXPECT_EQ(znDrawView::AnimationValue(20, 40, 2, 1, 3), 3);
  // 25 frames a second are 4 hundredths, which GIF players raise to 6.
  EXPECT_EQ(wxAnimationGIFEncoder::DelayFor(25), 6);
}

// Answers the save-file chooser with one file; the other questions are not asked here.
class AnimationFileDialogs : public znExportDialogs {
 public:
  explicit AnimationFileDialogs(const wxString& file) : file_(file) {}
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return file_; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }

 private:
  wxString file_;
};

class AnimationExportTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    static const bool loaded = [] {
      wxXmlResource::Get()->InitAllHandlers();
      return wxXmlResource::Get()->Load(SourceResourceFolder() + "zn_anim_export_dialog.xrc");
    }();
    ASSERT_TRUE(loaded);
  }
  // A point tied to the origin by a distance on the variable a, running from 50 to 150 in 2 s.
  void Figure() {
    o = PointAt({400, 300});
    p = PointAt({480, 300});
    const SymScalar a(ZQName(L"a"), ZQReal(80), false);
    ASSERT_TRUE(document->AddDistanceConstraint(o, p, MakeValueObject(SymExpression(a))));
    document->variables.Synchronize();
    znVariable* record = document->variables.Find("a");
    ASSERT_NE(record, nullptr);
    record->SetMinimum(ZQReal(50));
    record->SetMaximum(ZQReal(150));
    record->animationDuration = 2;
    record->animationMode = 0;
    Paint();
  }
  static int Frames(const std::string& text, int* delay) {
    int frames = 0;
    for (std::size_t at = text.find("Image #"); at != std::string::npos;
         at = text.find("Image #", at + 1))
      ++frames;
    if (delay) {
      const auto m = TextPattern("Delay[^0-9]*([0-9]+)").Search(text);
      if (!m.empty()) *delay = std::stoi(m[1]);
    }
    return frames;
  }
  bool Enabled() {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID("FILE_EXPORT_ANIM"));
    view->ProcessEvent(update);
    return update.GetEnabled();
  }
  TemporaryFolder folder;
  std::shared_ptr<znItem> o, p;
};

TEST_F(AnimationExportTest, TheGifHoldsEveryFrameAndTheVariableEndsAsItWas) {
  EXPECT_FALSE(Enabled());
  Figure();
  EXPECT_TRUE(Enabled());
  view->SetResolvingConflict(true);
  EXPECT_FALSE(Enabled());
  view->SetResolvingConflict(false);
  const std::string file = folder.File("a.gif");
  const wxRect region(300, 200, 200, 200);
  ASSERT_EQ(view->ExportAnimation(file, 72, 3, 10, "a", region), 21);
  int status = 0, delay = 0;
  const std::string text = RunCommand("giftext '" + file + "' 2>&1", &status);
  ASSERT_EQ(status, 0) << text;
  EXPECT_EQ(Frames(text, &delay), 21);
  EXPECT_EQ(delay, 10);
  EXPECT_NEAR(document->variables.GetVariable("a").value.Value().value, 80, 1e-9);

  // Cancelled before the sixth frame: five frames, and the value back.
  view->animationProgress = [](int index, int) { return index < 5; };
  const std::string cut = folder.File("cut.gif");
  EXPECT_EQ(view->ExportAnimation(cut, 72, 0, 25, "a", region), 5);
  EXPECT_EQ(Frames(RunCommand("giftext '" + cut + "' 2>&1", &status), nullptr), 5);
  EXPECT_NEAR(document->variables.GetVariable("a").value.Value().value, 80, 1e-9);
  view->animationProgress = nullptr;
}

TEST_F(AnimationExportTest, TheDialogRefusesWhatIsNoResolutionRateOrCount) {
  Figure();
  znAnimationExportDialog dialog(document);
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(dialog.GetVariableName(), "a");
  EXPECT_TRUE(dialog.Validate());
  struct Case {
    const char* dpi;
    const char* fps;
    const char* caption;
  };
  for (const Case& c : {Case{"72", "0", "FPS Error"}, Case{"72", "fast", "FPS Error"},
                        Case{"0", "10", "DPI Error"}, Case{"20000", "10", "DPI Error"}}) {
    SCOPED_TRACE(c.caption);
    dialog.dpiBox->SetValue(c.dpi);
    dialog.fpsBox->SetValue(c.fps);
    screen->messages.clear();
    EXPECT_FALSE(dialog.Validate());
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].caption, c.caption);
  }
  dialog.dpiBox->SetValue("72");
  dialog.fpsBox->SetValue("0");
  screen->messages.clear();
  dialog.Validate();
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text, "FPS must be a value greater than 0\n");
  dialog.Destroy();
}

// The traces show the animation's run alone: what they held before is dropped at the start.
TEST_F(AnimationExportTest, PointTracesStartAgainWithTheAnimation) {
  Figure();
  const s_point far(ZQReal(1e4), ZQReal(1e4));
  std::vector<std::shared_ptr<znPointTrace>> traces;
  for (const auto& point : {o, p}) {
    traces.push_back(std::dynamic_pointer_cast<znPointTrace>(document->AddPointTrace(point)));
    ASSERT_TRUE(traces.back());
    traces.back()->record.AddPosition(far);
  }
  ASSERT_EQ(view->ExportAnimation(folder.File("t.gif"), 72, 0, 10, "a", wxRect(300, 200, 200, 200)),
            21);
  int positions = 0;
  for (const auto& trace : traces) {
    ASSERT_GE(trace->record.GetCount(), 1);
    positions += trace->record.GetCount();
    for (int i = 0; i < trace->record.GetCount(); ++i)
      EXPECT_LT(std::fabs(trace->record.GetPosition(i).x.value), 1e3) << i;
  }
  // One of the two moved with the variable, frame by frame.
  EXPECT_GT(positions, 2);
}

// The command's own road: the file chooser, the modal dialog answered with OK, then the region
// mode that holds the dialog's choices.
TEST_F(AnimationExportTest, TheCommandShowsTheDialogAndPushesTheRegionMode) {
  Figure();
  const std::string file = folder.File("modal.gif");
  auto previous = znExportDialogs::Install(std::make_unique<AnimationFileDialogs>(file));
  bool shown = false;
  // Runs inside the dialog's modal loop.
  const auto answer = [&] {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<znAnimationExportDialog*>(window);
      if (!dialog || !dialog->IsModal()) continue;
      shown = true;
      dialog->fpsBox->SetValue("25");
      dialog->dpiBox->SetValue("96");
      dialog->EndModal(wxID_OK);
    }
  };
  bool done = false;
  std::function<void()> poll = [&] {
    if (done) return;
    answer();
    if (!shown) wxTheApp->CallAfter(poll);
  };
  wxTheApp->CallAfter(poll);
  wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID("FILE_EXPORT_ANIM"));
  view->ProcessEvent(command);
  // A poll still queued ends here, before what it refers to goes.
  done = true;
  wxTheApp->ProcessPendingEvents();
  znExportDialogs::Install(std::move(previous));
  ASSERT_TRUE(shown);
  auto* mode = dynamic_cast<znAnimationExportMode*>(view->CurrentMode().get());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->fileName, file);
  EXPECT_EQ(mode->dpi, 96);
  EXPECT_EQ(mode->fps, 25);
  EXPECT_EQ(mode->variableName, "a");
  view->PopMode();
}

}  // namespace
