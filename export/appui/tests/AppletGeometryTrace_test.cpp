// App traces: the stepping block of JavaScript and Lua, the copies node draws at each value of
// the variable, and the variable put back; point traces with their visibility.
#include "export/appmodel/AppletGeometryTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_trace_test {

using app_test::Text;
using app_test::Var;

// One trace and the fragments its text must contain. The fragments are searched for, not compared
// whole, so a case can give just the lines that its numbers change. The count is a double because
// a fractional one and one that is not a number are cases of their own.
struct Case {
  const char* what;
  double start, end, count;
  std::int32_t transparency;
  const char* js;
  const char* lua;
};

TEST(AppletGeometryTrace, SteppingBlockInJavaScriptAndLua) {
  const double inf = std::numeric_limits<double>::infinity();
  // JavaScript counts from 0 and Lua from 1, so the lerp bounds are 0 to 11-1 in one and 1 to 11
  // in the other; both reach the start at the first step and the end at the last. With 11 steps
  // from 0 to 1 the variable moves by 0.1. A count of 10.9 is cut to 10, while 0 and not-a-number
  // give a plain block in place of the loop.
  const Case cases[] = {
      {"eleven steps", 0, 1, 11, 0,
       "var JGOB7_auxCtx = submitCreateAux(ctx, 1.000000);\n"
       "var a_init = a;\n"
       "for (var a_i = 0; a_i < 11; ++a_i)\n{\n"
       "a = lerp(0, 11-1, 0.0, 1, a_i);\ncomputeGeometry();\n"
       "drawPoint(TranMat, JGOB7_auxCtx, JGOB1X, JGOB1Y, 0.000000, \"#000000\", false);\n"
       "}\na = a_init;\ncomputeGeometry();\nsubmitDrawAux(ctx, JGOB7_auxCtx, 1.000000);\n",
       "local JGOB7_auxCtx = gc:createAuxiliaryContext()\n"
       "local a_init = a;\n"
       "for a_i = 1, 11 do\n"
       "    a = lerp(1, 11 , 0.0, 1, a_i)\n    computeGeometry()\n"
       "    drawPoint(TranMat, JGOB7_auxCtx, JGOB1X, JGOB1Y, 1.000000,{0, 0, 0}, false)\n"
       "end\na = a_init;\ncomputeGeometry()\ngc:drawAuxiliaryContext(JGOB7_auxCtx, 1.000000)\n"},
      {"truncated count, half opacity", -0.5, 2, 10.9, 50,
       "for (var a_i = 0; a_i < 10; ++a_i)\n{\na = lerp(0, 10-1, -0.5, 2, a_i);\n",
       "for a_i = 1, 10 do\n    a = lerp(1, 10 , -0.5, 2, a_i)\n"},
      {"infinite end", 0, inf, 3, 0, "a = lerp(0, 3-1, 0.0, Infinity, a_i);\n",
       "a = lerp(1, 3 , 0.0, math.huge, a_i)\n"},
      // No steps: the objects once at the variable's own value, the variable still put back.
      {"no steps", 0, 1, 0, 0,
       "var a_init = a;\n{\n"
       "drawPoint(TranMat, JGOB7_auxCtx, JGOB1X, JGOB1Y, 0.000000, \"#000000\", false);\n"
       "}\na = a_init;\n",
       "local a_init = a;\ndo\n"
       "    drawPoint(TranMat, JGOB7_auxCtx, JGOB1X, JGOB1Y, 1.000000,{0, 0, 0}, false)\n"
       "end\na = a_init;\n"},
      {"count not a number", 0, 1, std::nan(""), 0, "var a_init = a;\n{\n",
       "local a_init = a;\ndo\n"},
  };
  // Declared outside the loop because each trace is handed its address and must not outlive it. It
  // is in no model, so its name is set by hand, and its size is left at the default, written as
  // 0.000000 in JavaScript.
  SymScalarAppletGeometryPoint point(SymScalar(0), SymScalar(0));
  point.name = L"JGOB1";
  std::string luaChunks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SymScalarAppletGeometryTrace trace(Var(L"a", 0.5), ZQReal(c.start), ZQReal(c.end),
                                       ZQReal(c.count));
    trace.name = L"JGOB7";
    trace.transparency = c.transparency;
    trace.AddTracedObject(&point);
    const std::string js = Text([&](CodeIndent& w) { trace.WriteJavaScriptDraw(w, L"ctx"); });
    const std::string lua = Text([&](CodeIndent& w) { trace.WriteLuaDraw(w, L"gc"); });
    EXPECT_NE(js.find(c.js), std::string::npos) << js;
    EXPECT_NE(lua.find(c.lua), std::string::npos) << lua;
    // The opacity 1 - 50/100 = 0.5 is applied when the auxiliary picture is laid over the figure,
    // so the copies fade together as one picture.
    if (c.transparency == 50) {
      EXPECT_NE(js.find("submitDrawAux(ctx, JGOB7_auxCtx, 0.500000);"), std::string::npos) << js;
      EXPECT_NE(lua.find("gc:drawAuxiliaryContext(JGOB7_auxCtx, 0.500000)"), std::string::npos);
    }
    // The length of the text so far makes each function name different, as the text grows with
    // every case. All five blocks then go through a single run of the compiler.
    luaChunks += "function f" + std::to_string(luaChunks.size()) + "(gc)\n" + lua + "end\n";
  }
  // The handheld's compiler reads every block inside a drawing function.
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/t.lua", luaChunks);
  // Parsing alone is enough here: computeGeometry, lerp and the context's methods are not defined
  // in this chunk, and -p never runs it.
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/t.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(luac.status, 0) << luac.output << luaChunks;
  // A conditional trace wraps its whole block and registers its condition only.
  SymScalarAppletGeometryTrace trace(Var(L"a", 0.5), ZQReal(0), ZQReal(1), ZQReal(2));
  trace.name = L"JGOB7";
  trace.hasVisibilityCondition = true;
  trace.visibilityCondition = Var(L"v", 1);
  const std::string js = Text([&](CodeIndent& w) { trace.WriteJavaScriptDraw(w, L"ctx"); });
  // rfind with position 0 can only match at the very start, so this checks that the condition is
  // the first thing written and nothing of the block comes before it.
  EXPECT_EQ(js.rfind("if (JGOB7Vis>0) \n{\n", 0), 0u) << js;
  SymScalarList variables;
  trace.BuildFromSymbolic(variables);
  // The single entry is the condition. The variable a that the trace steps through is not added,
  // nor are its start, end and count.
  EXPECT_EQ(variables.Count(), 1);
  // Four writers share one buffer, so a single comparison shows that a trace gives no bounds, no
  // Java and no Mathematica, even with last set.
  EXPECT_EQ(Text([&](CodeIndent& w) {
              trace.WriteJavaScriptBounds(w);
              trace.WriteLuaBounds(w);
              trace.WriteJavaDraw(L"g", w);
              trace.WriteMathematicaDraw(w, true);
            }),
            "");
}

