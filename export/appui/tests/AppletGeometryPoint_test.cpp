// App points: their lines in every target, the label's colour fall-back and escaping, the point
// function's callable coordinates, and a point program computed by node.
#include "export/appmodel/AppletGeometryPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_point_test {

using app_test::Var;

// Write fills these by position in its braced return, and all nine are plain strings. Reordering
// the members without reordering that return still compiles, and the tests would then compare one
// target's text with another's.
struct Lines {
  std::string java, javaBounds, javaScript, plain, bounds, lua, luaPlain, luaBounds, mathematica;
};

// Runs the point's nine writers, each into its own CodeIndent, so that no target's text or
// indentation runs into the next. The flag last reaches the Mathematica writer alone, where it
// decides whether a comma follows the primitive.
Lines Write(AppletGeometryPoint& point, bool last = false) {
  Lines lines;
  CodeIndent java, javaBounds, js, plain, bounds, lua, luaPlain, luaBounds, mathematica;
  point.WriteJavaDraw(L"g", java);
  point.WriteJavaBounds(L"bb", javaBounds);
  point.WriteJavaScriptDraw(js, L"ctx");
  point.WriteJavaScriptDrawPlain(plain, L"ctx");
  point.WriteJavaScriptBounds(bounds);
  point.WriteLuaDraw(lua, L"gc");
  point.WriteLuaDrawPlain(luaPlain, L"gc");
  point.WriteLuaBounds(luaBounds);
  point.WriteMathematicaDraw(mathematica, last);
  return {ToUtf8(java.text),     ToUtf8(javaBounds.text), ToUtf8(js.text),
          ToUtf8(plain.text),    ToUtf8(bounds.text),     ToUtf8(lua.text),
          ToUtf8(luaPlain.text), ToUtf8(luaBounds.text),  ToUtf8(mathematica.text)};
}

// A point at the variables a and b rather than at constants. It belongs to no model, so its name
// is set by hand; the expected lines are built from it as JGOB0X and JGOB0Y. Green and blue stay
// at their defaults, which the tests expect to be 0.
std::unique_ptr<SymScalarAppletGeometryPoint> RedPoint() {
  auto point = std::make_unique<SymScalarAppletGeometryPoint>(Var(L"a", 2), Var(L"b", 1));
  point->name = L"JGOB0";
  point->lineRed = 255;
  point->pointSize = ZQReal(4);
  return point;
}

TEST(AppletGeometryPoint, APointWritesItsSizeAndColourInEveryTarget) {
  auto point = RedPoint();
  Lines lines = Write(*point);
  // The same pointSize of 4 reaches the targets differently: 4.400000 in JavaScript, 4.000000 in
  // Java and 1.000000 in Lua. The comparison is on the whole text, so decimals, blanks and the
  // line end are fixed as well.
  EXPECT_EQ(lines.javaScript,
            "drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 4.400000, \"#ff0000\", false);\n");
  EXPECT_EQ(lines.java,
            "g.setColor(new Color(255,0,0));\nDrawPoint(g , JGOB0X , JGOB0Y , 4.000000);\n");
  EXPECT_EQ(lines.javaBounds, "bb.Extend(JGOB0X , JGOB0Y);\n");
  EXPECT_EQ(lines.lua, "drawPoint(TranMat, gc, JGOB0X, JGOB0Y, 1.000000, {255, 0, 0}, false)\n");
  EXPECT_EQ(lines.bounds, "wrld.extend(JGOB0X, JGOB0Y);\n");
  EXPECT_EQ(lines.luaBounds, "wrld:extend(JGOB0X, JGOB0Y)\n");
  EXPECT_EQ(lines.mathematica, "RGBColor[255/255,0/255,0/255],\nPoint[{JGOB0X , JGOB0Y}],\n");
  // As the last primitive the point ends without a comma. In Mathematica a comma with nothing
  // after it would add a Null element to the list.
  EXPECT_EQ(Write(*point, true).mathematica,
            "RGBColor[255/255,0/255,0/255],\nPoint[{JGOB0X , "
            "JGOB0Y}]\n");

  // Dragged and labelled: the plain draws still say false and leave the label out.
  point->draggable = true;
  point->showLabel = true;
  point->label = L"A";
  lines = Write(*point);
  // Only the end of the call is searched for, because with a label the JavaScript text goes on
  // after the drawPoint line. The final argument has changed from false to true with draggable.
  EXPECT_NE(lines.javaScript.find("\"#ff0000\", true);\n"), std::string::npos);
  EXPECT_EQ(lines.plain,
            "drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 4.400000, \"#ff0000\", false);\n");
  // WriteLuaDrawPlain puts no blank before the colour table, while the line from WriteLuaDraw
  // above has one. Both are compared exactly, so joining the two writers' formats would break one
  // of these checks.
  EXPECT_EQ(lines.luaPlain,
            "drawPoint(TranMat, gc, JGOB0X, JGOB0Y, 1.000000,{255, 0, 0}, false)\n");
  // The label takes the point's place in Mathematica.
  EXPECT_EQ(lines.mathematica,
            "RGBColor[255/255,0/255,0/255],\nText[\"A\" , {JGOB0X,JGOB0Y},{1,1}],\n");
}

