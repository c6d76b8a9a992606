// A figure of every drawn kind, with a as a slider, b as a text box and two read-outs, exported
// through the view's commands and read back by node, chromium, lua5.1, javac and sympy: every
// point where the program puts it at several a and b, the read-outs the program's values, and
// the figure unchanged by each export.
#include <gtest/gtest.h>

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/edit/znBoxSettings.h"
#include "document/edit/znFunctionRequest.h"
#include "document/items/znArc.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znExpressionAnnotation.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znValueObject.h"
#include "engine/core/EvaluationStamp.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/layout/MUIObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/appui/tests/AnsweringAppDialogs.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/JavaAppRunner.h"
#include "export/tests/support/MathematicaReader.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymPoint.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"

namespace app_large_figure_road_test {

using app_test::Declared;
using app_test::Numbers;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture of two colours, left and right.
wxImage Halves(int w, int h) {
  wxImage image(w, h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) image.SetRGB(x, y, x < w / 2 ? 250 : 10, 120, x < w / 2 ? 0 : 250);
  return image;
}

class LargeFigureRoadTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    auto answering = std::make_unique<AnsweringAppDialogs>();
    dialogs = answering.get();
    previous = znExportDialogs::Install(std::move(answering));
  }
  void TearDown() override {
    znExportDialogs::Install(std::move(previous));
    FigureViewTest::TearDown();
  }

  SymScalar Variable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    document->engine->variables().variables().Add(v);
    return v;
  }
  std::shared_ptr<znItem> Point(double x, double y) {
    auto point = document->AddPoint(s_point(x, y), 0, ZQReal(0));
    EXPECT_NE(point, nullptr);
    if (point) points.push_back(point);
    return point;
  }
  void Place(const std::shared_ptr<znItem>& point, const SymScalar& x, const SymScalar& y) {
    ASSERT_NE(
        document->AddCoordinateConstraint(point, MakeValueObject(SymExpression(SymPoint(x, y)))),
        nullptr);
  }
  // The read-out of the distance from p to q, named.
  void Measure(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q,
               const wchar_t* name) {
    const auto item = document->AddDistanceMeasure(p, q, 0, nullptr, nullptr, false);
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    ASSERT_NE(result, nullptr);
    result->generator.SetName(ZQName(CEString(name)));
    readOuts[name] = item;
  }

  // A(0, 0), B(a, 0), C(0, b); the segment AB, the line BC, the circle about A through B with
  // an arc of it closed into a sector through A, the ellipse with foci B and C through A, M at
  // (a/2, b/2) traced, a function graph and a parametric curve in a and b, a picture, B's label,
  // |BC| and |AM| read out and |BC|'s formula typeset at its label.
  void BuildLargeFigure() {
    document->GetEngine();
    a = Variable(L"a", 3);
    b = Variable(L"b", 2);
    const auto A = Point(0, 0), B = Point(3, 0.2), C = Point(0.3, 2);
    ASSERT_TRUE(A && B && C);
    Place(A, SymScalar(0), SymScalar(0));
    Place(B, a, SymScalar(0));
    Place(C, SymScalar(0), b);
    segment = document->AddLineSegment(A, B);
    ASSERT_NE(segment, nullptr);
    const auto line = document->AddLineInfinite(s_line(ZQReal(1), ZQReal(1), ZQReal(-3)), {});
    ASSERT_NE(line, nullptr);
    ASSERT_NE(document->AddIncidence(B, line), nullptr);
    ASSERT_NE(document->AddIncidence(C, line), nullptr);
    const auto circle = document->AddCircle(A, B);
    ASSERT_NE(circle, nullptr);
    const auto piece = std::dynamic_pointer_cast<znArc>(
        document->AddArc(circle, ZQReal(0.4), ZQReal(1.3), {}, {}));
    ASSERT_NE(piece, nullptr);
    arc = piece;
    const auto from = piece->GetStartPoint().lock(), to = piece->GetEndPoint().lock();
    ASSERT_TRUE(from && to);
    arcEnds = points.size();
    points.push_back(from);
    points.push_back(to);
    const auto first = document->AddLineSegment(A, from), second = document->AddLineSegment(to, A);
    ASSERT_TRUE(first && second);
    document->SetItemsSelected({arc, first, second}, true, true);
    sector = document->AddPolygon({arc, first, second});
    document->SetItemsSelected({}, false, true);
    ASSERT_NE(sector, nullptr);
    ASSERT_NE(document->AddEllipse(B, C, A), nullptr);
    const auto M = Point(1.4, 1.1);
    ASSERT_NE(M, nullptr);
    Place(M, a / SymScalar(2), b / SymScalar(2));
    ASSERT_NE(document->AddPointTrace(M), nullptr);
    znFunctionRequest graph;
    graph.variable = SymScalar(std::wstring(L"X"), ZQReal(0), false);
    graph.first = graph.variable * graph.variable * a / SymScalar(10) - b;
    graph.start = ZQReal(-2);
    graph.end = ZQReal(2);
    ASSERT_NE(document->AddFunction(graph), nullptr);
    znFunctionRequest curve;
    curve.form = znFunctionRequest::kParametric;
    curve.variable = SymScalar(std::wstring(L"T"), ZQReal(0), false);
    curve.first = curve.variable + a;
    curve.second = curve.variable * curve.variable - b;
    curve.start = ZQReal(-1);
    curve.end = ZQReal(1);
    ASSERT_NE(document->AddFunction(curve), nullptr);
    znPictureSettings picture;
    picture.rectangle = wxRealRect(10, 10, 12, 8);
    ASSERT_NE(document->AddPastedPicture(picture, Halves(12, 8)), nullptr);
    document->AddPointLabel(B);
    Measure(B, C, L"d");
    Measure(A, M, L"m");
    for (const auto& [name, item] : readOuts) ASSERT_TRUE(Settled(item));
    const SymExpression formula =
        GetValueExpression(Result(readOuts[L"d"])->GetValue().GetValue(), 0);
    ASSERT_FALSE(formula.IsEmpty());
    const auto annotation =
        std::dynamic_pointer_cast<znExpressionAnnotation>(document->AddAnnotationExpression(
            s_point(0, 0), formula.Object()->ToMUIObject(MathLayoutOptions())));
    ASSERT_NE(annotation, nullptr);
    const auto* label = dynamic_cast<znAttachedItem*>(readOuts[L"d"].get());
    ASSERT_NE(label, nullptr);
    annotation->SetModelAnchor(label->GetPosition(false));
    Records();
  }
  // The export dialog's records: a as a slider, b as a text box, the read-outs shown.
  void Records() {
    variable_array snapshot;
    document->GetVariableValues(snapshot);
    for (std::int32_t i = 0; i < snapshot.count(); ++i) {
      const wxString key(snapshot.name_at(i)->ToIdentifierText());
      znExportVariableSettings record(key, key, key == "a" ? 1 : 2, true, false);
      record.variableIndex = i;
      dialogs->settings.SetInputSettings(record);
    }
    for (const auto& [name, item] : readOuts)
      dialogs->settings.SetOutputSettings(znExportVariableSettings(name, name, 11, true, false));
    dialogs->settings.name = "Large";
    dialogs->settings.width = 500;
    dialogs->settings.height = 400;
    Paint();
  }

  static znItemSymbolicResult* Result(const std::shared_ptr<znItem>& item) {
    return dynamic_cast<znItemSymbolicResult*>(item.get());
  }
  static bool Settled(const std::shared_ptr<znItem>& item) {
    auto* result = Result(item);
    return result &&
           YieldUntil([&] { return result->GetValue().state == znResult::kComplete; }, 60000);
  }
  static double Number(const std::shared_ptr<znItem>& item) {
    const SymExpression value = GetValueExpression(Result(item)->GetValue().GetValue(), 0);
    if (!value.HoldsScalar()) return NAN;
    EvaluationStamp::Advance();
    return value.Object()->AsScalar().Node()->CurrentValue().value;
  }

  // The program's points and read-outs at a and b.
  struct Values {
    std::vector<s_point> points;
    std::map<std::wstring, double> readOuts;
  };
  Values ProgramAt(double av, double bv) {
    variable_array values;
    document->GetVariableValues(values);
    for (std::int32_t i = 0; i < values.count(); ++i) {
      const CEString name = values.name_at(i).ToString();
      if (name == L"a") values.set_value(i, ZQReal(av));
      if (name == L"b") values.set_value(i, ZQReal(bv));
    }
    document->SetVariables(values);
    Values at;
    for (const auto& [name, item] : readOuts) {
      EXPECT_TRUE(Settled(item));
      at.readOuts[name] = Number(item);
    }
    for (const auto& point : points) at.points.push_back(point->GetGeometry()->position());
    return at;
  }

  // What the figure holds: each graph object's exact record and condition, and each result.
  std::string FigureText() {
    std::ostringstream text;
    document->engine->objects().for_each([&](gobject& object) {
      if (object.is_removed()) return;
      if (SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&object)) {
        text << record->ValueKind() << " " << record->Mode();
        for (int i = 0; i < 4; ++i) text << " " << ToUtf8(record->Parameter(i).AsString(15));
        text << " if " << ToUtf8(record->ConditionOrOne().AsString(15)) << "\n";
      }
    });
    for (const auto& [name, item] : readOuts)
      text << ToUtf8(name) << " = "
           << ToUtf8(GetValueExpression(Result(item)->GetValue().GetValue(), 0).AsString(15))
           << "\n";
    return text.str();
  }

  // Exports through the view's command into the file and answers its text.
  std::string Export(const char* command, const std::string& file) {
    dialogs->page = folder.File(file);
    const std::string before = FigureText();
    SendCommand(command);
    EXPECT_EQ(FigureText(), before) << command;
    return folder.Read(file);
  }

  // The page's program run in node with its runtime, saved as the file: at each case's a and b
  // every point it draws stands where the program puts one, and every program point is drawn.
  void ExpectNodeDrawsAsTheProgram(const std::string& text, const std::string& file);

  TemporaryFolder folder;
  AnsweringAppDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previous;
  SymScalar a, b;
  std::vector<std::shared_ptr<znItem>> points;
  // Where the arc's end points stand in points.
  std::size_t arcEnds = 0;
  std::shared_ptr<znItem> segment, sector, arc;
  std::map<std::wstring, std::shared_ptr<znItem>> readOuts;
};

