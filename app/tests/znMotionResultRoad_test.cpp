// The equations of motion in the program's own frame, from the menus with the real keys: a link
// held at one end with a mass and a force at the other offers no equations until one of its
// coordinates is freed, and then shows them, evaluated, in a box inside the canvas that covers
// no point, and saves them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/menu.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>
#include <wx/zstream.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znLine.h"
#include "document/items/znResultantAcceleration.h"
#include "document/results/znValueObject.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znMotionResultRoad_test {

constexpr const char* kEquations = "MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC";

class MotionResultRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    frame->Raise();
    a = PointAt({300, 450});
    b = PointAt({420, 450});
    ASSERT_NE(document->AddLineSegment(a, b), nullptr);
    Paint();
  }
  bool Menu(const char* name) {
    MenuKeys keys(*frame, simulator);
    return keys.Choose(wxXmlResource::GetXRCID(name));
  }
  // The command on the selection, its value editor left with Enter.
  void Input(std::initializer_list<std::shared_ptr<znItem>> on, const char* command) {
    SCOPED_TRACE(command);
    SelectOnly(on);
    ASSERT_TRUE(Menu(command));
    ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }));
    ASSERT_TRUE(YieldUntilKeysReach(canvas));
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  }
  // As the menu shows the entry when it opens.
  bool Offered(const char* command) {
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return frame->GetMenuBar()->IsEnabled(wxXmlResource::GetXRCID(command));
  }
  std::shared_ptr<znItem> a, b;
};

TEST_F(MotionResultRoadTest, TheEquationsComeOnceACoordinateIsFreedAndAreShownAndSaved) {
  Input({a, b}, "CONSTRAIN_DISTANCE");
  Input({a}, "CONSTRAIN_COORDINATE");
  Input({b}, "MECHANICS_MASS");
  Input({b}, "MECHANICS_APPLIED_FORCE");
  document->ClearSelection();
  Paint();
  Screenshot("inputs");
  // Masses and forces alone move nothing the equations could name: no empty result is offered.
  EXPECT_FALSE(Offered(kEquations));
  EXPECT_EQ(Find<znDifferentialEquation>(), nullptr);

  // The link's direction, freed: its angle is the mechanism's coordinate.
  Input({Find<znLineSegment>()}, "CONSTRAIN_DIRECTION");
  const auto direction = Find<znDirectionConstraint>();
  ASSERT_NE(direction, nullptr);
  SelectOnly({direction});
  ASSERT_TRUE(Menu("MECHANICS_RESULTANT_ACCELERATION_SYMBOLIC"));
  ASSERT_TRUE(YieldUntil([&] { return Find<znResultantAcceleration>() != nullptr; }));
  document->ClearSelection();
  ASSERT_TRUE(YieldUntil([&] { return Offered(kEquations); }));
  const std::size_t steps = Steps();
  ASSERT_TRUE(Menu(kEquations));
  ASSERT_TRUE(YieldUntil([&] { return Find<znDifferentialEquation>() != nullptr; }));
  EXPECT_EQ(Steps(), steps + 1);
  const auto equations = Find<znDifferentialEquation>();
  ASSERT_TRUE(
      YieldUntil([&] { return equations->GetValue().state == znResult::kComplete; }, 60000));
  const std::wstring text =
      GetValueExpression(equations->GetValue().GetValue(), 0).AsString(15).c_str();
  // The angle's two first-order equations, the force and the mass in the second.
  EXPECT_NE(text.find(L"'(T)="), std::wstring::npos) << text;
  for (const wchar_t* name : {L"F[0]", L"G[0]", L"m", L"g"})
    EXPECT_NE(text.find(name), std::wstring::npos) << name << " in " << text;
  // Once its value has reached the window the box takes a place inside the canvas.
  ASSERT_TRUE(YieldUntil([&] {
    return document->LookupResult(equations->GetValue().serial).state == znResult::kComplete;
  }));
  Paint();
  Screenshot("equations");
  ScreenScreenshot("equations");

  // The box drew inside the canvas, on none of the figure's points.
  const auto* box = view->itemExtents.Find(equations);
  ASSERT_NE(box, nullptr);
  const wxRect drawn = box->bounds;
  EXPECT_FALSE(drawn.IsEmpty());
  EXPECT_TRUE(wxRect(canvas->GetClientSize()).Contains(drawn)) << drawn.x << "," << drawn.y;
  for (const auto& point : {a, b}) {
    const auto* entry = view->itemExtents.Find(point);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(drawn.Intersects(entry->bounds));
  }

  const std::string path = ArtifactFolder() + "/equations.vq";
  ASSERT_TRUE(document->OnSaveDocument(path));
  // The file is compressed.
  wxFileInputStream file(path);
  ASSERT_TRUE(file.IsOk());
  wxZlibInputStream unpacked(file);
  std::string bytes;
  char chunk[4096];
  while (unpacked.Read(chunk, sizeof chunk).LastRead() > 0)
    bytes.append(chunk, unpacked.LastRead());
  // The file is UTF-16: the element's name is found with its bytes spread.
  const auto wide = [](const std::string& narrow) {
    std::string out;
    for (char c : narrow) out += {c, '\0'};
    return out;
  };
  const std::size_t open = bytes.find(wide("<odelist>"));
  ASSERT_NE(open, std::string::npos);
  EXPECT_NE(bytes.compare(open, wide("<odelist></odelist>").size(), wide("<odelist></odelist>")),
            0);
}

}  // namespace znMotionResultRoad_test
