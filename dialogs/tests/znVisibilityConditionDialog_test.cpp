// The visibility dialog's parts without a figure: its two titles, the choice shown only when
// asked for and greying the text, and the validator, which lets through what the display record
// stores and nothing else.
#include "dialogs/znVisibilityConditionDialog.h"

#include <gtest/gtest.h>

#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "dialogs/znTestExpressionDialog.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpression.h"

namespace {

TEST(VisibilityConditionDialog, TheChoiceComesWithItsTitleAndGreysTheTextWhenHidden) {
  const struct {
    bool showChoice;
    bool visible;
    const char* title;
    bool textEnabled;
  } rows[] = {{true, true, "Visibility Settings", true},
              {true, false, "Visibility Settings", false},
              {false, false, "Visibility Condition", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    znVisibilityConditionDialog dialog(nullptr, row.showChoice, row.visible, "x>1");
    EXPECT_EQ(dialog.GetTitle(), row.title);
    EXPECT_EQ(dialog.GetChoice()->IsShown(), row.showChoice);
    EXPECT_EQ(dialog.GetTextControl()->IsEnabled(), row.textEnabled);
    EXPECT_EQ(dialog.GetCondition(), "x>1");
    if (row.showChoice) {
      EXPECT_EQ(dialog.IsShowSelected(), row.visible);
    }
  }
}

TEST(VisibilityConditionDialog, TheValidatorTakesWhatTheDisplayRecordStores) {
  const struct {
    const char* condition;
    bool accepted;
  } rows[] = {{"", true},
              {"x>0", true},
              {"x^2<4 and y>=1", true},
              {"x<(1", false},
              {"1},{0, x>0", false},
              {"x>", false},
              {"x>0},{1, y>0", false}};
  for (const auto& row : rows)
    EXPECT_EQ(ConditionalExpressionValidator::IsAcceptable(row.condition), row.accepted)
        << row.condition;
  // The validator reads the field as it stands, not the text it was made with.
  znVisibilityConditionDialog dialog(nullptr, false, true, "x>0");
  wxValidator* validator = dialog.GetTextControl()->GetValidator();
  ASSERT_NE(validator, nullptr);
  EXPECT_TRUE(validator->Validate(&dialog));
  dialog.GetTextControl()->ChangeValue("x<(1");
  EXPECT_FALSE(validator->Validate(&dialog));
}

TEST(TestExpressionDialog, EvaluatingNormalisesAndAMalformedTextGivesTheErrorNodesPrint) {
  EXPECT_EQ(znTestExpressionDialog::Evaluate("2+3"), "5");
  EXPECT_EQ(znTestExpressionDialog::Evaluate("y-y"), "0");
  // The error node's print, then the parser's own message.
  AlgebraParser parser(1);
  const SymExpression node = parser.Parse(L"x+(", false);
  ASSERT_NE(parser.ErrorNumber(), 0);
  EXPECT_EQ(znTestExpressionDialog::Evaluate("x+("),
            wxString(node.AsString(15)) + "\n" + wxString(parser.ErrorText()));
}

}  // namespace
