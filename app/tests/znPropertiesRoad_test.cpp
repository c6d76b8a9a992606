// Edit > Properties and Edit > Settings in the program's own frame, chosen with the real keys:
// a changed row reaches the figure in one step and sets only its own bits, a new default is
// stored and drawn, and Cancel leaves everything as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <wx/button.h>
#include <wx/fileconf.h>
#include <wx/timer.h>

#include "app/tests/support/FrameFigureSession.h"
#include "dialogs/znDisplayPropertiesDialog.h"
#include "dialogs/znProgramPropertiesDialogs.h"
#include "dialogs/znPropertyEditors.h"
#include "dialogs/znSettingsDialog.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znLine.h"
#include "document/results/znResultSizeLimit.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxConfigEx.h"
#include "toolkit/wxOutBarItemEx.h"
#include "view/tests/support/YieldUntil.h"

namespace znPropertiesRoad_test {

// A rectangle of a kept screenshot that the test checks, as its .rects file lists it.
struct CheckedRect {
  // "colour" asks for at least one pixel close to the colour, while "empty" asks that the whole
  // rectangle be white.
  std::string kind;
  wxRect rect;
  // Read for the "colour" kind alone; an "empty" check passes a default wxColour.
  wxColour colour;
};

// Fixture that draws a triangle with corners a, b and c. Its lower side ab, level at y = 450, is
// the one the display tests select and edit.
class PropertiesRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    // Choices, defaults and dialogs are in place before the frame starts, and TearDown releases
    // them only once the frame is gone.
    znFillStyleProperty::BuildChoices();
    znLineStyleProperty::BuildChoices();
    znLineThicknessProperty::BuildChoices();
    znDisplayDefaults::Init();
    previousDialogs = znPropertiesDialogs::Install(std::make_unique<znProgramPropertiesDialogs>());
    FrameFigureSession::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so without this
    // check the lines below would use a document that may not exist.
    if (HasFatalFailure()) return;
    a = PointAt({300, 450});
    b = PointAt({440, 450});
    c = PointAt({360, 330});
    ab = document->AddLineSegment(a, b);
    ASSERT_NE(ab, nullptr);
    ASSERT_NE(document->AddLineSegment(b, c), nullptr);
    ASSERT_NE(document->AddLineSegment(c, a), nullptr);
    Paint();
  }
  // The frame is closed first, so whatever it still asks for while closing finds the dialogs,
  // defaults and choices alive.
  void TearDown() override {
    FrameFigureSession::TearDown();
    znPropertiesDialogs::Install(std::move(previousDialogs));
    znDisplayDefaults::Free();
    znFillStyleProperty::ClearChoices();
    znLineStyleProperty::ClearChoices();
    znLineThicknessProperty::ClearChoices();
  }

  // The Edit menu's entry chosen with the keys: Alt+E opens the menu, the letter the entry.
  // `act` runs once the dialog `shown` answers is on screen; the dialog is ended after a minute
  // so that a failure never hangs the run.
  template <class Dialog>
  bool ChooseFromEditMenu(char letter, const std::function<Dialog*()>& shown,
                          const std::type_identity_t<std::function<void(Dialog&)>>& act) {
    // Kept apart from `ended`, so that a dialog which closed does not count as success unless the
    // keys were first seen to reach the canvas.
    bool reached = false;
    const bool ended = AnswerDialog<Dialog>(
        shown,
        [&] {
          canvas->SetFocus();
          // Simulated keys go to whichever window has the focus, so nothing is sent until the
          // canvas is known to receive them.
          if (!(reached = YieldUntilKeysReach(canvas))) return;
          simulator.Char('e', wxMOD_ALT);
          // The condition is never true, so this runs the event loop for the full limit and gives
          // the menu time to open; a letter sent too early would go to the canvas instead.
          YieldUntil([] { return false; }, 500);
          simulator.Char(letter);
        },
        act);
    return reached && ended;
  }

  // Whether the picture holds a pixel near the colour in the rectangle, or (for an empty
  // rectangle) only white.
  static bool Holds(const wxImage& image, const CheckedRect& check) {
    bool found = false;
    // GetBottom() and GetRight() are the last row and column inside the rectangle. wxRect(340,
    // 446, 60, 9) is scanned over rows 446 to 454 and columns 340 to 399. Nothing is clipped, so
    // the rectangle must lie within the image.
    for (int y = check.rect.y; y < check.rect.GetBottom() + 1; ++y)
      for (int x = check.rect.x; x < check.rect.GetRight() + 1; ++x) {
        const int r = image.GetRed(x, y), g = image.GetGreen(x, y), bl = image.GetBlue(x, y);
        if (check.kind == "empty") {
          // White is matched exactly, whereas a colour may be off by 8 in each channel: for (200,
          // 30, 30), red may run from 192 to 208 and green and blue from 22 to 38.
          if (r != 255 || g != 255 || bl != 255) return false;
        } else if (std::abs(r - check.colour.Red()) <= 8 &&
                   std::abs(g - check.colour.Green()) <= 8 &&
                   std::abs(bl - check.colour.Blue()) <= 8) {
          found = true;
        }
      }
    // A rectangle with no width or height skips the loops, so it passes as "empty" and fails as
    // "colour".
    return check.kind == "empty" || found;
  }

  // The canvas kept as NN-step.png beside NN-step.rects, each rectangle checked.
  void CheckedScreenshot(const std::string& step, const std::vector<CheckedRect>& checks) {
    // The same image is saved and checked, so the kept picture shows exactly the pixels that
    // passed or failed.
    const wxImage image = Paint();
    char prefix[16];
    // The two-digit number keeps the files in the order they were taken; 16 characters are enough
    // for any int with its dash and terminator.
    std::snprintf(prefix, sizeof prefix, "%02d-", ++shots);
    const std::string base = ArtifactFolder() + "/" + prefix + step;
    image.SaveFile(base + ".png", wxBITMAP_TYPE_PNG);
    std::ofstream rects(base + ".rects");
    for (const CheckedRect& check : checks) {
      // One line per check, such as "colour 200 30 30 340 446 60 9" or "empty 340 470 60 20": the
      // kind, the colour if it has one, then x, y, width and height.
      rects << check.kind;
      if (check.kind == "colour")
        rects << ' ' << int(check.colour.Red()) << ' ' << int(check.colour.Green()) << ' '
              << int(check.colour.Blue());
      rects << ' ' << check.rect.x << ' ' << check.rect.y << ' ' << check.rect.width << ' '
            << check.rect.height << '\n';
      // EXPECT rather than ASSERT, so the remaining rectangles are still written and checked after
      // a failure.
      EXPECT_TRUE(Holds(image, check))
          << check.kind << " at " << check.rect.x << "," << check.rect.y;
    }
  }

  // Owns the dialogs that were installed before the test, until TearDown hands them back.
  std::unique_ptr<znPropertiesDialogs> previousDialogs;
  // The items as SetUp made them. Once a step has rebuilt the figure they may no longer be the
  // document's own, which is why Segment() searches again.
  std::shared_ptr<znItem> a, b, c, ab;
};

