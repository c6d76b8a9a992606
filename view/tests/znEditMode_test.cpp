// The in-place value editor in a real view: every key typed counts (also before a paint), the
// first key replaces the value, the editing keys, the caret timer, the commit and cancel
// protocol with its messages, the steps stored and the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "document/items/znDistanceConstraint.h"
#include "document/model/znDocUndo.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "engine/parser/FormulaEditor.h"
#include "render/drawing/znDataObjectFactory.h"
#include "render/renderers/znEditRequest.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znEditSymbolicMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/ViewWindowTest.h"

namespace {

// Drives the value editor of a distance constraint with key events, commands and mode changes,
// then checks the figure, the stored steps and the messages. SetUp places two points under a
// constraint of value 5 and clears the records, so a test sees just its own edit. A test opens the
// editor with StartEdit or a typed key, feeds it through Type and SendChar, and ends it with
// Enter, Escape or another mode. Results are judged by Side, which measures the points themselves,
// and by TakeSteps.
class EditModeTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so it is tested here
    // before the document and view are used.
    if (HasFatalFailure()) return;
    a = PointAt({250, 400});
    b = PointAt({350, 400});
    // The value 5 moves the points to 5 model units apart, which is the length the abandoned edits
    // must leave behind.
    constraint =
        document->AddDistanceConstraint(a, b, MakeValueObject(SymExpression(SymScalar(ZQReal(5)))));
    ASSERT_NE(constraint, nullptr);
    // Whatever the setup stored or solved is forgotten here: the tests expect exact step lists and
    // exact solve counts.
    ForgetSteps();
    document->solveCount = 0;
    Paint();
  }
  // Measured from the points and not read from the constraint, so a new value shows here once the
  // solve has moved them.
  double Side() const {
    const s_point p = Position(a), q = Position(b);
    return std::hypot((p.x - q.x).value, (p.y - q.y).value);
  }
  // Null when the current mode is no value editor, which is how the tests see that an edit has
  // ended. Ask again after each key that may end the edit instead of keeping the pointer.
  znEditMode* Edit() const { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }
  // The value editor of the constraint, as typing or a double click opens it.
  bool StartEdit(wxKeyEvent* typed = nullptr, const std::shared_ptr<znDocUndo>& outer = nullptr) {
    return view->EditNewItem(constraint, outer, nullptr, typed, false) && Edit();
  }
  void Type(const wxString& text) {
    // One key event per character with no paint between them, so the editor has to queue what it
    // cannot handle yet.
    for (const wxUniChar c : text) SendChar(static_cast<int>(c.GetValue()));
  }
  // The editor's formula as it stands after every queued key.
  wxString Text() {
    if (!Edit()) return "<no editor>";
    // Without the flush the formula could still lack the last keys typed.
    Edit()->FlushPending();
    FormulaEditor* formula = Edit()->GetEditor();
    return formula ? wxString(formula->Root()->LinearText()) : wxString("<no formula>");
  }
  wxRect ValueRect() {
    // The paint records the extents, so it has to come before the lookup. Key 1 is the value
    // label; a constraint that was not drawn gives an empty rectangle.
    Paint();
    const znItemExtentStore::Entry* entry = view->itemExtents.Find(constraint);
    return entry ? entry->shapes.GetKeyBounds(1) : wxRect();
  }
  static wxPoint Centre(const wxRect& r) { return wxPoint(r.x + r.width / 2, r.y + r.height / 2); }

  std::shared_ptr<znItem> a, b, constraint;
};

// Nothing paints between StartEdit and Enter. The text 1+2 replaces the selected 5 and is
// evaluated, so the side becomes 3.
TEST_F(EditModeTest, KeysTypedBeforeAnyPaintAreStoredByEnter) {
  ASSERT_TRUE(StartEdit());
  EXPECT_EQ(view->GetCurrentModeId(), kEditSymbolicModeId);
  Type("1+2");
  SendChar(WXK_RETURN);
  EXPECT_EQ(frame->GetInputState(), 0);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_NEAR(Side(), 3, 1e-9);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Symbolic Value"}));
  // Solved once, when the editor went.
  EXPECT_EQ(document->solveCount, 1);
  EXPECT_TRUE(screen->messages.empty());
}