// Each program point stands where one of the page's points stands, and each of the page's
// points where a program point does.
void ExpectSamePoints(const std::vector<s_point>& program, const std::vector<double>& page,
                      const std::string& where) {
  ASSERT_EQ(page.size() % 2, 0u) << where;
  const auto nearest = [&](double x, double y) {
    double best = HUGE_VAL;
    for (std::size_t k = 0; k + 1 < page.size(); k += 2)
      best = std::min(best, std::hypot(page[k] - x, page[k + 1] - y));
    return best;
  };
  for (const s_point& p : program)
    EXPECT_LT(nearest(p.x.value, p.y.value), 1e-9)
        << where << " program point (" << p.x.value << ", " << p.y.value << ")";
  for (std::size_t k = 0; k + 1 < page.size(); k += 2) {
    double best = HUGE_VAL;
    for (const s_point& p : program)
      best = std::min(best, std::hypot(page[k] - p.x.value, page[k + 1] - p.y.value));
    EXPECT_LT(best, 1e-9) << where << " page point (" << page[k] << ", " << page[k + 1] << ")";
  }
}

// The variables' cases: the start, then two moves of both.
const double kCases[][2] = {{3, 2}, {4.5, 1.25}, {2, 3.5}};

// Sets a and b of each case, computes and prints "set<i>" and every drawn point's x and y.
const char kNodeHarness[] = R"(
CASES.forEach(function(c, i) {
  a = c[0]; b = c[1]; computeGeometry();
  console.log(['set' + i].concat(POINTS.map(function(p) { return eval(p); })).join(' '));
});
)";