class DisplayPropertiesRoadTest : public PropertiesRoadTest {
 protected:
  // `act` has to close the dialog itself, as the tests do by clicking OK or Cancel.
  bool OpenProperties(const std::function<void(znDisplayPropertiesDialog&)>& act) {
    return ChooseFromEditMenu<znDisplayPropertiesDialog>(
        'r', [] { return znProgramPropertiesDialogs::ShownPropertiesDialog(); }, act);
  }
  // The lower side clicked with the real pointer; true once it alone is selected.
  bool ClickLowerSide() {
    // A point on the side between x = 300 and x = 440, well away from both corners, so that the
    // click picks the side and not a point.
    const wxPoint at = canvas->ClientToScreen(wxPoint(370, 450));
    simulator.MouseMove(at);
    // The pointer moves asynchronously; a click sent before it arrives would land at the old
    // place.
    if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    // The size is tested before front(), which must not be called on an empty list. The comparison
    // is with the ab made in SetUp, so click before any step rebuilds the items.
    return YieldUntil([&] {
      const std::list<znItemHandle> selected = document->GetSelection();
      return selected.size() == 1 && selected.front().lock() == ab;
    });
  }
  std::shared_ptr<znLineSegment> Segment() {
    // An undo step rebuilds the items: the segment between the two lower corners, found afresh.
    struct Search : znItemVisitor {
      void VisitLineSegment(znLineSegment& item, const znItemHandle& self) override {
        // The first segment visited is kept until one with a line property of its own replaces it.
        // After an edit of one side this finds that side in whatever order the items come; with no
        // such bits set, the first visited is returned.
        if (!found || item.GetDisplayProperties()->IsSet(DP_LINE_GROUP))
          found = std::dynamic_pointer_cast<znLineSegment>(self.lock());
      }
      std::shared_ptr<znLineSegment> found;
    } search;
    document->Accept(search, false);
    return search.found;
  }
};

