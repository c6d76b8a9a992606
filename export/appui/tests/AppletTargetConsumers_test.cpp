// App objects' code read by each target's own consumer: the Java fragments of every object kind
// compiled by javac inside a stub canvas class and run, and point labels read back unchanged by
// node, lua5.1 and java.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletAttachedItem.h"
#include "export/appmodel/AppletGeometryArc.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryConic.h"
#include "export/appmodel/AppletGeometryCurve.h"
#include "export/appmodel/AppletGeometryLines.h"
#include "export/appmodel/AppletGeometryPicture.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletGeometryPolygon.h"
#include "export/appmodel/AppletGeometryTrace.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/figure_engine.h"

namespace applet_target_consumers_test {

using app_test::Var;

// Hostile and non-ASCII labels: markup, quotes and a backslash, letters beyond one byte and
// beyond the basic plane, control characters, format and escape look-alikes.
const std::wstring kLabels[] = {
    L"\"</script><b>x'\\",
    L"\u00e9\u20ac\U0001F600 \u03b1\u2032",
    L"tab\tline\nend\r",
    L"%s ]] ${x} \\u0041 --[[",
    L"",
};

// Labels are compared as hex of their UTF-8 bytes, so a label holding line breaks still fills one
// line of output. The third label, for one, becomes 746162096c696e650a656e640d.
std::vector<std::string> ExpectedHex() {
  std::vector<std::string> lines;
  for (const std::wstring& label : kLabels) lines.push_back(HexBytes(ToUtf8(label)));
  return lines;
}

// Splits at line feeds. A blank line in the middle stays an entry, while a final line feed adds
// none, so a program that ends each record with a line break gives one entry per record.
std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A model with one labelled point per label, then one object of every other kind.
class AppletTargetConsumers : public ::testing::Test {
 protected:
  // The labelled points go in first and in the order of kLabels. The tests compare drawn labels
  // with ExpectedHex by position, so a new labelled point must keep that order, and a new drawn
  // object changes the counts the Java test expects.
  void SetUp() override {
    model = GeometryAppletModel::Create(engine);
    const SymScalar a = Var(L"a", 2);
    for (const std::wstring& label : kLabels) {
      auto* point = Add(std::make_unique<SymScalarAppletGeometryPoint>(a, a * a));
      point->showLabel = true;
      point->label = label;
      point->pointSize = ZQReal(3);
      labelled.push_back(point);
    }
    auto* first = labelled[0];
    auto* second = labelled[1];
    Add(std::make_unique<SymScalarAppletGeometryLineSegment>(*first, *second));
    // The same class with its ends swapped and an arrow set covers the vector.
    Add(std::make_unique<SymScalarAppletGeometryLineSegment>(*second, *first))->arrow = 2;
    Add(std::make_unique<SymScalarAppletGeometryInfiniteLine>(a, SymScalar(1), SymScalar(-3)));
    Add(std::make_unique<SymScalarAppletGeometryAxis>())->axisIndex = 1;
    Add(std::make_unique<SymScalarAppletGeometryCircle>(a, SymScalar(0), a));
    auto* filled = Add(std::make_unique<SymScalarAppletGeometryCircle>(SymScalar(0), a, a));
    // Style 0 is a fill, not the lack of one: the polygon below has it too, and the Java test
    // expects its filled argument to be 1.
    filled->fillStyle = 0;
    Add(std::make_unique<SymScalarAppletGeometryConic>(SymScalar(1), SymScalar(0), SymScalar(2),
                                                       SymScalar(0), SymScalar(0), -a));
    // This name has a letter right after JGOB, so the pattern JGOB[0-9]+ in JavaCanvas passes over
    // it and declares no field for it.
    const SymScalar t = Var(L"JGOBT", 0);
    // The arc's own Add is given model->objects, so the fixture's Add, which would hand the object
    // over itself, is not used. Only the item registration remains to be done here.
    model->AddItemObject(
        SymScalarAppletGeometryArc::Add(model->objects, SymScalar(0), a, cos(t), sin(t), t, true));
    auto* trace =
        Add(std::make_unique<SymScalarAppletGeometryTrace>(a, ZQReal(0), ZQReal(1), ZQReal(5)));
    trace->AddTracedObject(first);
    Add(std::make_unique<SymScalarAppletGeometryPointTrace>())->tracedPoint = second;
    Add(std::make_unique<AppletAttachedItem>(2));
    // A curve and a graph after their fixed moving points, which no item draws; a
    // polygon with two corners and an arc side each way; a picture.
    const SymScalar x = Var(L"x", 0);
    // The first pass makes the curve over (cos t, t), the second the graph over (x, a x). Each
    // moving point goes into model->objects before the object built on it and skips AddItemObject,
    // which is why it is not drawn.
    for (const bool graph : {false, true}) {
      auto* moving = static_cast<SymScalarAppletGeometryPoint*>(model->objects.Add(
          std::make_unique<SymScalarAppletGeometryPoint>(graph ? x : cos(t), graph ? a * x : t)));
      moving->fixed = true;
      if (graph)
        Add(std::make_unique<SymScalarAppletGeometryFunction>(moving, x, -1, 1, 150));
      else
        Add(std::make_unique<SymScalarAppletGeometryParametricCurve>(moving, t, 0, 3, 150));
    }
    // Like the open arc below, this one is not registered as an item. It serves only as a side of
    // the polygon.
    auto* round =
        SymScalarAppletGeometryArc::Add(model->objects, SymScalar(0), a, cos(t), sin(t), t, true);
    auto* open = SymScalarAppletGeometryArc::Add(model->objects, -a, a, t, t * t, t, false);
    // The boundary runs first corner, round arc, second corner, open arc. With 150 samples per arc
    // that makes 1 + 150 + 1 + 150 = 302 points, the number the Java test expects.
    auto* polygon = Add(std::make_unique<SymScalarAppletGeometryPolygon>());
    polygon->AddVertex(first);
    polygon->AddArcSide(round, true);
    polygon->AddVertex(second);
    polygon->AddArcSide(open, false);
    polygon->fillStyle = 0;
    Add(std::make_unique<SymScalarAppletGeometryPicture>(L"vqImage_0", 0, 1, 1, 0));
  }
  // Hands ownership to model->objects, then registers the object as an item, and returns a plain
  // pointer for further settings. The cast back to Object is unchecked, so it relies on the
  // collection returning the object it was given.
  template <class Object>
  Object* Add(std::unique_ptr<Object> object) {
    auto* added = static_cast<Object*>(model->objects.Add(std::move(object)));
    model->AddItemObject(added);
    return added;
  }

