// Renaming a result from the figure: the expressions, plots and tables that named it follow,
// whole names only and every digit kept; names that are no names, or taken, change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/edit/znBoxSettings.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znExpression.h"
#include "document/items/znPlotBox.h"
#include "document/items/znPlotData.h"
#include "document/items/znTableBox.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"

namespace znDocRenameResult_test {

// Measures the distance between two fixed points, names it a, and renames that measure while
// expressions, a plot and a table refer to it. Both tests settle the figure just before the
// renames they check, because the modified flag and stored steps read afterwards must come from
// those renames alone. Expressions are compared as normalised text, and evaluation is detected by
// comparing value objects from before and after.
class RenameResultTest : public QuantityFigure {
 protected:
  void SetUp() override {
    p = Fixed(0, 0);
    q = Fixed(3, 4);
    Settle();
    measure = std::dynamic_pointer_cast<znDistanceMeasure>(
        document.AddDistanceMeasure(p, q, 0, nullptr, nullptr, false));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use measure
    // without a null check.
    ASSERT_TRUE(measure);
    ASSERT_TRUE(document.RenameResult(measure, "a", 1, false));
  }
  std::shared_ptr<znExpression> Expression(const wchar_t* text) {
    return std::dynamic_pointer_cast<znExpression>(
        document.AddExpression(s_point(0, 0), MUIObjectPtr(CEString(text)), 0, nullptr, nullptr));
  }
  // Normal forms: the rename builds the sum anew, which may order its terms canonically.
  static std::wstring Parsed(const wchar_t* text, int digits) {
    AlgebraParser parser(1);
    // Typed prints through the same normal form and digit count, so the two strings can be
    // compared directly. The wide string is built from c_str() before the temporaries die.
    return parser.Parse(CEString(text), false).Object()->NormalizeDeep().AsString(digits).c_str();
  }
  static std::wstring Typed(const znExpression& e, int digits) {
    return e.GetTypedExpression().Object()->NormalizeDeep().AsString(digits).c_str();
  }

  std::shared_ptr<znPoint> p, q;
  std::shared_ptr<znDistanceMeasure> measure;
};

TEST_F(RenameResultTest, ExpressionsPlotsAndTablesFollowTheNewName) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* renamed;  // null: left alone
  };
  // In ab+a only the second term changes, since ab merely contains the letter. The decimal has 17
  // digits, enough to expose a rename that goes through shorter text. The last row never names a,
  // so it must keep its value object.
  const Case cases[] = {
      {L"a+1", L"b+1"},
      {L"ab+a", L"ab+b"},
      {L"0.12345678901234567+a", L"0.12345678901234567+b"},
      {L"ab*2", nullptr},
  };
  std::vector<std::shared_ptr<znExpression>> expressions;
  for (const Case& c : cases) {
    expressions.push_back(Expression(c.typed));
    ASSERT_TRUE(expressions.back()) << c.typed;
  }
  const auto data = std::make_shared<znPlotData>("t");
  data->entries.push_back({"a", znResult()});
  data->entries.push_back({"ab", znResult()});
  znBoxSettings box;
  box.rectangle = wxRealRect(0, 0, 50, 40);
  const auto plot = std::dynamic_pointer_cast<znPlotBox>(document.AddPlotBox(box, 2, data, 5));
  const auto tableData = std::make_shared<znPlotData>("t");
  tableData->entries.push_back({"a", znResult()});
  const auto table = std::dynamic_pointer_cast<znTableBox>(document.AddTableBox(box, 1, tableData));
  ASSERT_TRUE(plot && table);
  document.UpdateSymbolicResults(false);
  std::vector<znValuePtr> before;
  for (const auto& e : expressions) before.push_back(Finished(*e).GetValue());
  // Settling after the values are recorded keeps the setup out of the modified flag checked below.
  Settle();

  ASSERT_TRUE(document.RenameResult(measure, "b", 1, false));
  EXPECT_EQ(measure->GetNameString(), "b");
  EXPECT_TRUE(document.IsModified());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const znExpression& e = *expressions[i];

    // Twenty digits: the text route would have kept fifteen.
    EXPECT_EQ(Typed(e, 20), Parsed(c.renamed ? c.renamed : c.typed, 20)) << c.typed;
    // Evaluated again when renamed: a new value object, else the old one.
    EXPECT_EQ(Finished(*expressions[i]).GetValue() != before[i], c.renamed != nullptr) << c.typed;
  }
  // The points (0,0) and (3,4) are 5 apart, so b+1 gives 6.
  EXPECT_EQ(Text(Finished(*expressions[0])), L"6");
  // These lookups go through the test's own pointers, so they pass only if the rename reaches the
  // data objects handed to the boxes.
  EXPECT_NE(data->Find("b"), nullptr);
  EXPECT_EQ(data->Find("a"), nullptr);
  EXPECT_NE(data->Find("ab"), nullptr);
  EXPECT_NE(tableData->Find("b"), nullptr);
  // A rename marks the document modified but stores no step itself.
  EXPECT_TRUE(document.storedSteps.empty());
}

TEST_F(RenameResultTest, NamesThatAreNoNamesOrTakenChangeNothing) {
  const auto sum = Expression(L"a+1");
  ASSERT_TRUE(sum);
  const auto other = std::dynamic_pointer_cast<znDistanceMeasure>(
      document.AddDistanceMeasure(p, Point(1, 1), 0, nullptr, nullptr, false));
  ASSERT_TRUE(other);
  ASSERT_TRUE(document.RenameResult(other, "c", 1, false));
  Settle();
  const std::wstring before = Typed(*sum, 20);
  // In turn: empty, a sum, a number, the measure's present name, the name held by the other
  // measure, and two words. Even renaming to the present name returns false.
  for (const char* text : {"", "a+b", "2", "a", "c", "x y"}) {
    EXPECT_FALSE(document.RenameResult(measure, text, 1, false)) << text;
    EXPECT_EQ(measure->GetNameString(), "a") << text;
  }
  EXPECT_EQ(Typed(*sum, 20), before);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(document.storedSteps.empty());

  // A point's name: a name another object holds is refused unless forced.
  const wxString taken = "Q";
  ASSERT_TRUE(document.SetObjectName(q->GetGeometry().Get(), taken, false));
  EXPECT_FALSE(document.RenameResult(p, taken, 1, false));
  EXPECT_NE(p->GetGeometry()->name().ToString(), taken);
  // Forcing overrides only the clash with another holder; text that is no name is still refused.
  EXPECT_FALSE(document.RenameResult(p, "a+b", 1, true));
  EXPECT_TRUE(document.RenameResult(p, taken, 1, true));
  EXPECT_EQ(p->GetGeometry()->name().ToString(), taken);
}

}  // namespace znDocRenameResult_test
