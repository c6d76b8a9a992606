// The in-place value editor as a person types into it in the frame: Ctrl+A selects its whole
// text (the figure's items stay as they were), and a value that is no real number is refused
// with that reason.
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znDistanceConstraint.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/FormulaEditor.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "view/tests/support/YieldUntil.h"

namespace znEditorInputRoad_test {

// Every test starts from a segment whose distance constraint holds 5, with that constraint's value
// editor already open. Keys go in through the simulator, and since they arrive by way of the event
// loop, a test waits for the editor to show them before it goes on. Return submits the text, and
// the outcome is read back from the constraint with Side.
class EditorInputRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the lines below would run on a half-built session.
    if (HasFatalFailure()) return;
    const auto a = PointAt({300, 450}), b = PointAt({440, 450});
    ASSERT_NE(document->AddLineSegment(a, b), nullptr);
    ASSERT_NE(
        document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5))))),
        nullptr);
    Paint();
    ASSERT_TRUE(OpenValueEditor(Find<znDistanceConstraint>())) << "no editor opened";
  }
  void TearDown() override {
    // A test that ends with the editor still open, as after a refusal, leaves it here before the
    // base class takes the session down.
    if (Edit()) simulator.Char(WXK_ESCAPE);
    YieldPending();
    FrameFigureSession::TearDown();
  }
};

TEST_F(EditorInputRoadTest, CtrlASelectsTheWholeTextSoTheNextKeyReplacesIt) {
  ASSERT_TRUE(TypeIntoEditor('1', "1"));
  ASSERT_TRUE(TypeIntoEditor('2', "12"));
  const int selected = document->GetSelectionCount();
  simulator.Char('a', wxMOD_CONTROL);
  YieldPending();
  ASSERT_NE(Edit(), nullptr) << "Ctrl+A closed the editor";
  EXPECT_EQ(document->GetSelectionCount(), selected) << "Ctrl+A selected the figure's items";
  // The editor holds "12" here, so "7" alone proves that the selection was replaced; a key merely
  // added at the end would give "127".
  ASSERT_TRUE(TypeIntoEditor('7', "7"));
  Screenshot("replaced");
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return Edit() == nullptr; }));
  EXPECT_NEAR(Side(Find<znDistanceConstraint>()), 7, 1e-9);
}

TEST_F(EditorInputRoadTest, TheSquareRootOfANegativeNumberIsRefusedAsNoRealNumber) {
  ScopedScreenRecorder answers;
  for (const char* key : {"s", "q", "r", "t", "(", "-", "1"}) simulator.Char(key[0]);
  ASSERT_TRUE(YieldUntil([&] {
    // The editor is fetched anew on each poll and may be absent. Waiting for "-1" makes sure the
    // last key has arrived before Return submits the formula.
    if (!Edit()) return false;
    Edit()->FlushPending();
    const FormulaEditor* formula = Edit()->GetEditor();
    return formula && wxString(formula->Root()->LinearText()).Contains("-1");
  }));
  Screenshot("typed");
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return !answers->messages.empty(); })) << "no message";
  ScreenScreenshot("refused");
  EXPECT_EQ(answers->messages.front().text, "Input must be a real number.");
  // The refused input leaves the constraint at the 5 it got in SetUp.
  EXPECT_NEAR(Side(Find<znDistanceConstraint>()), 5, 1e-9);
}

}  // namespace znEditorInputRoad_test