TEST_F(EditModeTest, TheFirstKeyOfAnEditOpenedByTypingReplacesTheValue) {
  // The click selects the constraint, so that the key sent next has an item to edit.
  Click(Centre(ValueRect()));
  ASSERT_TRUE(constraint->IsSelected());
  // False means the key was taken; a key that goes on unhandled answers true, as Tab does in the
  // next test.
  EXPECT_FALSE(SendChar('7'));
  ASSERT_NE(Edit(), nullptr);
  // The key that opened the editor is neither lost nor added to the old value: 7, not 57.
  EXPECT_EQ(Text(), "7");
  Screenshot("typed-seven");
  SendChar(WXK_RETURN);
  EXPECT_NEAR(Side(), 7, 1e-9);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Symbolic Value"}));
}

TEST_F(EditModeTest, EditingKeysMoveDeleteAndSelect) {
  ASSERT_TRUE(StartEdit());
  Paint();
  // The whole value starts selected: typing replaces it.
  Type("abc");
  EXPECT_EQ(Text(), "abc");
  // Left puts the caret between b and c, so Backspace takes the b and leaves ac with the caret
  // after a. Delete then takes the c behind the caret.
  SendChar(WXK_LEFT);
  SendChar(WXK_BACK);
  EXPECT_EQ(Text(), "ac");
  SendChar(WXK_DELETE);
  EXPECT_EQ(Text(), "a");
  // The caret stands after a, which gives axyz. Shift+Left twice selects yz, and the 7 replaces
  // both: ax7.
  Type("xyz");
  SendChar(WXK_LEFT, wxMOD_SHIFT);
  SendChar(WXK_LEFT, wxMOD_SHIFT);
  Type("7");
  EXPECT_EQ(Text(), "ax7");
  // Left and Right cancel out, so the 8 lands at the end and not before the 7.
  SendChar(WXK_LEFT);
  SendChar(WXK_RIGHT);
  Type("8");
  EXPECT_EQ(Text(), "ax78");
  // Control characters are no text and go on unhandled.
  EXPECT_TRUE(SendChar(WXK_TAB));
  EXPECT_EQ(Text(), "ax78");
  Screenshot("edited");
}

TEST_F(EditModeTest, TheCaretTimerBlinksAndRepaints) {
  ASSERT_TRUE(StartEdit());
  Paint();
  ASSERT_NE(Edit()->caretTimer, nullptr);
  EXPECT_TRUE(Edit()->caretTimer->IsRunning());
  EXPECT_EQ(Edit()->caretTimer->GetInterval(), 500);
  EXPECT_TRUE(Edit()->caretTimer->caretVisible);
  // Notify is called directly, so the test need not wait for the interval; each call turns the
  // flag over.
  Edit()->caretTimer->Notify();
  EXPECT_FALSE(Edit()->caretTimer->caretVisible);
  Edit()->caretTimer->Notify();
  EXPECT_TRUE(Edit()->caretTimer->caretVisible);
}

TEST_F(EditModeTest, AFormulaThatDoesNotParseKeepsTheEditorOnOkAndEndsOnCancel) {
  ASSERT_TRUE(StartEdit());
  Type("1+");
  // The answer is set beforehand because the message is raised and answered while Enter is being
  // handled.
  screen->messageAnswer = wxOK;
  SendChar(WXK_RETURN);
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].text, "There was a syntax error with your input.");
  EXPECT_EQ(screen->messages[0].caption, "Input Error");
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(Text(), "1+");
  // The same text is entered again with the other answer: now the editor goes, no step is stored
  // and the side keeps its 5.
  screen->messageAnswer = wxCANCEL;
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_NEAR(Side(), 5, 1e-9);
}

TEST_F(EditModeTest, AValueTheValidatorsRefuseKeepsTheEditorOnOkAndEndsOnCancel) {
  ASSERT_TRUE(StartEdit());
  // This text parses, so it gets past the syntax check and is stopped by the validators instead.
  Type("-3");
  screen->messageAnswer = wxOK;
  SendChar(WXK_RETURN);
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0].caption, "Input Error");
  ASSERT_NE(Edit(), nullptr);
  screen->messageAnswer = wxCANCEL;
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  // The refused value raises its message on each Enter, so the two attempts make two.
  EXPECT_EQ(screen->messages.size(), 2u);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_NEAR(Side(), 5, 1e-9);
}

TEST_F(EditModeTest, EscapeAbandonsTheEdit) {
  ASSERT_TRUE(StartEdit());
  // The frame knows an in-place edit is on while it lasts.
  EXPECT_EQ(frame->GetInputState(), 1);
  Type("9");
  // Escape is sent as a key-down event, while text and Enter go as characters.
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(frame->GetInputState(), 0);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_FALSE(document->rollBackRequested);
  EXPECT_NEAR(Side(), 5, 1e-9);
  // The roll-back skips the solve.
  EXPECT_EQ(document->solveCount, 0);
}