TEST(AppletGeometryPoint, EachLabelColourComponentFallsBackOnItsOwn) {
  auto point = RedPoint();
  point->lineRed = 10;
  point->lineGreen = 20;
  point->lineBlue = 30;
  point->showLabel = true;
  point->label = L"P";
  // The only label component that is set, and it is set to 0, which has to count as a real value
  // and not as unset. Red and blue are left alone and take the line's 10 and 30, giving (10, 0,
  // 30), or 0a, 00, 1e in hexadecimal.
  point->labelGreen = 0;
  const Lines lines = Write(*point);
  EXPECT_NE(lines.javaScript.find("drawString(wrld, TranMat, ctx, JGOB0X , JGOB0Y , \"P\", "
                                  "4.400000, \"#0a001e\", '400 16px sans-serif');"),
            std::string::npos)
      << lines.javaScript;
  // The same mixed colour is decimal in the Lua table and in Java's Color, and hexadecimal in
  // JavaScript, so the fall-back is checked in each notation.
  EXPECT_NE(lines.lua.find("\"P\", 1.000000, {10, 0, 30})"), std::string::npos) << lines.lua;
  EXPECT_NE(lines.java.find("g.setColor(new Color(10,0,30));\nDrawString(g , JGOB0X , JGOB0Y , "
                            "\"P\");"),
            std::string::npos);
}

TEST(AppletGeometryPoint, APointFunctionNamesTwoFunctionsAndBoundsNothing) {
  const SymScalar t = Var(L"T", 0.5);
  // The point (2 cos T, sin T), with T as the parameter. The 0.5 that T was built with must not
  // get into the written functions, which take their own argument.
  SymScalarAppletGeometryPointFunction point(cos(t) * SymScalar(2), sin(t), t);
  point.name = L"JGOB4";
  const Lines lines = Write(point);
  EXPECT_EQ(lines.luaBounds, "");
  EXPECT_EQ(lines.bounds, "");
  // The joined string is empty only if all three parts are, so one comparison covers the Java
  // draw, the Java bounds and the Mathematica text.
  EXPECT_EQ(lines.javaBounds + lines.java + lines.mathematica, "");
  EXPECT_NE(lines.javaScript.find("drawPoint(TranMat, ctx, JGOB4X, JGOB4Y,"), std::string::npos);

  // Stands after the text checks because those need no outside program; node is needed only from
  // here on.
  QUIRELLE_REQUIRE_CONSUMERS("node");
  SymScalarList variables;
  // Adds one entry for each coordinate. WriteProcedure then turns the list into the body of
  // recalcGeometry, so the list must be filled before the generator runs.
  point.BuildFromSymbolic(variables);
  ASSERT_EQ(variables.Count(), 2);
  JavaScriptAppletCodeGenerator generator;
  CodeIndent program;
  generator.WriteProcedure(L"recalcGeometry", variables, program);
  const std::string folder = MakeWorkFolder();
  // The appended script runs recalcGeometry before it calls the functions, then passes 1 and not
  // T's 0.5. The result should be 2 cos 1, about 1.0806, and sin 1, about 0.8415; functions that
  // ignored their argument would give about 1.755 for the first.
  WriteTextFile(folder + "/f.js", ToUtf8(program.text) +
                                      "\nrecalcGeometry();\n"
                                      "console.log(JGOB4X(1).toPrecision(15), "
                                      "JGOB4Y(1).toPrecision(15));\n");
  const ProgramRun run = RunProgram({"node", folder + "/f.js"});
  // Removed before the assertion, since a failed ASSERT leaves the test at once and would leave
  // the folder behind.
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << ToUtf8(program.text);
  // stod stops at the blank after the first number. The next check starts at that blank, which
  // stod skips, and so reads the second one.
  EXPECT_NEAR(std::stod(run.output), 2 * std::cos(1.0), 1e-12) << run.output;
  EXPECT_NEAR(std::stod(run.output.substr(run.output.find(' '))), std::sin(1.0), 1e-12);
}

