// Tests of the document's user functions: typed definitions into the engine, refusals that leave
// the container as it was, redefinitions that keep the old variables, and a figure following a
// redefined function.
#include "document/model/znFunctionContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/tests/support/DocFigure.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/parser/AlgebraParser.h"

namespace znFunctionContainerTest {

// The variable of that name in the record's definition; the integer 0 when it has none.
SymScalar VariableOf(const znFunctionVariable& record, const wchar_t* name) {
  OrderedSymScalarList list;
  SymScalar body;
  EXPECT_TRUE(record.GetDefinitionInX(body));
  body.CollectVariables(list);
  for (SymScalar* v = list.Rewind(); v; v = list.Next())
    if (const auto* node = dynamic_cast<const RVVariable*>(v->Node());
        node && std::wstring(node->Name().ToString()) == name)
      return *v;
  return SymScalar();
}

wxString TextOf(const znFunctionVariable& record) {
  wxString text;
  record.GetValueText(text);
  return text;
}

using FunctionsTest = DocFigure;

TEST_F(FunctionsTest, ATypedDefinitionReachesTheEngineAndComesBackAsARecord) {
  ASSERT_TRUE(document.functions.DefineFromText("f", "2*x+1"));
  function_array engine;
  document.GetFunctions(engine);
  ASSERT_EQ(engine.count(), 1);
  EXPECT_EQ(std::wstring(engine.value_at(0)->NameText()), L"f");
  EXPECT_DOUBLE_EQ(engine.value_at(0)->Evaluate(ZQReal(3.0)).value, 7.0);
  znFunctionVariable record;
  ASSERT_TRUE(document.functions.FindFunction("f", record));
  EXPECT_TRUE(record.GetAppliedFunction().SameBody(engine.value_at(0)));
  EXPECT_TRUE(TextOf(record).Contains("X")) << TextOf(record);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(document.functions.GetFunction("g").GetNameString(), "");
  EXPECT_FALSE(document.functions.UpdateInEngine("g"));
}

TEST_F(FunctionsTest, ARedefinitionKeepsTheOldVariablesAndStartsNewOnesAt07) {
  ASSERT_TRUE(document.functions.DefineFromText("f", "a*x"));
  SymScalar a = VariableOf(document.functions.GetFunction("f"), L"a");
  ASSERT_NE(dynamic_cast<const RVVariable*>(a.Node()), nullptr);
  a.SetValue(ZQReal(3.0));
  ASSERT_TRUE(document.functions.DefineFromText("f", "a*x+b"));
  const znFunctionVariable& record = document.functions.GetFunction("f");
  const SymScalar after = VariableOf(record, L"a"), b = VariableOf(record, L"b");
  ASSERT_NE(dynamic_cast<const RVVariable*>(b.Node()), nullptr);
  EXPECT_EQ(after.Node(), a.Node());
  EXPECT_DOUBLE_EQ(after.Value().value, 3.0);
  EXPECT_DOUBLE_EQ(b.Value().value, 0.7);
  EXPECT_NEAR(record.GetAppliedFunction()->Evaluate(ZQReal(2.0)).value, 6.7, 1e-12);
}

TEST_F(FunctionsTest, RefusedDefinitionsLeaveTheContainerAsItWas) {
  ASSERT_TRUE(document.functions.DefineFromText("f", "x^2"));
  ASSERT_TRUE(document.functions.DefineFromText("g", "f(x)+1"));
  document.Modify(false);
  const wxString before = TextOf(document.functions.GetFunction("f"));
  EXPECT_EQ(before, "(X)^(2)");
  const struct {
    const char* name;
    const char* text;
  } refused[] = {
      {"f", "x+"},      // does not parse
      {"f", "f(x)+1"},  // names itself
      {"f", "g(x)*2"},  // names itself through g
      {"f", "3"},       // no argument variable
      {"h", "y*"},      // a new name with a text that does not parse
      {"h", "5"},       // a new name without an argument variable
      {"", "x"},        // no name
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(document.functions.DefineFromText(c.name, c.text)) << c.name << " " << c.text;
    EXPECT_EQ(document.functions.Size(), 2u) << c.text;
    EXPECT_EQ(TextOf(document.functions.GetFunction("f")), before) << c.text;
    function_array engine;
    document.GetFunctions(engine);
    EXPECT_EQ(engine.count(), 2) << c.text;
  }
  EXPECT_FALSE(document.IsModified());
}

TEST_F(FunctionsTest, AFigureFollowsARedefinedFunction) {
  ASSERT_TRUE(document.functions.DefineFromText("f", "2*x"));
  const auto p = Point(0, 0), q = Point(3, 0);
  AlgebraParser parser(1);
  const SymExpression parsed = parser.Parse(CEString(L"f(2)"), false);
  ASSERT_TRUE(parsed.HoldsScalar());
  SymScalar length = parsed.Object()->AsScalar();
  Engine().consolidate_expression(length);
  ASSERT_TRUE(Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), length));
  Settle();
  const auto distance = [&] {
    s_vector a, b;
    EXPECT_TRUE(p->GetNumericPosition(a) && q->GetNumericPosition(b));
    return std::hypot(a.x.value - b.x.value, a.y.value - b.y.value);
  };
  EXPECT_NEAR(distance(), 4, 1e-9);
  ASSERT_TRUE(document.functions.DefineFromText("f", "3*x"));
  EXPECT_NEAR(distance(), 6, 1e-9);
  // Pushed back as they are, the records change nothing.
  document.ApplyVariables();
  EXPECT_NEAR(distance(), 6, 1e-9);
  EXPECT_EQ(document.functions.Size(), 1u);
}

}  // namespace znFunctionContainerTest