TEST_F(DisplayPropertiesRoadTest, OneChangedRowIsOneStepThatSetsOnlyItsBits) {
  // Taken before the edit, because the new mask is compared with these bits plus the edited ones.
  const znDisplayPropertyMask before = ab->GetDisplayProperties()->SetMask();
  const std::size_t steps = Steps();
  ASSERT_TRUE(ClickLowerSide());
  const wxColour red(200, 30, 30);
  ASSERT_TRUE(OpenProperties([&](znDisplayPropertiesDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Display Properties");
    znDisplayPropertiesGrid& grid = dialog.Grid();
    const int category = ab->GetDisplayCategory();
    wxVariant colour;
    // wxVariant has no constructor for wxColour, so the value is put in with the << operator.
    colour << red;
    EXPECT_TRUE(grid.ChangePropertyValue(znDisplayPropertiesGrid::RowName(category, DP_LINE_COLOUR),
                                         colour));
    EXPECT_TRUE(
        grid.ChangePropertyValue(znDisplayPropertiesGrid::RowName(category, DP_LINE_WIDTH), 4L));
    YieldUntil([] { return false; }, 300);
    ScreenScreenshot("properties");
    Click(dialog.FindWindow(wxID_OK));
  }));
  // Two rows were changed, yet the OK button must add a single step to the history.
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Properties");
  const auto segment = Segment();
  ASSERT_NE(segment, nullptr);
  const znDisplayProperties& record = *segment->GetDisplayProperties();
  const znDisplayPropertyMask edited{DP_LINE_COLOUR, DP_LINE_WIDTH};
  // Equality catches an extra bit as well as a missing one, so a row left alone must not become
  // the segment's own setting.
  EXPECT_EQ(record.SetMask(), before | edited);
  EXPECT_EQ(record.GetLineColour(segment->GetDisplayCategory()), red);
  EXPECT_EQ(record.GetLineWidth(segment->GetDisplayCategory()), 4);
  // The lower side, between (300, 450) and (440, 450), in its new colour; nothing below it.
  CheckedScreenshot("red-side", {{"colour", wxRect(340, 446, 60, 9), red},
                                 {"empty", wxRect(340, 470, 60, 20), wxColour()}});
}

TEST_F(DisplayPropertiesRoadTest, CancelLeavesTheFigureAsItWas) {
  // A copy of the whole record, not a reference, so the later comparison is with values the dialog
  // could not have touched.
  const znDisplayProperties before = *ab->GetDisplayProperties();
  const std::size_t steps = Steps();
  ASSERT_TRUE(ClickLowerSide());
  ASSERT_TRUE(OpenProperties([&](znDisplayPropertiesDialog& dialog) {
    wxVariant colour;
    colour << wxColour(200, 30, 30);
    dialog.Grid().ChangePropertyValue(
        znDisplayPropertiesGrid::RowName(ab->GetDisplayCategory(), DP_LINE_COLOUR), colour);
    Click(dialog.FindWindow(wxID_CANCEL));
  }));
  EXPECT_EQ(Steps(), steps);
  const auto segment = Segment();
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->GetDisplayProperties()->SetMask(), before.SetMask());
  EXPECT_EQ(segment->GetDisplayProperties()->GetLineColour(1), before.GetLineColour(1));
  CheckedScreenshot("unchanged", {{"empty", wxRect(340, 470, 60, 20), wxColour()}});
}

class SettingsDialogRoadTest : public PropertiesRoadTest {
 protected:
  bool OpenSettings(const std::function<void(znSettingsDialog&)>& act) {
    return ChooseFromEditMenu<znSettingsDialog>(
        's', [] { return znProgramPropertiesDialogs::ShownSettingsDialog(); }, act);
  }
  // The temporary store becomes current before the defaults and the frame are set up, which keeps
  // the user's own settings out of the test.
  void SetUp() override {
    store = new wxConfigEx("QuirelleTests", "Tests", File(), "", wxCONFIG_USE_LOCAL_FILE);
    previousStore = wxConfigEx::Set(store);
    PropertiesRoadTest::SetUp();
  }
  void TearDown() override {
    PropertiesRoadTest::TearDown();
    // Set() returns the store it replaces, here the test's own, which is then deleted. This comes
    // after the base TearDown so that the closing frame still has a current store.
    delete wxConfigEx::Set(previousStore);
  }
  wxString File() const { return folder.File("user.conf"); }

