// App parametric curves and function graphs: their lines per target, the curve of a figure
// sampled by node on the figure's own curve, the world bounds of bounded and unbounded ranges,
// the switch-off of a curve without its parameter, Lua's compiler and Mathematica's reader.
#include "export/appmodel/AppletGeometryCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "export/JavaCodeGenerator.h"
#include "export/LuaAppletCodeGenerator.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/MathematicaReader.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "geometry/symbolic/tests/support/TwinFigure.h"

namespace applet_geometry_curve_test {

using app_test::Text;
using app_test::Var;

std::string Runtime() {
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of each kind and target, with the range texts of every kind of end.
TEST(AppletGeometryCurve, LinesPerTargetAndRangeTexts) {
  SymScalarAppletGeometryPoint point(Var(L"t", 0), Var(L"t", 0));
  struct Case {
    double start, end;
    const char *js, *lua;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {{1e-13, 0.5, "0.0, 0.5", "0.0, 0.5"},
                        {-1.0 / 3, 2, "-0.333333333333333, 2", "-0.333333333333333, 2"},
                        {0, inf, "0.0, Infinity", "0.0, math.huge"},
                        {-inf, inf, "-Infinity, Infinity", "-math.huge, math.huge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.js);
    SymScalarAppletGeometryParametricCurve curve(&point, Var(L"t", 0), c.start, c.end, 150);
    curve.name = L"JGOB1";
    curve.lineRed = 255;
    curve.lineWidth = 2;
    const std::string js = c.js, lua = c.lua;
    EXPECT_EQ(Text([&](CodeIndent& w) { curve.WriteJavaScriptDraw(w, L"ctx"); }),
              "drawCurve(TranMat, ctx, JGOB1X, JGOB1Y, " + js + ", \"#ff0000\", 2);\n");
    EXPECT_EQ(Text([&](CodeIndent& w) { curve.WriteLuaDraw(w, L"gc"); }),
              "drawCurve(TranMat, gc, JGOB1X, JGOB1Y, " + lua + ", {255, 0, 0}, 2, \"smooth\")\n");
    EXPECT_EQ(Text([&](CodeIndent& w) { curve.WriteJavaScriptBounds(w); }),
              "addCurveBounds(wrld, JGOB1X, JGOB1Y, " + js + ");\n");
    EXPECT_EQ(Text([&](CodeIndent& w) { curve.WriteLuaBounds(w); }),
              "addCurveBounds(wrld, JGOB1X, JGOB1Y, " + lua + ")\n");
    SymScalarAppletGeometryFunction graph(&point, Var(L"x", 0), c.start, c.end, 150);
    graph.name = L"JGOB1";
    EXPECT_EQ(Text([&](CodeIndent& w) { graph.WriteJavaScriptDraw(w, L"ctx"); }),
              "drawFunction(wrld, TranMat, ctx, JGOB1Y, " + js + ", \"#000000\", 1)\n");
    EXPECT_EQ(Text([&](CodeIndent& w) { graph.WriteLuaBounds(w); }),
              "addFunctionBounds(wrld, JGOB1Y, " + lua + ")\n");
    // No Java anywhere; no compute.
    EXPECT_EQ(Text([&](CodeIndent& w) {
                curve.WriteJavaDraw(L"g", w);
                curve.WriteJavaScriptCompute(w);
                graph.WriteJavaBounds(L"b", w);
              }),
              "");
  }
  // An unrestricted graph draws over 0 to 0 but bounds with its ends; the path of a dragged
  // point bounds nothing; a condition wraps the line.
  SymScalarAppletGeometryFunction graph(&point, Var(L"x", 0), 2, 2, 150);
  graph.name = L"JGOB1";
  graph.hasVisibilityCondition = true;
  EXPECT_EQ(Text([&](CodeIndent& w) { graph.WriteLuaDraw(w, L"gc"); }),
            "if (JGOB1Vis>0) then\n    drawFunction(wrld, TranMat, gc, JGOB1Y, 0, 0, {0, 0, 0}, 1, "
            "\"smooth\");\nend\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { graph.WriteJavaScriptBounds(w); }),
            "addFunctionBounds(wrld, JGOB1Y, 2, 2);\n");
  SymScalarAppletGeometryParametricCurve path(&point, Var(L"t", 0), 0, 1, 150);
  path.builderFlag = true;
  EXPECT_EQ(Text([&](CodeIndent& w) {
              path.WriteJavaScriptBounds(w);
              path.WriteLuaBounds(w);
            }),
            "");
  SymScalarList variables;
  graph.BuildFromSymbolic(variables);
  path.BuildFromSymbolic(variables);
  EXPECT_EQ(variables.Count(), 1);
}

// A parametric curve declares Y before X, a graph Y only, each once in a shared pass; a moving
// point of another kind declares nothing.
TEST(AppletGeometryCurve, DeclarationsOnceAndInOrder) {
  const SymScalar t = Var(L"t", 0), x = Var(L"x", 0);
  SymScalarAppletGeometryPoint p(cos(t), sin(t)), q(x, x * x);
  SymScalarAppletGeometryParametricCurve curve(&p, t, 0, 1, 150);
  curve.name = L"JGOB1";
  SymScalarAppletGeometryFunction graph(&q, x, 0, 1, 150);
  graph.name = L"JGOB3";
  JavaScriptAppletCodeGenerator generator;
  const std::string first =
      Text([&](CodeIndent& w) { curve.WriteJavaScriptDeclaration(w, generator); });
  const std::string second =
      Text([&](CodeIndent& w) { graph.WriteJavaScriptDeclaration(w, generator); });
  ASSERT_NE(first.find("function JGOB1Y("), std::string::npos) << first;
  EXPECT_LT(first.find("function JGOB1Y("), first.find("function JGOB1X(")) << first;
  EXPECT_EQ(second.find("JGOB1"), std::string::npos) << second;
  EXPECT_NE(second.find("function JGOB3Y("), std::string::npos) << second;
  EXPECT_EQ(second.find("function JGOB3X("), std::string::npos) << second;
  SymScalarAppletGeometryPointFunction other(t, t, t);
  SymScalarAppletGeometryParametricCurve orphan(&other, t, 0, 1, 150);
  EXPECT_EQ(Text([&](CodeIndent& w) { orphan.WriteJavaScriptDeclaration(w, generator); }), "");
}

class CurveFigureTest : public twin_figure::TwinFigure {
 protected:
  void SetUp() override { model = GeometryAppletModel::Create(engine); }
  // The moving point of the curve, fixed as the builder makes it, then the curve after it.
  template <class Curve>
  Curve* Add(const SymScalar& x, const SymScalar& y, const SymScalar& t, double start, double end) {
    auto* point = static_cast<SymScalarAppletGeometryPoint*>(
        model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(x, y)));
    point->fixed = true;
    auto* curve =
        static_cast<Curve*>(model->objects.Add(std::make_unique<Curve>(point, t, start, end, 150)));
    model->AddItemObject(curve);
    return curve;
  }
  std::string Program() {
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"c", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    return ToUtf8(program);
  }
  // The program over the runtime and the script, run by node.
  std::string Run(const std::string& script) {
    const std::string program = Program(), runtime = Runtime();
    EXPECT_FALSE(runtime.empty());
    const std::string folder = MakeWorkFolder();
    WriteTextFile(folder + "/c.js", program + runtime + script);
    const ProgramRun run = RunProgram({"node", folder + "/c.js"});
    RemoveFolder(folder);
    EXPECT_EQ(run.status, 0) << run.output << program;
    return run.output;
  }

  std::unique_ptr<GeometryAppletModel> model;
};

// Recording context and identity transform: the drawn polyline's points in world units.
const char* const kRecorder =
    "\nvar drawn = [];\n"
    "var rec = { beginPath: function() {}, stroke: function() {}, fill: function() {},"
    " moveTo: function(x, y) { drawn.push([x, y]); }, lineTo: function(x, y) {"
    " drawn.push([x, y]); } };\n"
    "var box = new BoundingBox(), bad = 0, extended = 0, plain = box.extend;\n"
    "box.extend = function(x, y) { ++extended; if (!isFinite(x) || !isFinite(y)) ++bad;"
    " plain.call(box, x, y); };\n"
    "function show(v) { return v.toPrecision(17); }\n";

// The figure's curve (cos t, sin 2t) over [0, 2π] and its graph y = a·x² on [−2, 2]: node's
// coordinate functions give the figure's points, every drawn point lies on the curve, and the
// world holds the graph's finite extent and the curve's.
TEST_F(CurveFigureTest, NodeSamplesTheFiguresCurvesAndBoundsThem) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const SymScalar t = Var(L"t", 0.3), x = Var(L"x", 0), a = Var(L"a", 1.5);
  auto* figureCurve = Keep(new SymGParametricCurve(&formula, cos(t), sin(SymScalar(2) * t), t,
                                                   ZQReal(0), ZQReal(2 * M_PI)));
  auto* figureGraph = Keep(new SymGFunction(&formula, a * x * x, x, ZQReal(-2), ZQReal(2)));
  auto* curve = Add<SymScalarAppletGeometryParametricCurve>(
      figureCurve->XExpression(), figureCurve->YExpression(), figureCurve->ParameterVariable(),
      figureCurve->DomainStart().value, figureCurve->DomainEnd().value);
  auto* graph = Add<SymScalarAppletGeometryFunction>(
      figureGraph->XExpression(), figureGraph->YExpression(), figureGraph->ParameterVariable(),
      figureGraph->DomainStart().value, figureGraph->DomainEnd().value);
  const double ts[] = {-1.2, 0, 0.7, 2.5, 5.9};
  std::string calls;
  for (const double v : ts) {
    std::ostringstream at;
    at.precision(17);
    at << v;
    calls += "console.log(show(" + ToUtf8(curve->GetXName()) + "(" + at.str() + ")), show(" +
             ToUtf8(curve->GetYName()) + "(" + at.str() + ")), show(" + ToUtf8(graph->GetYName()) +
             "(" + at.str() + ")));\n";
  }
  const std::string output =
      Run(std::string(kRecorder) + calls +
          "computeGeometry(); setMinBounds(box);\n"
          "drawShapes(new Transform(1, 0, 0, 1, 0, 0), null, box, rec);\n"
          "var off = 0; drawn.forEach(function(p) { if (Math.abs(p[0]) <= 1 + 1e-12)"
          " off = Math.max(off, Math.min(Math.abs(p[1] * p[1] - 4 * p[0] * p[0] * (1 - p[0] *"
          " p[0])), Math.abs(p[1] - 1.5 * p[0] * p[0]))); });\n"
          "console.log(drawn.length, show(off), bad, extended > 0 ? 1 : 0);\n"
          "console.log([box.left, box.right, box.bottom, box.top].map(show).join(' '));\n");
  std::istringstream lines(output);
  for (const double v : ts) {
    double cx = 0, cy = 0, gy = 0;
    lines >> cx >> cy >> gy;
    ASSERT_TRUE(lines) << output;
    const SymPoint p = figureCurve->PointAt(SymScalar(ZQReal(v)));
    EXPECT_NEAR(cx, p.GetX().ValueAt(t, ZQReal(v)).value, 1e-9) << v;
    EXPECT_NEAR(cy, p.GetY().ValueAt(t, ZQReal(v)).value, 1e-9) << v;
    EXPECT_NEAR(gy, figureGraph->YExpression().ValueAt(x, ZQReal(v)).value, 1e-9) << v;
  }
  double count = 0, off = 1, bad = 1, extended = 0;
  lines >> count >> off >> bad >> extended;
  EXPECT_GT(count, 300) << output;
  EXPECT_LT(off, 1e-9) << output;
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(extended, 1);
  // The graph reaches x = ±2 and y = 1.5·4; the curve stays inside.
  double left = 0, right = 0, bottom = 0, top = 0;
  lines >> left >> right >> bottom >> top;
  EXPECT_NEAR(left, -2, 1e-9);
  EXPECT_NEAR(right, 2, 1e-9);
  EXPECT_NEAR(top, 6, 1e-9);
  // sin 2t's lowest sample lies a little above −1.
  EXPECT_LT(bottom, -0.99);
  EXPECT_GE(bottom, -1 - 1e-12);
}

// (t, 1/(1 + t²)) for t from 0 up: the program names no "inf", the world grows by finite
// places only, and it holds the curve's finite start.
TEST_F(CurveFigureTest, AnUnboundedCurveBoundsOnlyItsFinitePlaces) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const SymScalar t = Var(L"t", 0);
  Add<SymScalarAppletGeometryParametricCurve>(t, SymScalar(1) / (SymScalar(1) + t * t), t, 0,
                                              std::numeric_limits<double>::infinity());
  const std::string program = Program();
  EXPECT_EQ(program.find("inf,"), std::string::npos) << program;
  EXPECT_NE(program.find("0.0, Infinity"), std::string::npos) << program;
  const std::string output = Run(std::string(kRecorder) +
                                 "computeGeometry(); setMinBounds(box);\n"
                                 "drawShapes(new Transform(1, 0, 0, 1, 0, 0), null, box, rec);\n"
                                 "console.log(bad, extended, show(box.left), show(box.top),"
                                 " drawn.length);\n");
  std::istringstream values(output);
  double bad = 1, extended = 0, left = 1, top = 0, drawn = 0;
  values >> bad >> extended >> left >> top >> drawn;
  EXPECT_EQ(bad, 0) << output;
  EXPECT_GT(extended, 10);
  EXPECT_NEAR(left, 0, 1e-12);
  EXPECT_NEAR(top, 1, 1e-12);
  EXPECT_GT(drawn, 100);
}

// A curve whose parameter the program does not know is switched off by the name check: no
// compute and no bounds, and the program still runs; marked fixed the same way.
TEST_F(CurveFigureTest, ACurveWithoutItsParameterIsSwitchedOff) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const SymScalar t = Var(L"t", 0), s = Var(L"s", 0);
  auto* curve = Add<SymScalarAppletGeometryParametricCurve>(cos(t), sin(t), s, 0, 1);
  auto* kept = Add<SymScalarAppletGeometryParametricCurve>(cos(t), sin(t), t, 0, 1);
  const std::string program = Program();
  EXPECT_TRUE(curve->switchedOff);
  EXPECT_FALSE(kept->switchedOff);
  EXPECT_EQ(program.find("// Bounds " + ToUtf8(curve->name)), std::string::npos) << program;
  EXPECT_NE(program.find("// Bounds " + ToUtf8(kept->name)), std::string::npos) << program;
  EXPECT_EQ(Run("\ncomputeGeometry(); setMinBounds(new BoundingBox()); console.log('ran');\n"),
            "ran\n");
  SymScalarList variables;
  variables.Append(t);
  curve->MarkFixedUnlessVariable(variables);
  kept->MarkFixedUnlessVariable(variables);
  EXPECT_TRUE(curve->fixed);
  EXPECT_FALSE(kept->fixed);
}

