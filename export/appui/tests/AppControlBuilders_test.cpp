// The app generator's builders: the order of the controls on each road, the widened ranges, the
// animation modes, the records that make nothing, and the read-outs' renamed copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/results/znValueObject.h"
#include "document/tests/support/DocFigure.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/TextInputScalarUIElement.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/figure_engine.h"

namespace app_control_builders_test {

TEST(AppControlBuilders, ARangeWidensUntilItHoldsTheValue) {
  struct Case {
    double value, minimum, maximum, wantMinimum, wantMaximum;
  };
  const Case cases[] = {
      {5, 0, 1, 0, 7.5}, {-4, 0, 10, -6, 10}, {0, 0, 0, 0, 1}, {2, 0, 10, 0, 10}, {3, 3, 3, 3, 4}};
  for (const Case& c : cases) {
    ZQReal minimum(c.minimum), maximum(c.maximum);
    znAppletGeneratorVisitor::WidenRange(minimum, maximum, ZQReal(c.value));
    EXPECT_EQ(minimum.value, c.wantMinimum) << c.value;
    EXPECT_EQ(maximum.value, c.wantMaximum) << c.value;
  }
}

TEST(AppControlBuilders, TheDocumentsAnimationModesMapOntoTheControls) {
  const std::pair<int, int> cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 0}, {4, 3}, {-1, 3}};
  for (const auto& [document, control] : cases)
    EXPECT_EQ(znAppletGeneratorVisitor::ControlAnimationMode(document), control) << document;
}

// The builders run as the driver runs them, without a program written.
class PageBuilder : public znJavaScriptGeneratorVisitor {
 public:
  PageBuilder(znDoc* doc, const znAppletSettings& records)
      : znJavaScriptGeneratorVisitor(doc, records, false, CEString(), false) {}
  void Build() { BuildModel(true); }
};

class EngineOrderBuilder : public znAppletGeneratorVisitor {
 public:
  EngineOrderBuilder(znDoc* doc, const znAppletSettings& records)
      : znAppletGeneratorVisitor(doc, records, kMathematica) {}
  void Build() { BuildModel(false); }
};

class AppControlBuildersTest : public DocFigure {
 protected:
  void SetUp() override {
    // The snapshot lists the variables the constraints use, in the engine's order, which here
    // is not the names' order.
    const SymScalar a = UserVariable(L"a", 2), b = UserVariable(L"b", 1.5);
    const auto A = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto B = document.AddPoint(s_point(2, 0), 0, ZQReal(0));
    const auto C = document.AddPoint(s_point(2, 1.5), 0, ZQReal(0));
    ASSERT_NE(document.AddDistanceConstraint(A, B, MakeValueObject(SymExpression(a))), nullptr);
    ASSERT_NE(document.AddDistanceConstraint(B, C, MakeValueObject(SymExpression(b))), nullptr);
    Settle();
  }
  std::int32_t IndexOf(const wchar_t* name) {
    variable_array snapshot;
    document.GetVariableValues(snapshot);
    for (std::int32_t i = 0; i < snapshot.count(); ++i)
      if (snapshot.name_at(i).ToString() == name) return i;
    return -1;
  }
  void Record(const wchar_t* name, std::int32_t uiType, std::int32_t index, bool shown = true) {
    znExportVariableSettings record(name, wxString(L"label ") + name, uiType, shown, false);
    record.variableIndex = index;
    settings.SetInputSettings(record);
  }
  static std::string Identifiers(const UIElementList& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) out += ToUtf8(list[i].identifier) + " ";
    return out;
  }

  znAppletSettings settings;
};

TEST_F(AppControlBuildersTest, TheRecordsKeyOrderGoesOnThePageTheEnginesOrderElsewhere) {
  ASSERT_EQ(IndexOf(L"b"), 0);
  ASSERT_EQ(IndexOf(L"a"), 1);

  Record(L"b", 2, IndexOf(L"b"));
  Record(L"a", 2, IndexOf(L"a"));
  PageBuilder page(&document, settings);
  page.Build();
  EXPECT_EQ(Identifiers(page.model->inputs), "UIa UIb ");
  EngineOrderBuilder module(&document, settings);
  module.Build();
  EXPECT_EQ(Identifiers(module.model->inputs), "UIb UIa ");
  ASSERT_EQ(page.model->inputs.size(), 2u);
  // The field starts at the variable's value, labelled by the record.
  const auto& a = dynamic_cast<const TextInputScalarUIElement&>(page.model->inputs[0]);
  EXPECT_EQ(a.initialValue.value, 2);
  EXPECT_EQ(ToUtf8(a.label), "label a");
}

