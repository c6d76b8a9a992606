// A locus in the program's own frame, with the real keys and pointer: a point held by its
// coordinates, the Draw menu's locus over a typed domain drawn where the point runs, and the
// Edit menu's domain of that locus widened in the same dialog, each one step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "dialogs/znLocusDialog.h"
#include "dialogs/znProgramCurveDialogs.h"
#include "document/items/znLocus.h"
#include "render/geometry/znViewGeometry.h"
#include "view/tests/support/YieldUntil.h"

namespace znLocusRoad_test {

class LocusDialogRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    previousDialogs = znCurveDialogs::Install(std::make_unique<znProgramCurveDialogs>());
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    // The model's origin in the middle of the canvas; without the grid, ink is the figure's.
    view->SetModelOrigin(view->GetGeometry()->DeviceToPage(wxPoint(500, 380)), true);
    HideGrid();
    Paint();
    unit = std::abs(Device(1, 0).x - Device(0, 0).x);
    ASSERT_GT(unit, 10);
  }
  void TearDown() override {
    FrameFigureSession::TearDown();
    znCurveDialogs::Install(std::move(previousDialogs));
  }

  wxPoint Device(double x, double y) const {
    return view->GetGeometry()->ModelToDevice(s_point(x, y));
  }
  // The entry chosen with the keys; `act` runs from the event loop once the locus dialog is
  // active and must end it. The dialog is cancelled after a minute so that a failure never
  // hangs the run.
  bool WithLocusDialog(const char* command, const std::function<void(znLocusDialog&)>& act) {
    const auto shown = [] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<znLocusDialog*>(window); dialog && dialog->IsModal())
          return dialog;
      return static_cast<znLocusDialog*>(nullptr);
    };
    bool acted = false;
    int waited = 0;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      znLocusDialog* dialog = shown();
      if (!dialog) {
        if (++waited > 600) poll.Stop();
        return;
      }
      poll.Stop();
      dialog->CallAfter([&, dialog] {
        if (!YieldUntil([&] { return dialog->IsShownOnScreen(); }) || !YieldUntilActive(dialog)) {
          ADD_FAILURE() << "the dialog never came up";
          dialog->EndModal(wxID_CANCEL);
          return;
        }
        acted = true;
        act(*dialog);
      });
    });
    poll.Start(100);
    MenuKeys keys(*frame, simulator);
    if (!keys.Choose(wxXmlResource::GetXRCID(command))) return false;
    const bool ended = YieldUntil([&] { return waited > 600 || (acted && !shown()); }, 90000);
    poll.Stop();
    return ended && acted;
  }
  // The field's text replaced by typing, as after a click that selects it.
  void Type(wxTextCtrl* field, const char* text) {
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    field->SelectAll();
    ASSERT_TRUE(YieldUntilKeysReach(field));
    simulator.Text(text);
    ASSERT_TRUE(YieldUntil([&] { return field->GetValue() == text; }, 5000)) << text;
  }
  // Whether the canvas, drawn afresh, holds ink in the rectangle.
  bool Inked(const wxImage& image, const wxRect& rect) {
    for (int y = rect.y; y <= rect.GetBottom(); ++y)
      for (int x = rect.x; x <= rect.GetRight(); ++x)
        if (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 || image.GetBlue(x, y) < 200)
          return true;
    return false;
  }
  // The canvas kept as NN-step.png beside NN-step.rects: `ink` rectangles hold drawn pixels,
  // `empty` ones none. The figure may draw a computed curve a moment later.
  void CheckedScreenshot(const std::string& step, const std::vector<wxRect>& ink,
                         const std::vector<wxRect>& empty) {
    wxImage image;
    YieldUntil(
        [&] {
          image = Paint();
          for (const wxRect& rect : ink)
            if (!Inked(image, rect)) return false;
          return true;
        },
        10000);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d-", ++shots);
    const std::string base = ArtifactFolder() + "/" + prefix + step;
    image.SaveFile(base + ".png", wxBITMAP_TYPE_PNG);
    std::ofstream rects(base + ".rects");
    for (const auto& [kind, list] : {std::pair{"ink", ink}, {"empty", empty}})
      for (const wxRect& rect : list) {
        rects << kind << ' ' << rect.x << ' ' << rect.y << ' ' << rect.width << ' ' << rect.height
              << '\n';
        EXPECT_TRUE(wxRect(image.GetSize()).Contains(rect)) << kind << " off the picture";
        EXPECT_EQ(Inked(image, rect), std::string(kind) == "ink")
            << kind << " at " << rect.x << "," << rect.y;
      }
  }
  wxRect Around(double x, double y) const {
    const wxPoint at = Device(x, y);
    return wxRect(at.x - 3, at.y - 3, 7, 7);
  }

  std::unique_ptr<znCurveDialogs> previousDialogs;
  int unit = 0;
};

