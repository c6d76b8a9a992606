// The edit variants in a real view: annotations keep the formula as typed, output names take only
// name characters and refuse a taken name, labels stay flat text and rename their point, and an
// expression edit evaluates what uses the expression again.
#include <gtest/gtest.h>

#include <memory>

#include "document/items/znDistanceAnnotation.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znItemTwoSymbolicResults.h"
#include "document/items/znLabel.h"
#include "document/items/znPointAttachment.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/parser/FormulaEditor.h"
#include "render/renderers/znEditRequest.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znEditOutputNameMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace {

// Both points are in the document before each test, and the steps that made them are forgotten, so
// TakeSteps() later lists only what the test itself caused.
class EditVariantsTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    a = PointAt({250, 400});
    b = PointAt({350, 400});
    ForgetSteps();
  }
  // Null whenever the current mode is not an editor, which is how the tests see that an edit has
  // ended. The pointer is fetched anew for each use, because Enter or Escape may replace the mode
  // it points to.
  znEditMode* Edit() const { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }
  // Sends one character event at a time, so every character passes through the mode's own
  // filtering, as typed keys would.
  void Type(const wxString& text) {
    for (const wxUniChar c : text) SendChar(static_cast<int>(c.GetValue()));
  }
  // Pending input is flushed first so that the text includes the last characters typed. Without an
  // editor or a formula it returns a marker text, which makes a comparison fail readably instead
  // of crashing.
  wxString Text() {
    if (!Edit()) return "<no editor>";
    Edit()->FlushPending();
    FormulaEditor* formula = Edit()->GetEditor();
    return formula ? wxString(formula->Root()->LinearText()) : wxString("<no formula>");
  }
  // The editor a request of the kind opens on the item, where the item drew its part 1.
  template <class Request>
  bool StartOn(const std::shared_ptr<znItem>& item) {
    // Drawing fills the extent store that the lookup below reads, so an item added just before has
    // its place recorded.
    Paint();
    auto request = std::make_shared<Request>();
    request->SetItem(item);
    const znItemExtentStore::Entry* entry = view->itemExtents.Find(item);
    // An item with no recorded extent still gets a small rectangle to open the editor in.
    request->rect = entry ? entry->bounds : wxRect(300, 300, 20, 10);
    return view->StartTargetEdit(request, nullptr, nullptr, nullptr, false) && Edit();
  }
  // Gives an empty string for a null item and for one without a single symbolic result, so callers
  // that need a name check for emptiness first.
  static wxString NameOf(const std::shared_ptr<znItem>& item) {
    const auto* result = dynamic_cast<const znItemSymbolicResult*>(item.get());
    return result ? result->GetNameString() : wxString();
  }

  std::shared_ptr<znItem> a, b;
};

TEST_F(EditVariantsTest, AnAnnotationKeepsTheFormulaAsTyped) {
  const auto annotation = document->AddDistanceAnnotation(a, b, MUIObjectPtr(CEString(L"d")));
  ASSERT_NE(annotation, nullptr);
  ForgetSteps();
  ASSERT_TRUE(StartOn<znEditRequestAnnotation>(annotation));
  EXPECT_EQ(view->GetCurrentModeId(), kEditAnnotationModeId);
  EXPECT_EQ(Text(), "d");
  // Emptied, it cannot be stored: Enter leaves the editor open, without a message.
  SendChar(WXK_BACK);
  SendChar(WXK_RETURN);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_TRUE(screen->messages.empty());
  // The editor that refused the empty formula is still usable: it takes new text and the second
  // Enter stores it. The single step at the end shows that the refused Enter stored none.
  Type("x+1");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  const auto typed = std::dynamic_pointer_cast<znDistanceAnnotation>(annotation);
  EXPECT_EQ(wxString(typed->GetExpression()->LinearText()), "x+1");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Annotation Value"}));
}

TEST_F(EditVariantsTest, AnOutputNameTakesNameCharactersOnlyAndRefusesATakenName) {
  const auto first = document->AddDistanceMeasure(a, b, 0, nullptr, nullptr, false);
  const auto c = PointAt({300, 300});
  const auto second = document->AddDistanceMeasure(a, c, 0, nullptr, nullptr, false);
  ASSERT_TRUE(first && second);
  ASSERT_FALSE(NameOf(first).empty());
  ForgetSteps();

  EXPECT_TRUE(znEditOutputNameMode::IsValidOutputName("a_1"));
  EXPECT_TRUE(znEditOutputNameMode::IsValidOutputName("x[2]"));
  EXPECT_FALSE(znEditOutputNameMode::IsValidOutputName("a b"));
  EXPECT_FALSE(znEditOutputNameMode::IsValidOutputName("a+b"));

  ASSERT_TRUE(StartOn<znEditRequestOutputName>(second));
  EXPECT_EQ(view->GetCurrentModeId(), kEditOutputNameModeId);
  // The blank and the plus are dropped while typing, so "a b+_1" arrives as "ab_1". Nothing of the
  // old name remains either, so typing replaces it.
  Type("a b+_1");
  EXPECT_EQ(Text(), "ab_1");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(NameOf(second), "ab_1");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Output Name"}));

  ASSERT_TRUE(StartOn<znEditRequestOutputName>(second));
  Type("x[2]");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(NameOf(second), "x[2]");
  // Empties the list, so the check at the end of the test covers only the refused edit.
  TakeSteps();

  // The first measure's name is taken: the editor stays open after the message's OK.
  ASSERT_TRUE(StartOn<znEditRequestOutputName>(second));
  Type(NameOf(first));
  // The answer must be set before Enter, because the message comes up while that key is being
  // handled.
  screen->messageAnswer = wxOK;
  SendChar(WXK_RETURN);
  ASSERT_EQ(screen->messages.size(), 1u);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(NameOf(second), "x[2]");
  // Escape gives up the edit; the name stays "x[2]" and no step is stored.
  SendKeyDown(WXK_ESCAPE);
  EXPECT_TRUE(TakeSteps().empty());
}