TEST(AppletGeometryPointTrace, VisibilityEndsItsTraceLine) {
  SymScalarAppletGeometryPoint point(SymScalar(0), SymScalar(0));
  point.name = L"JGOB1";
  SymScalarAppletGeometryPointTrace trace;
  trace.name = L"JGOB2";
  // A plain pointer to the local point above, which is declared first and so outlives the trace.
  trace.tracedPoint = &point;
  SymScalarList none;
  trace.BuildFromSymbolic(none);
  // Without a condition a point trace has nothing of its own to compute; the coordinates it
  // follows belong to the point. The same object is then given a condition and adds exactly one
  // entry to a new list.
  EXPECT_EQ(none.Count(), 0);
  trace.hasVisibilityCondition = true;
  trace.visibilityCondition = Var(L"v", 1);
  SymScalarList variables;
  trace.BuildFromSymbolic(variables);
  EXPECT_EQ(variables.Count(), 1);
  const std::string line = Text([&](CodeIndent& w) { trace.WriteInteractiveTrace(w, 0); });
  // The condition is written as a function that returns JGOB2Vis, so the value is read whenever
  // the function is called and not fixed when the trace is registered.
  EXPECT_NE(line.find("function() {return JGOB2Vis;});"), std::string::npos) << line;
  // A point trace writes nothing among the drawing lines of either target; its JavaScript comes
  // from WriteInteractiveTrace.
  EXPECT_EQ(Text([&](CodeIndent& w) {
              trace.WriteJavaScriptDraw(w, L"ctx");
              trace.WriteLuaDraw(w, L"gc");
            }),
            "");
}

