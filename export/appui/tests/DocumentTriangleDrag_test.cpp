// The main road's triangle made in the document with C held at (x, y) by a coordinate
// constraint, exported through the view's commands: C dragged by the mouse in chromium, through
// the applet's own mouse handlers in Java and through its handle's move under lua5.1; the
// read-outs keep the law of cosines at the shown sides and the program's values at C's new place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/results/znValueObject.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/appui/tests/AnsweringAppDialogs.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/JavaAppRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/symbolic/SymPoint.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace document_triangle_drag_test {

// The read-outs' names; the figure's outputs come in name order.
const wchar_t* const kReadOuts[] = {L"a", L"alpha", L"b", L"c"};

// What the program has at C = (x, y): the corners A, B, C and the read-outs a, alpha, b, c.
struct ProgramValues {
  std::vector<s_point> corners;
  std::map<std::wstring, double> readOuts;
};

// What one target showed after a drag: C's variables, the read-outs a, alpha, b, c at full
// precision and as shown, the corners, where the pointer was in the world, and how far a
// pointer's pixel reaches in the world along x and y (signed).
struct Shown {
  double x = NAN, y = NAN;
  std::map<std::wstring, double> values, texts;
  std::vector<double> corners;
  double pointerX = NAN, pointerY = NAN, pixelX = NAN, pixelY = NAN;
  bool held = true;
};

class DocumentTriangleDragTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    auto answering = std::make_unique<AnsweringAppDialogs>();
    dialogs = answering.get();
    previous = znExportDialogs::Install(std::move(answering));
    Build();
  }
  void TearDown() override {
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }

  // A(0, 0) and B(5, 0) free, C at (x, y); a = |BC|, b = |CA|, c = |AB| and the angle at A exact.
  void Build() {
    document->GetEngine();
    const SymScalar x(std::wstring(L"x"), ZQReal(1.5), true),
        y(std::wstring(L"y"), ZQReal(2.5), true);
    document->engine->variables().variables().Add(x);
    document->engine->variables().variables().Add(y);
    const auto A = document->AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto B = document->AddPoint(s_point(5, 0), 0, ZQReal(0));
    const auto C = document->AddPoint(s_point(1.5, 2.5), 0, ZQReal(0));
    ASSERT_TRUE(A && B && C);
    corners = {A, B, C};
    ASSERT_NE(document->AddCoordinateConstraint(C, MakeValueObject(SymExpression(SymPoint(x, y)))),
              nullptr);
    const auto AB = document->AddLineSegment(A, B), AC = document->AddLineSegment(A, C);
    ASSERT_TRUE(AB && AC && document->AddLineSegment(B, C));
    const std::pair<const wchar_t*, std::pair<std::shared_ptr<znItem>, std::shared_ptr<znItem>>>
        sides[] = {{L"a", {B, C}}, {L"b", {C, A}}, {L"c", {A, B}}};
    for (const auto& [name, ends] : sides)
      Keep(document->AddDistanceMeasure(ends.first, ends.second, 0, nullptr, nullptr, false), name);
    // The quadrant whose angle is the corner's: acos((b² + c² - a²) / 2bc) at C's start.
    const double a = std::hypot(3.5, 2.5), b = std::hypot(1.5, 2.5);
    const double corner = std::acos((b * b + 25 - a * a) / (2 * b * 5));
    // An equal measure is answered for a second add: the number's goes before the exact one.
    for (int i = 0; i < 4 && !exact.count(L"alpha"); ++i) {
      const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto number = document->AddAngleMeasure(quadrant, AB, AC, 1, nullptr, nullptr, false);
      ASSERT_NE(number, nullptr);
      ASSERT_TRUE(Settled(number));
      const double got = Number(number);
      document->itemSet->Remove(number);
      if (std::fabs(got - corner) < 1e-9)
        Keep(document->AddAngleMeasure(quadrant, AB, AC, 0, nullptr, nullptr, false), L"alpha");
    }
    ASSERT_EQ(exact.size(), 4u);
    for (const auto& [name, item] : exact) ASSERT_TRUE(Settled(item));
    // The records the app dialog keeps for C's handle, a drag-handle candidate of the figure,
    // and the read-outs shown.
    variable_array snapshot;
    document->GetVariableValues(snapshot);
    znExportVariableSettings handle(L"x, y", L"x, y", znExportVariableSettings::kDragHandle, true,
                                    false);
    for (std::int32_t i = 0; i < snapshot.count(); ++i) {
      if (snapshot.name_at(i).ToString() == L"x") handle.variableIndex = i;
      if (snapshot.name_at(i).ToString() == L"y") handle.secondVariableIndex = i;
    }
    handle.handleSize = ZQReal(C->GetDisplayProperties()->GetPointSize(C->GetDisplayCategory()));
    handle.pointObject = C->GetGeometry();
    dialogs->settings.SetInputSettings(handle);
    for (const auto& [name, item] : exact)
      dialogs->settings.SetOutputSettings(znExportVariableSettings(name, name, 11, true, false));
    dialogs->settings.name = "TriangleDrag";
    dialogs->settings.width = 400;
    dialogs->settings.height = 300;
  }

  void Keep(const std::shared_ptr<znItem>& item, const wchar_t* name) {
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    ASSERT_NE(result, nullptr);
    result->generator.SetName(ZQName(CEString(name)));
    exact[name] = item;
  }
  static bool Settled(const std::shared_ptr<znItem>& item) {
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    return result &&
           YieldUntil([&] { return result->GetValue().state == znResult::kComplete; }, 60000);
  }
  static double Number(const std::shared_ptr<znItem>& item) {
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    const SymExpression value = GetValueExpression(result->GetValue().GetValue(), 0);
    if (!value.HoldsScalar()) return NAN;
    // Afresh at the figure's present variables, not the value cached when it was found.
    EvaluationStamp::Advance();
    return value.Object()->AsScalar().Node()->CurrentValue().value;
  }

  // The program's own corners and read-outs with C at (x, y).
  ProgramValues ProgramAt(double x, double y) {
    variable_array values;
    document->GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i) {
      const CEString name = values.name_at(i).ToString();
      if (name == L"x") values.set_value(i, ZQReal(x));
      if (name == L"y") values.set_value(i, ZQReal(y));
    }
    document->SetVariables(values);
    ProgramValues at;
    for (const auto& [name, item] : exact) {
      EXPECT_TRUE(Settled(item));
      at.readOuts[name] = Number(item);
    }
    for (const auto& corner : corners) at.corners.push_back(corner->GetGeometry()->position());
    return at;
  }

  void ExpectDrags(const std::vector<Shown>& shown, double pixelSlack, double shownDigits,
                   double programSlack);

  TemporaryFolder folder;
  AnsweringAppDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previous;
  std::vector<std::shared_ptr<znItem>> corners;
  std::map<std::wstring, std::shared_ptr<znItem>> exact;
};

using app_test::Declared;
using app_test::Numbers;

// The drags every target makes from C's handle: 40 px right and 30 px up in ten steps, then back.
constexpr int kDrags = 2;
constexpr int kSteps = 10;
const int kMove[kDrags][2] = {{40, -30}, {-40, 30}};

