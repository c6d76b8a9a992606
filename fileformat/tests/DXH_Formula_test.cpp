// Expressions, expression annotations and function-equation constraints through the item writer
// and reader, and one undo and one redo of each add of the curve and formula kinds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znExpression.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace DXH_Formula_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

SymExpression Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false);
}

std::shared_ptr<znItem> Graph0(znDoc& document, const wchar_t* formula) {
  znFunctionRequest request;
  request.variable = SymScalar(std::wstring(L"X"), ZQReal(0), false);
  request.first = Parsed(formula).Object()->AsScalar();
  request.second = request.variable;
  return document.AddFunction(request);
}

class FormulaFile : public QuantityFigure {
 protected:
  // The angle mode of the formulas lives in the display defaults' table.
  FormulaFile() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~FormulaFile() override {
    znBackgroundEvaluate::CancelAll();
    if (ownTable_) znDisplayDefaults::Free();
  }
  const bool ownTable_;
};

TEST_F(FormulaFile, ExpressionsAnnotationsAndFunctionEquationsComeBack) {
  const znValuePtr saved = MakeValueObject(Parsed(L"14"));
  const auto expression = std::dynamic_pointer_cast<znExpression>(document.AddExpression(
      s_point(10, 20), MUIObjectPtr(CEString(L"2+3*4")), 0, &saved, nullptr));
  ASSERT_TRUE(expression);
  expression->generator.SetName(ZQName(std::wstring(L"e")));
  ASSERT_TRUE(document.AddAnnotationExpression(s_point(3, 4), MUIObjectPtr(CEString(L"note"))));
  const auto graph = Graph0(document, L"X+1");
  ASSERT_TRUE(graph);
  znValuePtr value = MakeValueObject(Parsed(L"x^2"));
  ASSERT_TRUE(document.AddFunctionEquationConstraint(graph, value, 0));
  const std::wstring text = ExpectRoundTrip(document, 20);
  EXPECT_NE(text.find(L"<expression name=\"e\""), std::wstring::npos);
  EXPECT_NE(text.find(L"<expression_annotation "), std::wstring::npos);
  EXPECT_NE(text.find(L"<function_equation_constraint "), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto expressions = ItemsOf<znExpression>(read.document);
  ASSERT_EQ(expressions.size(), 1u);
  EXPECT_EQ(expressions[0]->GetNameString(), L"e");
  EXPECT_EQ(expressions[0]->pageX, 10);
  EXPECT_EQ(expressions[0]->pageY, 20);
  const znResult back = expressions[0]->GetValue();
  EXPECT_EQ(back.state, znResult::kComplete);
  EXPECT_EQ(GetValueExpression(back.GetValue(), 0).AsString(15), L"14");
  std::size_t annotations = 0;
  for (const auto& item : ItemsOf<znExpressionAnnotation>(read.document))
    if (!std::dynamic_pointer_cast<znExpression>(item)) ++annotations;
  EXPECT_EQ(annotations, 1u);
  const auto equations = ItemsOf<znFunctionEquationConstraint>(read.document);
  ASSERT_EQ(equations.size(), 1u);
  EXPECT_EQ(equations[0]->value.AsString(15), Parsed(L"X^2").AsString(15));
  const auto function = ItemsOf<znFunction>(read.document);
  ASSERT_EQ(function.size(), 1u);
  EXPECT_NEAR(function[0]->MakeGraph()->Y(ZQReal(3)).value, 9, 1e-9);
}

TEST_F(FormulaFile, AnExpressionWithoutAWrittenValueTakesAKeptCompleteResultOnly) {
  const std::wstring text =
      L"<document><expression name=\"q\" x=\"1\" y=\"2\" type=\"0\" value_is_valid=\"0\" "
      L"value_id=\"987654\"><annotation name=\"unevaluated\" angle_mode=\"0\"><![CDATA[<?xml "
      L"version=\"1.0\" encoding=\"UTF-16\"?><math><mn>5</mn></math>]]></annotation>"
      L"</expression></document>";
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto expressions = ItemsOf<znExpression>(read.document);
  ASSERT_EQ(expressions.size(), 1u);
  EXPECT_EQ(expressions[0]->GetNameString(), L"q");
  // The registry has no such result: the expression is evaluated again, to its formula's value.
  EXPECT_EQ(expressions[0]->GetTypedExpression().AsString(15), L"5");
}

// One undo and one redo of an add in a figure of its own: the text after undo is the text
// before, after redo the text after. Undo rebuilds every item, so each case makes its own.
class FormulaUndo : public ::testing::Test {
 protected:
  FormulaUndo() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    RegisterSymbolicGeometryKinds();
  }
  ~FormulaUndo() override {
    znBackgroundEvaluate::CancelAll();
    AlgebraCancel::ClearCanceller();
    if (ownTable_) znDisplayDefaults::Free();
  }
  using Add = std::function<bool()>;
  // The figure's earlier items come from `make`, which answers the add.
  void ExpectUndoRedo(const char* what, const std::function<Add(znDoc&)>& make) {
    StoredDocument figure;
    const Add add = make(figure.document);
    const std::wstring before = figure.Text();
    ASSERT_TRUE(add()) << what;
    const std::wstring after = figure.Text();
    std::string why;
    ASSERT_TRUE(figure.History().Undo()) << what;
    EXPECT_TRUE(SameFigureText(figure.Text(), before, 1e-9, &why)) << what << ": " << why;
    ASSERT_TRUE(figure.History().Redo()) << what;
    EXPECT_TRUE(SameFigureText(figure.Text(), after, 1e-9, &why)) << what << ": " << why;
  }
  static std::shared_ptr<znItem> P(znDoc& d, double x, double y) {
    return d.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
  static std::shared_ptr<znItem> Circle(znDoc& d, std::shared_ptr<znItem>& through) {
    through = P(d, 2, 0);
    return d.AddCircle(P(d, 0, 0), through);
  }
  const bool ownTable_;
  StorageScope storage_;
};

TEST_F(FormulaUndo, EachAddOfTheCurveAndFormulaKindsIsUndoneAndRedone) {
  ExpectUndoRedo("arc", [](znDoc& d) -> Add {
    std::shared_ptr<znItem> through;
    const auto circle = Circle(d, through);
    const auto top = P(d, 0, 2);
    return [&d, circle, top, through] { return !!d.AddArc(circle, 0, 0, top, through); };
  });
  ExpectUndoRedo("function", [](znDoc& d) -> Add { return [&d] { return !!Graph0(d, L"X^2"); }; });
  ExpectUndoRedo("approximation", [](znDoc& d) -> Add {
    std::shared_ptr<znItem> through;
    const auto circle = Circle(d, through);
    return [&d, circle, through] {
      return !!d.AddCurveApproximation(circle, 0, 0, SymScalar(4), through, through);
    };
  });
  ExpectUndoRedo("locus", [](znDoc& d) -> Add {
    const SymScalar s(std::wstring(L"s"), ZQReal(0.5), false);
    const auto traced = P(d, 0.5, 0.25);
    d.AddCoordinateConstraint(
        traced, MakeValueObject(SymExpression::MakeVector(SymExpression(s),
                                                          SymExpression(SymScalar(ZQReal(0.25))))));
    return [&d, traced, s] { return !!d.AddLocus(traced, s, 0, 1, false); };
  });
  ExpectUndoRedo("expression", [](znDoc& d) -> Add {
    return [&d] {
      return !!d.AddExpression(s_point(1, 1), MUIObjectPtr(CEString(L"1+2")), 0, nullptr, nullptr);
    };
  });
  ExpectUndoRedo("annotation", [](znDoc& d) -> Add {
    return [&d] {
      return !!d.AddAnnotationExpression(s_point(2, 2), MUIObjectPtr(CEString(L"note")));
    };
  });
  ExpectUndoRedo("function equation", [](znDoc& d) -> Add {
    const auto graph = Graph0(d, L"X+1");
    return [&d, graph] {
      znValuePtr value = MakeValueObject(Parsed(L"x^3"));
      return !!d.AddFunctionEquationConstraint(graph, value, 0);
    };
  });
}

}  // namespace DXH_Formula_test