TEST_F(AppControlBuildersTest, RecordsWithoutAVariableOrAControlOnTheRoadMakeNothing) {
  struct Case {
    const char* what;
    std::int32_t uiType, index;
    bool shown;
    // The engine's road finds its records by the variables' names, not by their places.
    bool byName;
    // The page's road makes the kinds the engine's road has no control for.
    bool onPage = false;
  };
  const Case cases[] = {
      {"index past the snapshot", 2, 2, true, true},
      {"no index", 2, -1, true, true},
      {"not shown", 2, 0, false, false},
      {"no control", 0, 0, true, false},
      {"media controls", 8, 0, true, false, true},
      {"timer", 9, 0, true, false, true},
      {"random", 10, 0, true, false, true},
      {"drag handle", 3, 0, true, false},
      {"draggable", 4, 0, true, false},
      {"a function's field", 5, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.ClearVariableSettings();
    Record(L"b", c.uiType, c.index, c.shown);
    EngineOrderBuilder module(&document, settings);
    module.Build();
    EXPECT_EQ(Identifiers(module.model->inputs), c.byName ? "UIb " : "");
    // A record of a kind the page has no class for yet adds nothing there either.
    PageBuilder page(&document, settings);
    page.Build();
    EXPECT_EQ(Identifiers(page.model->inputs), c.onPage ? "UIb " : "");
  }
}

// Each read-out renames a copy: the first with OUT0, the next counts on, a vector with _OUT
// and its place; the engine's expression keeps its names.
TEST_F(AppControlBuildersTest, ReadOutsRenameCopiesByTheirPlace) {
  const SymScalar a(std::wstring(L"a"), ZQReal(1.5), true);
  const SymScalar t = SymScalar(new RVIntermediateVariable(L"t", a + SymScalar(1)));
  const SymScalar d = SymScalar(new RVIntermediateVariable(L"d", t * t));
  const SymScalar px = SymScalar(new RVIntermediateVariable(L"p_X", t + a));
  const SymScalar py = SymScalar(new RVIntermediateVariable(L"p_Y", t * a));
  for (const bool mathematica : {false, true}) {
    SCOPED_TRACE(mathematica ? "mathematica" : "java");
    PageBuilder page(&document, settings);
    GeometryAppletModel& model = *page.model;
    ASSERT_TRUE(model.AddTextOutputVector(SymVector(px, py, false), L"p", 5, false, mathematica));
    ASSERT_TRUE(model.AddTextOutputScalar(d, L"d", 5, false, mathematica));
    ASSERT_TRUE(model.AddTextOutputScalar(d, L"d", 5, true, mathematica));
    ASSERT_EQ(model.outputs.size(), 3u);
    // Mathematica names hold no "_", a pattern there.
    EXPECT_EQ(ToUtf8(model.outputs[0].identifier),
              mathematica ? "UIvecpXOUT0_pYOUT0" : "UIvecp_X_OUT0_p_Y_OUT0");
    EXPECT_EQ(ToUtf8(model.outputs[1].identifier), "UIOUTdOUT1");
    EXPECT_EQ(ToUtf8(model.outputs[2].identifier), "UIOUTdOUT2");
    const auto& first = dynamic_cast<const ScalarUIElement&>(model.outputs[1]);
    const auto* copy = dynamic_cast<const RVIntermediateVariable*>(first.variable.Node());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, d.Node());
    if (!mathematica) {
      EXPECT_NE(ToUtf8(copy->Definition().Node()->PrintJava(0)).find("tOUT1"), std::string::npos);
    }
    // The engine's own expressions are as they were.
    EXPECT_EQ(ToUtf8(d.Node()->PrintJava(0)), "d");
    EXPECT_EQ(ToUtf8(t.Node()->PrintJava(0)), "t");
    EXPECT_EQ(ToUtf8(px.Node()->PrintJava(0)), "p_X");
    EXPECT_EQ(
        ToUtf8(static_cast<const RVIntermediateVariable*>(d.Node())->Definition().Node()->PrintJava(
            0)),
        "(t*t)");
  }
}

}  // namespace app_control_builders_test