// The name check switches a curve off for Lua as for JavaScript: neither target's compute or
// bounds pass writes it, and lua5.1 runs the Lua passes over a stub of the runtime's bounds call.
TEST_F(CurveFigureTest, TheLuaPassesSkipACurveTheNameCheckSwitchedOff) {
  const SymScalar t = Var(L"t", 0.5), s = Var(L"s", 0);
  auto* off = Add<SymScalarAppletGeometryParametricCurve>(cos(t), sin(t), s, 0, 1);
  auto* kept = Add<SymScalarAppletGeometryFunction>(t, t * t, t, -1, 2);
  SymScalarList names;
  names.Append(t);
  model->CheckProgramNames(names);
  ASSERT_TRUE(off->switchedOff);
  ASSERT_FALSE(kept->switchedOff);
  LuaAppletCodeGenerator lua;
  CodeIndent declarations, compute, bounds, jsCompute, jsBounds;
  model->WriteLuaDeclarations(declarations, lua);
  model->WriteLuaCompute(compute);
  model->WriteLuaBounds(bounds);
  model->WriteJavaScriptCompute(jsCompute);
  model->WriteJavaScriptBounds(jsBounds);
  const std::string offName = ToUtf8(off->name), keptName = ToUtf8(kept->name);
  const std::string passes = ToUtf8(compute.text + bounds.text);
  EXPECT_EQ(passes.find(" " + offName + "\n"), std::string::npos) << passes;
  EXPECT_NE(passes.find("-- Bounds " + keptName + "\n"), std::string::npos) << passes;
  // The same objects as the JavaScript passes, line for line but the comment marks.
  std::string js = ToUtf8(jsCompute.text + jsBounds.text);
  for (std::size_t at = 0; (at = js.find("// ", at)) != std::string::npos;)
    js.replace(at, 3, "-- ");
  std::string luaComments, jsComments;
  for (const auto& [text, out] :
       {std::pair<const std::string*, std::string*>{&passes, &luaComments}, {&js, &jsComments}}) {
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("-- ", 0) == 0) *out += line + "\n";
  }
  EXPECT_EQ(luaComments, jsComments);
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1");
  const std::string chunk =
      "cos, sin = math.cos, math.sin\n"
      "function addFunctionBounds(w, Y, s, e)\n"
      "  for i = 0, 10 do local v = Y(s + (e - s) * i / 10); assert(v == v); w.n = w.n + 1 end\n"
      "end\n"
      "function addCurveBounds(w, X, Y, s, e) addFunctionBounds(w, X, s, e) end\n"
      "t = 0.5\n" +
      ToUtf8(declarations.text) + "function computeGeometry()\n" + ToUtf8(compute.text) +
      "end\nfunction setMinBounds(wrld)\n" + ToUtf8(bounds.text) +
      "end\ncomputeGeometry()\nlocal box = { n = 0 }\nsetMinBounds(box)\nprint(box.n)\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/off.lua", chunk);
  const ProgramRun run = RunProgram({"/usr/bin/lua5.1", folder + "/off.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(run.status, 0) << run.output << chunk;
  EXPECT_EQ(run.output, "11\n") << chunk;
}

// The Lua lines compile; Mathematica draws each bounded curve as a sampled line that sympy
// reads, and an unrestricted graph not at all.
TEST_F(CurveFigureTest, LuaCompilesAndMathematicaReadsTheLines) {
  const SymScalar t = Var(L"t", 0), x = Var(L"x", 0);
  auto* curve =
      Add<SymScalarAppletGeometryParametricCurve>(cos(t), sin(SymScalar(2) * t), t, 0, 2 * M_PI);
  curve->hasVisibilityCondition = true;
  auto* graph = Add<SymScalarAppletGeometryFunction>(x, x * x, x, -2, 2);
  auto* open = Add<SymScalarAppletGeometryFunction>(x, x * x * x, x, 0, 0);
  EXPECT_EQ(Text([&](CodeIndent& w) { open->WriteMathematicaDraw(w, true); }), "");
  const std::string line = Text([&](CodeIndent& w) { graph->WriteMathematicaDraw(w, true); });
  EXPECT_EQ(line,
            "RGBColor[0/255,0/255,0/255],\nLine[Table[{x,(x*x)},{x,-2+(2-(-2))*Range[0,149]/"
            "149}]]\n");
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  LuaAppletCodeGenerator lua;
  std::string chunk = Text([&](CodeIndent& w) {
    curve->WriteLuaDeclaration(w, lua);
    graph->WriteLuaDeclaration(w, lua);
  });
  chunk += "function f(gc, wrld, TranMat)\n" + Text([&](CodeIndent& w) {
             for (SymScalarAppletGeometryParametricCurve* c :
                  {curve, static_cast<SymScalarAppletGeometryParametricCurve*>(graph),
                   static_cast<SymScalarAppletGeometryParametricCurve*>(open)}) {
               c->WriteLuaDraw(w, L"gc");
               c->WriteLuaBounds(w);
             }
           }) +
           "end\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/c.lua", chunk);
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/c.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(luac.status, 0) << luac.output << chunk;

  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3");
  std::wstring module;
  AppletProgramWriterFactory().MakeJavaWriter(*model, L"")->WriteMathematicaApp(module);
  EXPECT_NE(module.find(L"Line[Table[{Cos[t],Sin[(2*t)]}"), std::wstring::npos) << module;
  EXPECT_EQ(ReadMathematica("module", {ToUtf8(module)}),
            (std::vector<std::vector<std::string>>{{"graphics"}}))
      << ToUtf8(module);
}

}  // namespace applet_geometry_curve_test
