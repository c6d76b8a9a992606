// Tests of the presentation MathML reader: texts and the layouts they give, round trips, refusals.
#include "engine/parser/ParseMathMLPresentation.h"
#include "engine/layout/tests/support/LayoutBuilders.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/layout/tests/support/RecordingMathDisplay.h"

namespace {

std::string NarrowPresentation(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 0x80 ? std::string(1, static_cast<char>(c)) : "?";
  return out;
}

// The tree's shape in a notation of the test's own: texts quoted, compound kinds by name.
std::string Shape(const MUIObjectPtr& layout) {
  const MUIObject& o = *layout;
  auto two = [](const char* name, const MUIObjectPtr& a, const MUIObjectPtr& b) {
    return std::string(name) + "(" + Shape(a) + "," + Shape(b) + ")";
  };
  switch (o.KindCode()) {
    case 1: return "'" + NarrowPresentation(static_cast<const MUIString&>(o).Text()) + "'";
    case 2: return "sqrt(" + Shape(static_cast<const MUISqrt&>(o).Child()) + ")";
    case 3:
      return two("frac", static_cast<const MUIDivide&>(o).First(),
                 static_cast<const MUIDivide&>(o).Second());
    case 4:
      return two("sup", static_cast<const MUISuperscript&>(o).First(),
                 static_cast<const MUISuperscript&>(o).Second());
    case 5:
      return two("sub", static_cast<const MUISubscript&>(o).First(),
                 static_cast<const MUISubscript&>(o).Second());
    case 6: return "paren(" + Shape(static_cast<const MUIParentheses&>(o).Content()) + ")";
    case 9: return "abs(" + Shape(static_cast<const MUIAbs&>(o).Content()) + ")";
    case 13: return "piece(" + Shape(static_cast<const MUIPiecewise&>(o).Content()) + ")";
    case 7: {
      const auto& grid = static_cast<const MUIArray&>(o);
      std::string s = "grid" + std::to_string(grid.Rows()) + "x" + std::to_string(grid.Columns());
      for (std::int32_t i = 0; i < grid.Rows() * grid.Columns(); ++i)
        s += (i ? "," : "{") + Shape(grid.Cell(i));
      return s + "}";
    }
    case 8: {
      const auto& row = static_cast<const MUILinearObject&>(o);
      std::string s = "[";
      for (std::int32_t i = 0; i < row.ChildCount(); ++i) s += (i ? "," : "") + Shape(row.Child(i));
      return s + "]";
    }
    case 10:
    case 11: {
      const auto& sum = static_cast<const MUISummation&>(o);
      return std::string(o.KindCode() == 10 ? "sum(" : "int(") + Shape(sum.Upper()) + "," +
             Shape(sum.Lower()) + "," + Shape(sum.Body()) + ")";
    }
    default: return "kind" + std::to_string(o.KindCode());
  }
}

std::string ReadShape(const std::wstring& text) {
  MUIObjectPtr out;
  std::wstring why;
  if (!ParseMathMLPresentation(out, text, &why)) return "refused: " + NarrowPresentation(why);
  return Shape(out);
}

struct ReadCase {
  const wchar_t* text;
  const char* shape;
};

const ReadCase kReads[] = {
    {L"<math><mfrac><mi>a</mi><mi>b</mi></mfrac></math>", "frac('a','b')"},
    // Adjacent tokens of a row merge into one text.
    {L"<math><mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow></math>", "'x+1'"},
    {L"<math><msup><mi>x</mi><mn>2</mn></msup></math>", "sup('x','2')"},
    {L"<math><msub><mi>a</mi><mn>1</mn></msub></math>", "sub('a','1')"},
    {L"<math><msqrt><mi>x</mi></msqrt></math>", "sqrt('x')"},
    // Several children of a root stand for their row.
    {L"<math><msqrt><mi>x</mi><mo>+</mo><mn>1</mn></msqrt></math>", "sqrt('x+1')"},
    {L"<math><mrow><mn>2</mn><mfrac><mi>a</mi><mi>b</mi></mfrac><mi>c</mi></mrow></math>",
     "['2',frac('a','b'),'c']"},
    // Nested rows are spliced; texts merge only within a row.
    {L"<math><mrow><mi>a</mi><mrow><mi>b</mi><mfrac><mi>c</mi><mi>d</mi></mfrac></mrow>"
     L"</mrow></math>",
     "['a','b',frac('c','d')]"},
    {L"<math><mfenced><mi>x</mi></mfenced></math>", "paren('x')"},
    {L"<math><mfenced open='|' close='|'><mi>x</mi></mfenced></math>", "abs('x')"},
    {L"<math><mfenced open='['  close=']'><mi>x</mi></mfenced></math>", "paren('x')"},
    {L"<math><mfenced open='{' close='}'><mi>x</mi></mfenced></math>", "paren('x')"},
    {L"<math><mfenced open='{'><mi>x</mi></mfenced></math>", "piece('x')"},
    {L"<math><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
     L"<mtr><mtd><mi>c</mi></mtd><mtd><mi>d</mi></mtd></mtr></mtable></math>",
     "grid2x2{'a','b','c','d'}"},
    // A table inside a cell keeps its own counts.
    {L"<math><mtable><mtr><mtd><mtable><mtr><mtd><mi>p</mi></mtd></mtr><mtr><mtd><mi>q</mi>"
     L"</mtd></mtr></mtable></mtd><mtd><mi>b</mi></mtd></mtr></mtable></math>",
     "grid1x2{grid2x1{'p','q'},'b'}"},
    {L"<math><mrow><munderover><mo>&sum;</mo><mi>i</mi><mi>n</mi></munderover><mi>i</mi>"
     L"</mrow></math>",
     "sum('n','i','i')"},
    {L"<math><mrow><munderover><mo>&int;</mo><mn>0</mn><mn>1</mn></munderover>"
     L"<mrow><mi>x</mi><mi>d</mi><mi>x</mi></mrow></mrow></math>",
     "int('1','0','xdx')"},
    // What comes before the sign stays in the formula.
    {L"<math><mrow><mi>y</mi><mo>=</mo><munderover><mo>&sum;</mo><mi>i</mi><mi>n</mi>"
     L"</munderover><mi>i</mi></mrow></math>",
     "['y=',sum('n','i','i')]"},
    // Other big operators are dropped with their limits.
    {L"<math><mrow><mi>a</mi><munderover><mo>&prod;</mo><mi>i</mi><mi>n</mi></munderover>"
     L"</mrow></math>",
     "'a'"},
    // Unknown elements make nothing themselves; their element children are read.
    {L"<math><mstyle><mtext>ignored</mtext><mi>x</mi></mstyle></math>", "'x'"},
    {L"<math><mi>a</mi><mi>b</mi></math>", "'b'"},
    {L"<math><mi></mi></math>", "''"},
    {L"<math><mi>&pi;</mi></math>", "'?'"},
    // Without a "math" element there is no formula: the default layout.
    {L"<mrow><mi>x</mi></mrow>", "''"},
    {L"<mfenced open='|' close='|'><mi>x</mi></mfenced>", "''"},
};

TEST(ParseMathMLPresentation, ReadsTheWritersVocabulary) {
  for (const auto& c : kReads) EXPECT_EQ(ReadShape(c.text), c.shape) << NarrowPresentation(c.text);
}

TEST(ParseMathMLPresentation, EntitiesArriveAsCharacters) {
  MUIObjectPtr out;
  ASSERT_TRUE(ParseMathMLPresentation(out, L"<math>\n\t<mi>&alpha;&amp;</mi>\r\n</math>"));
  EXPECT_EQ(static_cast<const MUIString&>(*out).Text(), std::wstring(L"\u03b1&"));
}

using layout_test::Grid;
using layout_test::T;

// The layout writer's output read back gives the same tree.
TEST(ParseMathMLPresentation, RoundTripsTheWritersOutput) {
  auto row = [](std::vector<MUIObjectPtr> children) {
    auto* r = new MUILinearObject;
    MUIObjectPtr held(r);
    for (const auto& c : children) r->AddChild(c);
    return held;
  };
  const MUIObjectPtr layouts[] = {
      T(L"x+1"),
      T(L"a<b&c"),
      MUIObjectPtr(new MUIDivide(T(L"x"), T(L"yyy"))),
      MUIObjectPtr(new MUISuperscript(T(L"x"), T(L"2"))),
      MUIObjectPtr(new MUISubscript(T(L"a"), T(L"12"))),
      MUIObjectPtr(new MUISqrt(T(L"x-1"))),
      MUIObjectPtr(new MUIParentheses(T(L"ab"))),
      MUIObjectPtr(new MUIAbs(T(L"x"))),
      MUIObjectPtr(new MUIPiecewise(Grid(2, 2, {T(L"1"), T(L"x<0"), T(L"2"), T(L"x>=0")}))),
      MUIObjectPtr(new MUISummation(T(L"n"), T(L"i=1"), T(L"i^2"))),
      MUIObjectPtr(new MUIIntegration(T(L"1"), T(L"0"), T(L"xdx"))),
      row({T(L"2"), MUIObjectPtr(new MUIDivide(T(L"a"), T(L"b"))), T(L"+c")}),
      row({T(L"y="), MUIObjectPtr(new MUISummation(T(L"n"), T(L"i=1"), T(L"i")))}),
      MUIObjectPtr(new MUISqrt(MUIObjectPtr(
          new MUIDivide(MUIObjectPtr(new MUISuperscript(T(L"x"), T(L"2"))), T(L"2"))))),
      Grid(3, 1, {T(L"a"), T(L"b"), T(L"c")}),
  };
  for (const MUIObjectPtr& layout : layouts) {
    const std::wstring text = L"<math>" + layout->PresentationMathML() + L"</math>";
    EXPECT_EQ(ReadShape(text), Shape(layout)) << NarrowPresentation(text);
  }
}

// Random trees in the reader's own form (rows of two or more children, no two texts side by side,
// no row directly in a row, no empty texts) survive writing and reading unchanged.
class RandomLayout {
 public:
  explicit RandomLayout(unsigned seed) : random_(seed) {}

