// Tests of the linear text, presentation MathML and LaTeX written by formula layouts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/tests/support/MissingConsumer.h"
#include "engine/layout/MUIDivide.h"
#include "engine/layout/MUIParentheses.h"
#include "engine/layout/MUIPower.h"
#include "engine/layout/MUISqrt.h"
#include "engine/layout/MUISummation.h"
#include "engine/layout/tests/support/LayoutBuilders.h"

namespace {

using layout_test::Grid;
using layout_test::T;

struct TextOutputCase {
  std::function<MUIObjectPtr()> make;
  const wchar_t* linear;
  const wchar_t* mathml;
  const wchar_t* latex;
};

const TextOutputCase kTextOutputCases[] = {
    {[] { return MUIObjectPtr(new MUIDivide(T(L"x"), T(L"y"))); }, L"(x)/(y)",
     L"<mfrac><mrow><mi>x</mi></mrow><mrow><mi>y</mi></mrow></mfrac>", L"\\dfrac{x}{y}"},
    {[] { return MUIObjectPtr(new MUIDivide(T(L""), T(L"y"))); }, L"()/(y)",
     L"<mfrac><mrow><mi></mi></mrow><mrow><mi>y</mi></mrow></mfrac>", L"\\dfrac{}{y}"},
    {[] { return MUIObjectPtr(new MUISuperscript(T(L"x"), T(L"2"))); }, L"x^(2)",
     L"<msup> <mrow><mi>x</mi></mrow><mrow><mn>2</mn></mrow></msup>", L"x^{2}"},
    {[] { return MUIObjectPtr(new MUISubscript(T(L"a"), T(L"1"))); }, L"a[1]",
     L"<msub> <mrow><mi>a</mi></mrow><mrow><mn>1</mn></mrow></msub>", L"a_{1}"},
    {[] { return MUIObjectPtr(new MUISqrt(T(L"x+1"))); }, L"sqrt(x+1)",
     L"<msqrt><mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow></msqrt>", L"\\sqrt{x+1}"},
    {[] { return MUIObjectPtr(new MUIParentheses(T(L"a-b"))); }, L"(a-b)",
     L"<mfenced><mrow><mi>a</mi><mo>-</mo><mi>b</mi></mrow></mfenced>", L"\\left (a-b\\right )"},
    {[] { return MUIObjectPtr(new MUIAbs(T(L"x"))); }, L"abs(x)",
     L"<mfenced open = '|' close = '|'><mrow><mi>x</mi></mrow></mfenced>", L"\\left |x\\right |"},
    {[] { return MUIObjectPtr(new MUISummation(T(L"n"), T(L"k=1"), T(L"k"))); }, L"sum(k,k=1,n)",
     L"<mrow><munderover><mo>&sum;</mo> <mrow><mi>k=1</mi></mrow><mrow><mi>n</mi></mrow>"
     L"</munderover> <mrow><mi>k</mi></mrow></mrow>",
     L"\\sum_{k=1}^{n}k"},
    {[] { return MUIObjectPtr(new MUIIntegration(T(L"b"), T(L"a"), T(L"f"))); },
     L"integrate(f,a,b)",
     L"<mrow><munderover><mo>&int;</mo><mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow> "
     L"</munderover> <mrow><mi>f</mi></mrow></mrow>",
     L"\\int\\limits_{a}^{b}f"},
    // The integral rule of a row: the "d" text becomes the variable and is not written again.
    {[] {
       return MUIObjectPtr(new MUILinearObject(
           MUIObjectPtr(new MUIIntegration(T(L"b"), T(L"a"), T(L"f"))), T(L"dt")));
     },
     L"integrate(f,t,a,b)",
     L"<mrow> <mrow><munderover><mo>&int;</mo><mrow><mi>a</mi></mrow><mrow><mi>b</mi></mrow> "
     L"</munderover> <mrow><mi>f</mi></mrow></mrow><mrow><mi>dt</mi></mrow></mrow>",
     L"\\int\\limits_{a}^{b}fdt"},
    {[] {
       return MUIObjectPtr(new MUILinearObject(
           MUIObjectPtr(new MUIIntegration(T(L"1"), T(L"0"), T(L"g"))), T(L"dx+1")));
     },
     L"integrate(g,x+1,0,1)", nullptr, nullptr},
    {[] {
       return Grid(2, 2, {T(L"a"), T(L"b"), T(L"c"), T(L"d")});
     },
     L"{a,b},{c,d}",
     L"<mtable><mtr><mtd><mrow><mi>a</mi></mrow></mtd><mtd><mrow><mi>b</mi></mrow></mtd></mtr>"
     L"<mtr><mtd><mrow><mi>c</mi></mrow></mtd><mtd><mrow><mi>d</mi></mrow></mtd></mtr></mtable>",
     L"\\begin{array}{ll}a & b\\\\c & d\\end{array}"},
    {[] {
       return MUIObjectPtr(
           new MUIPiecewise(Grid(2, 2, {T(L"x"), T(L"x>0"), T(L"0"), T(L"otherwise")})));
     },
     L"piecewise({x,x>0},{0,otherwise})",
     L"<mfenced open = '{'><mtable><mtr><mtd><mrow><mi>x</mi></mrow></mtd><mtd><mrow><mi>x</mi>"
     L"<mo>&gt;</mo><mn>0</mn></mrow></mtd></mtr><mtr><mtd><mrow><mn>0</mn></mrow></mtd><mtd>"
     L"<mrow><mi>otherwise</mi></mrow></mtd></mtr></mtable></mfenced>",
     L"\\left\\{\\begin{array}{ll}x & x>0\\\\0 & otherwise\\end{array}\\right."},
    // Grids: empty cells and rows vanish from the linear text; a column stops at a "|" cell.
    {[] {
       return Grid(3, 1, {T(L""), T(L"b"), T(L"c")});
     },
     L",b,c", nullptr, nullptr},
    {[] {
       return Grid(3, 1, {T(L"a"), T(L" | x>0"), T(L"c")});
     },
     L"a", nullptr, nullptr},
    {[] {
       return Grid(3, 2, {T(L"a"), T(L"b"), T(L""), T(L""), T(L""), T(L"d")});
     },
     L"{a,b},{,d}", nullptr, L"\\begin{array}{ll}a & b\\\\ & \\\\ & d\\end{array}"},
    // Tokens of a text.
    {[] { return T(L"3.14"); }, L"3.14", L"<mrow><mn>3.14</mn></mrow>", L"3.14"},
    {[] { return T(L"1.2.3"); }, nullptr, L"<mrow><mn>1.2.3</mn></mrow>", nullptr},
    {[] { return T(L"2x+y1"); }, nullptr, L"<mrow><mn>2</mn><mi>x</mi><mo>+</mo><mi>y1</mi></mrow>",
     nullptr},
    {[] { return T(L"a=b, c^2"); }, nullptr, L"<mrow><mi>a=b, c^2</mi></mrow>", nullptr},
    {[] { return T(L"a<b&c>d|e\u00B7f*g/h"); }, nullptr,
     L"<mrow><mi>a</mi><mo>&lt;</mo><mi>b</mi><mo>&amp;</mo><mi>c</mi><mo>&gt;</mo><mi>d</mi>"
     L"<mo>|</mo><mi>e</mi><mo>\u00B7</mo><mi>f</mi><mo>*</mo><mi>g</mi><mo>/</mo><mi>h</mi>"
     L"</mrow>",
     nullptr},
    {[] { return T(L""); }, L"", L"<mrow><mi></mi></mrow>", L""},
    // TeX control words for Greek letters, kept apart from a following letter; characters
    // that TeX would read as markup are escaped.
    {[] { return T(L"\u03B1x+\u03C0"); }, nullptr, nullptr, L"\\alpha x+\\pi"},
    {[] { return T(L"50% of {a}&#"); }, nullptr, nullptr, L"50\\% of \\{a\\}\\&\\#"},
};

TEST(MUITextOutput, EachLayoutWritesItsThreeNotations) {
  for (const TextOutputCase& c : kTextOutputCases) {
    const MUIObjectPtr layout = c.make();
    if (c.linear) {
      EXPECT_EQ(layout->LinearText(), c.linear);
    }
    if (c.mathml) {
      EXPECT_EQ(layout->PresentationMathML(), c.mathml);
    }
    if (c.latex) {
      EXPECT_EQ(layout->LaTeX(), c.latex);
    }
  }
}

TEST(MUITextOutput, WritingChangesNothing) {
  MUIObjectPtr x = T(L"x");
  MUIObjectPtr layout(new MUISuperscript(x, T(L"2")));
  const CEString first = layout->LaTeX() + layout->PresentationMathML() + layout->LinearText();
  EXPECT_EQ(layout->LaTeX() + layout->PresentationMathML() + layout->LinearText(), first);
  EXPECT_EQ(x->LinearText(), L"x");
}

std::string JsonString(const CEString& text) {
  std::string out = "\"";
  for (const wchar_t c : text) {
    if (c == L'"' || c == L'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c) & 0xFFFFu);
      out += buffer;
    }
  }
  return out + "\"";
}

// A real LaTeX reader judges every LaTeX text above. scripts/test installs KaTeX and names its
// folder in QUIRELLE_KATEX_DIR.
TEST(MUITextOutput, KaTeXReadsEveryLaTeXText) {
  const char* katex = std::getenv("QUIRELLE_KATEX_DIR");
  if (!katex || !*katex)
    QUIRELLE_SKIP_UNLESS_CI("QUIRELLE_KATEX_DIR is not set: no KaTeX to read the LaTeX");
  const std::string dir = ::testing::TempDir();
  const std::string texts = dir + "/quirelle_latex_texts.json";
  const std::string script = dir + "/quirelle_latex_check.js";
  {
    std::ofstream out(texts);
    out << "[";
    bool first = true;
    for (const TextOutputCase& c : kTextOutputCases) {
      const CEString latex = c.make()->LaTeX();
      if (latex.empty()) continue;
      if (!first) out << ",";
      out << JsonString(latex);
      first = false;
    }
    out << "]";
  }
  {
    std::ofstream out(script);
    out << "const katex = require(require('path').join(process.argv[2], 'node_modules', "
           "'katex'));\n"
           "const texts = JSON.parse(require('fs').readFileSync(process.argv[3], 'utf8'));\n"
           "let bad = 0;\n"
           "for (const t of texts) {\n"
           "  try { katex.renderToString(t, {throwOnError: true, displayMode: true}); }\n"
           "  catch (e) { console.error(t + ' : ' + e.message); bad++; }\n"
           "}\n"
           "process.exit(bad ? 1 : 0);\n";
  }
  const std::string command = "node '" + script + "' '" + katex + "' '" + texts + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << "KaTeX refused a LaTeX text (see above)";
}

}  // namespace
