// App formulas: the canvases' lines, the formula object's texts, and the positions node and
// lua5.1 compute against a layout evaluated with the same text sizes at export time.
#include "export/appmodel/AppletMathExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymMUIDivide.h"
#include "engine/nodes/SymMUIParentheses.h"
#include "engine/nodes/SymMUIPower.h"
#include "engine/nodes/SymMUISqrt.h"
#include "engine/nodes/SymMUISummation.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/JavaScriptMathCanvas.h"
#include "export/appmodel/LuaMathCanvas.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_math_expression_test {

SymMUIObjectPtr T(const wchar_t* text) {
  return SymMUIObjectPtr(new SymMUIString(text));
}

template <class Layout, class... Children>
SymMUIObjectPtr Make(Children... children) {
  return SymMUIObjectPtr(new Layout(children...));
}

SymMUIObjectPtr Row(std::vector<SymMUIObjectPtr> children) {
  auto* row = new SymMUILinearObject;
  SymMUIObjectPtr held(row);
  for (const SymMUIObjectPtr& child : children) row->AddChild(child);
  return held;
}

SymMUIObjectPtr Grid(std::int32_t rows, std::int32_t columns, std::vector<SymMUIObjectPtr> cells) {
  auto* grid = new SymMUIArray(rows, columns);
  SymMUIObjectPtr held(grid);
  for (std::int32_t i = 0; i < rows * columns; ++i) grid->Cell(i / columns, i % columns) = cells[i];
  return held;
}

struct Formula {
  const char* name;
  std::function<SymMUIObjectPtr()> make;
};

const Formula kFormulas[] = {
    {"fraction", [] { return Make<SymMUIDivide>(T(L"a+b"), T(L"2")); }},
    {"square root", [] { return Make<SymMUISqrt>(Make<SymMUIDivide>(T(L"1"), T(L"xy"))); }},
    {"sum with limits",
     [] {
       return Make<SymMUISummation>(T(L"n"), T(L"k=1"), Make<SymMUISuperscript>(T(L"k"), T(L"2")));
     }},
    {"integral",
     [] {
       return Row({Make<SymMUIIntegration>(T(L"1"), T(L"0"), T(L"x")), T(L"dx")});
     }},
    {"piecewise brace",
     [] {
       return Make<SymMUIPiecewise>(Grid(2, 2, {T(L"x"), T(L"x>0"), T(L"-x"), T(L"otherwise")}));
     }},
    {"parentheses and bars",
     [] {
       return Row({Make<SymMUIParentheses>(T(L"a")), Make<SymMUIAbs>(T(L"b"))});
     }},
};

// One drawing call in a form both sides can give: a text at its corner, a line, or the box of a
// fence, brace or radical.
struct Call {
  std::string kind;
  std::string text;
  std::vector<double> values;
};

std::string Narrow(const CEString& text) {
  return ToUtf8(text);
}

// The layout evaluated at export time: every text size is a variable holding the app's own
// measure (8 a character, the height the canvas's target gives), the spacing the display's own.
class ReferenceDisplay : public SymMathDisplaySystem {
 public:
  explicit ReferenceDisplay(std::function<double(std::int32_t)> height,
                            std::function<double(const CEString&)> width = nullptr)
      : SymMathDisplaySystem(L"ref"), height_(height), width_(width) {
    MeasureReferenceSizes();
  }