// What the consumers printed for each case, by the tag before its numbers.
std::map<std::string, std::vector<double>> Tagged(const std::string& output) {
  std::map<std::string, std::vector<double>> cases;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string tag;
    if (!(words >> tag) || tag.rfind("set", 0) != 0) continue;
    for (double v = 0; words >> v;) cases[tag].push_back(v);
  }
  return cases;
}

std::string CaseList() {
  std::string list = "[";
  for (const auto& c : kCases)
    list += "[" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + "], ";
  return list + "]";
}

void LargeFigureRoadTest::ExpectNodeDrawsAsTheProgram(const std::string& text,
                                                      const std::string& file) {
  std::string names = "var POINTS = [";
  for (const std::string& name : Declared(text, "drawPoint\\(TranMat, ctx, (JGOB[0-9]+)X,"))
    names += "'" + name + "X', '" + name + "Y', ";
  const std::string script = folder.File(file);
  WriteTextFile(script, text + ReadText(CheckoutFile("res/common.js")) + "\n" + names +
                            "];\nvar CASES = " + CaseList() + ";\n" + kNodeHarness);
  const ProgramRun run = RunProgram({"node", script});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto cases = Tagged(run.output);
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Values at = ProgramAt(kCases[i][0], kCases[i][1]);
    ASSERT_EQ(cases.count("set" + std::to_string(i)), 1u) << run.output;
    ExpectSamePoints(at.points, cases.at("set" + std::to_string(i)), "case " + std::to_string(i));
  }
}

