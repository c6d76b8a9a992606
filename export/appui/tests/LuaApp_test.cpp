// The Lua app: the script's given lines, and scripts run under lua5.1 with the runtime
// common.lua, their controls driven and their read-outs and points read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/appui/tests/AppProgramStubs.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/tests/support/SourceFile.h"

namespace lua_app_test {

using namespace app_program_stubs;

// A path that cannot be opened gives an empty string rather than an error, so Exported first
// expects SourceFile to succeed before it reads the runtime from here.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Each output line "key value..." of a harness, by key.
std::map<std::string, std::vector<double>> Numbers(const std::string& output,
                                                   std::map<std::string, std::string>& texts) {
  // Numbers under a repeated key are appended to the same vector, which the callers' size checks
  // would show. A key with no numbers after it gets no entry, and a word that is not a number,
  // such as Lua's nil, makes std::stod throw.
  std::map<std::string, std::vector<double>> numbers;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string key, word;
    words >> key;
    // A blank line leaves key empty, and back() on an empty string is undefined.
    if (key.empty()) continue;
    // A key ending in a colon marks free text, kept whole with its spaces and filed without the
    // colon: "set1text:", a tab and "0.72273" become texts["set1text"] = "0.72273".
    if (key.back() == ':') {
      std::getline(words >> std::ws, texts[key.substr(0, key.size() - 1)]);
      continue;
    }
    while (words >> word) numbers[key].push_back(std::stod(word));
  }
  return numbers;
}

// Uses the "%.5g" that the script itself passes to string.format, so read-outs can be compared as
// exact strings: acos(0.75) gives "0.72273".
std::string Format5g(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.5g", value);
  return text;
}

// Each test gets its own engine, model and work folder. A test fills the model, turns it into a
// Lua program with Exported and drives that program with RunHarness; a test that needs only the
// text calls Script.
class LuaAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = GeometryAppletModel::Create(engine);
    folder = MakeWorkFolder();
  }
  // GoogleTest runs this after a failed ASSERT in the test body too, so the folder does not
  // outlive a failing test.
  void TearDown() override { RemoveFolder(folder); }
  // Writes the model as it stands at the call, so inputs, outputs and flags must be set
  // beforehand.
  std::string Script(bool fixedAspect = true) {
    std::wstring program;
    AppletProgramWriterFactory()
        .MakeLuaWriter(*model, L"app", fixedAspect, 0)
        ->WriteLuaApp(program);
    return ToUtf8(program);
  }
  // The script with the runtime after it, as the export writes it; luac5.1 must read it.
  std::string Exported(const std::string& name) {
    std::string runtime;
    // The checks here are EXPECT because the ASSERT macros return without a value and cannot be
    // used in a function that returns a string. After a failure the path is still returned and the
    // test goes on.
    EXPECT_TRUE(SourceFile("res/common.lua", runtime));
    const std::string path = folder + "/" + name + ".lua";
    WriteTextFile(path, Script() + ReadFile(runtime));
    // With -p luac only parses, so a syntax error is reported here, apart from errors that arise
    // when the script runs.
    const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", path});
    EXPECT_EQ(luac.status, 0) << luac.output;
    return path;
  }
  ProgramRun RunHarness(const std::string& program, const std::string& harness) {
    const std::string path = folder + "/harness.lua";
    // The exported program is arg[1]. dofile leaves its globals visible to the harness, and
    // addControls builds controlArray before init starts the first full update, so the harness
    // text begins with a script already initialised.
    WriteTextFile(path, "dofile(arg[1])\naddControls()\ninit()\n" + harness);
    return RunProgram({"/usr/bin/lua5.1", path, program});
  }

  // Declared before the model because members are destroyed in reverse order: the model goes
  // before the engine it was created from.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  std::string folder;
};