  // Inside a row, no row and, after a text, no text.
  MUIObjectPtr Make(int depth, bool inRow = false, bool afterText = false) {
    int kind = depth <= 0 ? 0 : Pick(inRow ? 8 : 10);
    if (afterText && kind == 0) kind = 4;
    auto sub = [&] { return Make(depth - 1); };
    // The parts of a layout in braces, drawn first to last: the order in which the arguments
    // of a call are evaluated is the compiler's.
    switch (kind) {
      case 0: return Text();
      case 1: return MUIObjectPtr(new MUIDivide{sub(), sub()});
      case 2: return MUIObjectPtr(new MUISuperscript{sub(), sub()});
      case 3: return MUIObjectPtr(new MUISubscript{sub(), sub()});
      case 4: return MUIObjectPtr(new MUISqrt(sub()));
      case 5: {
        const int fence = Pick(3);
        if (fence == 0) return MUIObjectPtr(new MUIParentheses(sub()));
        if (fence == 1) return MUIObjectPtr(new MUIAbs(sub()));
        return MUIObjectPtr(new MUIPiecewise(sub()));
      }
      case 6: {
        const int rows = 1 + Pick(2), columns = 1 + Pick(2);
        auto* grid = new MUIArray(rows, columns);
        MUIObjectPtr held(grid);
        for (int i = 0; i < rows * columns; ++i) grid->Cell(i) = sub();
        return held;
      }
      case 7:
        if (Pick(2)) return MUIObjectPtr(new MUISummation{sub(), sub(), sub()});
        return MUIObjectPtr(new MUIIntegration{sub(), sub(), sub()});
      default: {
        auto* row = new MUILinearObject;
        MUIObjectPtr held(row);
        const int count = 2 + Pick(2);
        bool lastText = false;
        for (int i = 0; i < count; ++i) {
          MUIObjectPtr child = Make(depth - 1, true, lastText);
          lastText = child->KindCode() == 1;
          row->AddChild(child);
        }
        return held;
      }
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  MUIObjectPtr Text() {
    static const wchar_t kChars[] = L"ab1+=<&";
    CEString text;
    for (int n = 1 + Pick(3); n > 0; --n) text += kChars[Pick(7)];
    return MUIObjectPtr(text);
  }
  std::mt19937 random_;
};

TEST(ParseMathMLPresentation, RoundTripsGeneratedLayouts) {
  RandomLayout random(20261217);
  for (int i = 0; i < 300; ++i) {
    const MUIObjectPtr layout = random.Make(1 + i % 4);
    const std::wstring text = L"<math>" + layout->PresentationMathML() + L"</math>";
    ASSERT_EQ(ReadShape(text), Shape(layout)) << NarrowPresentation(text);
  }
}

// The layout read is measured like the one built directly; the boxes follow from the fixed
// metrics (characters 10 and 6 wide, texts 17 and 11 high, fraction and side gaps 3).
TEST(ParseMathMLPresentation, ReadLayoutsMeasureUnderFixedMetrics) {
  struct BoxCase {
    const wchar_t* text;
    int width, height, axis;
  };
  const BoxCase cases[] = {
      {L"<math><mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow></math>", 30, 17, 8},
      // Widths 10 and 30 plus a side gap each way; 17 + 3 + 17 high, the axis at the bar.
      {L"<math><mfrac><mi>x</mi><mi>yyy</mi></mfrac></math>", 36, 37, 18},
      // The script is 6 wide one level up, raised so that the row is 23 high.
      {L"<math><msup><mi>x</mi><mn>2</mn></msup></math>", 16, 23, 14},
      // The radical adds 8 + 2 across and 3 + 1 down.
      {L"<math><msqrt><mi>x</mi></msqrt></math>", 20, 21, 11},
      {L"<math><mfenced><mi>ab</mi></mfenced></math>", 28, 19, 9},
  };
  RecordingMathDisplay display;
  ScopedMathDisplay scoped(&display);
  for (const auto& c : cases) {
    MUIObjectPtr out;
    ASSERT_TRUE(ParseMathMLPresentation(out, c.text)) << NarrowPresentation(c.text);
    out->Measure(0);
    const MUIBox& box = out->Box();
    EXPECT_EQ(box.width, c.width) << NarrowPresentation(c.text);
    EXPECT_EQ(box.height, c.height) << NarrowPresentation(c.text);
    EXPECT_EQ(box.axis, c.axis) << NarrowPresentation(c.text);
  }
}

TEST(ParseMathMLPresentation, LinearTextOfReadLayouts) {
  const struct {
    const wchar_t* text;
    const wchar_t* linear;
  } cases[] = {
      {L"<math><mfrac><mrow><mi>a</mi><mo>+</mo><mn>1</mn></mrow><mi>b</mi></mfrac></math>",
       L"(a+1)/(b)"},
      {L"<math><msqrt><mi>x</mi></msqrt></math>", L"sqrt(x)"},
      {L"<math><mfenced open='|' close='|'><mi>x</mi></mfenced></math>", L"abs(x)"},
  };
  for (const auto& c : cases) {
    MUIObjectPtr out;
    ASSERT_TRUE(ParseMathMLPresentation(out, c.text)) << NarrowPresentation(c.text);
    EXPECT_EQ(out->LinearText(), c.linear) << NarrowPresentation(c.text);
  }
}

// Malformed text is refused with a reason, and the output keeps what it held.
TEST(ParseMathMLPresentation, RefusesMalformedTextAndKeepsTheOutput) {
  const wchar_t* refused[] = {
      L"<math><mi>x</mi>",                // not well formed
      L"<math><mi>x</mi></mrow></math>",  // closes more than it opened
      L"<!DOCTYPE math [<!ENTITY e \"x\">]><math><mi>&e;</mi></math>",
      L"<math></math>",
      L"<math><mrow></mrow></math>",
      L"<math><msup><mi>x</mi></msup></math>",
      // The script must not take its neighbour as its base.
      L"<math><mrow><mi>a</mi><msup><mi>b</mi></msup></mrow></math>",
      L"<math><mfrac><mrow></mrow><mi>b</mi></mfrac></math>",
      L"<math><mfrac><mi>a</mi><mi>b</mi><mi>c</mi></mfrac></math>",
      L"<math><munderover><mo>&sum;</mo><mi>i</mi></munderover></math>",
      L"<math><msqrt></msqrt></math>",
      L"<math><mfenced></mfenced></math>",
      L"<math><mi><mi>x</mi></mi></math>",
      L"<math><mtable></mtable></math>",
      (L"<math><mtable><mtr><mtd><mi>a</mi></mtd><mtd><mi>b</mi></mtd></mtr>"
       L"<mtr><mtd><mi>c</mi></mtd></mtr></mtable></math>"),
      L"<math><mtable><mtr><mi>a</mi></mtr></mtable></math>",
      L"<math><mtd><mi>a</mi></mtd></math>",
      L"<math><mtable><mtr><mtd></mtd></mtr></mtable></math>",
  };
  for (const wchar_t* text : refused) {
    MUIObjectPtr out(CEString(L"kept"));
    std::wstring why;
    EXPECT_FALSE(ParseMathMLPresentation(out, text, &why)) << NarrowPresentation(text);
    EXPECT_FALSE(why.empty()) << NarrowPresentation(text);
    EXPECT_EQ(Shape(out), "'kept'") << NarrowPresentation(text);
  }
}

TEST(ParseMathMLPresentation, DeepNestingIsRefusedNotACrash) {
  std::wstring text = L"<math>";
  for (int i = 0; i < 3000; ++i) text += L"<msqrt>";
  text += L"<mi>x</mi>";
  for (int i = 0; i < 3000; ++i) text += L"</msqrt>";
  text += L"</math>";
  MUIObjectPtr out;
  std::wstring why;
  EXPECT_FALSE(ParseMathMLPresentation(out, text, &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