// The whole program of two points computes their coordinates in node, and again after the
// variable changed; the label reaches the drawing call as it was written.
TEST(AppletGeometryPoint, NodeComputesThePointsAndDrawsTheLabelUnchanged) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  figure_engine engine;
  // The engine is declared before the model made from it, so it is destroyed after it.
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  const SymScalar a = Var(L"a", 2);
  // No name is set here. The script below counts on the collection naming its objects in the order
  // they are added, so this point is JGOB0 and the next JGOB1.
  auto* origin = model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(0), SymScalar(0)));
  auto* b = static_cast<AppletGeometryPoint*>(
      model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(a, a * a - SymScalar(1))));
  b->showLabel = true;
  // Holds what could end the text early on its way out: a double quote and a backslash for a
  // string literal, an apostrophe for the other kind of literal, and a closing script tag for the
  // page.
  b->label = L"\"</script><b>x'\\";
  model->AddItemObject(origin);
  model->AddItemObject(b);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"p", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const std::string folder = MakeWorkFolder();
  // The runtime is not loaded, so the script supplies the two drawing functions itself; drawString
  // keeps only its sixth argument, the text. With a = 2 the second point is (2, 3), and after a =
  // 3 and another computeGeometry it is (3, 8).
  WriteTextFile(folder + "/p.js",
                ToUtf8(program) +
                    "\nvar seen = [];\n"
                    "function drawPoint() {}\n"
                    "function drawString(w, t, c, x, y, text) { seen.push(text); }\n"
                    "computeGeometry();\nvar first = [JGOB0X, JGOB0Y, JGOB1X, JGOB1Y];\n"
                    "a = 3; computeGeometry();\ndrawShapes(null, null, null, null);\n"
                    "console.log(JSON.stringify([first, [JGOB1X, JGOB1Y], seen]));\n");
  const ProgramRun run = RunProgram({"node", folder + "/p.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << ToUtf8(program);
  // The label is escaped twice in this literal, once by JSON.stringify and once by C++. Undoing
  // both gives back the text assigned to b->label, recorded once.
  EXPECT_EQ(run.output, "[[0,0,2,3],[3,8],[\"\\\"</script><b>x'\\\\\"]]\n") << ToUtf8(program);
}

// Two points in chromium: the second is drawn in its colour where the world puts it, and its
// label is drawn as exactly its text, with no markup of it reaching the page.
TEST(AppletGeometryPoint, ChromiumDrawsThePointAndItsLabelAsText) {
  QUIRELLE_REQUIRE_BROWSER();
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  model->canvasWidth = 300;
  model->canvasHeight = 200;
  const SymScalar a = Var(L"a", 2);
  auto* origin = model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(0), SymScalar(0)));
  auto* b = static_cast<AppletGeometryPoint*>(
      model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(a, SymScalar(1))));
  b->lineRed = 200;
  b->lineGreen = 10;
  b->lineBlue = 20;
  b->pointSize = ZQReal(4);
  b->showLabel = true;
  b->label = L"\"</script><b>x'\\";
  model->AddItemObject(origin);
  model->AddItemObject(b);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"p", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  std::string runtime;
  {
    // The runtime script is found through QUIRELLE_SOURCE_DIR, or else two folders above the
    // working directory. The variable is tested first because a std::string must not be built from
    // a null pointer.
    std::ifstream in(std::string(std::getenv("QUIRELLE_SOURCE_DIR")
                                     ? std::getenv("QUIRELLE_SOURCE_DIR")
                                     : "../..") +
                     "/res/common.js");
    runtime.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // An ifstream that fails to open throws nothing and just yields an empty string. Without this
  // check a wrong folder would show up later as an error inside the page.
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  const std::string page = folder + "/points.html";
  WriteTextFile(page, ToUtf8(head + program) + runtime + ToUtf8(tail));
  const BrowserReport report = RunInBrowser(page, "points.js");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "values.texts"), "[\"\\\"</script><b>x'\\\\\"]");
  // Had the label been parsed as markup, its b tag would have made an element in the page. A count
  // of 0 together with the exact text above shows that it stayed text.
  EXPECT_EQ(ReportField(report.json, "values.boldElements"), "0");
  EXPECT_EQ(ReportField(report.json, "values.pixel"), "[200,10,20,255]");

  // The handheld reads the same point's lines inside a function.
  CodeIndent lua;
  // The drawing lines are statements that use TranMat, gc and wrld, so they are put inside a
  // function with those parameters, as its body.
  lua.WriteLine(L"function draw(TranMat, gc, wrld)");
  b->WriteLuaDraw(lua, L"gc");
  b->WriteLuaBounds(lua);
  lua.WriteLine(L"end");
  WriteTextFile(folder + "/point.lua", ToUtf8(lua.text));
  // With -p luac only parses, so the functions the lines call, such as drawPoint, need not exist
  // here.
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/point.lua"});
  EXPECT_EQ(luac.status, 0) << luac.output << ToUtf8(lua.text);
  RemoveFolder(folder);
}

}  // namespace applet_geometry_point_test