// The page's program in node with its runtime: at the start and after a and b change, every
// point it draws stands where the program puts one, and every program point is drawn.
TEST_F(LargeFigureRoadTest, NodeComputesEveryPointAsTheProgramDoes) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  BuildLargeFigure();
  if (HasFatalFailure()) return;
  const std::string page = Export("FILE_EXPORT_JAVASCRIPT", "Large.html");
  ASSERT_FALSE(page.empty());
  wxString head, program, tail;
  const std::string before = FigureText();
  document->ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
  EXPECT_EQ(FigureText(), before);
  const std::string text = ToUtf8(program.ToStdWstring());
  const std::vector<std::string> drawn = Declared(text, "drawPoint\\(TranMat, ctx, (JGOB[0-9]+)X,");
  ASSERT_EQ(drawn.size(), points.size()) << text;
  ExpectNodeDrawsAsTheProgram(text, "large.js");
}

std::string Read(const std::string& key, const std::string& expr) {
  return "{read:'" + key + "',expr:'" + expr + "'}";
}

// The page in chromium: it loads without an error, the slider's move redraws the canvas, and
// after the slider and after the typed b the points stand where the program puts them and the
// read-outs show the program's values.
TEST_F(LargeFigureRoadTest, ThePageAnswersTheSliderAndTheTextBoxWithTheProgramsValues) {
  QUIRELLE_REQUIRE_BROWSER();
  BuildLargeFigure();
  if (HasFatalFailure()) return;
  const std::string page = Export("FILE_EXPORT_JAVASCRIPT", "Large.html");
  ASSERT_FALSE(page.empty());
  const std::vector<std::string> drawn = Declared(page, "drawPoint\\(TranMat, ctx, (JGOB[0-9]+)X,");
  const std::vector<std::string> shown = Declared(page, "\\n(textUIOUT\\w+)\\.innerHTML = ");
  ASSERT_EQ(shown.size(), 2u) << page;
  std::string globals = "JSON.stringify([";
  for (const std::string& name : drawn) globals += name + "X, " + name + "Y, ";
  globals += "])";
  const auto state = [&](const std::string& suffix) {
    return "," + Read("a" + suffix, "a") + "," + Read("b" + suffix, "b") + "," +
           Read("points" + suffix, globals) + "," + Read("d" + suffix, shown[0] + ".textContent") +
           "," + Read("m" + suffix, shown[1] + ".textContent");
  };
  const std::string steps = "[{canvas:'before'}" + state("0") +
                            ",{input:'#UIa',value:'4.5'},{canvas:'after'}" + state("1") +
                            ",{type:'#UIb',text:'1.25'}" + state("2") + "]";
  std::ofstream(folder.File("Large.html"), std::ios::app)
      << "<script>window.__steps = " << steps << ";</script>\n";
  const BrowserReport report = RunInBrowser(folder.File("Large.html"), "steps.js",
                                            ArtifactFolderOfCurrentTest() + "/large.png");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
  EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
  EXPECT_NE(ReportField(report.json, "values.before"), ReportField(report.json, "values.after"));
  const auto number = [&](const std::string& key) {
    const std::vector<double> v = Numbers(ReportField(report.json, "values." + key));
    EXPECT_EQ(v.size(), 1u) << key << " " << report.json;
    return v.empty() ? NAN : v[0];
  };
  // The page starts at the program's values, not at the slider's nearest step.
  variable_array start;
  document->GetVariableValues(start);
  for (std::int32_t i = 0; i < start.count(); ++i)
    EXPECT_EQ(number(ToUtf8(start.name_at(i).ToString()) + "0"), start.value_at(i).value);
  // A moved slider stands on one of its hundred steps.
  EXPECT_NEAR(number("a1"), 4.5, 0.05);
  EXPECT_NEAR(number("b2"), 1.25, 1e-12);
  for (const char* step : {"0", "1", "2"}) {
    SCOPED_TRACE(step);
    const Values at = ProgramAt(number(std::string("a") + step), number(std::string("b") + step));
    const std::string shownPoints = ReportField(report.json, std::string("values.points") + step);
    ExpectSamePoints(at.points, Numbers(shownPoints), report.json);
    for (const auto& [name, key] : {std::pair{L"d", "d"}, std::pair{L"m", "m"}}) {
      const double want = at.readOuts.at(name);
      EXPECT_NEAR(number(key + std::string(step)), want, 5e-6 * std::fabs(want)) << report.json;
    }
  }
}