  void TextSize(const CEString& text, std::int32_t level, SymScalar& width,
                SymScalar& height) override {
    const double w = width_ ? width_(text) : 8.0 * static_cast<double>(text.size());
    width = SymScalar(new RVVariable(Names().NewName(), ZQReal(w)), ZQReal(w));
    height = SymScalar(ZQReal(height_(level)));
  }
  void DrawText(const CEString& text, std::int32_t, const SymScalar& x,
                const SymScalar& y) override {
    Record("S", Narrow(text), {x, y});
  }
  void DrawFractionBar(std::int32_t, const SymScalar& x1, const SymScalar& x2,
                       const SymScalar& y) override {
    Record("L", "", {x1, y, x2, y});
  }
  void DrawLeftParenthesis(std::int32_t, const SymScalar& x, const SymScalar& y, const SymScalar& w,
                           const SymScalar& h) override {
    Record("P", "", {x, y, w, h});
  }
  void DrawRightParenthesis(std::int32_t, const SymScalar& x, const SymScalar& y,
                            const SymScalar& w, const SymScalar& h) override {
    Record("P", "", {x, y, w, h});
  }
  void DrawLeftBrace(std::int32_t, const SymScalar& x, const SymScalar& y, const SymScalar& w,
                     const SymScalar& h) override {
    Record("B", "", {x, y, w, h});
  }
  void DrawBar(std::int32_t, const SymScalar& x, const SymScalar& y,
               const SymScalar& length) override {
    Record("L", "", {x, y, x, y + length});
  }
  void DrawRadical(std::int32_t, const SymScalar& x, const SymScalar& y, const SymScalar& w,
                   const SymScalar& h) override {
    Record("R", "", {x, y, w, h});
  }
  void DrawSumSign(const SymScalar&, const SymScalar& x, const SymScalar& y) override {
    Record("S", "\u03a3", {x, y});
  }
  void DrawIntegralSign(const SymScalar&, const SymScalar& x, const SymScalar& y) override {
    Record("S", "\u222b", {x, y});
  }

  std::vector<Call> calls;

 private:
  void Record(const char* kind, const std::string& text, std::initializer_list<SymScalar> values) {
    Call call{kind, text, {}};
    for (const SymScalar& v : values) call.values.push_back(v.Value().value);
    calls.push_back(call);
  }

  std::function<double(std::int32_t)> height_;
  std::function<double(const CEString&)> width_;
};

std::vector<Call> ReferenceCalls(const SymMUIObjectPtr& formula, ReferenceDisplay& display) {
  const ScopedCurrentSymMathDisplay current(display);
  SymScalarList values;
  formula->Measure(0);
  formula->Place(0, SymScalar(0), SymScalar(0));
  formula->Draw(0, SymScalar(0), SymScalar(0), values);
  return display.calls;
}

// The runtime's recorded calls, one a line: the kind, the numbers and, for a text, the text after
// a tab. Fences and braces become their boxes; the four lines of a radical become its box.
std::vector<Call> ProgramCalls(const std::string& output, const std::vector<Call>& reference) {
  std::vector<Call> raw;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    Call call;
    std::getline(fields, call.kind, '\t');
    if (call.kind.empty()) continue;
    if (call.kind == "S") {
      for (int i = 0; i < 2 && std::getline(fields, field, '\t'); ++i)
        call.values.push_back(std::stod(field));
      std::getline(fields, call.text);
    } else {
      while (std::getline(fields, field, '\t')) call.values.push_back(std::stod(field));
      if (call.kind == "P" || call.kind == "B") {
        const std::vector<double> v = call.values;
        call.values = {std::min(v[0], v[2]), std::min(v[1], v[3]), std::fabs(v[2] - v[0]),
                       std::fabs(v[3] - v[1])};
      }
    }
    raw.push_back(call);
  }
  std::vector<Call> out;
  std::size_t at = 0;
  for (const Call& want : reference) {
    if (at >= raw.size()) break;
    if (want.kind == "R" && at + 4 <= raw.size()) {
      const Call &tick = raw[at], &down = raw[at + 1], &bar = raw[at + 3];
      out.push_back({"R",
                     "",
                     {tick.values[0], bar.values[1], bar.values[2] - tick.values[0],
                      down.values[3] - bar.values[1]}});
      at += 4;
    } else {
      out.push_back(raw[at++]);
    }
  }
  for (; at < raw.size(); ++at) out.push_back(raw[at]);
  return out;
}