// After each drag C stands at the pointer, moved by the pointer's world distance; c stays while
// a and b change; the angle shown is the law of cosines at the sides shown (within what the
// shown digits allow) and the program's own angle at C's new place, as are every read-out and
// corner; no handle is held after the release.
void DocumentTriangleDragTest::ExpectDrags(const std::vector<Shown>& shown, double pixelSlack,
                                           double shownDigits, double programSlack) {
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kDrags + 1));
  EXPECT_NEAR(shown[0].x, 1.5, 1e-12);
  EXPECT_NEAR(shown[0].y, 2.5, 1e-12);
  for (int n = 1; n <= kDrags; ++n) {
    SCOPED_TRACE("drag " + std::to_string(n));
    const Shown &s = shown[n], &last = shown[n - 1];
    EXPECT_NEAR(s.x, s.pointerX, 1e-9);
    EXPECT_NEAR(s.y, s.pointerY, 1e-9);
    EXPECT_NEAR((s.x - last.x) / s.pixelX, kMove[n - 1][0], pixelSlack);
    EXPECT_NEAR((s.y - last.y) / s.pixelY, kMove[n - 1][1], pixelSlack);
    EXPECT_FALSE(s.held);
    EXPECT_EQ(s.texts.at(L"c"), last.texts.at(L"c"));
    EXPECT_NE(s.texts.at(L"a"), last.texts.at(L"a"));
    EXPECT_NE(s.texts.at(L"b"), last.texts.at(L"b"));
    const double a = s.texts.at(L"a"), b = s.texts.at(L"b"), c = s.texts.at(L"c");
    EXPECT_NEAR(s.texts.at(L"alpha"), std::acos((b * b + c * c - a * a) / (2 * b * c)),
                shownDigits);
    const ProgramValues program = ProgramAt(s.x, s.y);
    for (const auto& [name, value] : program.readOuts) {
      EXPECT_NEAR(s.values.at(name), value, programSlack) << ToUtf8(name);
      EXPECT_NEAR(s.texts.at(name), value, shownDigits) << ToUtf8(name);
    }
    ASSERT_EQ(s.corners.size(), 6u);
    for (const s_point& corner : program.corners) {
      double nearest = HUGE_VAL;
      for (int k = 0; k < 3; ++k)
        nearest = std::min(nearest, std::hypot(s.corners[2 * k] - corner.x.value,
                                               s.corners[2 * k + 1] - corner.y.value));
      EXPECT_LT(nearest, programSlack) << corner.x.value << ", " << corner.y.value;
    }
  }
}

// The page's state after each drag, the mouse's last place in the canvas, the world-to-screen
// map and the draggable held; the drags from C's handle.
std::string PageScript(const std::vector<std::string>& corners) {
  std::string read = "[x, y";
  for (const std::string& corner : corners) read += ", " + corner + "X, " + corner + "Y";
  read += "]";
  std::string drags = "[";
  for (const auto& move : kMove) {
    drags += "{from: 0, moves: [";
    for (int k = 1; k <= kSteps; ++k)
      drags += "[" + std::to_string(move[0] * k / kSteps) + ", " +
               std::to_string(move[1] * k / kSteps) + "], ";
    drags += "]}, ";
  }
  drags += "]";
  return "<script>\nwindow.__lastMouse = [0, 0];\n"
         "document.addEventListener('mousemove', function(e) {\n"
         "  var r = document.getElementById('display').getBoundingClientRect();\n"
         "  window.__lastMouse = [e.clientX - r.left, e.clientY - r.top];\n"
         "}, true);\n"
         "window.__read = function() {\n"
         "  var g = commonGlobal, t = g.world2Screen;\n"
         "  var shown = Array.from(document.querySelectorAll('#vqInputOutput span'))"
         ".map(function(s) { return Number(s.textContent); });\n"
         "  return " +
         read +
         ".concat(shown, [t.a, t.d, t.e, t.f], window.__lastMouse,"
         " [g.currentDraggable === null ? 0 : 1]);\n"
         "};\nwindow.__drags = " +
         drags + ";\n</script>\n";
}