  // Destroyed with the fixture, after TearDown, so the folder still exists when the store is
  // deleted and writes its file.
  TemporaryFolder folder;
  wxConfigEx* store = nullptr;
  wxConfigBase* previousStore = nullptr;
};

TEST_F(SettingsDialogRoadTest, ANewPointSizeDefaultIsStoredAndDrawn) {
  // A size that surely differs from the present default: 5 becomes 4, and anything else, say 3,
  // becomes 5.
  const int size = znDisplayProperties().GetPointSize(0) == 5 ? 4 : 5;
  ASSERT_TRUE(OpenSettings([&](znSettingsDialog& dialog) {
    EXPECT_EQ(dialog.GetTitle(), "Preferences");
    EXPECT_EQ(dialog.GetCurrentLabel(), "Selection");
    // The Geometry page chosen with the pointer.
    Click(dialog.GetButton(1));
    EXPECT_TRUE(YieldUntil([&] { return dialog.GetCurrentLabel() == "Geometry"; }, 5000));
    EXPECT_TRUE(dialog.GeometryGrid()->ChangePropertyValue(
        znDisplayPropertiesGrid::RowName(0, DP_POINT_SIZE), long(size)));
    YieldUntil([] { return false; }, 300);
    ScreenScreenshot("settings");
    Click(dialog.FindWindow(wxID_OK));
  }));
  // A fresh record has no size of its own and so reports the default of category 0.
  EXPECT_EQ(znDisplayProperties().GetPointSize(0), size);
  // What a restarted program reads: the store's file, opened afresh.
  store->Flush();
  wxFileConfig reread("QuirelleTests", "Tests", File(), "", wxCONFIG_USE_LOCAL_FILE);
  EXPECT_TRUE(reread.HasGroup("/DP_00"));
  EXPECT_FALSE(reread.HasGroup("/DP_01")) << "an unchanged category was stored";
  const auto point = PointAt({600, 300});
  EXPECT_EQ(point->GetDisplayProperties()->GetPointSize(point->GetDisplayCategory()), size);
  // The point is drawn at the new size although its own bit is clear, so the size comes from the
  // default.
  EXPECT_FALSE(point->GetDisplayProperties()->IsSet(MaskOf(DP_POINT_SIZE)));
  CheckedScreenshot("large-point",
                    {{"colour", wxRect(598, 298, 5, 5), znDisplayProperties().GetPointColour(0)},
                     {"empty", wxRect(620, 290, 20, 20), wxColour()}});
}

TEST_F(SettingsDialogRoadTest, CancelAfterAChangedSizeLevelKeepsTheLevel) {
  // A known level, different from the 1 entered below, so that an applied change would show.
  znResultSizeLimit::SetCurrentLevel(4);
  const int pointSize = znDisplayProperties().GetPointSize(0);
  ASSERT_TRUE(OpenSettings([&](znSettingsDialog& dialog) {
    EXPECT_TRUE(dialog.ShowPage("Math"));
    EXPECT_TRUE(dialog.MathGrid()->ChangePropertyValue(
        znDisplayPropertiesGrid::RowName(17, DP_MAX_SIZE_ON_DIAGRAM), 1L));
    // Again a value unlike the current one: 6 gives 5, anything else gives 6.
    dialog.GeometryGrid()->ChangePropertyValue(znDisplayPropertiesGrid::RowName(0, DP_POINT_SIZE),
                                               long(pointSize == 6 ? 5 : 6));
    // Checked while the dialog is still open: editing the row alone must not change the level in
    // force.
    EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 4);
    Click(dialog.FindWindow(wxID_CANCEL));
  }));
  EXPECT_EQ(znResultSizeLimit::CurrentLevel(), 4);
  EXPECT_EQ(znDisplayProperties().GetPointSize(0), pointSize);
}

}  // namespace znPropertiesRoad_test