// The point (a, a²) traced for a from -1 to 1 in five steps: node draws the copies at the
// family's positions, then a and the point are back at a = 0.5; with no steps, once at 0.5.
TEST(AppletGeometryTrace, NodeDrawsTheCopiesAndPutsTheVariableBack) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  // The two counts take the two forms of the block, the loop and the single pass. Each gets a new
  // engine and model, so the names and the variable start afresh.
  for (const double count : {5.0, 0.0}) {
    SCOPED_TRACE(count);
    figure_engine engine;
    std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
    const SymScalar a = Var(L"a", 0.5);
    // Added to the objects but not as an item, so it is computed without being drawn for itself.
    // Each drawPoint call recorded below therefore comes from the trace.
    auto* point = model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(a, a * a));
    auto trace =
        std::make_unique<SymScalarAppletGeometryTrace>(a, ZQReal(-1), ZQReal(1), ZQReal(count));
    trace->AddTracedObject(point);
    model->AddItemObject(model->objects.Add(std::move(trace)));
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"c", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
    const std::string runtime((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    ASSERT_FALSE(runtime.empty());
    const std::string x = ToUtf8(point->name) + "X", y = ToUtf8(point->name) + "Y";
    const std::string folder = MakeWorkFolder();
    // The script's drawPoint comes after the runtime, and in JavaScript the last function
    // declaration of a name wins, so calls are recorded and nothing is painted. The first line
    // printed holds the number of copies and the state after drawing; the copies follow, one to a
    // line. Seventeen digits carry a double through text without loss.
    WriteTextFile(folder + "/t.js",
                  ToUtf8(program) + runtime +
                      "\nvar drawn = [];\n"
                      "function drawPoint(t, c, x, y) { drawn.push([x, y]); }\n"
                      "computeGeometry(); drawShapes(null, null, null, null);\n"
                      "console.log(drawn.length, a.toPrecision(17), " +
                      x + ".toPrecision(17), " + y +
                      ".toPrecision(17));\n"
                      "console.log(drawn.map(function(d) { return d.map(function(v) {"
                      " return v.toPrecision(17); }).join(' '); }).join('\\n'));\n");
    const ProgramRun run = RunProgram({"node", folder + "/t.js"});
    RemoveFolder(folder);
    ASSERT_EQ(run.status, 0) << run.output << ToUtf8(program);
    std::istringstream lines(run.output);
    int drawn = 0;
    double after = 0, px = 0, py = 0;
    lines >> drawn >> after >> px >> py;
    // Compared exactly, because a is put back from a saved copy and not computed back. The point's
    // coordinates are recomputed from it, so they get a tolerance; they show that computeGeometry
    // ran again after a was restored.
    EXPECT_EQ(after, 0.5) << run.output;
    EXPECT_NEAR(px, 0.5, 1e-12);
    EXPECT_NEAR(py, 0.25, 1e-12);
    const int n = static_cast<int>(count);
    // Stops here on a wrong number, since the loop below works out each expected position from n.
    // With no steps one copy is still expected.
    ASSERT_EQ(drawn, n > 0 ? n : 1) << run.output;
    for (int i = 0; i < drawn; ++i) {
      // For five steps the spacing is 2/(5 - 1) = 0.5, so a runs through -1, -0.5, 0, 0.5 and 1.
      // With n = 0 the division is not reached, and the copy stands at the variable's own 0.5.
      const double t = n > 0 ? -1 + 2.0 * i / (n - 1) : 0.5;
      double dx = 0, dy = 0;
      lines >> dx >> dy;
      EXPECT_NEAR(dx, t, 1e-12) << i;
      EXPECT_NEAR(dy, t * t, 1e-12) << i;
    }
  }
}

}  // namespace applet_geometry_trace_test

