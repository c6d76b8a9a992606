// App arcs: the wrap and sampling lines of JavaScript and Lua, and an arc of a circle sampled by
// node over the runtime: its ends, its side of the circle, and ends that are not numbers.
#include "export/appmodel/AppletGeometryArc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_arc_test {

using app_test::Text;
using app_test::Var;

class ArcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = GeometryAppletModel::Create(engine);
    // Four objects first, so that the arc is JGOB4 and its point function JGOB5.
    for (int i = 0; i < 4; ++i)
      model->objects.Add(
          std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(0), SymScalar(0)));
  }
  // An arc of the circle about (1, 0.5) of radius a, from angle t0 to angle t1.
  SymScalarAppletGeometryArc* Arc(const SymScalar& t0, const SymScalar& t1) {
    const SymScalar t = Var(L"JGOB4T", 0);
    auto* arc = SymScalarAppletGeometryArc::Add(model->objects, t0, t1, SymScalar(1) + a * cos(t),
                                                SymScalar(ZQReal(0.5)) + a * sin(t), t, true);
    model->AddItemObject(arc);
    return arc;
  }
  std::string Run(const std::string& script) {
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"arc", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
    const std::string runtime((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_FALSE(runtime.empty());
    const std::string folder = MakeWorkFolder();
    WriteTextFile(folder + "/arc.js", ToUtf8(program) + runtime + script);
    const ProgramRun run = RunProgram({"node", folder + "/arc.js"});
    RemoveFolder(folder);
    EXPECT_EQ(run.status, 0) << run.output << ToUtf8(program);
    return run.output;
  }

  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  SymScalar a = Var(L"a", 2);
};

TEST_F(ArcTest, TheArcWritesItsWrapAndSamples) {
  auto* arc = Arc(Var(L"s", 0.1), Var(L"e", 0.2));
  EXPECT_EQ(arc->name, L"JGOB4");
  EXPECT_EQ(arc->pointFunction->name, L"JGOB5");
  EXPECT_TRUE(arc->ascending);
  const std::string js = Text([&](CodeIndent& w) { arc->WriteJavaScriptCompute(w); });
  for (const char* line :
       {"var JGOB4T_0 = JGOB4T0;\n",
        "if (JGOB4T_1>JGOB4T_0+Math.PI*2.0) JGOB4T_1 -= Math.PI*2.0;\n",
        "if (JGOB4T_0>JGOB4T_1) JGOB4T_1 += Math.PI*2.0;\n",
        "for (var JGOB4T_i = 0; JGOB4T_i < 150; ++JGOB4T_i)\n",
        "var JGOB4T_local = lerp(0, 150-1, JGOB4T_0, JGOB4T_1, JGOB4T_i);\n",
        "JGOB4_points[JGOB4T_i] = new Point(JGOB5X(JGOB4T_local), JGOB5Y(JGOB4T_local));\n"})
    EXPECT_NE(js.find(line), std::string::npos) << line << "\n" << js;
  const std::string lua = Text([&](CodeIndent& w) { arc->WriteLuaCompute(w); });
  EXPECT_NE(lua.find("for JGOB4T_i = 1, 50 do\n"), std::string::npos) << lua;
  EXPECT_NE(lua.find("if (JGOB4T_0>JGOB4T_1) then JGOB4T_1 = JGOB4T_1 + math.pi*2.0 end\n"
                     "if (JGOB4T_1>JGOB4T_0+math.pi*2.0) then JGOB4T_1 = JGOB4T_1 - math.pi*2.0 "
                     "end\n"),
            std::string::npos)
      << lua;
  EXPECT_NE(Text([&](CodeIndent& w) {
              arc->WriteJavaScriptDraw(w, L"ctx");
            }).find("submitPolyLine(TranMat, ctx, JGOB4_points);\n"),
            std::string::npos);
  EXPECT_EQ(Text([&](CodeIndent& w) { arc->WriteLuaPathPoints(w, false, L"gc"); }),
            "gc:submitPolyLineReverse(TranMat,JGOB4_points)\n");

  // The handheld reads the arc's lines inside a function.
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  JavaScriptAppletCodeGenerator unused;
  const std::string chunk = "function f(gc, wrld, TranMat)\n" +
                            Text([&](CodeIndent& w) { arc->WriteLuaDeclaration(w, unused); }) +
                            lua + Text([&](CodeIndent& w) { arc->WriteLuaDraw(w, L"gc"); }) +
                            Text([&](CodeIndent& w) { arc->WriteLuaBounds(w); }) + "end\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/arc.lua", chunk);
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/arc.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(luac.status, 0) << luac.output << chunk;
}