void ExpectSameCalls(const std::vector<Call>& got, const std::vector<Call>& want,
                     double tolerance) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(std::to_string(i) + " " + want[i].kind + " " + want[i].text);
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].text, want[i].text);
    ASSERT_EQ(got[i].values.size(), want[i].values.size());
    for (std::size_t k = 0; k < want[i].values.size(); ++k)
      EXPECT_NEAR(got[i].values[k], want[i].values[k], tolerance) << k;
  }
}

std::string SourceText(const std::string& path) {
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/" + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::unique_ptr<AppletMathExpression> Expression(const SymMUIObjectPtr& formula, double x = 0,
                                                 double y = 0) {
  auto expression = std::make_unique<AppletMathExpression>(x, y, formula);
  expression->name = L"JGOB1";
  return expression;
}

std::string JavaScriptDraw(AppletMathExpression& expression) {
  CodeIndent writer;
  expression.WriteJavaScriptDraw(writer, L"ctx");
  return ToUtf8(writer.text);
}

std::string LuaDraw(AppletMathExpression& expression) {
  CodeIndent writer;
  expression.WriteLuaDraw(writer, L"gc");
  return ToUtf8(writer.text);
}

// The recorders that replace the runtime's drawing calls; the measuring calls stay the
// runtime's own over a context whose text is 8 wide a character.
const char kNodeRecorder[] = R"(
var out = [];
function fmt(v) { return Number(v).toPrecision(17); }
function drawScreenStringOffset(T, c, ox, oy, x, y, text) {
  out.push(['S', fmt(x), fmt(y), text].join('\t'));
}
function drawScreenLineOffset(T, c, ox, oy, a, b, d, e) { out.push('L\t' + [a, b, d, e].map(fmt).join('\t')); }
function drawParenthesisOffset(T, c, ox, oy, a, b, d, e) { out.push('P\t' + [a, b, d, e].map(fmt).join('\t')); }
function drawCurlyBracketOffset(T, c, ox, oy, a, b, d, e) { out.push('B\t' + [a, b, d, e].map(fmt).join('\t')); }
var ctx = { measureText: function(t) { return { width: 8 * Array.from(t).length }; } };
)";