TEST_F(LuaAppTest, TheScriptsLinesAreTheGivenOnes) {
  struct Case {
    const char* what;
    std::function<void(GeometryAppletModel&)> set;
    bool fixedAspect;
    // Whole lines expected in this order; other lines may stand between them.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no controls",
       [](GeometryAppletModel&) {},
       true,
       {"function addControls()", "    controlArray = {", "    }", "end", " ", " ", " ",
        "function updateInputs()", "    if controlArray ~= nil then", "    end", "end", " ",
        "function updateOutputs()", "    if controlArray ~= nil then", "    end", "end"}},
      {"white", [](GeometryAppletModel&) {}, true, {"BACKGROUND_COLOR = {255, 255, 255}"}},
      {"coloured",
       [](GeometryAppletModel& m) {
         // Only red is changed, so green and blue stay at 255, and the transparency must leave no
         // trace in the colour line.
         m.backgroundRed = 10;
         m.backgroundTransparency = 50;
       },
       true,
       {"BACKGROUND_COLOR = {10, 255, 255}"}},
      {"aliases",
       [](GeometryAppletModel&) {},
       true,
       {"sin = math.sin", "cos = math.cos", "tan = math.tan", "asin = math.asin",
        "acos = math.acos", "atan = math.atan", "sinh = math.sinh", "cosh = math.cosh",
        "tanh = math.tanh", "log = math.log", "log10 = math.log10", "exp = math.exp",
        "sqrt = math.sqrt", "pow = math.pow", "abs = math.abs", "FIXED_ASPECT_RATIO = 1",
        "FIXED_BOUNDS = 0.0"}},
      {"free aspect", [](GeometryAppletModel&) {}, false, {"FIXED_ASPECT_RATIO = 0.0"}},
      {"fixed bounds",
       [](GeometryAppletModel& m) {
         // The bounds must be set before they are passed on as the fixed ones. The expected
         // corners pair the first number with the fourth and the third with the second: (-1, 3)
         // and (2, -4).
         m.SetBounds(s_region(ZQReal(-1), ZQReal(-4), ZQReal(2), ZQReal(3)));
         m.SetFixedBounds(m.bounds);
       },
       true,
       {"FIXED_BOUNDS = 1", "function setMinBounds(wrld)", "    wrld:extend(-1.000000, 3.000000)",
        "    wrld:extend(2.000000, -4.000000)", "end"}},
      {"random first",
       [](GeometryAppletModel& m) {
         // The text input is appended before the random one, yet the random button is expected
         // first in controlArray. That puts a at index 2 and the read-out p at index 3, while n is
         // drawn in init as 1, 2 or 3.
         m.inputs.Append(std::make_unique<TextInput>(Var(L"a", 2), 2));
         m.inputs.Append(std::make_unique<RandomInput>(Var(L"n", 1)));
         m.outputs.Append(
             std::make_unique<ReadOut>(Named(L"p", Var(L"a", 2) * Var(L"n", 1)), L"p"));
       },
       true,
       {"    controlArray = {", "        { type = \"randomButton\",", "        }",
        ",        {label = \"a\", value = 2, type = \"textInput\"}",
        ",        {label = \"p\", value = 0.0, type = \"output\"}", "    }",
        "        a = tonumber(controlArray[2].objValue:getText())",
        "        controlArray[3].objValue:setText(string.format(\"%.5g\",p))", "function init()",
        "    n = 1 + math.floor(3 * math.random()) * 1", "     ",
        "    doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
        "commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);",
        "     ", "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new model for each case keeps one case's colours, bounds or controls out of the next.
    model = GeometryAppletModel::Create(engine);
    c.set(*model);
    const std::string script = Script(c.fixedAspect);
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      const std::size_t found = ("\n" + script).find("\n" + line + "\n", at);
      ASSERT_NE(found, std::string::npos) << "missing in order: [" << line << "]\n" << script;
      // The search resumes on the line's last character, so its closing newline can also open the
      // next match. With "end" found at 10, the newline is at 14 and the search goes on from 13.
      // This lets adjacent lines match, and a repeated " " has to be found anew.
      at = found + line.size();
    }
  }
}

TEST_F(LuaAppTest, AScriptHasNoSimulationAndEndsWithInit) {
  // Even with the simulation flag on, the Lua script must not mention advanceSimulation.
  model->simulation = true;
  const std::string script = Script();
  EXPECT_EQ(script.find("advanceSimulation"), std::string::npos);
  const std::string tail = "function init()\n";
  EXPECT_NE(script.find(tail), std::string::npos);
  // The last six characters are "end", a newline, a space and a newline.
  EXPECT_EQ(script.substr(script.size() - 6), "end\n \n");
}