TEST_F(EditModeTest, ANewSymbolBecomesAVariableAtTheFiguresLength) {
  // The length alone would also be 5 in a figure that was turned or shifted, so the position of b
  // is compared too.
  const s_point before = Position(b);
  ASSERT_TRUE(StartEdit());
  Type("k");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_NEAR(Side(), 5, 1e-9);
  EXPECT_NEAR(Position(b).x.value, before.x.value, 1e-9);
  EXPECT_NEAR(Position(b).y.value, before.y.value, 1e-9);
  variable_array variables;
  document->GetVariableValues(variables);
  bool found = false;
  // The flag is needed besides the value check: without it a missing k would pass through the loop
  // unnoticed.
  for (std::int32_t i = 0; i < variables.count(); ++i)
    if (variables.name_at(i).ToString() == L"k") {
      found = true;
      EXPECT_NEAR(variables.variable_at(i).Value().value, 5, 1e-9);
    }
  EXPECT_TRUE(found);
}

TEST_F(EditModeTest, AnEditInsideACommandsStepStoresThatStepOnlyOrLosesItWhole) {
  {
    // The test's own reference goes at the closing brace, so it cannot hold the step open beyond
    // the end of the edit.
    auto outer = std::make_shared<znDocUndo>(document, "Add Distance Constraint");
    ASSERT_TRUE(StartEdit(nullptr, outer));
  }
  Type("4");
  SendChar(WXK_RETURN);
  EXPECT_NEAR(Side(), 4, 1e-9);
  // The edit adds no "Edit Symbolic Value" of its own here; it is part of the outer step, and the
  // level is back at 0 once both are closed.
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Distance Constraint"}));
  EXPECT_EQ(document->undoLevel, 0);

  // Left unchanged, the creating step is still stored; abandoned, nothing is.
  {
    auto outer = std::make_shared<znDocUndo>(document, "Add Distance Constraint");
    ASSERT_TRUE(StartEdit(nullptr, outer));
  }
  SendChar(WXK_RETURN);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add Distance Constraint"}));
  {
    auto outer = std::make_shared<znDocUndo>(document, "Add Distance Constraint");
    outer->discard = 0;
    ASSERT_TRUE(StartEdit(nullptr, outer));
  }
  Type("6");
  SendKeyDown(WXK_ESCAPE);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(document->undoLevel, 0);
  // The 6 is gone with the step, and the 4 from the first edit remains.
  EXPECT_NEAR(Side(), 4, 1e-9);
}

TEST_F(EditModeTest, AnotherToolCommitsAValidValueSilentlyAndDropsAnInvalidOne) {
  ASSERT_TRUE(StartEdit());
  Type("6");
  // Changing the mode ends the edit without Enter, and the valid 6 is stored just as Enter would
  // store it.
  view->SetSelectMode();
  EXPECT_NEAR(Side(), 6, 1e-9);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Symbolic Value"}));
  ASSERT_TRUE(StartEdit());
  Type("1+");
  // The unfinished 1+ cannot be stored, and no message may hold up the change of tool, so the side
  // stays at 6.
  view->SetSelectMode();
  EXPECT_TRUE(screen->messages.empty());
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_NEAR(Side(), 6, 1e-9);
}

TEST_F(EditModeTest, CopyOffersTheValueItsMathMLAndAPictureAndPasteReadsThemBack) {
  ASSERT_TRUE(StartEdit());
  Type("2*x");
  // Three times Shift+Left from the end selects all of 2*x, one character at a time.
  SendChar(WXK_LEFT, wxMOD_SHIFT);
  SendChar(WXK_LEFT, wxMOD_SHIFT);
  SendChar(WXK_LEFT, wxMOD_SHIFT);
  wxCommandEvent command(wxEVT_MENU);
  ASSERT_EQ(Edit()->HandleCopy(command), 1);
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("SymExpression")));
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  wxTextDataObject text;
  // The text format carries the MathML document, not the characters typed.
  ASSERT_TRUE(wxTheClipboard->GetData(text));
  EXPECT_TRUE(text.GetText().StartsWith("<?xml version=\"1.0\" encoding=\"UTF-16\"?><math"))
      << text.GetText();
  // The clipboard has to be closed again before the cut can open it for itself.
  wxTheClipboard->Close();

  // Cut copies, then deletes the selection; paste puts the value back.
  ASSERT_EQ(Edit()->HandleCut(command), 1);
  EXPECT_EQ(Text(), "");
  // The value comes back as a formula, its product typeset with a middle dot.
  ASSERT_EQ(Edit()->HandlePaste(command), 1);
  EXPECT_EQ(Text(), wxString(L"2\u00b7x"));

  // Plain text, and text that looks like markup but is none, arrive as typed.
  ASSERT_TRUE(wxTheClipboard->Open());
  // The clipboard takes ownership of the data object, so it is not deleted here. The end tag lacks
  // its closing bracket, which makes the text no valid XML.
  wxTheClipboard->SetData(new wxTextDataObject("<math>no</math"));
  wxTheClipboard->Close();
  ASSERT_EQ(Edit()->HandlePaste(command), 1);
  EXPECT_EQ(Text(), wxString(L"2\u00b7x<math>no</math"));
}

