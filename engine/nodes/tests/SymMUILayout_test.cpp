// Symbolic layouts of representative formulas evaluated against the numeric layouts they mirror.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/MUICompoundObject.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/layout/tests/support/LayoutBuilders.h"
#include "engine/nodes/SymMUICompoundObject.h"
#include "engine/nodes/SymMUIObject.h"
#include "engine/nodes/SymMUISummation.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/tests/support/RecordingSymMathDisplay.h"

namespace SymMUILayout_test {

namespace {

using layout_test::Grid;
using layout_test::T;

template <class Layout, class... Children>
MUIObjectPtr Make(Children... children) {
  return MUIObjectPtr(new Layout(children...));
}

MUIObjectPtr Row(std::vector<MUIObjectPtr> children) {
  auto* row = new MUILinearObject;
  MUIObjectPtr held(row);
  for (const MUIObjectPtr& child : children) row->AddChild(child);
  return held;
}

MUIObjectPtr Frac(MUIObjectPtr a, MUIObjectPtr b) {
  return Make<MUIDivide>(a, b);
}

// The children of a numeric and of a symbolic layout node, in child order.
std::vector<MUIObject*> Children(const MUIObject& node) {
  std::vector<MUIObject*> out;
  if (auto* unary = dynamic_cast<const MUIUnaryObject*>(&node)) out = {unary->Child().Get()};
  if (auto* binary = dynamic_cast<const MUIBinaryObject*>(&node))
    out = {binary->First().Get(), binary->Second().Get()};
  if (auto* ternary = dynamic_cast<const MUITernaryObject*>(&node))
    out = {ternary->First().Get(), ternary->Second().Get(), ternary->Third().Get()};
  if (auto* row = dynamic_cast<const MUILinearObject*>(&node))
    for (std::int32_t i = 0; i < row->ChildCount(); ++i) out.push_back(row->Child(i).Get());
  if (auto* grid = dynamic_cast<const MUIArray*>(&node))
    for (std::int32_t i = 0; i < grid->Rows() * grid->Columns(); ++i)
      out.push_back(grid->Cell(i).Get());
  return out;
}

std::vector<SymMUIObject*> Children(const SymMUIObject& node) {
  std::vector<SymMUIObject*> out;
  if (auto* unary = dynamic_cast<const SymMUIUnaryObject*>(&node)) out = {unary->Child().Get()};
  if (auto* binary = dynamic_cast<const SymMUIBinaryObject*>(&node))
    out = {binary->First().Get(), binary->Second().Get()};
  if (auto* ternary = dynamic_cast<const SymMUITernaryObject*>(&node))
    out = {ternary->First().Get(), ternary->Second().Get(), ternary->Third().Get()};
  if (auto* row = dynamic_cast<const SymMUILinearObject*>(&node))
    for (std::int32_t i = 0; i < row->ChildCount(); ++i) out.push_back(row->Child(i).Get());
  if (auto* grid = dynamic_cast<const SymMUIArray*>(&node))
    for (std::int32_t r = 0; r < grid->Rows(); ++r)
      for (std::int32_t c = 0; c < grid->Columns(); ++c) out.push_back(grid->Cell(r, c).Get());
  return out;
}

// The value of a quantity, recomputed from the current values of the variables under it.
double Evaluated(const SymScalar& quantity, bool reevaluate) {
  SymScalar copy = quantity;
  if (reevaluate) copy.Reevaluate();
  return copy.Value().value;
}

// Compares every box of the two trees, node by node in pre-order.
void ExpectSameBoxes(const MUIObject& numeric, const SymMUIObject& symbolic, bool reevaluate,
                     const std::string& path) {
  ASSERT_EQ(numeric.KindCode(), symbolic.KindCode()) << path;
  const MUIBox& n = numeric.Box();
  const SymMUIBox& s = symbolic.Box();
  const struct {
    const char* field;
    int want;
    const SymScalar& got;
  } fields[] = {{"offsetX", n.offsetX, s.offsetX},
                {"offsetY", n.offsetY, s.offsetY},
                {"x", n.x, s.x},
                {"y", n.y, s.y},
                {"width", n.width, s.width},
                {"height", n.height, s.height},
                {"axis", n.axis, s.axis}};
  for (const auto& f : fields)
    EXPECT_NEAR(Evaluated(f.got, reevaluate), f.want, 1e-9) << path << " " << f.field;
  const auto numericChildren = Children(numeric);
  const auto symbolicChildren = Children(symbolic);
  ASSERT_EQ(numericChildren.size(), symbolicChildren.size()) << path;
  for (std::size_t i = 0; i < numericChildren.size(); ++i)
    ExpectSameBoxes(*numericChildren[i], *symbolicChildren[i], reevaluate,
                    path + "/" + std::to_string(i));
}

// The numeric layout's drawing calls without the big-operator signs, which the recording
// symbolic display does not record.
std::vector<std::string> AppVisibleCalls(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& call : calls)
    if (call.rfind("sum ", 0) != 0 && call.rfind("int ", 0) != 0) out.push_back(call);
  return out;
}

struct Formula {
  const char* name;
  std::function<MUIObjectPtr()> make;
};

const Formula kFormulas[] = {
    {"fraction, wider denominator", [] { return Frac(T(L"a"), T(L"bcd")); }},
    {"fraction, wider numerator", [] { return Frac(T(L"abcd"), T(L"b")); }},
    {"fraction whose wider part depends on the font", [] { return Frac(T(L"ab"), T(L"xyz")); }},
    {"fraction of fractions", [] { return Frac(Frac(T(L"1"), T(L"xy")), T(L"z")); }},
    {"power", [] { return Make<MUISuperscript>(T(L"x"), T(L"2")); }},
    {"power of a fraction",
     [] { return Make<MUISuperscript>(Make<MUIParentheses>(Frac(T(L"a"), T(L"b"))), T(L"n")); }},
    {"subscript", [] { return Make<MUISubscript>(T(L"a"), T(L"ij")); }},
    {"root of a fraction", [] { return Make<MUISqrt>(Frac(T(L"1"), T(L"xy"))); }},
    {"parentheses", [] { return Make<MUIParentheses>(T(L"a+b")); }},
    {"absolute value", [] { return Make<MUIAbs>(Frac(T(L"x"), T(L"2"))); }},
    {"row of text, fraction and power",
     [] {
       return Row({T(L"a+"), Frac(T(L"1"), T(L"b")), Make<MUISuperscript>(T(L"c"), T(L"2"))});
     }},
    {"one-child row", [] { return Row({T(L"xy")}); }},
    {"sum, lower limit wider than the sign",
     [] { return Make<MUISummation>(T(L"n"), T(L"k=1000"), T(L"k")); }},
    {"sum, sign wider than the limits",
     [] { return Make<MUISummation>(T(L"n"), T(L"k"), T(L"k")); }},
    {"sum of a tall body",
     [] { return Make<MUISummation>(T(L"n"), T(L"k"), Frac(Frac(T(L"1"), T(L"2")), T(L"k"))); }},
    {"integral",
     [] {
       return Row({Make<MUIIntegration>(T(L"1"), T(L"0"), T(L"x")), T(L"dx")});
     }},
    {"matrix",
     [] {
       return Make<MUIParentheses>(
           Grid(2, 2, {T(L"a"), Frac(T(L"1"), T(L"2")), T(L"bbb"), T(L"c")}));
     }},
    {"piecewise",
     [] {
       return Make<MUIPiecewise>(Grid(2, 2, {T(L"x"), T(L"x>0"), T(L"-x"), T(L"otherwise")}));
     }},
    {"three-row column",
     [] {
       return Grid(3, 1, {T(L"a"), Frac(T(L"b"), T(L"c")), T(L"dd")});
     }},
};

// Measures, places and draws a symbolic layout as an app writer does.
void Typeset(SymMUIObject& layout, SymScalarList& dependencies) {
  layout.Measure(0);
  layout.Place(0, SymScalar(0), SymScalar(0));
  layout.Draw(0, SymScalar(0), SymScalar(0), dependencies);
}

TEST(SymMUILayout, EvaluatesToTheNumericLayoutOfTheSameFormula) {
  for (const Formula& formula : kFormulas) {
    SCOPED_TRACE(formula.name);
    EvenRecordingMathDisplay numericDisplay;
    const MUIObjectPtr numeric = formula.make();
    {
      const ScopedMathDisplay scope(&numericDisplay);
      numeric->Measure(0);
      numeric->Draw(0, 0, 0);
    }
    RecordingSymMathDisplay symbolicDisplay(numericDisplay);
    const ScopedSymMathDisplay scope(&symbolicDisplay);
    const SymMUIObjectPtr symbolic = numeric->ToSymbolicLayout();
    SymScalarList dependencies;
    Typeset(*symbolic, dependencies);
    ExpectSameBoxes(*numeric, *symbolic, false, "root");
    EXPECT_EQ(symbolicDisplay.calls, AppVisibleCalls(numericDisplay.calls));
  }
}

// A proportional font, taller than the even display's, with the same gaps: the letters a to m
// are wide and every other character narrow, so that the wider of two texts, and the wider of a
// limit and the sum sign, change for some formulas.
class ProportionalRecordingMathDisplay : public EvenRecordingMathDisplay {
 public:
  void TextExtent(const CEString& text, std::int32_t level, std::int32_t* width,
                  std::int32_t* height) override {
    *width = 0;
    for (const wchar_t c : text) {
      const bool wide = c >= L'a' && c <= L'm';
      *width += level == 0 ? (wide ? 30 : 6) : (wide ? 18 : 4);
    }
    *height = level == 0 ? 26 : 16;
  }
};

// The conditionals are decided by the app: giving the text sizes other values afterwards gives
// the numeric layout under those sizes, without laying the formula out again.
TEST(SymMUILayout, FollowsTheTextSizesTheAppMeasures) {
  for (const Formula& formula : kFormulas) {
    SCOPED_TRACE(formula.name);
    const MUIObjectPtr numeric = formula.make();
    EvenRecordingMathDisplay layoutTime;
    RecordingSymMathDisplay symbolicDisplay(layoutTime);
    const ScopedSymMathDisplay scope(&symbolicDisplay);
    const SymMUIObjectPtr symbolic = numeric->ToSymbolicLayout();
    SymScalarList dependencies;
    Typeset(*symbolic, dependencies);

    ProportionalRecordingMathDisplay runTime;
    for (RecordingSymMathDisplay::MeasuredText& text : symbolicDisplay.texts) {
      std::int32_t width = 0, height = 0;
      runTime.TextExtent(text.text, text.level, &width, &height);
      text.width.SetValue(ZQReal(width));
      text.height.SetValue(ZQReal(height));
    }
    {
      const ScopedMathDisplay numericScope(&runTime);
      numeric->Measure(0);
      numeric->Draw(0, 0, 0);
    }
    // A summation decides once at layout time whether its body reaches above the limits; the
    // tall body does so under both metrics, the other sums under neither.
    ExpectSameBoxes(*numeric, *symbolic, true, "root");
  }
}

}  // namespace

}  // namespace SymMUILayout_test
