// Formulas and boxes placed in the program's own frame with the real pointer, keyboard and undo
// snapshots: the expression tool's click opens the new formula's editor, the typed value and
// the formula are one step that one undo takes away, Escape leaves nothing; a text dragged with
// the text tool is one step too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znExpression.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znText.h"
#include "engine/layout/MUIObject.h"
#include "engine/parser/FormulaEditor.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"

namespace znPlacementRoad_test {

// Gathers the expressions and texts that one Accept over the document reaches. It holds shared
// pointers, so what it found stays alive after the visit, even if the document drops the item.
class PlacementCensus final : public znItemVisitor {
 public:
  void VisitExpression(znExpression&, const znItemHandle& item) override {
    expressions.push_back(std::dynamic_pointer_cast<znExpression>(item.lock()));
  }
  void VisitText(znText&, const znItemHandle& item) override { texts.push_back(item.lock()); }
  std::vector<std::shared_ptr<znExpression>> expressions;
  std::vector<std::shared_ptr<znItem>> texts;
};

// Answers for the text dialog with fixed content and true, as if the user had confirmed it, so no
// modal window opens to hold up the test. Plots and tables are refused with false.
class TypedText final : public znBoxContentDialogs {
 public:
  bool EditNewText(const wxRealRect&, const wxRect&, wxString& html) override {
    html = "<html><body>Road</body></html>";
    return true;
  }
  bool RunForNewPlot(znDoc&, znPlotData&) override { return false; }
  bool RunForNewTable(znDoc&, znPlotData&) override { return false; }
};

class PlacementRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before the frame is used.
    if (HasFatalFailure()) return;
    frame->Raise();
    // The figure's first change stores the base of the history as well.
    ASSERT_NE(PointAt({120, 120}), nullptr);
    Paint();
    // Counted after the point above has made its own step, so a test expects steps + 1 for one
    // placement and steps for none.
    steps = Steps();
  }
  void TearDown() override {
    // Also reached when a test stops halfway, so the installed dialogs never carry over into the
    // next test.
    znBoxContentDialogs::Install(nullptr);
    FrameFigureSession::TearDown();
  }
  PlacementCensus Census() {
    PlacementCensus census;
    document->Accept(census, false);
    return census;
  }
  // Simulated moves arrive asynchronously; waiting until the pointer is reported at the spot keeps
  // a following press from landing elsewhere.
  bool MoveTo(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(at); });
  }
  // A click in the expression tool: the new formula's editor opens with the canvas focused.
  bool PlaceFormulaAt(const wxPoint& at) {
    Command("DRAW_EXPRESSION_MODE");
    if (view->GetCurrentModeId() != kExpressionModeId || !MoveTo(at)) return false;
    simulator.MouseClick(wxMOUSE_BTN_LEFT);
    // An open editor is not enough: characters sent before the canvas has the keyboard would be
    // lost to another window.
    return YieldUntil([&] { return Edit() != nullptr; }) && YieldUntilKeysReach(canvas);
  }
  // The placeholders differ from any expected formula, so this can be polled while the editor is
  // still missing and shows the reason in a failure message.
  wxString Typed() {
    if (!Edit()) return "<no editor>";
    Edit()->FlushPending();
    const FormulaEditor* formula = Edit()->GetEditor();
    return formula ? wxString(formula->Root()->LinearText()) : wxString("<no formula>");
  }

  std::size_t steps = 0;
};

TEST_F(PlacementRoadTest, AClickedFormulaTypedAndEnteredIsOneStepThatOneUndoTakesAway) {
  ASSERT_TRUE(PlaceFormulaAt({320, 260}));
  Screenshot("formula-editor");
  ASSERT_EQ(Census().expressions.size(), 1u);
  simulator.Char(WXK_BACK);
  // Keys without Shift, whatever the keyboard's layout.
  for (const char c : {'3', '-', '4'}) simulator.Char(c);
  ASSERT_TRUE(YieldUntil([&] { return Typed() == "3-4"; })) << Typed();
  simulator.Char(WXK_RETURN);
  // The return to select mode marks the end of the editing; the document and its history are read
  // only after it.
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("formula-placed");
  EXPECT_EQ(view->modes.size(), 1u);
  const PlacementCensus census = Census();
  ASSERT_EQ(census.expressions.size(), 1u);
  EXPECT_EQ(wxString(census.expressions[0]->GetFormula()->LinearText()), "3-4");
  // Fatal, because the single undo below proves something only if exactly one step was added.
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Add Expression");
  EXPECT_EQ(document->undoLevel, 0);
  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_TRUE(Census().expressions.empty());
}

TEST_F(PlacementRoadTest, EscapeInTheNewFormulasEditorLeavesNoFormulaAndNoStep) {
  ASSERT_TRUE(PlaceFormulaAt({300, 300}));
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  // The formula is already in the document while its editor is open, so Escape has to take it out
  // again.
  EXPECT_TRUE(Census().expressions.empty());
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(document->undoLevel, 0);
}

TEST_F(PlacementRoadTest, ADraggedTextIsOneStepThatOneUndoTakesAway) {
  znBoxContentDialogs::Install(std::make_unique<TypedText>());
  Command("DRAW_TEXT_MODE");
  ASSERT_EQ(view->GetCurrentModeId(), kTextModeId);
  ASSERT_TRUE(MoveTo({200, 200}));
  simulator.MouseDown(wxMOUSE_BTN_LEFT);
  // Set at once, since a failed move in the loop leaves the test with the button still down.
  leftHeld = true;
  // Four moves from (240, 220) to (360, 280), which drag out a box of 160 by 80 pixels.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(MoveTo({200 + 40 * i, 200 + 20 * i}));
  simulator.MouseUp(wxMOUSE_BTN_LEFT);
  leftHeld = false;
  ASSERT_TRUE(YieldUntil([&] { return !Census().texts.empty(); }));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  Paint();
  Screenshot("text-placed");
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(document->GetCommandProcessor()->GetCurrentCommand()->GetName(), "Add Text");
  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_TRUE(Census().texts.empty());
}

}  // namespace znPlacementRoad_test