// With nothing to compute or show, the script still loads and runs its cycle.
TEST_F(LuaAppTest, AnEmptyFiguresScriptRunsUnderLua) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1");
  const ProgramRun run = RunHarness(Exported("empty"), R"(
onAnimate()
print("count", #controlArray, drawStandIn())
)");
  ASSERT_EQ(run.status, 0) << run.output;
  // Comparing the whole output also shows that the script and runtime printed nothing of their
  // own. Lua's print puts tabs between its values.
  EXPECT_EQ(run.output, "count\t0\t0\n");
}

// The main road: the typed sides give the exact angle's text, and the three points form the
// triangle of those sides.
TEST_F(LuaAppTest, TheMainRoadsTriangleRunsUnderLuaWithTheProgramsValues) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1");
  const Triangle t = AddTriangle(*model, 3, 4, 5);
  // The order of appending fixes the indices the harness uses: the sides a, b, c are
  // controlArray[1] to [3] and the angle's read-out is [4].
  for (const SymScalar& side : {t.a, t.b, t.c})
    model->inputs.Append(std::make_unique<TextInput>(side, side.Value().value));
  model->outputs.Append(std::make_unique<ReadOut>(t.angle, L"angle \"A\""));
  const std::string program = Exported("triangle");
  const ProgramRun run = RunHarness(program, R"(
local function report(tag)
  print(tag, JGOB0X, JGOB0Y, JGOB1X, JGOB1Y, JGOB2X, JGOB2Y, a, b, c)
  print(tag .. "text:", controlArray[4].objValue:getText())
end
report("start")
for i, s in ipairs({{4, 5, 6}, {5, 5, 5}, {2, 3, 4}, {7, 8, 9.5}}) do
  for k = 1, 3 do controlArray[k].objValue:setText(tostring(s[k])) end
  onAnimate()
  report("set" .. i)
end
print("drawn", drawStandIn())
)");
  ASSERT_EQ(run.status, 0) << run.output;
  std::map<std::string, std::string> texts;
  const auto numbers = Numbers(run.output, texts);
  // The first row is the triangle as built; the rest repeat the harness's sets in order, so row i
  // belongs to the tag "set" followed by i.
  const double sides[][3] = {{3, 4, 5}, {4, 5, 6}, {5, 5, 5}, {2, 3, 4}, {7, 8, 9.5}};
  for (int i = 0; i < 5; ++i) {
    const std::string tag = i == 0 ? "start" : "set" + std::to_string(i);
    SCOPED_TRACE(tag);
    ASSERT_EQ(numbers.count(tag), 1u) << run.output;
    const std::vector<double>& v = numbers.at(tag);
    const double a = sides[i][0], b = sides[i][1], c = sides[i][2];
    // The first point is at the origin and the second at (c, 0), so the law of cosines gives the
    // third one's x. For 3, 4, 5 it is (16 + 25 - 9) / 10 = 3.2, and its height is sqrt(16 -
    // 10.24) = 2.4.
    const double x = (b * b + c * c - a * a) / (2 * c);
    const double expected[] = {0, 0, c, 0, x, std::sqrt(b * b - x * x), a, b, c};
    ASSERT_EQ(v.size(), 9u);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(v[k], expected[k], 1e-9) << k;
    // Measures the sides from the printed points themselves. The tolerance leaves room for print,
    // which writes numbers with 14 significant digits.
    EXPECT_NEAR(std::hypot(v[4] - v[2], v[5] - v[3]), a, 1e-9);
    EXPECT_NEAR(std::hypot(v[4], v[5]), b, 1e-9);
    EXPECT_EQ(texts[tag + "text"], Format5g(std::acos((b * b + c * c - a * a) / (2 * b * c))));
  }
  // A literal, independent of the formula above: sides 4, 5, 6 give (25 + 36 - 16) / 60 = 0.75,
  // whose arc cosine is 0.72273.
  EXPECT_EQ(texts["set1text"], "0.72273");
  ASSERT_EQ(numbers.count("drawn"), 1u);
  EXPECT_GT(numbers.at("drawn")[0], 0);
}