// Sets the slider and the text box of each case through their controls, updates and prints
// "set<i>" and every drawn point's x and y.
const char kLuaHarness[] = R"(dofile(arg[1])
addControls()
init()
local slider, box
for _, entry in ipairs(controlArray) do
  if entry.type == 'slider' then slider = entry end
  if entry.type ~= 'slider' and entry.type ~= 'output' and entry.objValue then box = entry end
end
for i, c in ipairs(CASES) do
  slider.objValue:setValue(c[1])
  box.objValue:setText(string.format('%.17g', c[2]))
  onAnimate()
  local line = {'set' .. (i - 1)}
  for _, p in ipairs(POINTS) do line[#line + 1] = string.format('%.17g', _G[p]) end
  print(table.concat(line, ' '))
end
)";

// The same figure through the handheld's and the Java app's commands and the Mathematica
// module: each reads back by its consumer and, at each case's a and b, draws every point where
// the program puts it; the pictures they cannot show are left out without an error.
TEST_F(LargeFigureRoadTest, TheOtherTargetsDrawEveryPointAsTheProgramDoes) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/lua5.1", "/usr/bin/luac5.1", "/usr/bin/javac",
                             "/usr/bin/java", "sympy");
  BuildLargeFigure();
  if (HasFatalFailure()) return;
  using Cases = std::map<std::string, std::vector<double>>;
  const auto lua = [&] {
    const std::string program = Export("FILE_EXPORT_LUA", "Large.lua");
    EXPECT_FALSE(program.empty());
    const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder.File("Large.lua")});
    EXPECT_EQ(luac.status, 0) << luac.output;
    std::string names = "POINTS = {";
    for (const std::string& name : Declared(program, "drawPoint\\(TranMat, ctx, (JGOB[0-9]+)X,"))
      names += "'" + name + "X', '" + name + "Y', ";
    std::string cases = "CASES = {";
    for (const auto& c : kCases)
      cases += "{" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + "}, ";
    const std::string harness = folder.File("harness.lua");
    WriteTextFile(harness, names + "}\n" + cases + "}\n" + kLuaHarness);
    const ProgramRun run = RunProgram({"/usr/bin/lua5.1", harness, folder.File("Large.lua")});
    EXPECT_EQ(run.status, 0) << run.output << program;
    return Tagged(run.output);
  };
  // The canvas's fields a and b set, computed and the drawn points' fields read back.
  const auto java = [&] {
    const std::string program = Export("FILE_EXPORT_JAVA_APPLET", "Large.java");
    EXPECT_FALSE(program.empty());
    const ProgramRun javac = CompileExportedJavaApp(folder.Path(), folder.File("Large.java"));
    EXPECT_EQ(javac.status, 0) << javac.output;
    ExpectOnlyAppletNotes(javac.output);
    std::vector<std::string> wanted;
    for (const std::string& name : Declared(program, "DrawPoint\\(\\w+ , (JGOB[0-9]+)X , "))
      wanted.insert(wanted.end(), {name + "X", name + "Y"});
    EXPECT_FALSE(wanted.empty()) << program;
    Cases cases;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      std::vector<std::string> arguments = {"LargeCanvas", "a=" + std::to_string(kCases[i][0]),
                                            "b=" + std::to_string(kCases[i][1])};
      arguments.insert(arguments.end(), wanted.begin(), wanted.end());
      const ProgramRun run = RunJavaApp(folder.Path(), arguments);
      EXPECT_EQ(run.status, 0) << run.output;
      std::map<std::string, double> fields = JavaFields(run.output);
      std::vector<double>& got = cases["set" + std::to_string(i)];
      for (const std::string& name : wanted)
        if (fields.count(name)) got.push_back(fields[name]);
    }
    return cases;
  };
  // The module's locals a and b started at each case; the points its graphics draw.
  const auto mathematica = [&] {
    document->appletSettings = dialogs->settings;
    const std::string before = FigureText();
    const std::string module = ToUtf8(document->ExportMathematicaApplet().ToStdWstring());
    EXPECT_EQ(FigureText(), before);
    Cases cases;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
      const std::vector<std::string> lines = ReadMathematica(
          "points", {module},
          {"a=" + std::to_string(kCases[i][0]), "b=" + std::to_string(kCases[i][1])})[0];
      std::vector<double>& got = cases["set" + std::to_string(i)];
      for (const std::string& line : lines) {
        EXPECT_NE(line.rfind("error:", 0), 0u) << line << "\n" << module;
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "point")
          for (double v = 0; words >> v;) got.push_back(v);
      }
    }
    return cases;
  };
  const std::pair<const char*, std::function<Cases()>> targets[] = {
      {"lua", lua}, {"mathematica", mathematica}, {"java", java}};
  std::map<std::string, Cases> runs;
  for (const auto& [name, run] : targets) runs[name] = run();
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Values at = ProgramAt(kCases[i][0], kCases[i][1]);
    for (const auto& [name, cases] : runs) {
      const std::string tag = "set" + std::to_string(i);
      ASSERT_EQ(cases.count(tag), 1u) << name;
      ExpectSamePoints(at.points, cases.at(tag), name + " case " + std::to_string(i));
    }
  }
}

