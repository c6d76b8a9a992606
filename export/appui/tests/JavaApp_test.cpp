// The Java applet: its given lines, the source with the runtime classes compiled by javac, and
// its canvas class computed by java through a small driver that reads the fields back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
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
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/tests/support/SourceFile.h"

namespace java_app_test {

using namespace app_program_stubs;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Makes the class named first by reflection; "applet" runs its init and tells the panel's grid;
// "paint" paints the canvas (with an empty handle list) on a white 400 by 400 image and prints, for
// each colour painted, its hex and the box of its pixels (left, top, right, bottom); else the
// canvas gets the fields given as name=value, computes, and prints the named fields.
constexpr const char* kDriver = R"(import java.lang.reflect.*;
import java.awt.*;
import java.awt.image.BufferedImage;
import java.util.TreeMap;
public class Driver {
  public static void main(String[] args) throws Exception {
    Class<?> kind = Class.forName(args[0]);
    Constructor<?> make = kind.getDeclaredConstructor();
    make.setAccessible(true);
    Object made = make.newInstance();
    if (args.length > 1 && args[1].equals("paint")) {
      BufferedImage image = new BufferedImage(400, 400, BufferedImage.TYPE_INT_RGB);
      Graphics2D g = image.createGraphics();
      g.setColor(Color.WHITE);
      g.fillRect(0, 0, 400, 400);
      // The applet hands the canvas its handle list before the first paint.
      Field handles = kind.getDeclaredField("handles");
      handles.setAccessible(true);
      handles.set(made, new DraggableHandleList());
      kind.getMethod("paint", Graphics.class).invoke(made, g);
      TreeMap<Integer, int[]> boxes = new TreeMap<>();
      for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
          int c = image.getRGB(x, y) & 0xffffff;
          if (c == 0xffffff) continue;
          int[] b = boxes.get(c);
          if (b == null) boxes.put(c, new int[] {x, y, x, y});
          else {
            b[0] = Math.min(b[0], x); b[1] = Math.min(b[1], y);
            b[2] = Math.max(b[2], x); b[3] = Math.max(b[3], y);
          }
        }
      for (var e : boxes.entrySet())
        System.out.println(String.format("%06x", e.getKey()) + " " + e.getValue()[0] + " " +
                           e.getValue()[1] + " " + e.getValue()[2] + " " + e.getValue()[3]);
      return;
    }
    if (args.length > 1 && args[1].equals("applet")) {
      Method init = kind.getMethod("init");
      init.invoke(made);
      Field panel = kind.getDeclaredField("UIPanel");
      panel.setAccessible(true);
      Panel p = (Panel) panel.get(made);
      System.out.println("rows " + ((GridLayout) p.getLayout()).getRows());
      System.out.println("components " + p.getComponentCount());
      return;
    }
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 1; i < args.length; ++i) {
        String[] pair = args[i].split("=");
        Field field = kind.getDeclaredField(pair[0]);
        field.setAccessible(true);
        if (pass == 0 && pair.length > 1) field.setDouble(made, Double.parseDouble(pair[1]));
        if (pass == 1 && pair.length == 1)
          System.out.println(pair[0] + " " + Double.toString(field.getDouble(made)));
      }
      if (pass == 0) {
        Method compute = kind.getDeclaredMethod("ComputeGeometry");
        compute.setAccessible(true);
        compute.invoke(made);
      }
    }
  }
}
)";

// javac's notes on the deprecated applet API are all it may say.
void ExpectOnlyAppletNotes(const std::string& output) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line))
    EXPECT_TRUE(line.rfind("Note: ", 0) == 0 && (line.find("deprecat") != std::string::npos ||
                                                 line.find("-Xlint:") != std::string::npos))
        << line;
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
  // The source as the export writes it, compiled with the driver; only the applet API's
  // deprecation may warn.
  ProgramRun Compile(const std::string& name) {
    std::string utility, canvas;
    EXPECT_TRUE(SourceFile("res/Utility.j", utility));
    EXPECT_TRUE(SourceFile("res/RealCanv.j", canvas));
    const std::string source = folder + "/" + name + ".java";
    WriteTextFile(source, Program(std::wstring(name.begin(), name.end())) + ReadFile(utility) +
                              ReadFile(canvas));
    WriteTextFile(folder + "/Driver.java", kDriver);
    return RunProgram({"/usr/bin/javac", "-encoding", "UTF-8", "-Werror", "-Xlint:-removal",
                       "-Xlint:-deprecation", "-d", folder + "/classes", source,
                       folder + "/Driver.java"});
  }
  ProgramRun Run(std::vector<std::string> arguments, bool headless = true) {
    std::vector<std::string> command = {"/usr/bin/java", "-cp", folder + "/classes"};
    if (headless) command.push_back("-Djava.awt.headless=true");
    command.push_back("Driver");
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
  }
  static std::map<std::string, double> Fields(const std::string& output) {
    std::map<std::string, double> fields;
    std::istringstream lines(output);
    std::string name, value;
    while (lines >> name >> value) fields[name] = std::stod(value);
    return fields;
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