// An item with two results offers the first name for value index 1 and the second otherwise.
TEST_F(EditVariantsTest, AnItemWithTwoResultsOffersTheNameOfTheIndexedOne) {
  const auto measure = document->AddVelocityAccelerationMeasure(a, 0, nullptr, nullptr, false);
  auto* pair = dynamic_cast<znItemTwoSymbolicResults*>(measure.get());
  ASSERT_NE(pair, nullptr);
  wxString velocity, acceleration;
  pair->GetNameStrings(velocity, acceleration);
  ASSERT_FALSE(velocity.empty());
  // Equal names would make the loop pass even if the index were ignored.
  ASSERT_NE(velocity, acceleration);
  Paint();
  for (const int index : {1, 2}) {
    SCOPED_TRACE(index);
    auto request = std::make_shared<znEditRequestOutputName>();
    request->SetItem(measure);
    // The index alone tells the two requests apart; item and rectangle are the same in both
    // rounds.
    request->index = index;
    request->rect = wxRect(300, 300, 20, 10);
    ASSERT_TRUE(view->StartTargetEdit(request, nullptr, nullptr, nullptr, false) && Edit());
    EXPECT_EQ(Text(), index == 1 ? velocity : acceleration);
    SendKeyDown(WXK_ESCAPE);
    ASSERT_EQ(Edit(), nullptr);
  }
}

TEST_F(EditVariantsTest, ALabelStaysFlatTextAndRenamesItsPoint) {
  auto label = std::make_shared<znLabel>();
  document->AddItem(label);
  label->SetParent(a, 0);
  label->SetAttachment(std::make_shared<znPointAttachment>());
  ForgetSteps();
  ASSERT_TRUE(StartOn<znEditRequestLabel>(label));
  EXPECT_EQ(view->GetCurrentModeId(), kEditLabelModeId);
  Type("P");
  // In a formula editor, these commands would build an exponent, a root or a fraction. Here they
  // must leave no trace, so the 2 typed afterwards lands directly behind the P.
  SendChar(WXK_UP);
  SendCommand("OPERATION_SQRT");
  SendCommand("OPERATION_DIVIDE");
  Type("2");
  EXPECT_EQ(Text(), "P2");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  // The name is read through the label's parent, which shows that the edit renamed the point and
  // not just the label's own text.
  EXPECT_EQ(label->GetParentName(), "P2");
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Label"}));

  // A name another object holds is refused; Cancel ends the edit with the old name.
  ASSERT_TRUE(StartOn<znEditRequestLabel>(label));
  const auto other = std::make_shared<znLabel>();
  document->AddItem(other);
  other->SetParent(b, 0);
  // With an empty name nothing would be typed below, and the refusal of a taken name would not be
  // tested.
  ASSERT_FALSE(other->GetParentName().empty());
  Type(other->GetParentName());
  // Unlike OK in the output name test, which keeps the editor open, Cancel closes it.
  screen->messageAnswer = wxCANCEL;
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(label->GetParentName(), "P2");
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(EditVariantsTest, AnExpressionEditEvaluatesWhatUsesItAgain) {
  const auto parsed = [](const wchar_t* text) {
    AlgebraParser parser(1);
    return parser.Parse(text, false);
  };
  // No value yet gives an empty string, so polling with this simply goes on until a result
  // arrives.
  const auto result = [](znExpression& e) {
    const SymExpression value =
        GetValueExpression(e.generator.evaluator.GetCurrentResult().GetValue());
    return value.IsEmpty() ? wxString() : wxString(value.AsString(15));
  };
  auto used = std::make_shared<znExpression>(*document, 100, 100, parsed(L"2"));
  document->AddItem(used);
  // The name has to be in place before the second expression is created, since that one refers to
  // it as u.
  ASSERT_TRUE(used->generator.SetName(ZQName(CEString(L"u"))));
  auto user = std::make_shared<znExpression>(*document, 100, 150, parsed(L"u+1"));
  document->AddItem(user);
  ASSERT_TRUE(user->generator.SetName(ZQName(CEString(L"w"))));
  document->UpdateExpressionResults(true);
  // Results arrive while events are processed, so the test waits for u + 1 = 3. Having seen the
  // old value, it can tell that the later 6 comes from a new evaluation.
  ASSERT_TRUE(YieldUntil([&] { return result(*user) == "3"; }));
  ForgetSteps();

  ASSERT_TRUE(StartOn<znEditRequestExpression>(used));
  EXPECT_EQ(view->GetCurrentModeId(), kEditExpressionModeId);
  EXPECT_EQ(Text(), "2");
  Type("5");
  SendChar(WXK_RETURN);
  EXPECT_EQ(Edit(), nullptr);
  EXPECT_EQ(wxString(used->GetTypedExpression().AsString(15)), "5");
  // The edited expression holds 5 as soon as the editor closes, but its user has to be waited for:
  // 5 + 1 = 6. On failure the last value seen is printed.
  EXPECT_TRUE(YieldUntil([&] { return result(*user) == "6"; })) << result(*user);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Edit Expression"}));
}

}  // namespace