// The functions of an arc's curve, which the sector's side samples, are methods of the canvas
// class: Java allows none inside the recalc method.
TEST_F(LargeFigureRoadTest, TheJavaAppOfTheWholeFigureCompiles) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac");
  BuildLargeFigure();
  if (HasFatalFailure()) return;
  const std::string program = Export("FILE_EXPORT_JAVA_APPLET", "Large.java");
  ASSERT_FALSE(program.empty());
  const ProgramRun javac = CompileExportedJavaApp(folder.Path(), folder.File("Large.java"));
  ASSERT_EQ(javac.status, 0) << javac.output;
  ExpectOnlyAppletNotes(javac.output);
  // The arc's point functions, called as the sector's side calls them, after each case's
  // computation: every sample lies on the circle about A through B(a, 0), and the ends are the
  // program's end points of the arc.
  const std::vector<std::string> functions = Declared(program, "= (JGOB[0-9]+)X\\(");
  const std::vector<std::string> arcs = Declared(program, "double \\w+ = (JGOB[0-9]+)T0\\+");
  ASSERT_EQ(functions.size(), 1u) << program;
  ASSERT_EQ(arcs.size(), 1u) << program;
  const std::string f = functions[0], t0 = arcs[0] + "T0", t1 = arcs[0] + "T1";
  std::ostringstream check;
  check << "public class ArcCheck {\n public static void main(String[] s) {\n"
        << "  LargeCanvas c = new LargeCanvas();\n  c.a = Double.parseDouble(s[0]);\n"
        << "  c.b = Double.parseDouble(s[1]);\n  c.ComputeGeometry();\n"
        << "  for (int k = 0; k <= 10; ++k) {\n   double t = c." << t0 << "+(c." << t1 << "-c."
        << t0 << ")*k/10.0;\n   System.out.println(k + \" \" + c." << f << "X(t) + \" \" + c." << f
        << "Y(t));\n  }\n }\n}\n";
  WriteTextFile(folder.File("ArcCheck.java"), check.str());
  const ProgramRun compiled =
      RunProgram({"/usr/bin/javac", "-nowarn", "-cp", folder.File("classes"), "-d",
                  folder.File("classes"), folder.File("ArcCheck.java")});
  ASSERT_EQ(compiled.status, 0) << compiled.output;
  for (const auto& c : kCases) {
    const Values at = ProgramAt(c[0], c[1]);
    const ProgramRun run =
        RunProgram({"/usr/bin/java", "-Djava.awt.headless=true", "-cp", folder.File("classes"),
                    "ArcCheck", std::to_string(c[0]), std::to_string(c[1])});
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<double> ends;
    int count = 0;
    for (int k; lines >> k;) {
      double x = 0, y = 0;
      lines >> x >> y;
      ++count;
      EXPECT_NEAR(std::hypot(x, y), c[0], 1e-9) << "sample " << k << " at a = " << c[0];
      if (k == 0 || k == 10) ends.insert(ends.end(), {x, y});
    }
    EXPECT_EQ(count, 11) << run.output;
    ExpectSamePoints({at.points[arcEnds], at.points[arcEnds + 1]}, ends,
                     "the arc's ends at a = " + std::to_string(c[0]));
  }
}

