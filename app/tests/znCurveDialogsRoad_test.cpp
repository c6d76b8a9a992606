// The function dialog and the context menu's property submenus in the program's own frame,
// reached with the real pointer and keys: a typed function is one step and drawn where it
// belongs, Cancel changes nothing, and a chosen line thickness is one step that undo takes back.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "dialogs/znDisplayPropertiesMenuManager.h"
#include "dialogs/znEnvelopeDialog.h"
#include "dialogs/znFunctionDialog.h"
#include "dialogs/znProgramCurveDialogs.h"
#include "document/items/znEnvelope.h"
#include "document/items/znFunction.h"
#include "document/items/znLine.h"
#include "geometry/solver/figure_engine.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/YieldUntil.h"

namespace znCurveDialogsRoad_test {

struct CheckedRect {
  std::string kind;  // "ink": holds drawn pixels; "empty": holds none
  wxRect rect;
};

class CurveRoadSession : public FrameFigureSession {
 protected:
  void SetUp() override {
    previousDialogs = znCurveDialogs::Install(std::make_unique<znProgramCurveDialogs>());
    previousMenu = znPropertiesMenu::Install(std::make_unique<znDisplayPropertiesMenuManager>());
    FrameFigureSession::SetUp();
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znPropertiesMenu::Install(std::move(previousMenu));
    znCurveDialogs::Install(std::move(previousDialogs));
  }

  // Draw > Function chosen with the keys; `act` runs once the dialog is on screen. A dialog still
  // open after a minute is cancelled, so a failure never hangs the run.
  bool ChooseFunction(const std::function<void(znFunctionDialog&)>& act) {
    return ChooseCommand<znFunctionDialog>("DRAW_FUNCTION", act);
  }
  template <class Dialog>
  bool ChooseCommand(const char* name,
                     const std::type_identity_t<std::function<void(Dialog&)>>& act) {
    bool chosen = false;
    // Chosen from its menu with the keys, as a person does; the modal dialog runs inside the
    // key press.
    const bool ended = WithDialog<Dialog>(
        [&] {
          MenuKeys keys(*frame, simulator);
          chosen = keys.Choose(wxXmlResource::GetXRCID(name));
        },
        act);
    return chosen && ended;
  }

  // The canvas kept as NN-step.png beside NN-step.rects, each rectangle checked against white.
  void CheckedScreenshot(const std::string& step, const std::vector<CheckedRect>& checks) {
    const wxImage image = Paint();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++shots);
    const std::string base = ArtifactFolder() + "/" + prefix + step;
    image.SaveFile(base + ".png", wxBITMAP_TYPE_PNG);
    std::ofstream rects(base + ".rects");
    for (const CheckedRect& check : checks) {
      rects << check.kind << ' ' << check.rect.x << ' ' << check.rect.y << ' ' << check.rect.width
            << ' ' << check.rect.height << '\n';
      // A rectangle off the picture would read as ink through the toolkit's out-of-range answer.
      EXPECT_TRUE(wxRect(image.GetSize()).Contains(check.rect))
          << check.kind << " off the picture at " << check.rect.x << "," << check.rect.y;
      if (!wxRect(image.GetSize()).Contains(check.rect)) continue;
      // The page's grid lines are grey down to 192 and stand wherever the view's pan puts them;
      // the figure's strokes are darker in some channel.
      bool ink = false;
      for (int y = check.rect.y; y <= check.rect.GetBottom(); ++y)
        for (int x = check.rect.x; x <= check.rect.GetRight(); ++x)
          if (image.GetRed(x, y) < 180 || image.GetGreen(x, y) < 180 || image.GetBlue(x, y) < 180)
            ink = true;
      EXPECT_EQ(ink, check.kind == "ink")
          << check.kind << " at " << check.rect.x << "," << check.rect.y;
    }
  }

  std::unique_ptr<znCurveDialogs> previousDialogs;
  std::unique_ptr<znPropertiesMenu> previousMenu;
};

