// The expression tool over a real view: its commands replace the mode stack, a click places a
// formula (or a formula annotation) where it was made with its editor open, the typed value is
// the placed item's and the whole is one step; the tool has given way to the select mode.
#include <gtest/gtest.h>

#include <wx/xrc/xmlres.h>

#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znItemVisitor.h"
#include "engine/layout/MUIObject.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znExpressionMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"

namespace znExpressionMode_test {

// Sends the drawing commands to a real view and follows a click through to the stored step. The
// click hands back no item, so FormulaCensus visits the document to find what was placed, and the
// tests keep that item to read it after its editor has closed. A click swaps the tool for the
// editor; Enter then leads to the select mode with one step stored, Escape to the same mode with
// none. ForgetSteps stands between command and click, so the list covers placing and typing alone.
class FormulaCensus final : public znItemVisitor {
 public:
  void VisitExpression(znExpression&, const znItemHandle& item) override {
    // Locking the handle gives the census a share in the item, so it can be used after the visit.
    expressions.push_back(item.lock());
  }
  void VisitExpressionAnnotation(znExpressionAnnotation&, const znItemHandle& item) override {
    annotations.push_back(item.lock());
  }
  std::vector<std::shared_ptr<znItem>> expressions, annotations;
};

class ExpressionModeTest : public FigureViewTest {
 protected:
  void Command(const char* name) {
    // The event goes straight to the view under the command's resource id, so no menu is needed.
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    view->ProcessEvent(command);
  }
  FormulaCensus Census() {
    // A new census for each call, so that a second count does not add to the first.
    FormulaCensus census;
    document->Accept(census, false);
    return census;
  }
  znEditMode* Edit() const { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }
  void Type(const wxString& text) {
    for (const wxUniChar c : text) SendChar(static_cast<int>(c.GetValue()));
  }
  // A placed formula keeps its position in page coordinates, so the clicked pixel is converted to
  // those for comparison.
  s_point PageOf(const wxPoint& at) const { return view->GetGeometry()->DeviceToPage(at); }
};

TEST_F(ExpressionModeTest, EachCommandReplacesTheStackWithItsTool) {
  struct Case {
    const char* command;
    int id;
  };
  for (const Case& c : {Case{"DRAW_EXPRESSION_MODE", kExpressionModeId},
                        Case{"DRAW_EXPRESSION_ANNOTATION_MODE", kExpressionAnnotationModeId}}) {
    SCOPED_TRACE(c.command);
    // Back to the select mode first, as the case before has left its tool on. The hide/show mode
    // laid on top then makes the stack two deep, so a command that merely swapped the top mode
    // would leave two and fail.
    view->SetSelectMode();
    Command("VIEW_TOGGLE_SHOW");
    ASSERT_EQ(view->modes.size(), 2u);
    Command(c.command);
    EXPECT_EQ(view->GetCurrentModeId(), c.id);
    EXPECT_EQ(view->modes.size(), 1u);
    EXPECT_EQ(frame->prompts.back(), "Inserting Expressions");
    EXPECT_EQ(view->CurrentMode()->GetCursor(),
              znCursorTable::Get()->GetCursor(znCursorTable::kExpression));
    // This is the query a menu or toolbar sends for the state of its entry; the tool in use must
    // answer checked.
    wxUpdateUIEvent update(wxXmlResource::GetXRCID(c.command));
    view->ProcessEvent(update);
    EXPECT_TRUE(update.GetChecked());
    EXPECT_TRUE(update.GetEnabled());
  }
}

TEST_F(ExpressionModeTest, AClickPlacesAFormulaWithItsEditorOpenAndTheTypedValueIsOneStep) {
  Command("DRAW_EXPRESSION_MODE");
  ForgetSteps();
  const wxPoint at(240, 180);
  Click(at);
  FormulaCensus census = Census();
  ASSERT_EQ(census.expressions.size(), 1u);
  const auto expression = std::dynamic_pointer_cast<znExpression>(census.expressions[0]);
  EXPECT_NEAR(expression->pageX, PageOf(at).x.value, 1e-9);
  EXPECT_NEAR(expression->pageY, PageOf(at).y.value, 1e-9);
  // The editor replaced the tool and holds the step open.
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(view->GetCurrentModeId(), kEditExpressionModeId);
  EXPECT_TRUE(document->storedSteps.empty());
  // Backspace comes before the text so that nothing the editor started with remains: the formula
  // read back is exactly 2*7.
  SendChar(WXK_BACK);
  Type("2*7");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(view->modes.size(), 1u);
  // The item keeps both forms: the formula as typed, 2*7, and the expression evaluated from it,
  // 14.
  EXPECT_EQ(wxString(expression->GetFormula()->LinearText()), "2*7");
  EXPECT_EQ(wxString(expression->GetTypedExpression().AsString(15)), "14");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Expression"}));
  // Counted again, since ending the edit must fill the placed item and not add another.
  EXPECT_EQ(Census().expressions.size(), 1u);
}

TEST_F(ExpressionModeTest, AnAnnotationIsPlacedAndTypedTheSameWay) {
  Command("DRAW_EXPRESSION_ANNOTATION_MODE");
  ForgetSteps();
  const wxPoint at(300, 220);
  Click(at);
  FormulaCensus census = Census();
  ASSERT_EQ(census.annotations.size(), 1u);
  // The two kinds are visited through separate methods, so an annotation placed as a plain formula
  // would show up here.
  EXPECT_TRUE(census.expressions.empty());
  const auto annotation = std::dynamic_pointer_cast<znExpressionAnnotation>(census.annotations[0]);
  EXPECT_NEAR(annotation->pageX, PageOf(at).x.value, 1e-9);
  EXPECT_NEAR(annotation->pageY, PageOf(at).y.value, 1e-9);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(view->GetCurrentModeId(), kEditAnnotationModeId);
  Type("a+b");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  ASSERT_TRUE(annotation->GetFormula());
  EXPECT_EQ(wxString(annotation->GetFormula()->LinearText()), "a+b");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Annotation Expression"}));
}

TEST_F(ExpressionModeTest, EscapeInTheNewFormulasEditorLeavesNothing) {
  Command("DRAW_EXPRESSION_MODE");
  ForgetSteps();
  Click({200, 200});
  ASSERT_NE(Edit(), nullptr);
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_TRUE(TakeSteps().empty());
  // The step is rolled back (the program's snapshots take the item away again).
  EXPECT_EQ(document->undoLevel, 0);
}

}  // namespace znExpressionMode_test
