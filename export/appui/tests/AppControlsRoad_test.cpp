// The main road's triangle exported with its sides as text boxes and the exact angle at A as a
// read-out: the page in chromium answers typed sides with the angle, the Mathematica module read
// by sympy gives the same, and the engine's results print as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/results/znValueObject.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/appui/tests/AnsweringAppDialogs.h"
#include "export/appui/tests/support/MainRoadTriangle.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/JavaAppRunner.h"
#include "export/tests/support/MathematicaReader.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/symbolic/SymPoint.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znAppExportRequest.h"
#include "view/znExportDialogs.h"

namespace app_controls_road_test {

const wchar_t kHostileLabel[] = L"c\"</script><b id=pw>x</b>'\\";

using AnsweringDialogs = AnsweringAppDialogs;

class AppControlsRoadTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    auto answering = std::make_unique<AnsweringDialogs>();
    dialogs = answering.get();
    previous = znExportDialogs::Install(std::move(answering));
    BuildTriangle();
  }
  void TearDown() override {
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }
  // BC = a, CA = b, AB = c as the user's variables, and the exact angle at A measured.
  void BuildTriangle() {
    MainRoadTriangle built;
    BuildMainRoadTriangle(
        *document, [&](const wxPoint& at) { return PointAt(at); }, built);
    if (HasFatalFailure()) return;
    corners = built.corners;
    measure = built.measure;
    // The records the export dialog would make: the sides as text boxes, the angle shown.
    variable_array snapshot;
    document->GetVariableValues(snapshot);
    for (std::int32_t i = 0; i < snapshot.count(); ++i) {
      const wxString key(snapshot.name_at(i)->ToIdentifierText());
      znExportVariableSettings record(key, key, 2, true, false);
      record.variableIndex = i;
      dialogs->settings.SetInputSettings(record);
    }
    std::set<wxString> measurements, expressions;
    std::map<wxString, znDisplayProperties> looks;
    document->GetAllPotentialAppOutputs(measurements, expressions, looks);
    ASSERT_EQ(measurements.size(), 1u);
    dialogs->settings.SetOutputSettings(
        znExportVariableSettings(*measurements.begin(), kHostileLabel, 11, true, false));
    dialogs->settings.name = "sides";
    dialogs->settings.width = 400;
    dialogs->settings.height = 300;
  }
  std::wstring MeasureText() {
    return GetValueExpression(measure->GetValue().GetValue(), 0).AsString(15);
  }

  // The program's own positions of A, B and C once the sides are a, b, c.
  std::vector<s_point> CornersAt(double a, double b, double c) {
    variable_array values;
    document->GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i)
      values.set_value(
          i, ZQReal(std::array<double, 3>{a, b, c}[values.name_at(i).ToString()[0] - L'a']));
    document->SetVariables(values);
    EXPECT_TRUE(
        YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
    std::vector<s_point> at;
    for (const auto& corner : corners) at.push_back(corner->GetGeometry()->position());
    return at;
  }

  TemporaryFolder folder;
  std::vector<std::shared_ptr<znItem>> corners;
  AnsweringDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previous;
  std::shared_ptr<znAngleMeasure> measure;
};

double Angle(double a, double b, double c) {
  return std::acos((b * b + c * c - a * a) / (2 * b * c));
}

std::string Typed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