// From 350 degrees up to 10 degrees the samples pass through 0 degrees, begin and end at the
// arc's ends on the circle, and follow a from 2 to 3.
TEST_F(ArcTest, NodeSamplesTheArcAcrossZeroAndOnTheCircle) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const double start = 350 * M_PI / 180, end = 10 * M_PI / 180;
  // Ascending when built; the run-time values are the wrapped angles.
  Arc(Var(L"s", 1), Var(L"e", 2));
  std::ostringstream angles;
  angles.precision(17);
  angles << "\ns = " << start << "; e = " << end;
  const std::string output =
      Run(angles.str() +
          ";\nvar out = [];\n"
          "[2, 3].forEach(function(v) { a = v; computeGeometry();\n"
          "  var p = JGOB4_points, minX = Infinity, off = 0;\n"
          "  p.forEach(function(q) { minX = Math.min(minX, q.x);"
          " off = Math.max(off, Math.abs(Math.hypot(q.x - 1, q.y - 0.5) - v)); });\n"
          "  out.push([p.length, p[0].x, p[0].y, p[p.length - 1].x, p[p.length - 1].y, minX, off]"
          ".map(function(x) { return x.toPrecision(15); }).join(' ')); });\n"
          "console.log(out.join('\\n'));\n");
  std::istringstream lines(output);
  for (const double radius : {2.0, 3.0}) {
    double n = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, minX = 0, off = 1;
    lines >> n >> x0 >> y0 >> x1 >> y1 >> minX >> off;
    EXPECT_EQ(n, 150);
    EXPECT_NEAR(x0, 1 + radius * std::cos(start), 1e-9) << output;
    EXPECT_NEAR(y0, 0.5 + radius * std::sin(start), 1e-9);
    EXPECT_NEAR(x1, 1 + radius * std::cos(end), 1e-9);
    EXPECT_NEAR(y1, 0.5 + radius * std::sin(end), 1e-9);
    // Through 0 degrees, never near 180.
    EXPECT_GT(minX, 1 + radius * std::cos(end) - 1e-9);
    EXPECT_LT(off, 1e-9);
  }
}

// Ends that are not numbers give no samples, no stroke and no bounds.
TEST_F(ArcTest, NodeDrawsAndBoundsNothingForEndsThatAreNotNumbers) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const SymScalar b = Var(L"b", 4);
  Arc(sqrt(b), Var(L"e", 2));
  const std::string output =
      Run("\nb = -1; computeGeometry();\nvar strokes = 0, extended = 0;\n"
          "submitStroke = function() { ++strokes; };\n"
          "var box = new BoundingBox(); box.extend = function() { ++extended; };\n"
          "setMinBounds(box); drawShapes(null, null, box, null);\n"
          "console.log(JGOB4_points.length, strokes, extended);\n");
  EXPECT_EQ(output, "0 0 4\n");
}

// A point drawn before an arc: the arc and its point function write nothing in Mathematica, and
// the point's primitive is the list's last, with no comma before the closing brace.
TEST_F(ArcTest, MathematicaSeparatorsStandOnlyBetweenPrimitivesWritten) {
  model->objects.Clear();
  model->AddItemObject(model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(0), SymScalar(0))));
  Arc(Var(L"s", 0.1), Var(L"e", 0.2));
  CodeIndent graphics;
  model->WriteMathematicaGraphics(graphics);
  EXPECT_EQ(ToUtf8(graphics.text), "RGBColor[0/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}]\n");
  CodeIndent java;
  model->WriteJavaDraw(L"g", java);
  EXPECT_EQ(ToUtf8(java.text).find("JGOB2"), std::string::npos) << ToUtf8(java.text);
}

}  // namespace applet_geometry_arc_test