TEST_F(EditModeTest, PasteLeavesTheConditionsOfAResultBehind) {
  ASSERT_TRUE(StartEdit());
  Paint();
  const SymScalar x(std::wstring(L"x"), ZQReal(2), false);
  SymScalarList conditions;
  conditions.Append(x);
  // The product 3 times x is wrapped together with a condition list, as a result that holds under
  // assumptions would be.
  const SymScalar held(new RVExpressionWithAssumptions(x * SymScalar(ZQReal(3)), conditions));
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(znDataObjectFactory::MakeSymExpression(SymExpression(held)));
  wxTheClipboard->Close();
  wxCommandEvent command(wxEVT_MENU);
  ASSERT_EQ(Edit()->HandlePaste(command), 1);
  // The pasted formula replaces the selected value: the expression alone, no condition list.
  EXPECT_EQ(Text(), wxString(L"3\u00b7x"));
}

TEST_F(EditModeTest, TheContextMenuOffersTheClipboardAndTheOperations) {
  const wxString file = SourceResourceFolder() + "zn_context_menu_edit_mode.xrc";
  // The resource handlers must be registered before a menu can be built from the file.
  wxXmlResource::Get()->InitAllHandlers();
  ASSERT_TRUE(wxXmlResource::Get()->Load(file));
  // The caller owns a menu loaded this way, hence the unique_ptr.
  std::unique_ptr<wxMenu> menu(wxXmlResource::Get()->LoadMenu("CONTEXT_MENU_EDIT_MODE"));
  ASSERT_TRUE(menu);
  for (const int id : {int(wxID_CUT), int(wxID_COPY), int(wxID_PASTE)})
    EXPECT_TRUE(menu->FindItem(id)) << id;
  for (const char* name : {"EDIT_DELETE", "OPERATION_ABS", "OPERATION_DIVIDE", "OPERATION_MULTIPLY",
                           "OPERATION_PARENTHESES", "OPERATION_PIECEWISE", "OPERATION_SQRT",
                           "OPERATION_SUBSCRIPT", "OPERATION_SUPERSCRIPT"})
    EXPECT_TRUE(menu->FindItem(wxXmlResource::GetXRCID(name))) << name;
  // The resource object is global, so the file is unloaded to keep it from later tests.
  wxXmlResource::Get()->Unload(file);

  // Its operations reach the editor as the view's commands: the selected value goes under the
  // root.
  ASSERT_TRUE(StartEdit());
  Paint();
  SendCommand("OPERATION_SQRT");
  EXPECT_EQ(Text(), "sqrt(5)");
}

TEST_F(EditModeTest, AnEditorAtTheCanvasEdgeBringsTheFigureToItAndPutsItBackAtTheEnd) {
  // The figure moves so that the value label sits on the right-hand edge of the canvas.
  const wxRect label = ValueRect();
  ASSERT_FALSE(label.IsEmpty());
  const wxPoint centre = Centre(label);
  const wxSize client = canvas->GetClientSize();
  // Centring on this point puts the label's middle 5 pixels inside the right edge. With a canvas
  // 800 wide and the label at x 300, the point at -95 moves to 400 and the label with it to 795.
  view->GetGeometry()->CentreOn(Model(wxPoint(centre.x - client.x / 2 + 5, centre.y)));
  Paint();
  const wxRect moved = ValueRect();
  // The label must really reach over the edge, or the editor would have no cause to move the
  // figure.
  ASSERT_GT(moved.x + moved.width, client.x);
  const s_point before = view->GetGeometry()->GetModelOrigin();

  ASSERT_TRUE(StartEdit());
  // Read while the editor is open, as the move is undone when the edit ends.
  const s_point during = view->GetGeometry()->GetModelOrigin();
  EXPECT_GT(std::hypot((during.x - before.x).value, (during.y - before.y).value), 1);
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  const s_point after = view->GetGeometry()->GetModelOrigin();
  EXPECT_NEAR(after.x.value, before.x.value, 1e-9);
  EXPECT_NEAR(after.y.value, before.y.value, 1e-9);
}

}  // namespace