TEST_F(AppControlsRoadTest, TypedSidesGiveTheExactAngleInChromium) {
  QUIRELLE_REQUIRE_BROWSER();
  const std::wstring before = MeasureText();
  const std::string page = folder.File("sides.html");
  dialogs->page = page;
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  ASSERT_TRUE(std::filesystem::exists(page));
  EXPECT_EQ(MeasureText(), before);
  // The sides 4, 5, 6; a text that is no number; 4 again; then five random triangles.
  std::string steps = "[['#UIa','4'],['#UIb','5'],['#UIc','6'],['#UIa','4+'],['#UIa','4']";
  std::mt19937 random(7);
  std::uniform_real_distribution<double> side(1, 3);
  std::vector<std::array<double, 3>> triangles;
  for (int i = 0; i < 5; ++i) {
    const double b = side(random), c = side(random);
    const double a = std::fabs(b - c) + 0.1 + (b + c - std::fabs(b - c) - 0.2) * 0.5;
    triangles.push_back({std::stod(Typed(a)), std::stod(Typed(b)), std::stod(Typed(c))});
    for (int k = 0; k < 3; ++k)
      steps += ",['#UI" + std::string(1, static_cast<char>('a' + k)) + "','" +
               Typed(triangles.back()[k]) + "']";
  }
  steps += "]";
  // The point globals the program declares, read after each step.
  std::vector<std::string> points;
  {
    std::ifstream in(page);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& m : TextPattern("var (JGOB[0-9]+)X =").SearchAll(text)) points.push_back(m[1]);
  }
  ASSERT_EQ(points.size(), 3u);
  std::string globals = "[";
  for (const std::string& point : points) globals += "'" + point + "X','" + point + "Y',";
  globals += "]";
  std::ofstream(page, std::ios::app) << "<script>window.__typing = " << steps
                                     << "; window.__globals = " << globals << ";</script>\n";
  const BrowserReport report =
      RunInBrowser(page, "typing.js", ArtifactFolderOfCurrentTest() + "/sides.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  // The figure's number format: eight decimals.
  EXPECT_EQ(ReportField(report.json, "values.fields"),
            "[\"5.50000000\",\"4.50000000\",\"4.00000000\"]");
  EXPECT_EQ(ReportField(report.json, "values.elements"), "0");
  const auto span = [&](int step) {
    return ReportField(report.json, "values.spans" + std::to_string(step));
  };
  const std::string exact = "[\"0.72273425\"]";
  EXPECT_EQ(span(2), exact);
  EXPECT_EQ(span(3), exact);
  EXPECT_EQ(ReportField(report.json, "values.invalid3"), "[\"UIa\"]");
  EXPECT_EQ(span(4), exact);
  EXPECT_EQ(ReportField(report.json, "values.invalid4"), "[]");
  // The page's corners where the program puts them, at the sides 4, 5, 6 and after each random
  // triangle: the page's frame is the program's, not one of its own.
  const auto drawnAt = [&](int step) {
    std::string list = ReportField(report.json, "values.globals" + std::to_string(step));
    for (char& ch : list)
      if (ch == '[' || ch == ']' || ch == ',') ch = ' ';
    std::istringstream in(list);
    std::vector<double> drawn;
    for (double v = 0; in >> v;) drawn.push_back(v);
    return drawn;
  };
  // The program's corners A, B, C against the page's points, which it declares in its own order.
  const auto expectCorners = [&](int step, const std::array<double, 3>& sides) {
    const std::vector<double> drawn = drawnAt(step);
    ASSERT_EQ(drawn.size(), 6u) << report.json;
    const std::vector<s_point> program = CornersAt(sides[0], sides[1], sides[2]);
    for (const s_point& corner : program) {
      double nearest = HUGE_VAL;
      for (int k = 0; k < 3; ++k)
        nearest = std::min(
            nearest, std::hypot(drawn[2 * k] - corner.x.value, drawn[2 * k + 1] - corner.y.value));
      EXPECT_LT(nearest, 1e-9) << "step " << step << " corner (" << corner.x.value << ", "
                               << corner.y.value << ") page " << report.json;
    }
  };
  expectCorners(2, {4, 5, 6});
  for (int i = 0; i < 5; ++i) expectCorners(7 + 3 * i, triangles[i]);
  for (int i = 0; i < 5; ++i) {
    const std::string shown = span(7 + 3 * i);
    ASSERT_GT(shown.size(), 4u) << report.json;
    const double want = Angle(triangles[i][0], triangles[i][1], triangles[i][2]);
    EXPECT_NEAR(std::stod(shown.substr(2, shown.size() - 4)), want, 1e-8) << shown;
  }
}

}  // namespace app_controls_road_test