// Canvas pixels that are not the white background, and the colour at a world point.
const char kInk[] =
    "(function(){var g=commonGlobal.context,d=g.getImageData(0,0,g.canvas.width,"
    "g.canvas.height).data,n=0;for(var i=0;i<d.length;i+=4)if(d[i]!==255||d[i+1]!==255||"
    "d[i+2]!==255)++n;return n;})()";
std::string ColourAt(double x, double y) {
  return "Array.from(commonGlobal.context.getImageData(Math.round(commonGlobal.world2Screen."
         "apply(" +
         std::to_string(x) + "," + std::to_string(y) +
         ").x),Math.round(commonGlobal.world2Screen.apply(" + std::to_string(x) + "," +
         std::to_string(y) + ").y),1,1).data).join(\" \")";
}

// Hidden items draw nothing of their own, yet what others need is made: with B hidden the page
// still places and draws the segment AB; with every item hidden it draws only the background.
// The Java app and the Mathematica module draw what the page draws.
TEST_F(LargeFigureRoadTest, HiddenItemsDrawNothingOfTheirOwn) {
  QUIRELLE_REQUIRE_BROWSER();
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/javac", "sympy");
  BuildLargeFigure();
  if (HasFatalFailure()) return;
  znDisplayProperties green(*segment->GetDisplayProperties());
  green.SetLineColour(wxColour(0, 160, 0));
  green.SetLineWidth(3);
  segment->SetDisplayProperties(green);
  const std::shared_ptr<znItem> B = points[1];
  struct Case {
    const char* what;
    std::function<void()> hide;
    bool anyInk;
  };
  const Case cases[] = {
      {"the end point B", [&] { B->displayProperties.SetVisible(false); }, true},
      {"every item",
       [&] {
         struct HideAll : znItemVisitor {
           void VisitItem(znItem& item, const znItemHandle&) override {
             item.displayProperties.SetVisible(false);
           }
         } hide;
         document->Accept(hide, false);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.hide();
    const std::string page = Export("FILE_EXPORT_JAVASCRIPT", "Hidden.html");
    ASSERT_FALSE(page.empty());
    const std::vector<std::string> drawn =
        Declared(page, "drawPoint\\(TranMat, ctx, (JGOB[0-9]+)X,");
    const s_point from = points[0]->GetGeometry()->position(), to = B->GetGeometry()->position();
    // The Java app draws the page's points and compiles; the Mathematica module's graphics hold
    // no point at a hidden item, and none at all with every item hidden.
    const std::string java = Export("FILE_EXPORT_JAVA_APPLET", "Large.java");
    ASSERT_FALSE(java.empty());
    const ProgramRun javac = CompileExportedJavaApp(folder.Path(), folder.File("Large.java"));
    EXPECT_EQ(javac.status, 0) << javac.output;
    // The paint method's draws; the page names its objects apart, its picture among them.
    const std::size_t paintAt = java.find("public void paint(");
    ASSERT_NE(paintAt, std::string::npos) << java;
    const std::string paint = java.substr(paintAt, java.find("public void ResetBounds") - paintAt);
    EXPECT_EQ(Declared(paint, "DrawPoint\\(\\w+ , (JGOB[0-9]+)X , ").size(), drawn.size()) << paint;
    if (!c.anyInk) {
      EXPECT_TRUE(Declared(paint, "\\b(Draw[A-Za-z]+)\\(").empty()) << paint;
    }
    document->appletSettings = dialogs->settings;
    const std::string module = ToUtf8(document->ExportMathematicaApplet().ToStdWstring());
    std::vector<double> shown;
    const std::vector<std::string> read = ReadMathematica("points", {module}, {"a=3", "b=2"})[0];
    for (const std::string& line : read) {
      EXPECT_NE(line.rfind("error:", 0), 0u) << line << "\n" << module;
      std::istringstream words(line);
      std::string tag;
      words >> tag;
      if (tag == "point")
        for (double v = 0; words >> v;) shown.push_back(v);
    }
    if (!c.anyInk) {
      EXPECT_TRUE(shown.empty()) << module;
    } else {
      ASSERT_EQ(shown.size() % 2, 0u);
      bool atA = false;
      for (std::size_t k = 0; k + 1 < shown.size(); k += 2) {
        EXPECT_GT(std::hypot(shown[k] - to.x.value, shown[k + 1] - to.y.value), 1e-9) << module;
        atA = atA || std::hypot(shown[k] - from.x.value, shown[k + 1] - from.y.value) < 1e-9;
      }
      EXPECT_TRUE(atA) << module;
    }
    const std::string steps =
        "[" + Read("ink", kInk) + "," +
        Read("middle", ColourAt((from.x.value + to.x.value) / 2, (from.y.value + to.y.value) / 2)) +
        "]";
    std::ofstream(folder.File("Hidden.html"), std::ios::app)
        << "<script>window.__steps = " << steps << ";</script>\n";
    const BrowserReport report = RunInBrowser(folder.File("Hidden.html"), "steps.js",
                                              ArtifactFolderOfCurrentTest() + "/hidden.png");
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    const std::vector<double> ink = Numbers(ReportField(report.json, "values.ink"));
    ASSERT_EQ(ink.size(), 1u) << report.json;
    if (!c.anyInk) {
      EXPECT_EQ(ink[0], 0) << report.json;
      EXPECT_TRUE(drawn.empty()) << page;
      continue;
    }
    // B's coordinates are made for AB, which stands in its colour, yet B draws no point.
    EXPECT_EQ(drawn.size(), points.size() - 1) << page;
    EXPECT_NE(page.find("drawLine(TranMat, ctx, "), std::string::npos);
    EXPECT_EQ(ReportField(report.json, "values.middle"), "\"0 160 0 255\"") << report.json;
    EXPECT_GT(ink[0], 0);
  }
}

// A figure whose items came before the items of the points they join, its points placed by a
// and b: every object of the page comes after the points it draws from, and node computes the
// points where the program puts them as a and b change.
TEST_F(LargeFigureRoadTest, ObjectsComeAfterThePointsTheyUseWhateverTheItemsOrder) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  document->GetEngine();
  a = Variable(L"a", 3);
  b = Variable(L"b", 2);
  SymFigureEngine& engine = *document->engine;
  const auto at = [&](double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
  };
  const gobject_ptr p = at(0, 0), q = at(3, 0), r = at(0, 2);
  for (const auto& [from, to] : {std::pair{p, q}, std::pair{q, r}, std::pair{r, p}})
    document->AddItem(
        std::make_shared<znLineSegment>(engine.add_segment(from.Get(), to.Get(), false)));
  for (const gobject_ptr& corner : {r, q, p}) {
    points.push_back(std::make_shared<znPoint>(corner));
    document->AddItem(points.back());
  }
  Place(points[2], SymScalar(0), SymScalar(0));
  Place(points[1], a, SymScalar(0));
  Place(points[0], SymScalar(0), b);
  Records();
  const std::string page = Export("FILE_EXPORT_JAVASCRIPT", "Order.html");
  ASSERT_FALSE(page.empty());
  // Each drawn line's ends are objects made before it.
  const TextPattern line(
      "// Draw JGOB([0-9]+)\\ndrawLine\\(TranMat, ctx, JGOB([0-9]+)X, JGOB[0-9]+Y, "
      "JGOB([0-9]+)X,");
  int lines = 0;
  for (const auto& m : line.SearchAll(page)) {
    ++lines;
    EXPECT_LT(std::stoi(m[2]), std::stoi(m[1])) << m[0];
    EXPECT_LT(std::stoi(m[3]), std::stoi(m[1])) << m[0];
  }
  EXPECT_EQ(lines, 3) << page;
  wxString head, program, tail;
  document->ExportJavaScriptApp(head, program, tail, 0, wxString(), 0);
  ExpectNodeDrawsAsTheProgram(ToUtf8(program.ToStdWstring()), "order.js");
}

}  // namespace app_large_figure_road_test
