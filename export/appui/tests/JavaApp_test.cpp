// The Java applet: its given lines, the source with the runtime classes compiled by javac, and
// its canvas class computed by java through the reflection driver that reads the fields back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/appui/tests/AppProgramStubs.h"
#include "export/tests/support/JavaAppRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace java_app_test {

using namespace app_program_stubs;

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

class JavaAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = GeometryAppletModel::Create(engine);
    folder = MakeWorkFolder();
  }
  void TearDown() override { RemoveFolder(folder); }
  std::string Program(const std::wstring& name) {
    std::wstring program;
    AppletProgramWriterFactory().MakeJavaWriter(*model, name)->WriteJavaApp(program);
    return ToUtf8(program);
  }
  // The source as the export writes it, compiled with the runtime classes and the driver.
  ProgramRun Compile(const std::string& name) {
    return CompileJavaApp(folder, name, Program(std::wstring(name.begin(), name.end())));
  }
  ProgramRun Run(std::vector<std::string> arguments, bool headless = true) {
    return RunJavaApp(folder, arguments, headless);
  }
  static std::map<std::string, double> Fields(const std::string& output) {
    return JavaFields(output);
  }

  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  std::string folder;
};

TEST_F(JavaAppTest, TheAppletsLinesAreTheGivenOnes) {
  const std::string empty = Program(L"EmptyApp");
  for (const char* line :
       {"public class EmptyApp extends Applet implements Runnable", "resize( 400 , 400 );",
        "UIPanel.setLayout(new GridLayout( 0 , 2));", "add(\"South\",UIPanel);",
        "EmptyAppCanvas  UICanvas;", "class EmptyAppCanvas extends RealCanvas",
        " \tboolean bounds_computed = false; ", "if (UIhandles.OnMouseDrag(x,y)) ",
        "DoubleBoundingBox EmptyAppBB = new DoubleBoundingBox ();",
        "SetSlackBounds(EmptyAppBB.xmin , EmptyAppBB.ymin , EmptyAppBB.xmax , EmptyAppBB.ymax , "
        "0.075);",
        "public void UpdateInputs()"})
    EXPECT_TRUE(HasLine(empty, line)) << line << "\n" << empty;
  EXPECT_EQ(empty.rfind("import java.applet.*;\n", 0), 0u);
  EXPECT_EQ(empty.substr(empty.size() - 4), "}\n}\n");
  // Inputs, a read-out and a handle: the handle takes no row.
  const Triangle t = AddTriangle(*model, 4, 5, 6);
  for (const SymScalar& side : {t.a, t.b, t.c})
    model->inputs.Append(std::make_unique<TextInput>(side, side.Value().value));
  model->inputs.Append(std::make_unique<DragHandle>(Var(L"u", 1), Var(L"v", 2)));
  model->outputs.Append(std::make_unique<ReadOut>(t.angle, L"angle"));
  const std::string program = Program(L"TriangleApp");
  for (const char* line : {"UIPanel.setLayout(new GridLayout( 4 , 2));", "public double a = 4;",
                           "UICanvas.a = UIa.GetValue();", "UIOUTangle.SetValue(UICanvas.angle);"})
    EXPECT_TRUE(HasLine(program, line)) << line << "\n" << program;
  // What the generator declares stays inside the canvas class, after the imports.
  EXPECT_EQ(program.rfind("import java.applet.*;\n", 0), 0u);
  // The Mathematica writer's empty name writes no applet.
  EXPECT_EQ(Program(L""), "");
}

// A figure without variables: the recalculation procedure's head has one parameter list.
TEST_F(JavaAppTest, EveryExportCompilesWithTheRuntimeClasses) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac", "/usr/bin/java");
  {
    SCOPED_TRACE("no variables");
    const SymScalar one(ZQReal(1)), two(ZQReal(2));
    model->AddItemObject(
        model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(one, two)));
    const ProgramRun javac = Compile("FixedApp");
    EXPECT_EQ(javac.status, 0) << javac.output << Program(L"FixedApp");
    ExpectOnlyAppletNotes(javac.output);
  }
  {
    SCOPED_TRACE("handles and controls");
    model = GeometryAppletModel::Create(engine);
    const Triangle t = AddTriangle(*model, 4, 5, 6);
    for (const SymScalar& side : {t.a, t.b, t.c})
      model->inputs.Append(std::make_unique<TextInput>(side, side.Value().value));
    const SymScalar u = Var(L"u", 1), v = Var(L"v", 2);
    model->AddItemObject(model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(u, v)));
    model->inputs.Append(std::make_unique<DragHandle>(u, v));
    model->outputs.Append(std::make_unique<ReadOut>(t.angle, L"angle \"A\" \\u0041"));
    const ProgramRun javac = Compile("HandleApp");
    EXPECT_EQ(javac.status, 0) << javac.output;
    ExpectOnlyAppletNotes(javac.output);
  }
}