namespace app_controls_road_test {

// The module's rows at the sides 4, 5, 6: three input fields and the angle's value acos(0.75).
TEST_F(AppControlsRoadTest, TheMathematicaModuleGivesTheAngleSympyReads) {
  QUIRELLE_REQUIRE_CONSUMERS("sympy");
  variable_array values;
  document->GetVariableValues(values);
  for (std::int32_t i = 0; i < values.count(); ++i)
    values.set_value(i, ZQReal(4.0 + (values.name_at(i).ToString()[0] - L'a')));
  document->SetVariables(values);
  ASSERT_TRUE(YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
  document->appletSettings = dialogs->settings;
  const std::wstring before = MeasureText();
  const std::wstring module = document->ExportMathematicaApplet().ToStdWstring();
  EXPECT_EQ(MeasureText(), before);
  EXPECT_NE(module.find(L"InputField[Dynamic[a]]"), std::wstring::npos) << ToUtf8(module);
  const std::vector<std::string> rows = ReadMathematica("module", {ToUtf8(module)})[0];
  ASSERT_EQ(rows.size(), 5u) << ToUtf8(module) << "\n" << (rows.empty() ? "" : rows.back());
  // The engine's order of the sides.
  for (int i = 0; i < 3; ++i) {
    const std::string name = ToUtf8(values.name_at(i).ToString());
    EXPECT_EQ(rows[i],
              "row " + HexBytes(name + " ") + " " + std::to_string(4 + name[0] - 'a') + ".0");
  }
  const std::string prefix = "row " + HexBytes(ToUtf8(kHostileLabel) + " ") + " ";
  ASSERT_EQ(rows[3].rfind(prefix, 0), 0u) << rows[3];
  EXPECT_NEAR(std::stod(rows[3].substr(prefix.size())), std::acos(0.75), 1e-12);
}

}  // namespace app_controls_road_test

namespace app_controls_road_test {

// The document's programs read by their consumers: JavaScript in node and Lua in lua5.1, each
// with its runtime after it; Java compiled with the runtime classes, its canvas computed through
// the reflection driver; the Mathematica module valued by sympy. Given sides, every point the
// program draws stands where the program puts that corner, and the angle is the law of cosines.
TEST_F(AppControlsRoadTest, TheProgramsOfOtherConsumersPlaceTheCornersAsTheProgramDoes) {
  QUIRELLE_REQUIRE_CONSUMERS("node", "/usr/bin/lua5.1", "/usr/bin/javac", "/usr/bin/java", "sympy");
  document->appletSettings = dialogs->settings;
  const std::vector<std::array<double, 3>> sides = {{4, 5, 6}, {5, 5, 5}, {2, 3, 4}};
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  const std::string sources = root ? root : "../..";
  const auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // The point names a program declares: the first group of the pattern, before its X.
  const auto declared = [](const std::string& program, const std::string& pattern) {
    std::set<std::string> names;
    for (const auto& m : TextPattern(pattern).SearchAll(program)) names.insert(m[1]);
    EXPECT_EQ(names.size(), 3u) << program;
    return names;
  };
  // Each case's numbers: every point's x and y, then a, b, c, then the angle where the target
  // names its read-out.
  using Cases = std::vector<std::vector<double>>;
  // A script with its runtime after it, setting the sides of each case and printing "set<i>"
  // then the numbers.
  const auto script = [&](const std::string& program, const std::string& runtime,
                          const std::string& points, const std::string& harness,
                          const std::string& interpreter) {
    const std::string path = folder.File("road" + runtime.substr(std::strlen("/res/common")));
    WriteTextFile(path, program + read(sources + runtime) + "\n" + points + harness);
    const ProgramRun run = RunProgram({interpreter, path});
    EXPECT_EQ(run.status, 0) << run.output;
    Cases cases;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string tag;
      words >> tag;
      if (tag.rfind("set", 0) != 0) continue;
      cases.emplace_back();
      for (double v = 0; words >> v;) cases.back().push_back(v);
    }
    return cases;
  };
  const auto node = [&] {
    wxString head, program, tail;
    document->ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
    const std::string text = ToUtf8(program.ToStdWstring());
    std::string points = "var POINTS = [";
    for (const std::string& name : declared(text, "var (JGOB[0-9]+)X ="))
      points += "'" + name + "X', '" + name + "Y', ";
    return script(text, "/res/common.js", points + "];\n",
                  "\nvar sides = [[4, 5, 6], [5, 5, 5], [2, 3, 4]];\n"
                  "sides.forEach(function(s, i) {\n"
                  "  a = s[0]; b = s[1]; c = s[2]; computeGeometry();\n"
                  "  console.log(['set' + i].concat(POINTS.map(function(p) { return eval(p); }),"
                  " [a, b, c]).join(' '));\n"
                  "});\n",
                  "node");
  };
  const auto lua = [&] {
    wxString program;
    document->ExportLuaApp(program);
    const std::string text = ToUtf8(program.ToStdWstring());
    std::string points = "POINTS = {";
    for (const std::string& name : declared(text, "\\n\\s*(JGOB[0-9]+)X ="))
      points += "'" + name + "X', '" + name + "Y', ";
    return script(
        text, "/res/common.lua", points + "}\n",
        "\naddControls()\ninit()\n"
        "local byStart = {[5.5] = 1, [4.5] = 2, [4] = 3}\n"
        "local slot = {}\n"
        "for k = 1, 3 do slot[byStart[tonumber(controlArray[k].objValue:getText())]] = k end\n"
        "for i, s in ipairs({{4, 5, 6}, {5, 5, 5}, {2, 3, 4}}) do\n"
        "  for k = 1, 3 do controlArray[slot[k]].objValue:setText(tostring(s[k])) end\n"
        "  onAnimate()\n"
        "  local line = {'set' .. (i - 1)}\n"
        "  for _, p in ipairs(POINTS) do line[#line + 1] = string.format('%.17g', _G[p]) end\n"
        "  for _, v in ipairs({a, b, c}) do line[#line + 1] = string.format('%.17g', v) end\n"
        "  print(table.concat(line, ' '))\n"
        "end\n",
        "/usr/bin/lua5.1");
  };
  // The canvas's fields set by name, ComputeGeometry called, the fields read back.
  const auto java = [&] {
    const std::string program = ToUtf8(document->ExportJavaApplet().ToStdWstring());
    const ProgramRun javac = CompileJavaApp(folder.Path(), "sides", program);
    EXPECT_EQ(javac.status, 0) << javac.output << "\n" << program;
    ExpectOnlyAppletNotes(javac.output);
    const auto shown = TextPattern("\\.SetValue\\(UICanvas\\.(\\w+)\\)").Search(program);
    EXPECT_FALSE(shown.empty()) << program;
    std::vector<std::string> wanted;
    for (const std::string& name : declared(program, "public double (JGOB[0-9]+)X ="))
      wanted.insert(wanted.end(), {name + "X", name + "Y"});
    wanted.insert(wanted.end(), {"a", "b", "c", shown.empty() ? "" : shown[1]});
    Cases cases;
    for (const auto& s : sides) {
      std::vector<std::string> arguments = {"sidesCanvas"};
      for (int k = 0; k < 3; ++k)
        arguments.push_back(std::string(1, static_cast<char>('a' + k)) + "=" + Typed(s[k]));
      arguments.insert(arguments.end(), wanted.begin(), wanted.end());
      const ProgramRun run = RunJavaApp(folder.Path(), arguments);
      EXPECT_EQ(run.status, 0) << run.output;
      std::map<std::string, double> fields = JavaFields(run.output);
      cases.emplace_back();
      for (const std::string& name : wanted)
        if (fields.count(name)) cases.back().push_back(fields[name]);
    }
    return cases;
  };
  // The module's locals a, b, c started at the sides; its rows give the sides and the angle.
  const auto mathematica = [&] {
    const std::string module = ToUtf8(document->ExportMathematicaApplet().ToStdWstring());
    Cases cases;
    for (const auto& s : sides) {
      std::vector<std::string> locals;
      for (int k = 0; k < 3; ++k)
        locals.push_back(std::string(1, static_cast<char>('a' + k)) + "=" + Typed(s[k]));
      const std::vector<std::string> lines = ReadMathematica("points", {module}, locals)[0];
      std::vector<double> points;
      std::map<std::string, double> rows;
      for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string tag, label;
        words >> tag;
        if (tag == "point")
          for (double v = 0; words >> v;) points.push_back(v);
        else if (tag == "row" && words >> label)
          words >> rows[label];
      }
      for (const std::string& label :
           {std::string("a "), std::string("b "), std::string("c "), ToUtf8(kHostileLabel) + " "})
        if (rows.count(HexBytes(label))) points.push_back(rows[HexBytes(label)]);
      EXPECT_EQ(points.size(), 10u) << module << "\n" << ::testing::PrintToString(lines);
      cases.push_back(points);
    }
    return cases;
  };
  const std::pair<const char*, std::function<Cases()>> targets[] = {
      {"node", node}, {"lua", lua}, {"java", java}, {"mathematica", mathematica}};
  std::map<std::string, Cases> runs;
  for (const auto& [name, run] : targets) {
    runs[name] = run();
    ASSERT_EQ(runs[name].size(), sides.size()) << name;
  }
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const std::vector<s_point> program = CornersAt(sides[i][0], sides[i][1], sides[i][2]);
    for (const auto& [name, run] : runs) {
      const std::vector<double>& got = run[i];
      ASSERT_GE(got.size(), 9u) << name;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(got[6 + k], sides[i][k]) << name << " case " << i;
      if (got.size() > 9) {
        EXPECT_NEAR(got[9], Angle(sides[i][0], sides[i][1], sides[i][2]), 1e-12) << name;
      }
      for (const s_point& corner : program) {
        double nearest = HUGE_VAL;
        for (int k = 0; k < 3; ++k)
          nearest = std::min(
              nearest, std::hypot(got[2 * k] - corner.x.value, got[2 * k + 1] - corner.y.value));
        EXPECT_LT(nearest, 1e-9) << name << " case " << i << " corner (" << corner.x.value << ", "
                                 << corner.y.value << ")";
      }
    }
  }
}