class FunctionDialogRoadTest : public CurveRoadSession {
 protected:
  void SetUp() override {
    CurveRoadSession::SetUp();
    if (HasFatalFailure()) return;
    // The model's origin in the middle of the canvas, and a point in a corner so that the
    // figure's first step is already behind it.
    view->SetModelOrigin(view->GetGeometry()->DeviceToPage(wxPoint(500, 380)), true);
    PointAt({950, 700});
    // Without the grid, ink on the canvas is the figure's own.
    HideGrid();
    Paint();
  }
};

TEST_F(FunctionDialogRoadTest, ATypedFunctionIsOneStepDrawnThroughItsPoints) {
  const std::size_t steps = Steps();
  ASSERT_TRUE(ChooseFunction([&](znFunctionDialog& dialog) {
    EXPECT_EQ(dialog.firstField->GetValue(), "a*X^2+b");
    dialog.firstField->SetFocus();
    dialog.firstField->SelectAll();
    YieldUntilKeysReach(dialog.firstField);
    simulator.Text("a*X^2+b");
    EXPECT_TRUE(YieldUntil([&] { return dialog.firstField->GetValue() == "a*X^2+b"; }, 5000));
    ScreenScreenshot("function-dialog");
    Click(dialog.FindWindow(wxID_OK));
  }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Function");
  ASSERT_NE(Find<znFunction>(), nullptr);
  document->variables.Synchronize();
  znVariable a, b;
  ASSERT_TRUE(document->variables.FindVariable("a", a));
  ASSERT_TRUE(document->variables.FindVariable("b", b));
  const double ka = a.value.Value().value, kb = b.value.Value().value;
  // Three points of y = a x^2 + b on the canvas, and a place the curve stays away from.
  // The three x stay within 120 pixels of the vertex, whatever the page's scale.
  const znViewGeometry& geometry = *view->GetGeometry();
  const wxPoint vertex = geometry.ModelToDevice(s_point(0, kb));
  const double perUnit = std::abs(geometry.ModelToDevice(s_point(1, kb)).x - vertex.x);
  const double reach = perUnit > 0 ? std::min(3.0, 120.0 / perUnit) : 3.0;
  std::vector<CheckedRect> checks;
  for (const double x : {-reach, 0.0, reach}) {
    const wxPoint at = geometry.ModelToDevice(s_point(x, ka * x * x + kb));
    checks.push_back({"ink", wxRect(at.x - 3, at.y - 3, 7, 7)});
  }
  // Drawn once the canvas has painted it for real.
  YieldUntil([] { return false; }, 1000);
  ScreenScreenshot("parabola");
  // Below the vertex, where an upward parabola never goes.
  const wxPoint below = geometry.ModelToDevice(s_point(0, kb - (ka > 0 ? 1 : -1) * 60 / perUnit));
  checks.push_back({"empty", wxRect(below.x - 20, below.y - 20, 40, 40)});
  CheckedScreenshot("parabola", checks);
}

TEST_F(FunctionDialogRoadTest, CancelLeavesTheFigureAndTheNamesAsTheyWere) {
  const std::size_t steps = Steps();
  ASSERT_TRUE(ChooseFunction([&](znFunctionDialog& dialog) {
    dialog.typeChoice->SetSelection(znFunction::kPolar);
    dialog.FillFields(znItemHandle());
    Click(dialog.FindWindow(wxID_CANCEL));
  }));
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Find<znFunction>(), nullptr);
  EXPECT_EQ(wxString(document->GetEngine()->next_name(0, false).ToString()), "a");
  CheckedScreenshot("nothing", {{"empty", wxRect(392, 265, 40, 40)}});
}

// A refused equation shows its box inside the dialog: the box a test expects is answered, one it
// does not expect fails the test with its text, and neither holds the run in its modal loop.
TEST_F(FunctionDialogRoadTest, ABoxInsideTheDialogIsAnsweredAndAnUnexpectedOneFailsTheTest) {
  const std::size_t steps = Steps();
  ::testing::TestPartResultArray failures;
  bool openAfterExpected = false, openAfterUnexpected = false;
  ASSERT_TRUE(ChooseFunction([&](znFunctionDialog& dialog) {
    dialog.firstField->ChangeValue("a*X^");
    messageBoxes.Expect("Please enter a valid equation.");
    Click(dialog.FindWindow(wxID_OK));
    YieldUntil([&] { return messageBoxes.Seen().size() == 1; }, 10000);
    openAfterExpected = dialog.IsModal();
    {
      const ::testing::ScopedFakeTestPartResultReporter capture(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      Click(dialog.FindWindow(wxID_OK));
      YieldUntil([&] { return failures.size() > 0; }, 10000);
    }
    openAfterUnexpected = dialog.IsModal();
    Click(dialog.FindWindow(wxID_CANCEL));
  }));
  ASSERT_EQ(messageBoxes.Seen().size(), 2u);
  EXPECT_EQ(messageBoxes.Seen()[0], "Error in equation: Please enter a valid equation.");
  ASSERT_EQ(failures.size(), 1);
  EXPECT_THAT(failures.GetTestPartResult(0).message(),
              ::testing::HasSubstr("Error in equation: Please enter a valid equation."));
  EXPECT_TRUE(openAfterExpected);
  EXPECT_TRUE(openAfterUnexpected);
  EXPECT_EQ(Steps(), steps);
}

// A trace of the parabola y = a x^2 + b as a runs, asked for and then edited in the real dialog.
TEST_F(FunctionDialogRoadTest, ATraceIsAskedForAndItsDomainEditedInTheEnvelopeDialog) {
  // The parabola made through its own dialog, which also makes a and b.
  ASSERT_TRUE(ChooseFunction([&](znFunctionDialog& dialog) { Click(dialog.FindWindow(wxID_OK)); }));
  const std::shared_ptr<znFunction> parabola = Find<znFunction>();
  ASSERT_NE(parabola, nullptr);
  document->variables.Synchronize();
  SelectOnly({parabola});
  std::size_t steps = Steps();
  ASSERT_TRUE(ChooseCommand<znEnvelopeDialog>("DRAW_ENVELOPE", [&](znEnvelopeDialog& dialog) {
    EXPECT_EQ(dialog.stepsControl->GetValue(), "50");
    EXPECT_TRUE(dialog.variableChoice->SetStringSelection("a"));
    dialog.startControl->ChangeValue("0");
    dialog.endControl->ChangeValue("2");
    dialog.stepsControl->ChangeValue("5");
    ScreenScreenshot("trace-dialog");
    Click(dialog.FindWindow(wxID_OK));
  }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Trace");
  const auto envelope = Find<znEnvelope>();
  ASSERT_NE(envelope, nullptr);
  SelectOnly({envelope});
  steps = Steps();
  ASSERT_TRUE(ChooseCommand<znEnvelopeDialog>("EDIT_CURVE_DOMAIN", [&](znEnvelopeDialog& dialog) {
    EXPECT_EQ(dialog.stepsControl->GetValue(), "5");
    dialog.endControl->ChangeValue("3");
    Click(dialog.FindWindow(wxID_OK));
  }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Trace Parameters");
  SymScalar variable;
  ZQReal start(0), end(0), count(0);
  Find<znEnvelope>()->GetParameters(variable, start, end, count);
  EXPECT_EQ(end.value, 3.0);
}

class PropertiesMenuRoadTest : public CurveRoadSession {
 protected:
  void SetUp() override {
    CurveRoadSession::SetUp();
    if (HasFatalFailure()) return;
    lower = document->AddLineSegment(PointAt({300, 450}), PointAt({500, 450}));
    upper = document->AddLineSegment(PointAt({300, 250}), PointAt({500, 250}));
    ASSERT_TRUE(lower && upper);
    // Without the grid, ink on the canvas is the figure's own.
    HideGrid();
    Paint();
  }
  static std::vector<std::string> Labels(wxMenu& menu) {
    std::vector<std::string> labels;
    for (const wxMenuItem* item : menu.GetMenuItems())
      if (!item->IsSeparator()) labels.push_back(item->GetItemLabelText().ToStdString());
    return labels;
  }
  static wxMenu* Submenu(wxMenu& menu, const char* label) {
    for (wxMenuItem* item : menu.GetMenuItems())
      if (item->GetItemLabelText() == label) return item->GetSubMenu();
    return nullptr;
  }
  // A right click with the real pointer on the lower segment; `inspect` reads the real menu
  // while the toolkit shows it and may choose an entry from it once the popup has closed.
  bool RightClickLower(const std::function<void(wxMenu&)>& inspect) {
    bool shown = false;
    view->contextMenuShower = [&](wxMenu& menu, const wxPoint& at) {
      shown = true;
      wxTimer close;
      close.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ScreenScreenshot("context-menu");
        simulator.Char(WXK_ESCAPE);
      });
      close.StartOnce(700);
      canvas->PopupMenu(&menu, at);
      close.Stop();
      inspect(menu);
    };
    const wxPoint at = canvas->ClientToScreen(wxPoint(400, 450));
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    const bool done = YieldUntil([&] { return shown; });
    YieldPending();
    view->contextMenuShower = nullptr;
    return done;
  }
  static int Width(const std::shared_ptr<znItem>& item) {
    return item->GetDisplayProperties()->GetLineWidth(item->GetDisplayCategory());
  }
  std::vector<std::shared_ptr<znLineSegment>> Segments() {
    struct Search : znItemVisitor {
      void VisitLineSegment(znLineSegment&, const znItemHandle& self) override {
        found.push_back(std::dynamic_pointer_cast<znLineSegment>(self.lock()));
      }
      std::vector<std::shared_ptr<znLineSegment>> found;
    } search;
    document->Accept(search, false);
    return search.found;
  }

  std::shared_ptr<znItem> lower, upper;
};

TEST_F(PropertiesMenuRoadTest, AChosenThicknessIsOneStepForBothSegmentsAndUndoRestoresThem) {
  SelectOnly({lower, upper});
  const int before = Width(lower);
  ASSERT_NE(before, 3);
  const std::size_t steps = Steps();
  ASSERT_TRUE(RightClickLower([&](wxMenu& menu) {
    const std::vector<std::string> labels = Labels(menu);
    const auto at = [&](const std::string& label) {
      return std::find(labels.begin(), labels.end(), label) - labels.begin();
    };
    const auto properties = at("Properties...");
    ASSERT_LT(properties, static_cast<long>(labels.size()));
    EXPECT_EQ(at("Visibility Condition..."), properties - 4);
    EXPECT_EQ(at("Arrow Heads"), properties - 3);
    EXPECT_EQ(at("Arrow Size"), properties - 2);
    EXPECT_EQ(at("Line Properties"), properties - 1);
    wxMenu* line = Submenu(menu, "Line Properties");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Labels(*line),
              (std::vector<std::string>{"Line Color", "Line Style", "Line Thickness"}));
    wxMenu* thickness = Submenu(*line, "Line Thickness");
    ASSERT_NE(thickness, nullptr);
    for (wxMenuItem* entry : thickness->GetMenuItems())
      EXPECT_EQ(entry->IsChecked(), entry->GetItemLabelText() == std::to_string(before));
    // The already current value first: nothing changes, nothing is stored.
    thickness->SendEvent(thickness->FindItemByPosition(before - 1)->GetId(), 1);
    EXPECT_EQ(Steps(), steps);
    EXPECT_FALSE(lower->GetDisplayProperties()->SetMask().Test(DP_LINE_WIDTH));
    thickness->SendEvent(thickness->FindItemByPosition(2)->GetId(), 1);
  }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Line Thickness");
  for (const auto& segment : Segments()) EXPECT_EQ(Width(segment), 3);
  CheckedScreenshot("thick", {{"ink", wxRect(395, 447, 10, 7)},
                              {"ink", wxRect(395, 247, 10, 7)},
                              {"empty", wxRect(395, 340, 10, 20)}});
  document->GetCommandProcessor()->Undo();
  for (const auto& segment : Segments()) EXPECT_EQ(Width(segment), before);
}

TEST_F(PropertiesMenuRoadTest, AMixedSelectionOffersOnlyWhatItShares) {
  const auto point = PointAt({700, 300});
  SelectOnly({point, lower});
  ASSERT_TRUE(RightClickLower([&](wxMenu& menu) {
    const std::vector<std::string> labels = Labels(menu);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Visibility Condition..."), labels.end());
    for (const char* absent : {"Line Properties", "Arrow Heads", "Point Properties"})
      EXPECT_EQ(std::find(labels.begin(), labels.end(), absent), labels.end()) << absent;
  }));
}

}  // namespace znCurveDialogsRoad_test