  // Declared before the model created from it, so it is destroyed after the model.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  // Not owned: the points belong to model->objects. Entry i carries kLabels[i].
  std::vector<AppletGeometryPoint*> labelled;
};

// The stub canvas declares what the fragments call; each object name they read is a field.
std::string JavaCanvas(GeometryAppletModel& model) {
  CodeIndent declarations, compute, draw, bounds;
  model.WriteJavaDeclarations(declarations);
  model.WriteJavaCompute(compute);
  model.WriteJavaDraw(L"g", draw);
  model.WriteJavaBounds(L"bb", bounds);
  // This text starts inside compute() and ends inside bound(). Each joint closes one method and
  // opens the next, and the class text below supplies the opening of compute() and the last
  // closing brace.
  const std::string body = ToUtf8(compute.text) + "  }\n  void draw(Graphics g) {\n" +
                           ToUtf8(draw.text) + "  }\n  void bound(Box bb) {\n" +
                           ToUtf8(bounds.text);
  // A set, because a name read many times may be declared only once. Only the bodies are searched,
  // not the declarations.
  std::set<std::string> names;
  for (const auto& m : TextPattern("JGOB[0-9]+[A-Za-z_0-9]*").SearchAll(body)) names.insert(m[0]);
  std::string fields;
  // Fields get 1, 2, 3 and so on in the set's text order, where JGOB10X comes before JGOB2X, so a
  // fragment that reads a field before setting it still finds a finite number.
  double value = 1;
  for (const std::string& n : names)
    fields += "  double " + n + " = " + std::to_string(value++) + ";\n";
  // A point function is called at a parameter, so it is a method too.
  std::set<std::string> methods;
  // The bracket is matched but left out of the captured name. Such a name is also in the field
  // set, which Java accepts since fields and methods have separate namespaces.
  for (const auto& m : TextPattern("(JGOB[0-9]+[A-Za-z_0-9]*)\\(").SearchAll(body))
    methods.insert(m[1]);
  // The result is finite for any finite t, as DrawPolygon's check of the sampled sides needs.
  for (const std::string& m : methods)
    fields += "  double " + m + "(double t) { return Math.sin(t) + t; }\n";
  // The typed stub methods let javac check the number and types of the arguments in each call. At
  // run time they only record: Extend counts finite points alone, and DrawPolygon notes whether
  // both arrays have exactly n finite entries. main prints the labels, then the polygons, then the
  // totals, and the test builds its expected lines in that order.
  return "import java.nio.charset.StandardCharsets;\n"
         "import java.util.ArrayList;\n"
         "import java.util.List;\n"
         "public class Canvas {\n"
         "  static final class Color {\n"
         "    final int red, green, blue;\n"
         "    Color(int r, int g, int b) { red = r; green = g; blue = b; }\n"
         "  }\n"
         "  static final class Graphics {\n"
         "    Color colour;\n"
         "    void setColor(Color c) { colour = c; }\n"
         "  }\n"
         "  static final class Box {\n"
         "    int extended;\n"
         "    void Extend(double x, double y) { if (Double.isFinite(x + y)) ++extended; }\n"
         "  }\n"
         "  final List<String> labels = new ArrayList<>();\n"
         "  int shapes;\n"
         "  void DrawString(Graphics g, double x, double y, String text) { labels.add(text); }\n"
         "  void DrawCircle(Graphics g, double x, double y, double r, int filled, int width) "
         "{ ++shapes; }\n"
         "  void DrawPoint(Graphics g, double x, double y, double size) { ++shapes; }\n"
         "  void DrawLine(Graphics g, double x1, double y1, double x2, double y2, int width) "
         "{ ++shapes; }\n"
         "  void DrawInfiniteLine(Graphics g, double a, double b, double c) { ++shapes; }\n"
         "  final List<String> polygons = new ArrayList<>();\n"
         "  void DrawPolygon(Graphics g, double[] x, double[] y, int n, int filled) {\n"
         "    boolean finite = x.length == n && y.length == n;\n"
         "    for (int i = 0; i < n && finite; ++i) finite = Double.isFinite(x[i] + y[i]);\n"
         "    polygons.add(n + (finite ? \" finite \" : \" not finite \") + filled);\n"
         "    ++shapes;\n"
         "  }\n" +
         fields + ToUtf8(declarations.text) + "  void compute() {\n" + body +
         "  }\n"
         "  public static void main(String[] args) {\n"
         "    Canvas canvas = new Canvas();\n"
         "    canvas.compute();\n"
         "    canvas.draw(new Graphics());\n"
         "    Box box = new Box();\n"
         "    canvas.bound(box);\n"
         "    for (String t : canvas.labels) {\n"
         "      StringBuilder hex = new StringBuilder();\n"
         "      for (byte b : t.getBytes(StandardCharsets.UTF_8)) "
         "hex.append(String.format(\"%02x\", b & 0xff));\n"
         "      System.out.println(hex);\n"
         "    }\n"
         "    for (String p : canvas.polygons) System.out.println(\"polygon \" + p);\n"
         "    System.out.println(\"shapes \" + canvas.shapes + \" bounds \" + box.extended);\n"
         "  }\n"
         "}\n";
}

// Compiled without a warning and run: the labels come back as they were, every point, segment,
// vector, line, circle and polygon drew and every point and circle bounded once (a circle's
// bounds are two corners), and the polygon's arrays hold its corners and its arc sides' samples.
TEST_F(AppletTargetConsumers, JavaFragmentsCompileInAStubCanvasAndGiveTheLabelsBack) {
  QUIRELLE_REQUIRE_CONSUMERS("javac", "java");
  const std::string source = JavaCanvas(*model);
  const std::string folder = MakeWorkFolder();
  // Java requires a public class to be in a file of its own name, so this must stay Canvas.java.
  WriteTextFile(folder + "/Canvas.java", source);
  const ProgramRun build = RunProgram({"javac", "-encoding", "UTF-8", "-Xlint:all", "-Werror", "-d",
                                       folder, folder + "/Canvas.java"});
  // Java starts only after a successful build. The build's status is asserted first below, so a
  // compile error is reported as such and not as a failed run.
  ProgramRun run;
  if (build.status == 0)
    run = RunProgram({"java", "-Dfile.encoding=UTF-8", "-cp", folder, "Canvas"});
  // Removed before the assertions, since a failing ASSERT leaves the test at once and would leave
  // the folder behind.
  RemoveFolder(folder);
  ASSERT_EQ(build.status, 0) << build.output << source;
  ASSERT_EQ(run.status, 0) << run.output << source;
  std::vector<std::string> want = ExpectedHex();
  const std::size_t points = labelled.size();
  // Two corners and two arc sides of 150 samples each.
  want.push_back("polygon 302 finite 1");
  // Besides, the polygon draws; the moving points, made for the curves and no item of their
  // own, draw nothing, as on the page, yet bound.
  want.push_back("shapes " + std::to_string(points + 6) + " bounds " + std::to_string(points + 6));
  EXPECT_EQ(Lines(run.output), want) << source;
}

TEST_F(AppletTargetConsumers, NodeDrawsEachLabelAsItsText) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  CodeIndent draw;
  // Only the draw code is written, without the code that computes coordinates, so the script has
  // to define the coordinates itself.
  for (AppletGeometryPoint* point : labelled) point->WriteJavaScriptDraw(draw, L"ctx");
  std::string script =
      "var seen = [], TranMat = null, ctx = null, wrld = null;\n"
      "function drawPoint() {}\n"
      "function drawString(w, t, c, x, y, text) { seen.push(text); }\n";
  // These come before the draw code, as reading an undeclared variable in JavaScript throws.
  for (AppletGeometryPoint* point : labelled)
    script += "var " + ToUtf8(point->GetXName()) + " = 1, " + ToUtf8(point->GetYName()) + " = 2;\n";
  // Node holds text as UTF-16, so Buffer encodes it back to UTF-8 before the comparison. The
  // surrogate pair of U+1F600 becomes f09f9880.
  script += ToUtf8(draw.text) +
            "seen.forEach(function(t) { console.log(Buffer.from(t, 'utf8').toString('hex')); });\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/labels.js", script);
  const ProgramRun run = RunProgram({"node", folder + "/labels.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << script;
  EXPECT_EQ(Lines(run.output), ExpectedHex()) << script;
}

// The fourth label matters most here: in Lua ]] ends a long string and --[[ opens a block comment,
// so a label not kept within its quotes would change the chunk.
TEST_F(AppletTargetConsumers, LuaDrawsEachLabelAsItsText) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1");
  // Lua reads an unset global as nil, so gc needs no definition, unlike ctx in the node script.
  CodeIndent draw;
  for (AppletGeometryPoint* point : labelled) point->WriteLuaDraw(draw, L"gc");
  std::string chunk =
      "local seen = {}\n"
      "function drawPoint() end\n"
      "function drawString(w, t, c, x, y, text) seen[#seen + 1] = text end\n";
  for (AppletGeometryPoint* point : labelled)
    chunk += ToUtf8(point->GetXName()) + ", " + ToUtf8(point->GetYName()) + " = 1, 2\n";
  // Lua strings are plain bytes, so each is printed as hex directly; the pattern's dot matches
  // line breaks too. The extra brackets around gsub keep only its first result, as print would
  // otherwise add the replacement count to the line.
  chunk += ToUtf8(draw.text) +
           "for i = 1, #seen do\n"
           "  print((seen[i]:gsub('.', function(c) return string.format('%02x', c:byte()) end)))\n"
           "end\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/labels.lua", chunk);
  const ProgramRun run = RunProgram({"/usr/bin/lua5.1", folder + "/labels.lua"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << chunk;
  EXPECT_EQ(Lines(run.output), ExpectedHex()) << chunk;
}

}  // namespace applet_target_consumers_test
