// App polygons: the path lines of every target, node's path through the vertices and an arc
// side's samples in the side's direction, chromium's fill inside, Lua's compiler and
// Mathematica's reader.
#include "export/appmodel/AppletGeometryPolygon.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/JavaAppRunner.h"
#include "export/tests/support/MathematicaReader.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_polygon_test {

using app_test::Text;
using app_test::Var;

// GoogleTest makes a new fixture for each test, so the model starts empty and its object names
// start again at JGOB0. The expected texts rely on this: the order in which a test calls Point,
// UpperArc and Polygon fixes the numbers in the names it looks for.
class PolygonTest : public ::testing::Test {
 protected:
  void SetUp() override { model = GeometryAppletModel::Create(engine); }
  // Makes a point at constant coordinates. It is added to the model's objects, which name it, and
  // also as an item, so it is drawn and widens the world's bounds. The returned pointer is not an
  // owner; the collection took the unique_ptr.
  AppletGeometryPoint* Point(double x, double y) {
    auto* p = static_cast<AppletGeometryPoint*>(
        model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(ZQReal(x)),
                                                                          SymScalar(ZQReal(y)))));
    model->AddItemObject(p);
    return p;
  }
  // The upper half of the circle of radius a about the origin, from angle 0 to π.
  SymScalarAppletGeometryArc* UpperArc() {
    const SymScalar t = Var(L"JGOBT", 0);
    // Sampled at 30 positions, a number the tests below count on. Add also creates the arc's point
    // function in the same collection, so an arc takes two names: JGOB1 and JGOB2 when one point
    // came before it. The arc is not made an item here, so the polygon's path is where it shows.
    return SymScalarAppletGeometryArc::Add(model->objects, SymScalar(0), SymScalar(ZQReal(M_PI)),
                                           a * cos(t), a * sin(t), t, true, 30);
  }
  // Registers the polygon while it is still empty. Sides may be added afterwards, because its
  // lines are written only when a writer runs.
  SymScalarAppletGeometryPolygon* Polygon() {
    auto* polygon = static_cast<SymScalarAppletGeometryPolygon*>(
        model->objects.Add(std::make_unique<SymScalarAppletGeometryPolygon>()));
    model->AddItemObject(polygon);
    return polygon;
  }
  // The page around the script, or for node the program and the runtime only.
  std::string Page(const std::string& script, bool html = true) {
    // The model is written anew at each call, so a test has to finish its polygons and canvas size
    // before asking for the page.
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"p", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
    const std::string runtime((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // An EXPECT because this method returns a value; GoogleTest's ASSERT macros only work in
    // functions returning void. A missing runtime is reported and the page is still built.
    EXPECT_FALSE(runtime.empty());
    if (!html) return ToUtf8(program) + runtime + script;
    // The test's script comes after the program and the runtime, so it can use the names of both,
    // and before the tail, so that it is still within the page's script.
    return ToUtf8(head + program) + runtime + script + ToUtf8(tail);
  }

  // Declared before the model, which is created from it, so that members destroyed in reverse
  // order take the model down first.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  // The initial value 2 is the radius of UpperArc, so the arc starts at (2, 0), exactly where the
  // tests put their point named right.
  SymScalar a = Var(L"a", 2);
};

// A triangle ABC, filled at transparency 25, in each target.
TEST_F(PolygonTest, TriangleLinesPerTarget) {
  auto* A = Point(0, 0);
  auto* B = Point(1, 0);
  auto* C = Point(0, 1);
  auto* polygon = Polygon();
  for (auto* p : {A, B, C}) polygon->AddVertex(p);
  polygon->fillStyle = 0;
  polygon->fillRed = 255;
  // A percentage of transparency, not of opacity: 25 is written as an alpha of 1 - 25/100 = 0.75
  // in JavaScript's submitFill.
  polygon->transparency = 25;
  polygon->lineBlue = 255;
  // The path moves to the first vertex, then draws a line to each vertex including that one, and a
  // last line back to it: one move and four lines for three vertices. Fill and stroke come after
  // the path.
  EXPECT_EQ(Text([&](CodeIndent& w) { polygon->WriteJavaScriptDraw(w, L"ctx"); }),
            "submitBeginPath(ctx);\n"
            "submitMoveTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
            "submitLineTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
            "submitLineTo(TranMat, ctx, new Point(JGOB1X, JGOB1Y));\n"
            "submitLineTo(TranMat, ctx, new Point(JGOB2X, JGOB2Y));\n"
            "submitLineTo(TranMat, ctx, new Point(JGOB0X, JGOB0Y));\n"
            "submitFill(ctx, 255, 0, 0, 0.75);\n"
            "submitStroke(ctx, \"#0000ff\", 1);\n");
  // Here fill and stroke are set before the path begins, the reverse of the JavaScript order, and
  // the fill is cleared at the end. The Lua fill carries no opacity, so the transparency of 25
  // leaves no trace in this text.
  EXPECT_EQ(Text([&](CodeIndent& w) { polygon->WriteLuaDraw(w, L"gc"); }),
            "gc:submitFill( {255, 0, 0})\n"
            "gc:submitStroke( {0, 0, 255}, 1, \"smooth\")\n"
            "gc:submitBeginPath()\n"
            "gc:submitMoveTo(TranMat, Point(JGOB0X, JGOB0Y))\n"
            "gc:submitLineTo(TranMat, Point(JGOB0X, JGOB0Y))\n"
            "gc:submitLineTo(TranMat, Point(JGOB1X, JGOB1Y))\n"
            "gc:submitLineTo(TranMat, Point(JGOB2X, JGOB2Y))\n"
            "gc:submitLineTo(TranMat, Point(JGOB0X, JGOB0Y))\n"
            "gc:clearFill()\n");
  // The arrays take the polygon's own name, JGOB3, as the fourth object added. They hold each
  // vertex once, without repeating the first, and the vertex count 3 is passed along. Only the
  // line colour is written, not the fill.
  EXPECT_EQ(Text([&](CodeIndent& w) { polygon->WriteJavaDraw(L"G", w); }),
            "G.setColor(new Color(0,0,255));\n"
            "double[] JGOB3X = new double[3];\ndouble[] JGOB3Y = new double[3];\n"
            "JGOB3X[0] = JGOB0X;\nJGOB3Y[0] = JGOB0Y;\nJGOB3X[1] = JGOB1X;\nJGOB3Y[1] = JGOB1Y;\n"
            "JGOB3X[2] = JGOB2X;\nJGOB3Y[2] = JGOB2Y;\n"
            "DrawPolygon(G , JGOB3X , JGOB3Y , 3 , 1 );\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { polygon->WriteMathematicaDraw(w, true); }),
            "RGBColor[0/255,0/255,255/255],\nPolygon[{{JGOB0X,JGOB0Y},{JGOB1X,JGOB1Y},{JGOB2X,"
            "JGOB2Y}}]\n");
  // A polygon does not widen the world itself; its vertices do that as point items. A curved side
  // that reaches past them is therefore not counted.
  EXPECT_EQ(Text([&](CodeIndent& w) { polygon->WriteJavaScriptBounds(w); }), "");
  // No elements: nothing in any target.
  SymScalarAppletGeometryPolygon empty;
  // The three writers share one buffer, so a single comparison with the empty string covers them
  // all. This polygon was never added to the model and has no vertex to read a position from.
  EXPECT_EQ(Text([&](CodeIndent& w) {
              empty.WriteJavaScriptDraw(w, L"ctx");
              empty.WriteLuaDraw(w, L"gc");
              empty.WriteMathematicaDraw(w, true);
            }),
            "");
}

// A half disc: vertex (−a, 0)... the arc's side walked forward from (a, 0) over the top to
// (−a, 0), then back along the diameter; and the same with the arc walked backwards from a
// boundary that begins with it. node's path runs through the arc's samples in the side's order.
TEST_F(PolygonTest, NodePathRunsThroughTheArcSamplesInOrder) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  auto* right = Point(2, 0);
  auto* arc = UpperArc();
  auto* forward = Polygon();
  forward->AddVertex(right);
  // The flag gives the direction: true takes the samples from angle 0 to π, false from π back to
  // 0. Both polygons share the one arc, so neither direction may change its stored samples.
  forward->AddArcSide(arc, true);
  auto* backward = Polygon();
  backward->AddArcSide(arc, false);
  backward->AddVertex(right);
  const std::string folder = MakeWorkFolder();
  // The recorder stands in for a canvas context and starts a new list at each beginPath, under an
  // identity transform so that figure coordinates arrive unchanged. Lists of three entries or
  // fewer are dropped, which leaves out the points' own paths. The forward path has 2 + 30 + 1 =
  // 33 entries, the backward one 30 + 1 + 1 = 32. Only the forward path opens with a move: a
  // boundary that begins with an arc is lines throughout, and a canvas treats the first lineTo of
  // an empty path as a move.
  WriteTextFile(
      folder + "/p.js",
      Page("\nvar paths = [], path = null;\n"
           "var rec = { beginPath: function() { path = []; paths.push(path); },"
           " moveTo: function(x, y) { path.push(['M', x, y]); },"
           " lineTo: function(x, y) { path.push(['L', x, y]); },"
           " fill: function() {}, stroke: function() {}, arc: function() {} };\n"
           "computeGeometry();\n"
           "drawShapes(new Transform(1, 0, 0, 1, 0, 0), null, new BoundingBox(), rec);\n"
           "var arc = " +
               ToUtf8(arc->GetPointsName()) +
               ";\n"
               "function same(p, q) { return Math.abs(p[1] - q.x) < 1e-12 &&"
               " Math.abs(p[2] - q.y) < 1e-12; }\n"
               "var want = [[{x: 2, y: 0}, {x: 2, y: 0}].concat(arc, [{x: 2, y: 0}]),"
               " arc.slice().reverse().concat([{x: 2, y: 0}, arc[arc.length - 1]])];\n"
               "var polygons = paths.filter(function(p) { return p.length > 3; });\n"
               "console.log(arc.length, polygons.length, polygons.map(function(p, k) {"
               " return p.length === want[k].length && p.every(function(e, i) {"
               " return same(e, want[k][i]) && (e[0] === 'M') === (k === 0 && i === 0);"
               " }) ? 1 : 0; }).join(' '));\n"
               "console.log(arc[0].x, arc[0].y, Math.abs(arc[29].x + 2) < 1e-12 ? 1 : 0);\n",
           false));
  const ProgramRun run = RunProgram({"node", folder + "/p.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  // The first line gives the sample count, the number of polygons and a 1 for each path that
  // matched. The second says that the samples start exactly at (2, 0) and that the thirtieth has x
  // = -2 within 1e-12.
  EXPECT_EQ(run.output, "30 2 1 1\n2 0 1\n") << run.output;
}

// Lua's compiler reads a polygon with an arc side both ways; the Mathematica module with it
// reads back, its arc side a run of samples.
TEST_F(PolygonTest, LuaCompilesAndMathematicaReadsArcSides) {
  auto* right = Point(2, 0);
  auto* arc = UpperArc();
  auto* polygon = Polygon();
  polygon->AddArcSide(arc, false);
  polygon->AddVertex(right);
  // Set before any text is taken, so the Java, Lua and Mathematica forms below are all those of a
  // conditional, filled polygon.
  polygon->hasVisibilityCondition = true;
  polygon->fillStyle = 0;
  const std::string java = Text([&](CodeIndent& w) { polygon->WriteJavaDraw(L"G", w); });
  // The array is sized for 30 arc samples and one vertex. The samples fill places 0 to 29 through
  // the arc's point function JGOB2X, and the vertex takes place 30, which is why the checks below
  // look for that index.
  EXPECT_NE(java.find("new double[31];"), std::string::npos) << java;
  EXPECT_NE(java.find("JGOB1T0+Math.PI*2.0-"), std::string::npos) << java;
  EXPECT_NE(java.find("JGOB3X[0+JGOB3_k0] = JGOB2X(JGOB3_t0);"), std::string::npos) << java;
  EXPECT_NE(java.find("JGOB3X[30] = JGOB0X;"), std::string::npos) << java;
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  const std::string chunk = "function f(gc, TranMat)\n" +
                            Text([&](CodeIndent& w) { polygon->WriteLuaDraw(w, L"gc"); }) + "end\n";
  // A backward side goes to a different Lua call that reads the arc's shared point list from the
  // far end, so no reversed copy is written.
  EXPECT_NE(chunk.find("gc:submitPolyLineReverse(TranMat,JGOB1_points)"), std::string::npos);
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/p.lua", chunk);
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/p.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(luac.status, 0) << luac.output << chunk;

  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3");
  std::wstring module;
  // The writer made for Java writes the Mathematica module too, so no separate factory call is
  // needed.
  AppletProgramWriterFactory().MakeJavaWriter(*model, L"")->WriteMathematicaApp(module);
  // Apply[Sequence, Table[...]] splices the sampled pairs straight into the polygon's vertex list.
  // A bare Table would sit there as one nested list among the vertices.
  EXPECT_NE(module.find(L"Polygon[{Apply[Sequence,Table[{(a*Cos[JGOBT]),(a*Sin[JGOBT])}"),
            std::wstring::npos)
      << module;
  EXPECT_EQ(ReadMathematica("module", {ToUtf8(module)}),
            (std::vector<std::vector<std::string>>{{"graphics"}}))
      << ToUtf8(module);
}

// An arc side whose curve reads a value the recalc method computes: javac takes the program, and
// the point functions, called after each computation as the side calls them, give the curve at
// the new a.
TEST_F(PolygonTest, JavaCompilesArcSidesAndTheirFunctionsFollowTheInputs) {
  const SymScalar t = Var(L"JGOBT", 0);
  // The radius a² + 1 goes through an intermediate variable r, so the curve's formula reads a
  // value that must have been computed beforehand instead of holding the whole expression in a.
  const SymScalar radius(new RVIntermediateVariable(L"r", a * a + SymScalar(1)));
  SymScalarAppletGeometryArc* arc =
      SymScalarAppletGeometryArc::Add(model->objects, SymScalar(0), SymScalar(ZQReal(M_PI)),
                                      radius * cos(t), radius * sin(t), t, true, 30);
  auto* polygon = Polygon();
  polygon->AddArcSide(arc, true);
  polygon->AddVertex(Point(0, 0));
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac", "/usr/bin/java");
  std::wstring program;
  AppletProgramWriterFactory().MakeJavaWriter(*model, L"P")->WriteJavaApp(program);
  const std::string folder = MakeWorkFolder();
  const ProgramRun javac = CompileJavaApp(folder, "P", ToUtf8(program));
  ASSERT_EQ(javac.status, 0) << javac.output << ToUtf8(program);
  // The paint samples the side through the functions and fills nothing of an outline.
  const ProgramRun paint = RunJavaApp(folder, {"PCanvas", "paint"});
  EXPECT_EQ(paint.status, 0) << paint.output;
  EXPECT_NE(paint.output.find("000000"), std::string::npos) << paint.output;
  // Taken from the arc instead of being spelled out, so the check does not depend on how many
  // objects were added before it.
  const std::string f = ToUtf8(arc->pointFunction->name);
  // ComputeGeometry must follow each assignment to a, because r is refreshed there; the point
  // functions would otherwise use the previous radius. The radii are 5, 10 and 1.25, and the
  // negative a = -0.5 shows that the square is taken.
  WriteTextFile(
      folder + "/ArcCheck.java",
      "public class ArcCheck {\n public static void main(String[] s) {\n"
      "  PCanvas c = new PCanvas();\n  for (double a : new double[] {2, 3, -0.5}) {\n"
      "   c.a = a;\n   c.ComputeGeometry();\n   for (double t : new double[] {0, 1, 2.5})\n"
      "    System.out.println(a + \" \" + t + \" \" + c." +
          f + "X(t) + \" \" + c." + f + "Y(t));\n  }\n }\n}\n");
  // The class path lets ArcCheck see the compiled PCanvas, and -d puts its class in the same
  // folder, so the run below needs only that one.
  const ProgramRun check = RunProgram({"/usr/bin/javac", "-nowarn", "-cp", folder + "/classes",
                                       "-d", folder + "/classes", folder + "/ArcCheck.java"});
  ASSERT_EQ(check.status, 0) << check.output;
  const ProgramRun run = RunProgram(
      {"/usr/bin/java", "-Djava.awt.headless=true", "-cp", folder + "/classes", "ArcCheck"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  int count = 0;
  // The count goes up only after a full row of four numbers has been read, so a broken or missing
  // row ends the loop early.
  for (double av, tv, x, y; lines >> av >> tv >> x >> y; ++count) {
    EXPECT_NEAR(x, (av * av + 1) * std::cos(tv), 1e-9) << "a = " << av << ", t = " << tv;
    EXPECT_NEAR(y, (av * av + 1) * std::sin(tv), 1e-9) << "a = " << av << ", t = " << tv;
  }
  // Three values of a times three of t. Without this check, empty output would pass, as the loop
  // would compare nothing.
  EXPECT_EQ(count, 9) << run.output;
}

// The filled half disc in chromium: its fill colour inside, white outside and below.
TEST_F(PolygonTest, ChromiumFillsTheInterior) {
  QUIRELLE_REQUIRE_BROWSER();
  model->canvasWidth = 300;
  model->canvasHeight = 300;
  // These two corners set the world's extent, since a polygon adds no bounds. They leave room
  // around the half disc for the sample positions outside it.
  Point(-3, -3);
  Point(3, 3);
  auto* right = Point(2, 0);
  auto* arc = UpperArc();
  auto* polygon = Polygon();
  polygon->AddVertex(right);
  polygon->AddArcSide(arc, true);
  polygon->fillStyle = 0;
  polygon->fillGreen = 200;
  polygon->lineRed = 255;
  const std::string folder = MakeWorkFolder();
  const std::string page = folder + "/polygon.html";
  // Positions in figure coordinates. The first three lie inside the half disc of radius 2, at most
  // about 1.28 from the origin; (0, -1) is below the diameter, and (2.5, 1.8) is about 3.1 from
  // the origin. The loop below relies on this order, inside ones first.
  WriteTextFile(page,
                Page("\nvar __positions = [[0, 1], [1, 0.5], [-1, 0.8], [0, -1], [2.5, 1.8]];\n"));
  const BrowserReport report = RunInBrowser(page, "pixels.js");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]") << report.json;
  std::string numbers = ReportField(report.json, "values.pixels");
  // Brackets and commas become blanks so that the stream can read the nested list as a plain run
  // of numbers, four to a pixel.
  for (char& c : numbers)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream pixels(numbers);
  for (int i = 0; i < 5; ++i) {
    // Starts as zeros, so a pixel missing from the report passes neither branch: it is not green
    // enough for the inside and not white for the outside.
    std::array<int, 4> p{};
    for (int& v : p) pixels >> v;
    if (i < 3)
      EXPECT_TRUE(p[0] < 60 && p[1] > 150 && p[2] < 60) << i << report.json;
    else
      EXPECT_EQ(p, (std::array<int, 4>{255, 255, 255, 255})) << i << report.json;
  }
}

}  // namespace applet_geometry_polygon_test