// The read-outs' names as the figure gives them, and as the module names them: "_" is a pattern
// in Mathematica, so the names it joins are left without it; the page keeps its own names.
struct NamedReadOuts {
  const wchar_t* angle;
  const wchar_t* corner;
  const char* angleInModule;
  const char* cornerInModule;
  const char* cornerOnPage;
};

const NamedReadOuts kNamedReadOuts[] = {
    {nullptr, nullptr, "zQDollarQDollar1OUT0", "z2XOUT1", "z_2_X_OUT1"},
    {L"p_q", L"P", "pqOUT1", "PXOUT0", "P_X_OUT0"},
    {L"alpha", L"q_1_2", "alphaOUT0", "q12XOUT1", "q_1_2_X_OUT1"},
};

// A vector read-out (the corner A's coordinates) beside the angle's, under each row's names:
// the module sympy reads gives the angle and both coordinates as the program has them, with
// B held at the origin and BC level so that A has coordinates.
TEST_F(AppControlsRoadTest, ReadOutsWhoseNamesHoldUnderscoresGiveTheProgramsValues) {
  QUIRELLE_REQUIRE_CONSUMERS("sympy");
  const auto origin = MakeValueObject(SymExpression(SymPoint(SymScalar(0), SymScalar(0))));
  ASSERT_NE(document->AddCoordinateConstraint(corners[1], origin), nullptr);
  ASSERT_NE(document->AddDirectionConstraint(document->AddLineSegment(corners[1], corners[2]), 0,
                                             MakeValueObject(SymExpression(SymScalar(0)))),
            nullptr);
  const auto coordinates = document->AddCoordinateMeasure(corners[0], 1, nullptr, nullptr, false);
  auto* corner = dynamic_cast<znItemSymbolicResult*>(coordinates.get());
  auto* angle = dynamic_cast<znItemSymbolicResult*>(measure.get());
  ASSERT_TRUE(corner && angle);
  variable_array values;
  document->GetVariableValues(values);
  for (std::int32_t i = 0; i < values.count(); ++i)
    values.set_value(i, ZQReal(4.0 + (values.name_at(i).ToString()[0] - L'a')));
  document->SetVariables(values);
  ASSERT_TRUE(YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
  const s_point at = corners[0]->GetGeometry()->position();

  std::vector<std::string> modules;
  for (const NamedReadOuts& row : kNamedReadOuts) {
    if (row.angle) angle->generator.SetName(ZQName(CEString(row.angle)));
    if (row.corner) corner->generator.SetName(ZQName(CEString(row.corner)));
    for (const znItemSymbolicResult* shown : {angle, corner})
      dialogs->settings.SetOutputSettings(
          znExportVariableSettings(shown->GetNameString(), kHostileLabel, 11, true, false));
    document->appletSettings = dialogs->settings;
    const std::wstring module = document->ExportMathematicaApplet().ToStdWstring();
    ASSERT_FALSE(module.empty()) << ToUtf8(row.corner ? row.corner : L"");
    modules.push_back(ToUtf8(module));
    wxString head, program, tail;
    document->ExportJavaScriptApp(head, program, tail, 0, "", 0);
    EXPECT_NE(program.find("var " + std::string(row.cornerOnPage) + " = "), wxString::npos)
        << program;
  }
  const std::vector<std::vector<std::string>> read = ReadMathematica("values", modules);
  for (std::size_t k = 0; k < modules.size(); ++k) {
    const NamedReadOuts& row = kNamedReadOuts[k];
    SCOPED_TRACE(row.cornerInModule);
    std::map<std::string, double> set;
    std::vector<std::string> rows;
    for (const std::string& line : read[k]) {
      std::istringstream in(line);
      std::string kind, name, number;
      in >> kind >> name >> number;
      if (kind == "set" && number != "symbol") set[name] = std::stod(number);
      if (kind == "row") rows.push_back(line);
      EXPECT_NE(kind, "error:") << line << "\n" << modules[k];
    }
    // Three inputs and the angle: a vector read-out shows no row in the module.
    ASSERT_EQ(rows.size(), 4u) << modules[k];
    const std::string prefix = "row " + HexBytes(ToUtf8(kHostileLabel) + " ") + " ";
    ASSERT_EQ(rows[3].rfind(prefix, 0), 0u) << rows[3];
    EXPECT_NEAR(std::stod(rows[3].substr(prefix.size())), std::acos(0.75), 1e-12);
    ASSERT_EQ(set.count(row.angleInModule), 1u) << modules[k];
    EXPECT_NEAR(set[row.angleInModule], std::acos(0.75), 1e-12);
    std::string y = row.cornerInModule;
    y[y.rfind('X')] = 'Y';
    ASSERT_EQ(set.count(row.cornerInModule), 1u) << modules[k];
    ASSERT_EQ(set.count(y), 1u) << modules[k];
    EXPECT_NEAR(set[row.cornerInModule], at.x.value, 1e-12);
    EXPECT_NEAR(set[y], at.y.value, 1e-12);
  }
}

}  // namespace app_controls_road_test