// The main road's triangle of the document, exported by the view's command, dragged in chromium.
TEST_F(DocumentTriangleDragTest, ChromiumDragsCAndTheAngleKeepsTheLawOfCosines) {
  QUIRELLE_REQUIRE_BROWSER();
  const std::string page = folder.File("TriangleDrag.html");
  dialogs->page = page;
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  const std::string text = folder.Read("TriangleDrag.html");
  ASSERT_FALSE(text.empty());
  const std::vector<std::string> cornerNames = Declared(text, "var (JGOB[0-9]+)X =");
  ASSERT_EQ(cornerNames.size(), 3u) << text;
  std::ofstream(page, std::ios::app) << PageScript(cornerNames);
  const BrowserReport report =
      RunInBrowser(page, "drag.js", ArtifactFolderOfCurrentTest() + "/document-triangle.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  std::vector<Shown> shown;
  for (int n = 0; n <= kDrags; ++n) {
    const std::string key = n == 0 ? "values.before" : "values.drag" + std::to_string(n - 1);
    // x, y, the corners, the four read-outs, the map, the mouse and the handle held.
    const std::vector<double> v = Numbers(ReportField(report.json, key));
    ASSERT_EQ(v.size(), 19u) << report.json;
    Shown s;
    s.x = v[0];
    s.y = v[1];
    s.corners.assign(v.begin() + 2, v.begin() + 8);
    for (int k = 0; k < 4; ++k) {
      s.texts[kReadOuts[k]] = v[8 + k];
      // The page keeps no more than it shows.
      s.values[kReadOuts[k]] = v[8 + k];
    }
    const double* map = &v[12];
    s.pointerX = (v[16] - map[2]) / map[0];
    s.pointerY = (v[17] - map[3]) / map[1];
    s.pixelX = 1 / map[0];
    s.pixelY = 1 / map[1];
    s.held = v[18] != 0;
    if (n == 0) s.pointerX = s.x, s.pointerY = s.y;
    shown.push_back(s);
  }
  // Eight decimals shown.
  ExpectDrags(shown, 1.01, 5e-8, 6e-9);
}

// The Java applet the view's command wrote, compiled, laid out on the display and dragged through
// its own mouse handlers: the canvas's fields and the labels shown.
TEST_F(DocumentTriangleDragTest, TheJavaAppletsHandleDragsCAndTheAngleKeepsTheLawOfCosines) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac", "/usr/bin/java");
  const std::string source = folder.File("TriangleDrag.java");
  dialogs->page = source;
  SendCommand("FILE_EXPORT_JAVA_APPLET");
  const std::string program = folder.Read("TriangleDrag.java");
  ASSERT_FALSE(program.empty());
  const ProgramRun javac = CompileExportedJavaApp(folder.Path(), source);
  ASSERT_EQ(javac.status, 0) << javac.output;
  ExpectOnlyAppletNotes(javac.output);
  // The read-outs' labels and the canvas fields they show, in the read-outs' order.
  const std::vector<std::string> labels =
      Declared(program, "\n(UIOUT\\w+)\\.SetValue\\(UICanvas\\.\\w+\\);");
  const std::vector<std::string> fields =
      Declared(program, "\nUIOUT\\w+\\.SetValue\\(UICanvas\\.(\\w+)\\);");
  const std::vector<std::string> cornerNames = Declared(program, "public double (JGOB[0-9]+)X =");
  ASSERT_EQ(labels.size(), 4u) << program;
  ASSERT_EQ(fields.size(), 4u);
  ASSERT_EQ(cornerNames.size(), 3u);
  // A press and no move first: what the applet shows before C moves. Then the two drags, one
  // that goes on below the canvas after 20 px right and 10 px up, and one pressed 12 px beside C.
  std::vector<std::string> arguments = {"TriangleDrag", "drag", "0", "0", "0", "0"};
  for (const auto& move : kMove) {
    arguments.insert(arguments.end(), {"0", "0", "0", std::to_string(kSteps)});
    for (int k = 1; k <= kSteps; ++k)
      arguments.insert(arguments.end(), {std::to_string(move[0] * k / kSteps),
                                         std::to_string(move[1] * k / kSteps)});
  }
  arguments.insert(arguments.end(), {"0", "0", "0", "3", "10", "-5", "20", "-10", "20", "600"});
  arguments.insert(arguments.end(), {"0", "12", "0", "1", "40", "-30"});
  arguments.insert(arguments.end(), {"--", "x", "y"});
  arguments.insert(arguments.end(), labels.begin(), labels.end());
  arguments.insert(arguments.end(), fields.begin(), fields.end());
  for (const std::string& corner : cornerNames)
    arguments.insert(arguments.end(), {corner + "X", corner + "Y"});
  const ProgramRun run = RunJavaApp(folder.Path(), arguments, false);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::map<std::string, double> got = JavaFields(run.output);
  std::vector<Shown> shown;
  for (int n = 0; n <= kDrags + 2; ++n) {
    const auto field = [&](const std::string& name) {
      const auto found = got.find(std::to_string(n) + "." + name);
      EXPECT_NE(found, got.end()) << name << "\n" << run.output;
      return found == got.end() ? NAN : found->second;
    };
    Shown s;
    s.x = field("x");
    s.y = field("y");
    for (int k = 0; k < 4; ++k) {
      s.texts[kReadOuts[k]] = field(labels[k]);
      s.values[kReadOuts[k]] = field(fields[k]);
    }
    for (const std::string& corner : cornerNames)
      s.corners.insert(s.corners.end(), {field(corner + "X"), field(corner + "Y")});
    s.pointerX = field("pointerX");
    s.pointerY = field("pointerY");
    s.held = field("held") != 0;
    shown.push_back(s);
  }
  // The canvas's scale: one pixel's world length from the pointer's places.
  for (int n = 1; n <= kDrags; ++n) {
    shown[n].pixelX = (shown[n].pointerX - shown[n - 1].pointerX) / kMove[n - 1][0];
    shown[n].pixelY = (shown[n].pointerY - shown[n - 1].pointerY) / kMove[n - 1][1];
  }
  // Below the canvas C stays where the last move inside put it, and the release ends the drag;
  // a press beside C takes no handle and moves nothing.
  ASSERT_EQ(shown.size(), kDrags + 3u);
  const Shown inside = shown[kDrags], outside = shown[kDrags + 1], beside = shown[kDrags + 2];
  shown.resize(kDrags + 1);
  EXPECT_NEAR((outside.x - inside.x) / inside.pixelX, 20, 1e-9);
  EXPECT_NEAR((outside.y - inside.y) / inside.pixelY, -10, 1e-9);
  EXPECT_FALSE(outside.held);
  EXPECT_EQ(beside.x, outside.x);
  EXPECT_EQ(beside.y, outside.y);
  EXPECT_FALSE(beside.held);
  // The labels show five digits; C starts between pixels and then lands on the pointer's.
  ExpectDrags(shown, 0.51, 5e-4, 1e-12);
}