TEST_F(LocusDialogRoadTest, ALocusOverATypedDomainIsDrawnAndItsDomainWidenedInItsDialog) {
  // A point at (3, 2) held there by its coordinates, constrained with the keys.
  const auto point = PointAt(Device(3, 2));
  SelectOnly({point});
  MenuKeys keys(*frame, simulator);
  ASSERT_TRUE(keys.Choose(wxXmlResource::GetXRCID("CONSTRAIN_COORDINATE")));
  // The new constraint opens its value for typing: Enter keeps the variables it holds.
  ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }, 10000));
  ScreenScreenshot("coordinates");
  ASSERT_TRUE(YieldUntilKeysReach(canvas));
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return Edit() == nullptr; }, 10000));

  // Draw > Locus of the point as its x runs from -2 to 0: the line y = 2 between them.
  SelectOnly({point});
  std::size_t steps = Steps();
  wxString variable;
  ASSERT_TRUE(WithLocusDialog("DRAW_LOCUS", [&](znLocusDialog& dialog) {
    ASSERT_NE(dialog.variableChoice, nullptr);
    // The point's x is the first variable the figure made.
    variable = dialog.variableChoice->GetStringSelection();
    EXPECT_TRUE(variable.StartsWith("x")) << variable;
    Type(dialog.startControl, "-2");
    Type(dialog.endControl, "0");
    ScreenScreenshot("locus-dialog");
    Click(dialog.FindWindow(wxID_OK));
  }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Add Locus");
  const auto locus = Find<znLocus>();
  ASSERT_NE(locus, nullptr);
  EXPECT_EQ(locus->GetDomain().first.value, -2.0);
  EXPECT_EQ(locus->GetDomain().second.value, 0.0);
  // Drawn from -2 to 0, and neither above the line nor on it past its end.
  CheckedScreenshot("locus", {Around(-1.5, 2), Around(-0.5, 2)}, {Around(-1, 3), Around(1.5, 2)});

  // Edit > Edit Domain on the locus: the same dialog, holding the locus's own domain.
  SelectOnly({Find<znLocus>()});
  steps = Steps();
  ASSERT_TRUE(WithLocusDialog("EDIT_CURVE_DOMAIN", [&](znLocusDialog& dialog) {
    EXPECT_EQ(dialog.variableChoice->GetStringSelection(), variable);
    double start = 1, end = 1;
    EXPECT_TRUE(dialog.startControl->GetValue().ToCDouble(&start));
    EXPECT_TRUE(dialog.endControl->GetValue().ToCDouble(&end));
    EXPECT_EQ(start, -2.0);
    EXPECT_EQ(end, 0.0);
    Type(dialog.endControl, "2");
    ScreenScreenshot("domain-dialog");
    Click(dialog.FindWindow(wxID_OK));
  }));
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep(), "Set Curve Parameters");
  ASSERT_NE(Find<znLocus>(), nullptr);
  EXPECT_EQ(Find<znLocus>()->GetDomain().second.value, 2.0);
  CheckedScreenshot("widened", {Around(-1.5, 2), Around(1.5, 2)}, {Around(1, 3)});
  // Undo takes the locus back to its first domain.
  document->GetCommandProcessor()->Undo();
  EXPECT_EQ(Find<znLocus>()->GetDomain().second.value, 0.0);
}

}  // namespace znLocusRoad_test