const char kLuaRecorder[] = R"(
local out = {}
local function fmt(v) return string.format("%.17g", v) end
function drawScreenStringOffset(T, c, ox, oy, x, y, text) out[#out + 1] = "S\t" .. fmt(x) .. "\t" .. fmt(y) .. "\t" .. text end
local function box(kind) return function(T, c, ox, oy, a, b, d, e) out[#out + 1] = kind .. "\t" .. fmt(a) .. "\t" .. fmt(b) .. "\t" .. fmt(d) .. "\t" .. fmt(e) end end
drawScreenLineOffset = box("L")
drawParenthesisOffset = box("P")
drawCurlyBracketOffset = box("B")
local function chars(t) local n = 0 for _ in string.gmatch(t, "[^\128-\191]") do n = n + 1 end return n end
gc = { setFont = function() end, getStringWidth = function(self, t) return 8 * chars(t) end,
       getStringHeight = function() return 16 end }
platform = { withGC = function(f, ...) local a = {...} a[#a + 1] = gc return f(unpack(a)) end }
)";

ProgramRun RunJavaScript(const std::string& body, const std::string& folder) {
  const std::string path = folder + "/f.js";
  WriteTextFile(path, SourceText("res/common.js") + kNodeRecorder +
                          "function drawShapes(TranMat, InvTranMat, wrld, ctx) {\n" + body +
                          "}\ndrawShapes(null, null, null, ctx);\n"
                          "console.log(out.join('\\n'));\n");
  const ProgramRun check = RunProgram({"node", "--check", path});
  if (check.status != 0) return check;
  return RunProgram({"node", path});
}

ProgramRun RunLua(const std::string& body, const std::string& folder) {
  const std::string path = folder + "/f.lua";
  WriteTextFile(path, SourceText("res/common.lua") + kLuaRecorder +
                          "function drawShapes(TranMat, gc)\n" + body +
                          "end\ndrawShapes(nil, gc)\nprint(table.concat(out, \"\\n\"))\n");
  const ProgramRun check = RunProgram({"/usr/bin/luac5.1", "-p", path});
  if (check.status != 0) return check;
  return RunProgram({"/usr/bin/lua5.1", path});
}

TEST(MathCanvas, FontsLevelsAndTheLinesOfEachTarget) {
  CodeIndent jsLines, luaLines;
  JavaScriptMathCanvas js(L"m", L"ctx", jsLines, L"'rgba(1, 2, 3, 1.00)'", L"1.500000",
                          L"2.000000");
  LuaMathCanvas lua(L"m", L"gc", luaLines, L"{1, 2, 3}", L"1.500000", L"2.000000");
  EXPECT_EQ(js.FontText(11), L"'400 16px sans-serif'");
  EXPECT_EQ(js.FontText(7), L"'400 10px sans-serif'");
  EXPECT_EQ(lua.FontText(11), L"\"sansserif\",\"r\",11");
  EXPECT_EQ((std::vector<std::int32_t>{js.FontSizeForLevel(0), js.FontSizeForLevel(1),
                                       js.FontSizeForLevel(2), js.FontSizeForLevel(3)}),
            (std::vector<std::int32_t>{11, 8, 5, 5}));
  MathCanvasFont boldSerif;
  boldSerif.size = 12;
  boldSerif.family = MathCanvasFont::kRoman;
  boldSerif.weight = MathCanvasFont::kBold;
  js.font = boldSerif;
  EXPECT_EQ(js.FontText(12), L"'700 18px serif'");
  EXPECT_EQ(JavaScriptFontText(boldSerif), L"'700 18px serif'");
  js.font = MathCanvasFont();

  const SymScalar x(SymScalar(L"x", ZQReal(1.0), false)), y(SymScalar(L"y", ZQReal(2.0), false));
  const SymScalar w(3), h(4);
  for (MathCanvas* canvas : {static_cast<MathCanvas*>(&js), static_cast<MathCanvas*>(&lua)}) {
    canvas->DrawString(CEString(), 11, x, y);
    canvas->DrawLine(x, y, w, h);
    canvas->DrawParenthesisReversed(x, y, w, h);
    canvas->DrawParenthesis(x, y, w, h);
    canvas->DrawCurlyBracket(x, y, w, h);
    canvas->DrawRightBrace(0, x, y, w, h);
  }
  EXPECT_EQ(
      ToUtf8(jsLines.text),
      "drawScreenStringOffset(TranMat,ctx,1.500000,2.000000,x,y,'','rgba(1, 2, 3, 1.00)','400 "
      "16px sans-serif');\n"
      "drawScreenLineOffset(TranMat,ctx,1.500000,2.000000,x,y,3,4,'rgba(1, 2, 3, 1.00)',1);\n"
      "drawParenthesisOffset(TranMat,ctx,1.500000,2.000000,(x+3),(y+4),x,y,'rgba(1, 2, 3, "
      "1.00)',1);\n"
      "drawParenthesisOffset(TranMat,ctx,1.500000,2.000000,x,y,(x+3),(y+4),'rgba(1, 2, 3, "
      "1.00)',1);\n"
      "drawCurlyBracketOffset(TranMat,ctx,1.500000,2.000000,(x+3),(y+4),x,y,'rgba(1, 2, 3, "
      "1.00)',1);\n"
      "drawCurlyBracketOffset(TranMat,ctx,1.500000,2.000000,x,y,(x+3),(y+4),'rgba(1, 2, 3, "
      "1.00)',1);\n");
  const std::string luaText = ToUtf8(luaLines.text);
  EXPECT_NE(luaText.find("drawScreenStringOffset(TranMat,gc,1.500000,2.000000,x,y,\"\",{1, 2, 3},"
                         "\"sansserif\",\"r\",11);\n"),
            std::string::npos)
      << luaText;
  EXPECT_NE(
      luaText.find("drawScreenLineOffset(TranMat,gc,1.500000,2.000000,x,y,3.0,4.0,{1, 2, 3},1,"
                   "\"smooth\")\n"),
      std::string::npos)
      << luaText;

  // Each measurement is a new variable; the JavaScript height is the font's pixel size.
  const SymScalar first = js.MeasureTextWidth(L"ab", 11, js.Names());
  const SymScalar second = js.MeasureTextWidth(L"ab", 11, js.Names());
  EXPECT_NE(first.AsString(15), second.AsString(15));
  EXPECT_EQ(js.MeasureTextHeight(L"ab", 11, js.Names()).Value().value, 16);
  EXPECT_EQ(static_cast<const RVStringDimensionVariable*>(first.Node())->DimensionText(),
            L"screenTextWidth(ctx,'ab','400 16px sans-serif')");
  const SymScalar luaHeight = lua.MeasureTextHeight(L"a'b", 8, lua.Names());
  EXPECT_EQ(static_cast<const RVStringDimensionVariable*>(luaHeight.Node())->DimensionText(),
            L"platform.withGC(screenTextHeight,\"a'b\",\"sansserif\",\"r\",8)");
}

TEST(AppletMathExpression, AnchorColourVisibilityAndBounds) {
  auto expression = Expression(T(L"a"), 1.5, 2);
  expression->lineRed = 255;
  expression->transparency = 50;
  const std::string js = JavaScriptDraw(*expression);
  EXPECT_NE(js.find("drawScreenStringOffset(TranMat,ctx,1.500000,2.000000,"), std::string::npos)
      << js;
  EXPECT_NE(js.find("'rgba(255, 0, 0, 0.50)'"), std::string::npos) << js;
  EXPECT_EQ(js.find("if ("), std::string::npos) << js;
  EXPECT_NE(LuaDraw(*expression).find(",{255, 0, 0},"), std::string::npos);
  CodeIndent bounds, luaBounds;
  expression->WriteJavaScriptBounds(bounds);
  expression->WriteLuaBounds(luaBounds);
  EXPECT_EQ(bounds.text, L"wrld.extend(1.5, 2);\n");
  EXPECT_EQ(luaBounds.text, L"");
  for (const bool conditional : {false, true}) {
    expression->hasVisibilityCondition = conditional;
    SymScalarList variables;
    expression->BuildFromSymbolic(variables);
    EXPECT_EQ(variables.Count(), conditional ? 1 : 0);
  }
  EXPECT_NE(JavaScriptDraw(*expression).find("if (JGOB1Vis>0) "), std::string::npos);
}

// The formula's font is set before the reference texts are measured.
TEST(AppletMathExpression, SpacingIsMeasuredInTheFormulasOwnFont) {
  auto expression = Expression(Make<SymMUISqrt>(T(L"a")));
  expression->font.size = 20;
  const std::string js = JavaScriptDraw(*expression);
  EXPECT_NE(js.find("screenTextWidth(ctx,'X','400 30px sans-serif')"), std::string::npos) << js;
  EXPECT_EQ(js.find("16px"), std::string::npos) << js;
}

// The three marks the app used to leave out: the sum sign, the integral sign and the right brace.
TEST(AppletMathExpression, BothSignsAreDrawn) {
  auto sum = Expression(Make<SymMUISummation>(T(L"n"), T(L"k"), T(L"k")));
  auto integral = Expression(Make<SymMUIIntegration>(T(L"1"), T(L"0"), T(L"x")));
  EXPECT_NE(JavaScriptDraw(*sum).find(",'\u03a3',"), std::string::npos);
  EXPECT_NE(LuaDraw(*sum).find(",\"\u03a3\","), std::string::npos);
  const std::string js = JavaScriptDraw(*integral);
  EXPECT_NE(js.find(",'\u222b',"), std::string::npos);
  EXPECT_NE(js.find("screenTextWidth(ctx,'\u222b','400 16px sans-serif')"), std::string::npos);
}

// Every position node and lua5.1 compute equals the layout evaluated with the same sizes.
TEST(AppletMathExpression, NodeAndLuaPlaceEveryMarkWhereTheLayoutPutsIt) {
  QUIRELLE_REQUIRE_CONSUMERS("node", "/usr/bin/lua5.1", "/usr/bin/luac5.1");
  const std::string folder = MakeWorkFolder();
  for (const Formula& formula : kFormulas) {
    SCOPED_TRACE(formula.name);
    const SymMUIObjectPtr layout = formula.make();
    auto expression = Expression(layout);
    const std::string js = JavaScriptDraw(*expression);
    const std::string lua = LuaDraw(*expression);
    EXPECT_EQ(lua.find("Math."), std::string::npos) << lua;
    EXPECT_EQ(lua.find("safePow"), std::string::npos) << lua;

    ReferenceDisplay jsReference(
        [](std::int32_t level) { return SymMathDisplaySystem::FontSize(11, level) * 3 / 2; });
    const std::vector<Call> jsWant = ReferenceCalls(layout, jsReference);
    const ProgramRun node = RunJavaScript(js, folder);
    ASSERT_EQ(node.status, 0) << node.output << js;
    ExpectSameCalls(ProgramCalls(node.output, jsWant), jsWant, 1e-9);

    ReferenceDisplay luaReference([](std::int32_t) { return 16.0; });
    const std::vector<Call> luaWant = ReferenceCalls(layout, luaReference);
    const ProgramRun run = RunLua(lua, folder);
    ASSERT_EQ(run.status, 0) << run.output << lua;
    ExpectSameCalls(ProgramCalls(run.output, luaWant), luaWant, 1e-9);
  }
  RemoveFolder(folder);
}

// Quotes and backslashes reach the canvas as they stand: escaped once, by the target.
TEST(AppletMathExpression, HostileTextsAreDrawnAsTheyStand) {
  QUIRELLE_REQUIRE_CONSUMERS("node", "/usr/bin/lua5.1", "/usr/bin/luac5.1");
  const std::string folder = MakeWorkFolder();
  for (const wchar_t* text : {L"f'(x)", L"a\"b\\c", L"ends\\", L"</script>'\\'"}) {
    const std::string plain = ToUtf8(text);
    SCOPED_TRACE(plain);
    auto expression = Expression(Make<SymMUIDivide>(T(text), T(L"2")));
    for (const bool isLua : {false, true}) {
      const ProgramRun run = isLua ? RunLua(LuaDraw(*expression), folder)
                                   : RunJavaScript(JavaScriptDraw(*expression), folder);
      ASSERT_EQ(run.status, 0) << run.output;
      std::vector<std::string> texts;
      for (const Call& call : ProgramCalls(run.output, {}))
        if (call.kind == "S") texts.push_back(call.text);
      EXPECT_EQ(texts, (std::vector<std::string>{plain, "2"})) << (isLua ? "Lua" : "JavaScript");
    }
  }
  RemoveFolder(folder);
}

// Eight formulas of 26 measured sizes each: more than the 200 locals a Lua function may hold,
// unless each formula keeps its own in a block.
TEST(AppletMathExpression, ManyLuaFormulasInOneFunctionCompile) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  std::string body;
  for (int i = 0; i < 8; ++i) {
    std::vector<SymMUIObjectPtr> texts;
    for (int k = 0; k < 10; ++k) texts.push_back(T(L"t"));
    auto expression = Expression(Row(texts));
    expression->name = L"JGOB" + std::to_wstring(i);
    body += LuaDraw(*expression);
  }
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/many.lua", "function drawShapes(TranMat, gc)\n" + body + "end\n");
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/many.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(luac.status, 0) << luac.output;
}

std::vector<double> Numbers(const std::string& array) {
  std::vector<double> out;
  std::string item;
  std::istringstream in(array.size() > 2 ? array.substr(1, array.size() - 2) : std::string());
  while (std::getline(in, item, ',')) out.push_back(std::stod(item));
  return out;
}

// Chromium with its own font: the texts of a fraction land where the layout puts them when the
// browser's own widths are its text sizes, and hiding the formula changes pixels inside its box
// only.
TEST(AppletMathExpression, ChromiumDrawsTheFractionWhereTheLayoutPutsIt) {
  QUIRELLE_REQUIRE_BROWSER();
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  model->canvasWidth = 400;
  model->canvasHeight = 300;
  for (const double corner : {-3.0, 3.0}) {
    auto* point = model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(
        SymScalar(ZQReal(corner)), SymScalar(ZQReal(corner))));
    model->AddItemObject(point);
  }
  const SymMUIObjectPtr layout = Make<SymMUIDivide>(T(L"a+b"), T(L"2"));
  auto* formula = static_cast<AppletMathExpression*>(
      model->objects.Add(std::make_unique<AppletMathExpression>(-1.0, 1.0, layout)));
  formula->hasVisibilityCondition = true;
  formula->visibilityCondition = SymScalar(L"v", ZQReal(1.0), false);
  formula->lineBlue = 200;
  model->AddItemObject(formula);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"formula", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const std::string folder = MakeWorkFolder();
  const std::string page = folder + "/formula.html";
  WriteTextFile(page, ToUtf8(head + program) + SourceText("res/common.js") +
                          "\nvar __textCount = 2, __font = '400 16px sans-serif', __anchor = [-1, "
                          "1], __visibility = 'v';\n" +
                          ToUtf8(tail));
  const BrowserReport report = RunInBrowser(page, "formula.js");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  ASSERT_EQ(ReportField(report.json, "values.texts"), "[\"a+b\",\"2\"]") << report.json;
  const std::vector<double> widths = Numbers(ReportField(report.json, "values.widths"));
  const std::vector<double> x = Numbers(ReportField(report.json, "values.textX"));
  const std::vector<double> y = Numbers(ReportField(report.json, "values.textY"));
  const std::vector<double> anchor = Numbers(ReportField(report.json, "values.anchor"));
  const std::vector<double> box = Numbers(ReportField(report.json, "values.box"));
  ASSERT_EQ(widths.size(), 5u);
  ASSERT_EQ(anchor.size(), 2u);
  ASSERT_EQ(box.size(), 5u);

  const std::vector<std::wstring> measured = {L"a+b", L"2", L"X", L"\u03a3", L"\u222b"};
  ReferenceDisplay reference(
      [](std::int32_t level) { return SymMathDisplaySystem::FontSize(11, level) * 3 / 2; },
      [&](const CEString& text) {
        for (std::size_t i = 0; i < measured.size(); ++i)
          if (measured[i] == text) return widths[i];
        ADD_FAILURE() << ToUtf8(text);
        return 0.0;
      });
  const std::vector<Call> want = ReferenceCalls(layout, reference);
  std::vector<Call> texts;
  for (const Call& call : want)
    if (call.kind == "S") texts.push_back(call);
  ASSERT_EQ(texts.size(), 2u);
  ASSERT_EQ(x.size(), 2u);
  ASSERT_EQ(y.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(x[i], anchor[0] + texts[i].values[0], 0.5) << texts[i].text;
    EXPECT_NEAR(y[i], anchor[1] + texts[i].values[1], 0.5) << texts[i].text;
  }
  const double width = layout->Box().width.Value().value;
  const double height = layout->Box().height.Value().value;
  EXPECT_GT(box[0], 20) << "no ink changed";
  EXPECT_GE(box[1], anchor[0] - 1);
  EXPECT_GE(box[2], anchor[1] - 1);
  EXPECT_LE(box[3], anchor[0] + width + 1);
  EXPECT_LE(box[4], anchor[1] + height + 1);
}

}  // namespace applet_math_expression_test