namespace applet_geometry_trace_browser_test {

using applet_geometry_trace_test::Var;

// The page of a traced point (a, 1), a from -2 to 2 in five steps: chromium shows the copies
// laid over the figure from the auxiliary canvas, a is back at 0.5, and the point trace of the
// same point records a position at every update.
TEST(AppletGeometryTrace, ChromiumShowsTheCopiesAndRecordsThePointTrace) {
  QUIRELLE_REQUIRE_BROWSER();
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  model->canvasWidth = 300;
  model->canvasHeight = 200;
  // Two black corners hold the world around every copy.
  for (const double corner : {-3.0, 3.0})
    model->AddItemObject(model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(
        SymScalar(ZQReal(corner)), SymScalar(ZQReal(corner)))));
  const SymScalar a = Var(L"a", 0.5);
  // Kept out of the items, so the red seen on the page comes from the trace's copies and not from
  // the point itself.
  auto* point = static_cast<AppletGeometryPoint*>(
      model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(a, SymScalar(1))));
  point->lineRed = 255;
  point->pointSize = ZQReal(4);
  // Five steps from -2 to 2 put the copies at whole numbers, the same five positions that are
  // handed to the page further down.
  auto trace = std::make_unique<SymScalarAppletGeometryTrace>(a, ZQReal(-2), ZQReal(2), ZQReal(5));
  trace->AddTracedObject(point);
  model->AddItemObject(model->objects.Add(std::move(trace)));
  auto pointTrace = std::make_unique<SymScalarAppletGeometryPointTrace>();
  pointTrace->tracedPoint = point;
  // Added to the objects only, not as an item; being there is enough for the page to record its
  // positions.
  model->objects.Add(std::move(pointTrace));
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"t", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  const std::string page = folder + "/traces.html";
  // These globals tell the browser script where to look, in figure coordinates. The blank position
  // has x = 0.5, the variable's own value, but lies at y = -1, well below the row of copies at y =
  // 1. The tail comes last, so they are still inside the page's script.
  WriteTextFile(page, ToUtf8(head + program) + runtime +
                          "\nvar __tracePositions = [[-2, 1], [-1, 1], [0, 1], [1, 1], [2, 1]];\n"
                          "var __traceBlank = [0.5, -1];\nvar __traceVariable = 'a';\n" +
                          ToUtf8(tail));
  const BrowserReport report = RunInBrowser(page, "traces.js");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]") << report.json;
  // Red where each copy stands (its edge smoothed), white where none does.
  std::string numbers = ReportField(report.json, "values.pixels");
  for (char& c : numbers)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream pixels(numbers);
  for (int i = 0; i < 5; ++i) {
    // Starting from zero makes a missing pixel fail the check on red instead of passing by chance.
    int r = 0, g = 0, b = 0, alpha = 0;
    pixels >> r >> g >> b >> alpha;
    EXPECT_GT(r, 150) << i << report.json;
    EXPECT_LT(g, 60) << i;
    EXPECT_LT(b, 60) << i;
    EXPECT_EQ(alpha, 255) << i;
  }
  EXPECT_EQ(ReportField(report.json, "values.blankPixel"), "[255,255,255,255]") << report.json;
  // The variable as the page holds it after drawing. Had the stepping not been undone, it would
  // show 2, the last step's value.
  EXPECT_EQ(ReportField(report.json, "values.variable"), "0.5") << report.json;
  const int before = std::stoi(ReportField(report.json, "values.recordedBefore"));
  const int after = std::stoi(ReportField(report.json, "values.recordedAfter"));
  // One position per update of the user's; the trace's own steps record none.
  EXPECT_EQ(before, 1) << report.json;
  // Two more updates lie between the readings. Each stepping block also calls computeGeometry,
  // five times for the copies and once after the variable is restored, so recording those calls
  // would push both counts far higher.
  EXPECT_EQ(after, 3) << report.json;
}

}  // namespace applet_geometry_trace_browser_test