// Runs the script, then drags C's handle by the moves, each in the steps, through the pen's
// calls, printing x, y, the read-outs' texts, the globals, the pointer's world place, one
// pixel's world size and whether a handle is held, before the first drag and after each; last
// a press 15 px beside C, moved as the first drag.
const char kLuaHarness[] = R"(dofile(arg[1])
addControls()
init()
local handle, shown = nil, {}
for _, entry in ipairs(controlArray) do
  if entry.type == 'dragHandle' then handle = entry end
  if entry.type == 'output' then shown[#shown + 1] = entry end
end
local function report(pointerX, pointerY, pixelX, pixelY)
  local line = {string.format('%.17g %.17g', x, y)}
  for _, entry in ipairs(shown) do line[#line + 1] = entry.objValue:getText() end
  for _, name in ipairs(globals) do line[#line + 1] = string.format('%.17g', _G[name]) end
  line[#line + 1] = string.format('%.17g %.17g %.17g %.17g %d', pointerX, pointerY, pixelX,
                                  pixelY, commonGlobal.currentDraggable and 1 or 0)
  print(table.concat(line, ' '))
end
report(x, y, 0, 0)
for _, move in ipairs(moves) do
  local from = transformCoord(commonGlobal.world2Screen, handle.x, handle.y)
  local sx, sy
  startDrag(from.x, from.y)
  for k = 1, steps do
    sx = from.x + move[1] * k / steps
    sy = from.y + move[2] * k / steps
    moveDrag(sx, sy)
  end
  -- Read before the release, after which the world is fitted to the figure again.
  local p = transformCoord(commonGlobal.screen2World, sx, sy)
  local o = transformCoord(commonGlobal.screen2World, 0, 0)
  local q = transformCoord(commonGlobal.screen2World, 1, 1)
  endDrag()
  report(p.x, p.y, q.x - o.x, q.y - o.y)
end
local from = transformCoord(commonGlobal.world2Screen, handle.x, handle.y)
startDrag(from.x + 15, from.y)
moveDrag(from.x + 15 + moves[1][1], from.y + moves[1][2])
local held = commonGlobal.currentDraggable and 1 or 0
endDrag()
print(string.format('%.17g %.17g %d', x, y, held))
)";

// The Lua script the view's command wrote, run by lua5.1 with its runtime: C's handle taken,
// moved and let go at screen positions through the calls the handheld's pen handlers make.
TEST_F(DocumentTriangleDragTest, TheLuaHandleDragsCAndTheAngleKeepsTheLawOfCosines) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1");
  const std::string script = folder.File("TriangleDrag.lua");
  dialogs->page = script;
  SendCommand("FILE_EXPORT_LUA");
  const std::string program = folder.Read("TriangleDrag.lua");
  ASSERT_FALSE(program.empty());
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", script});
  ASSERT_EQ(luac.status, 0) << luac.output;
  const std::vector<std::string> outputs =
      Declared(program, "objValue:setText\\(string.format\\(\"%.8f\",(\\w+)\\)\\)");
  const std::vector<std::string> cornerNames = Declared(program, "\n\\s*(JGOB[0-9]+)X =");
  ASSERT_EQ(outputs.size(), 4u) << program;
  ASSERT_EQ(cornerNames.size(), 3u) << program;
  std::string globals = "{", moves = "{";
  for (const std::string& name : outputs) globals += "'" + name + "', ";
  for (const std::string& corner : cornerNames) globals += "'" + corner + "X', '" + corner + "Y', ";
  for (const auto& move : kMove)
    moves += "{" + std::to_string(move[0]) + ", " + std::to_string(move[1]) + "}, ";
  const std::string harness = folder.File("harness.lua");
  WriteTextFile(harness, "local globals, moves, steps = " + globals + "}, " + moves + "}, " +
                             std::to_string(kSteps) + "\n" + kLuaHarness);
  const ProgramRun run = RunProgram({"/usr/bin/lua5.1", harness, script});
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::vector<Shown> shown;
  std::vector<double> beside;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<double> v = Numbers(line);
    if (shown.size() == kDrags + 1u) {
      beside = v;
      break;
    }
    ASSERT_EQ(v.size(), 2u + 4u + 4u + 6u + 5u) << run.output;
    Shown s;
    s.x = v[0];
    s.y = v[1];
    for (int k = 0; k < 4; ++k) {
      s.texts[kReadOuts[k]] = v[2 + k];
      s.values[kReadOuts[k]] = v[6 + k];
    }
    s.corners.assign(v.begin() + 10, v.begin() + 16);
    s.pointerX = v[16];
    s.pointerY = v[17];
    s.pixelX = v[18];
    s.pixelY = v[19];
    s.held = v[20] != 0;
    shown.push_back(s);
  }
  // A press beside C takes no handle and moves nothing.
  ASSERT_EQ(beside.size(), 3u) << run.output;
  EXPECT_EQ(beside[0], shown.back().x);
  EXPECT_EQ(beside[1], shown.back().y);
  EXPECT_EQ(beside[2], 0);
  // Eight decimals shown; the handheld's screen positions are not rounded to pixels.
  ExpectDrags(shown, 1e-9, 5e-8, 1e-12);
}

}  // namespace document_triangle_drag_test