// The main road: the canvas computes the exact angle at 4, 5, 6 and the law of cosines at other
// sides; the applet builds its panel with a row for each side and the read-out.
TEST_F(JavaAppTest, TheMainRoadsCanvasComputesTheAngleAndTheAppletBuildsItsPanel) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac", "/usr/bin/java");
  const Triangle t = AddTriangle(*model, 4, 5, 6);
  for (const SymScalar& side : {t.a, t.b, t.c})
    model->inputs.Append(std::make_unique<TextInput>(side, side.Value().value));
  model->outputs.Append(std::make_unique<ReadOut>(t.angle, L"angle"));
  const ProgramRun javac = Compile("TriangleApp");
  ASSERT_EQ(javac.status, 0) << javac.output;

  const double sides[][3] = {{4, 5, 6}, {3, 4, 5}, {5, 5, 5}, {2, 3, 4.5}};
  for (const auto& s : sides) {
    const double a = s[0], b = s[1], c = s[2];
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    const ProgramRun run = Run({"TriangleAppCanvas", "a=" + std::to_string(a),
                                "b=" + std::to_string(b), "c=" + std::to_string(c), "angle",
                                "JGOB0X", "JGOB0Y", "JGOB1X", "JGOB1Y", "JGOB2X", "JGOB2Y"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, double> f = Fields(run.output);
    EXPECT_NEAR(f["angle"], std::acos((b * b + c * c - a * a) / (2 * b * c)), 1e-12);
    const double x = (b * b + c * c - a * a) / (2 * c);
    EXPECT_NEAR(f["JGOB0X"], 0, 1e-9);
    EXPECT_NEAR(f["JGOB0Y"], 0, 1e-9);
    EXPECT_NEAR(f["JGOB1X"], c, 1e-9);
    EXPECT_NEAR(f["JGOB2X"], x, 1e-9);
    EXPECT_NEAR(f["JGOB2Y"], std::sqrt(b * b - x * x), 1e-9);
    EXPECT_NEAR(std::hypot(f["JGOB2X"] - f["JGOB1X"], f["JGOB2Y"] - f["JGOB1Y"]), a, 1e-9);
  }
  EXPECT_NEAR(Fields(Run({"TriangleAppCanvas", "angle"}).output)["angle"], std::acos(0.75), 1e-12);

  // The controls are real widgets: the applet needs the display.
  const ProgramRun applet = Run({"TriangleApp", "applet"}, false);
  ASSERT_EQ(applet.status, 0) << applet.output;
  EXPECT_EQ(applet.output, "rows 4\ncomponents 8\n");
}

// Points draw at their size in pixels, as the page draws them, and circles at their radius in
// the figure's units: painted without antialiasing, each colour's box is its shape's.
TEST_F(JavaAppTest, PointsPaintAtTheirPixelSizeAndCirclesAtTheirRadius) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac", "/usr/bin/java");
  struct Dot {
    double x, y, size;
    std::int32_t red, blue;
  };
  const Dot dots[] = {{0, 0, 4, 255, 0}, {4, 3, 2, 0, 255}};
  // The circle about the first point through the second, radius 5, drawn under them.
  auto circle = std::make_unique<SymScalarAppletGeometryCircle>(SymScalar(0), SymScalar(0),
                                                                SymScalar(ZQReal(5)));
  circle->lineGreen = 160;
  model->AddItemObject(model->objects.Add(std::move(circle)));
  for (const Dot& d : dots) {
    auto point = std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(ZQReal(d.x)),
                                                                SymScalar(ZQReal(d.y)));
    point->lineRed = d.red;
    point->lineBlue = d.blue;
    point->pointSize = ZQReal(d.size);
    model->AddItemObject(model->objects.Add(std::move(point)));
  }
  const ProgramRun javac = Compile("DotsApp");
  ASSERT_EQ(javac.status, 0) << javac.output;
  const ProgramRun paint = Run({"DotsAppCanvas", "paint"});
  ASSERT_EQ(paint.status, 0) << paint.output;
  std::map<std::string, std::vector<int>> boxes;
  std::istringstream lines(paint.output);
  std::string colour;
  int left = 0, top = 0, right = 0, bottom = 0;
  while (lines >> colour >> left >> top >> right >> bottom)
    boxes[colour] = {left, top, right, bottom};
  ASSERT_EQ(boxes.size(), 3u) << paint.output;
  const std::vector<int>&red = boxes["ff0000"], &blue = boxes["0000ff"], &green = boxes["00a000"];
  ASSERT_EQ(red.size(), 4u);
  ASSERT_EQ(blue.size(), 4u);
  ASSERT_EQ(green.size(), 4u);
  // A disc of radius r pixels fills a box 2r pixels wide: its first and last lie 2r - 1 apart,
  // give or take one for the rasteriser.
  for (const auto& [box, size] : {std::pair{red, 4}, std::pair{blue, 2}}) {
    EXPECT_NEAR(box[2] - box[0], 2 * size - 1, 1) << paint.output;
    EXPECT_NEAR(box[3] - box[1], 2 * size - 1, 1) << paint.output;
  }
  // The points' centres lie 5 units apart; the circle's box is 10 units across.
  const double apart = std::hypot((red[0] + red[2] - blue[0] - blue[2]) / 2.0,
                                  (red[1] + red[3] - blue[1] - blue[3]) / 2.0);
  EXPECT_NEAR((green[2] - green[0]) / apart, 2, 0.05) << paint.output;
}

}  // namespace java_app_test
