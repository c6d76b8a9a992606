// The mechanics commands in the program's own frame, with real undo snapshots and the real
// keyboard: the Mechanics menu holds them; a mass on a point opens its value editor at once, "3"
// and Enter make the mass and its value one step that one undo removes.
#include <gtest/gtest.h>

#include <memory>

#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFrame.h"
#include "document/items/znAppliedForce.h"
#include "document/items/znMass.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/parser/FormulaEditor.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znDrawView.h"

namespace znMechanicsRoad_test {

class MechanicsRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    a = PointAt({300, 450});
    b = PointAt({420, 450});
    Paint();
  }
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
  }

  std::shared_ptr<znItem> a, b;
};

TEST_F(MechanicsRoadTest, TheMenuHoldsTheCommandsAndAMassTakesItsTypedValueInOneStep) {
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  for (const char* name : {"MECHANICS_MASS", "MECHANICS_SPRING", "MECHANICS_APPLIED_FORCE",
                           "MECHANICS_DIFFERENTIAL_EQUATIONS_SYMBOLIC"})
    EXPECT_NE(bar->FindItem(wxXmlResource::GetXRCID(name)), nullptr) << name;

  const std::size_t before = Steps();
  SelectOnly({a});
  Command("MECHANICS_MASS");
  ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }));
  ASSERT_TRUE(YieldUntilKeysReach(canvas));
  Screenshot("mass-editor");
  // Typing replaces the offered name.
  simulator.Char('3');
  ASSERT_TRUE(YieldUntil([&] {
    if (!Edit()) return false;
    Edit()->FlushPending();
    const FormulaEditor* formula = Edit()->GetEditor();
    return formula && wxString(formula->Root()->LinearText()) == "3";
  }));
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("mass");
  ASSERT_EQ(Steps(), before + 1);
  EXPECT_EQ(LastStep(), "Add Mass");
  const auto mass = Find<znMass>();
  ASSERT_NE(mass, nullptr);
  EXPECT_EQ(std::wstring(GetValueExpression(mass->GetMass(), 0).AsString(15)), L"3");

  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_EQ(Find<znMass>(), nullptr);
}

// The force on a point takes a pair of fresh names; Enter keeps them, and the force stays
// through the undo of the next step.
TEST_F(MechanicsRoadTest, AForceOnAPointOutlivesTheUndoOfTheNextStep) {
  const std::size_t before = Steps();
  for (const auto& [point, command] :
       {std::pair{a, "MECHANICS_APPLIED_FORCE"}, std::pair{b, "MECHANICS_MASS"}}) {
    SCOPED_TRACE(command);
    SelectOnly({point});
    Command(command);
    ASSERT_TRUE(YieldUntil([&] { return Edit() != nullptr; }));
    ASSERT_TRUE(YieldUntilKeysReach(canvas));
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  }
  ASSERT_EQ(Steps(), before + 2);
  EXPECT_EQ(LastStep(), "Add Mass");
  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_EQ(Find<znMass>(), nullptr);
  const auto force = Find<znAppliedForce>();
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(GetValueExpression(force->RefreshValue(), 0).Kind(), SymExpressionKind::Vector);
  Paint();
  Screenshot("force-kept");
}

}  // namespace znMechanicsRoad_test