namespace app_controls_road_test {

std::vector<double> Numbers(std::string list) {
  for (char& ch : list)
    if (ch == '[' || ch == ']' || ch == ',') ch = ' ';
  std::istringstream in(list);
  std::vector<double> numbers;
  for (double v = 0; in >> v;) numbers.push_back(v);
  return numbers;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// The angle's formula as an expression annotation where the measure's label stands, its null
// object carrying the condition s > 0: the page draws the formula's texts right of its anchor,
// its middle level with it, and hiding it changes pixels inside the formula's box only.
TEST_F(AppControlsRoadTest, TheAnglesFormulaIsDrawnAtItsAnchor) {
  QUIRELLE_REQUIRE_BROWSER();
  const SymExpression value = GetValueExpression(measure->GetValue().GetValue(), 0);
  ASSERT_FALSE(value.IsEmpty());
  const auto annotation =
      std::dynamic_pointer_cast<znExpressionAnnotation>(document->AddAnnotationExpression(
          s_point(0, 0), value.Object()->ToMUIObject(MathLayoutOptions())));
  ASSERT_NE(annotation, nullptr);
  const s_point anchor = measure->GetPosition(false);
  annotation->SetModelAnchor(anchor);
  annotation->displayProperties.SetTextColour(wxColour(0, 0, 200));
  // A variable of the figure that the page only declares, so that the case can hide the formula.
  const SymScalar shown(std::wstring(L"s"), ZQReal(1), true);
  document->engine->variables().variables().Add(shown);
  document->engine->set_condition(*annotation->GetGeometry(), shown);
  // The sides' records again, at their new places among the variables.
  variable_array snapshot;
  document->GetVariableValues(snapshot);
  for (std::int32_t i = 0; i < snapshot.count(); ++i) {
    const wxString key(snapshot.name_at(i)->ToIdentifierText());
    if (key == "s") continue;
    znExportVariableSettings record(key, key, 2, true, false);
    record.variableIndex = i;
    dialogs->settings.SetInputSettings(record);
  }
  const std::wstring before = MeasureText();
  const std::string page = folder.File("formula.html");
  dialogs->page = page;
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  ASSERT_TRUE(std::filesystem::exists(page));
  EXPECT_EQ(MeasureText(), before);
  std::string text;
  {
    std::ifstream in(page);
    text.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The page's own drawing calls, without the runtime's definition should it carry it in.
  const std::size_t texts =
      Count(text, "drawScreenStringOffset(") - Count(text, "function drawScreenStringOffset(");
  ASSERT_GT(texts, 2u) << text;
  ASSERT_FALSE(TextPattern("JGOB[0-9]+Vis *= *s\\b").Search(text).empty()) << text;
  std::ofstream(page, std::ios::app)
      << "<script>var __textCount = " << texts << ", __font = '400 "
      << annotation->displayProperties.GetTextFont(annotation->GetDisplayCategory())
                 .GetPointSize() *
             3 / 2
      << "px sans-serif', __anchor = [" << anchor.x.value << ", " << anchor.y.value
      << "], __visibility = 's';</script>\n";
  const BrowserReport report =
      RunInBrowser(page, "redrawnformula.js", ArtifactFolderOfCurrentTest() + "/formula.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  const std::vector<double> x = Numbers(ReportField(report.json, "values.textX"));
  const std::vector<double> y = Numbers(ReportField(report.json, "values.textY"));
  const std::vector<double> widths = Numbers(ReportField(report.json, "values.widths"));
  const std::vector<double> at = Numbers(ReportField(report.json, "values.anchor"));
  const std::vector<double> box = Numbers(ReportField(report.json, "values.box"));
  ASSERT_EQ(x.size(), texts) << report.json;
  ASSERT_EQ(at.size(), 2u);
  ASSERT_EQ(box.size(), 5u);
  // The formula's texts, each measured at the formula's full size, and a closing parenthesis as
  // wide as the font is high bound its box.
  double right = at[0], bottom = at[1];
  for (std::size_t i = 0; i < texts; ++i) {
    EXPECT_GE(x[i], at[0] - 0.5) << report.json;
    right = std::max(right, x[i] + widths[i]);
    bottom = std::max(bottom, y[i] + 24);
  }
  // Its middle level with the anchor: it reaches no higher above it than it reaches below.
  const double top = 2 * at[1] - bottom;
  for (std::size_t i = 0; i < texts; ++i) EXPECT_GE(y[i], top - 0.5) << report.json;
  EXPECT_GT(box[0], 20) << "no ink changed";
  EXPECT_GE(box[1], at[0] - 1);
  EXPECT_GE(box[2], std::max(0.0, top) - 1);
  EXPECT_LE(box[3], right + 24 + 1);
  EXPECT_LE(box[4], bottom + 1);
}

// The page in chromium draws each corner where its frame puts it, in the corners' colour: not the
// sides' ink nor the background.
TEST_F(AppControlsRoadTest, ThePageDrawsEachCornerInThePointsColour) {
  QUIRELLE_REQUIRE_BROWSER();
  for (const auto& corner : corners) {
    znDisplayProperties properties(*corner->GetDisplayProperties());
    properties.SetPointColour(wxColour(200, 10, 20));
    properties.SetPointSize(4);
    corner->SetDisplayProperties(properties);
  }
  const std::string page = folder.File("corners.html");
  dialogs->page = page;
  SendCommand("FILE_EXPORT_JAVASCRIPT");
  const std::string text = folder.Read("corners.html");
  ASSERT_FALSE(text.empty());
  std::string positions;
  for (const auto& m : TextPattern("var (JGOB[0-9]+)X =").SearchAll(text))
    positions += "[" + m[1] + "X, " + m[1] + "Y], ";
  std::ofstream(page, std::ios::app)
      << "<script>Object.defineProperty(window, '__positions', { get: function() { return ["
      << positions << "]; } });</script>\n";
  const BrowserReport report =
      RunInBrowser(page, "pixels.js", ArtifactFolderOfCurrentTest() + "/corners.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "values.pixels"),
            "[[200,10,20,255],[200,10,20,255],[200,10,20,255]]")
      << text;
}

}  // namespace app_controls_road_test