// A handle drags the triangle's third vertex; a point follows it on the unit circle, and the
// angle read-out keeps the law of cosines at the sides shown.
TEST_F(LuaAppTest, ADraggedHandleMovesTheFigureThroughOnMove) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1");
  const SymScalar u = Var(L"u", 2), v = Var(L"v", 1.5), zero(ZQReal(0)), six(ZQReal(6));
  const SymScalar r = sqrt(u * u + v * v);
  auto add = [this](const SymScalar& x, const SymScalar& y) {
    // The model's object list takes ownership; the raw pointer it hands back is then registered as
    // an item object.
    auto* point = static_cast<AppletGeometryPoint*>(
        model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(x, y)));
    model->AddItemObject(point);
    return point;
  };
  add(zero, zero);
  add(six, zero);
  add(u, v);
  // The third vertex scaled to length 1, at the start (2 / 2.5, 1.5 / 2.5) = (0.8, 0.6). It has no
  // value at u = v = 0, where r is zero.
  add(u / r, v / r);
  const SymScalar bc = sqrt((u - six) * (u - six) + v * v);
  // The angle at the origin between the sides 6 and r. At the start r² = 6.25 and bc² = 18.25, so
  // the cosine is (36 + 6.25 - 18.25) / 30 = 0.8.
  const SymScalar angle =
      Named(L"angle", acos((six * six + r * r - bc * bc) / (SymScalar(ZQReal(2)) * six * r)));
  model->inputs.Append(std::make_unique<DragHandle>(u, v));
  model->outputs.Append(std::make_unique<ReadOut>(angle, L"A"));
  const std::string program = Exported("dragged");
  // onMove is called with screen positions and no onAnimate follows, so the move itself must
  // refresh points and read-out. Mapping u and v back to the screen should land on the position
  // given.
  const ProgramRun run = RunHarness(program, R"(
local handle = controlArray[1]
print("set", handle.setPos ~= nil and 1 or 0, handle.objValue ~= nil and 1 or 0)
for i, s in ipairs({{40, 30}, {200, 20}, {150, 190}, {300, 100}}) do
  handle.onMove(handle, s[1], s[2])
  local back = transformCoord(commonGlobal.world2Screen, u, v)
  print("move" .. i, JGOB0X, JGOB0Y, JGOB1X, JGOB1Y, JGOB2X, JGOB2Y, JGOB3X, JGOB3Y,
        back.x - s[1], back.y - s[2], handle.sx, handle.sy)
  print("move" .. i .. "text:", controlArray[2].objValue:getText())
end
)");
  ASSERT_EQ(run.status, 0) << run.output;
  std::map<std::string, std::string> texts;
  const auto numbers = Numbers(run.output, texts);
  ASSERT_EQ(numbers.count("set"), 1u) << run.output;
  EXPECT_EQ(numbers.at("set"), (std::vector<double>{1, 1}));
  const double screen[][2] = {{40, 30}, {200, 20}, {150, 190}, {300, 100}};
  for (int i = 1; i <= 4; ++i) {
    const std::string tag = "move" + std::to_string(i);
    SCOPED_TRACE(tag);
    ASSERT_EQ(numbers.count(tag), 1u) << run.output;
    const std::vector<double>& p = numbers.at(tag);
    // Eight point coordinates, the two differences from the screen position, and the handle's own
    // sx and sy.
    ASSERT_EQ(p.size(), 12u);
    EXPECT_NEAR(std::hypot(p[6], p[7]), 1, 1e-9);
    const double ab = std::hypot(p[2] - p[0], p[3] - p[1]);
    const double ac = std::hypot(p[4] - p[0], p[5] - p[1]);
    // A length like the other two, squared only in the formula below.
    const double bc2 = std::hypot(p[4] - p[2], p[5] - p[3]);
    // The unit point must lie in the direction of the third vertex: its x times that vertex's
    // distance from the origin is the vertex's x.
    EXPECT_NEAR(p[6] * ac, p[4], 1e-9);
    EXPECT_NEAR(p[8], 0, 1e-9);
    EXPECT_NEAR(p[9], 0, 1e-9);
    // Compared exactly, since the handle should keep the whole-number position it was given, and
    // printing loses nothing of it.
    EXPECT_EQ(p[10], screen[i - 1][0]);
    EXPECT_EQ(p[11], screen[i - 1][1]);
    EXPECT_EQ(texts[tag + "text"],
              Format5g(std::acos((ab * ab + ac * ac - bc2 * bc2) / (2 * ab * ac))));
  }
}

}  // namespace lua_app_test
