// A user function f(x) = sin(x) and its graph y = f(x) made through the function command,
// exported as a page with f as a function field: in chromium a typed formula redraws the graph,
// and a formula that does not compile or evaluate leaves it as it was with the field marked.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znCartesianFunction.h"
#include "document/items/znItemVisitor.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/appui/tests/AnsweringAppDialogs.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/function_array.h"
#include "render/renderers/znCurveDialogs.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/FigureViewTest.h"

namespace function_input_road_test {

// The function dialog answered with the equation typed as the dialog reads it.
class TypedFunctionDialog : public znCurveDialogs {
 public:
  bool EditFunction(znDoc*, const znItemHandle&, bool&) override { return false; }
  bool EditLocus(znDoc*, const znItemHandle&) override { return false; }
  bool AskFunction(znDoc*, znFunctionRequest& request) override {
    AlgebraParser parser(1);
    const SymExpression parsed = parser.Parse(CEString(L"f(X)"), false);
    if (parser.ErrorNumber() != 0 || !parsed.HoldsScalar()) return false;
    request.form = znFunctionRequest::kCartesian;
    request.first = parsed.Object()->AsScalar();
    return true;
  }
};

// The flat x, y lists of a report's paths.
std::vector<std::vector<double>> Paths(const std::string& json) {
  std::vector<std::vector<double>> paths;
  int depth = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '[' && ++depth == 2) paths.emplace_back();
    if (c == ']') --depth;
    if (depth == 2 && (c == '-' || std::isdigit(static_cast<unsigned char>(c)))) {
      std::size_t used = 0;
      paths.back().push_back(std::stod(json.substr(i), &used));
      i += used - 1;
    }
  }
  return paths;
}

class FunctionInputRoadTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    auto answering = std::make_unique<AnsweringAppDialogs>();
    dialogs = answering.get();
    previousDialogs = znExportDialogs::Install(std::move(answering));
    previousCurves = znCurveDialogs::Install(std::make_unique<TypedFunctionDialog>());
    // f as the variables panel defines it, its graph through the function command.
    ASSERT_TRUE(document->functions.DefineFromText("f", "sin(x)"));
    SendCommand("DRAW_FUNCTION");
    struct Graphs : znItemVisitor {
      void VisitItem(znItem&, const znItemHandle& self) override {
        if (std::dynamic_pointer_cast<znCartesianFunction>(self.lock())) ++count;
      }
      int count = 0;
    } graphs;
    document->Accept(graphs, false);
    ASSERT_EQ(graphs.count, 1);
    dialogs->settings.name = "graph";
    dialogs->settings.width = 400;
    dialogs->settings.height = 300;
  }
  void TearDown() override {
    znCurveDialogs::Install(std::move(previousCurves));
    znExportDialogs::Install(std::move(previousDialogs));
    FigureViewTest::TearDown();
  }
  // Exports the page with f's field of the UI type and types the steps into it.
  BrowserReport TypeIntoField(std::int32_t uiType, const std::vector<std::string>& texts) {
    function_array functions;
    document->GetFunctions(functions);
    znExportVariableSettings record(L"f", L"f(x) =", uiType, true, false);
    for (std::int32_t i = 0; i < functions.count(); ++i)
      if (std::wstring(functions.value_at(i)->NameText()) == L"f") record.variableIndex = i;
    dialogs->settings.SetInputSettings(record);
    const std::string page = folder.File("graph.html");
    dialogs->page = page;
    SendCommand("FILE_EXPORT_JAVASCRIPT");
    EXPECT_TRUE(std::filesystem::exists(page));
    std::string steps = "[";
    for (const std::string& text : texts) steps += "['#UIFf'," + Quoted(text) + "],";
    std::ofstream(page, std::ios::app) << "<script>window.__typing = " << steps << "];</script>\n";
    const std::string shot =
        ArtifactFolderOfCurrentTest() + "/graph" + std::to_string(uiType) + ".png";
    BrowserReport report = RunInBrowser(page, "redraw.js", shot);
    EXPECT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    return report;
  }
  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("\\'") : std::string(1, c);
    return quoted + "'";
  }
  wxString DefinitionText() {
    wxString text;
    document->functions.GetFunction("f").GetValueText(text);
    return text;
  }

  TemporaryFolder folder;
  AnsweringAppDialogs* dialogs = nullptr;
  std::unique_ptr<znExportDialogs> previousDialogs;
  std::unique_ptr<znCurveDialogs> previousCurves;
};

// The page's drawing after a step is one unbroken graph of y = want(x) across the world.
void ExpectGraph(const BrowserReport& report, const std::string& step,
                 const std::function<double(double)>& want) {
  SCOPED_TRACE("step '" + step + "'");
  EXPECT_EQ(ReportField(report.json, "values.full" + step), "true");
  const auto paths = Paths(ReportField(report.json, "values.paths" + step));
  ASSERT_EQ(paths.size(), 1u) << report.json;
  const std::vector<double>& path = paths[0];
  // The runtime's 201 samples, every one finite for these formulas.
  ASSERT_EQ(path.size(), 402u);
  for (std::size_t i = 0; i < path.size(); i += 2) {
    if (i > 0) {
      EXPECT_LT(path[i - 2], path[i]);
    }
    EXPECT_NEAR(path[i + 1], want(path[i]), 1e-9) << "x = " << path[i];
  }
  // At least the figure's own x-range.
  EXPECT_LT(path.front(), -8);
  EXPECT_GT(path[path.size() - 2], 8);
}

TEST_F(FunctionInputRoadTest, ATypedFormulaRedrawsTheGraphAndABadOneLeavesIt) {
  QUIRELLE_REQUIRE_BROWSER();
  // The one-line field takes an expression in x, the multiline one a body; each starts at f's
  // definition as its printer writes it.
  const struct {
    std::int32_t uiType;
    const char* start;
    std::vector<std::string> texts;
  } fields[] = {
      {5, "sin(x)", {"x^2", "x^", "x+*", "abc", "2*cos(x)"}},
      {6, " return Math.sin(x)", {"return x*x", "return x+*", "return abc", "return 2*cos(x)"}},
  };
  const wxString definition = DefinitionText();
  for (const auto& field : fields) {
    SCOPED_TRACE(field.uiType);
    const BrowserReport report = TypeIntoField(field.uiType, field.texts);
    EXPECT_EQ(DefinitionText(), definition);
    const auto value = [&](const std::string& key) {
      return ReportField(report.json, "values." + key);
    };
    EXPECT_EQ(value("fields"), "[\"" + std::string(field.start) + "\"]");
    ExpectGraph(report, "", [](double x) { return std::sin(x); });
    ExpectGraph(report, "0", [](double x) { return x * x; });
    EXPECT_NE(value("canvas0"), value("canvas"));
    EXPECT_EQ(value("invalid0"), "[]");
    // Each bad text: the graph, the canvas and the field as they were, the field marked.
    const std::size_t last = field.texts.size() - 1;
    for (std::size_t n = 1; n < last; ++n) {
      const std::string step = std::to_string(n);
      SCOPED_TRACE(field.texts[n]);
      EXPECT_TRUE(value("paths" + step) == value("paths0")) << "the graph changed";
      EXPECT_EQ(value("canvas" + step), value("canvas0"));
      EXPECT_EQ(value("fields" + step), "[\"" + field.texts[0] + "\"]");
      EXPECT_EQ(value("invalid" + step), "[\"UIFf\"]");
    }
    // A good formula again: followed, the mark gone.
    ExpectGraph(report, std::to_string(last), [](double x) { return 2 * std::cos(x); });
    EXPECT_EQ(value("invalid" + std::to_string(last)), "[]");
  }
}

std::string Runtime() {
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The runtime compiles a one-line field's text as the page does: infix powers, right to left and
// with Math's names in scope, give their values; a power missing an operand is refused.
TEST(FunctionFieldText, InfixPowersCompileAndAPowerWithoutAnOperandIsRefused) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const struct {
    const char* text;
    double x, want;
  } compiled[] = {
      {"x^2", 3, 9},
      {"2*x^3", 2, 16},
      {"(x+1)^2", 2, 9},
      {"x ^ 2", 5, 25},
      {"x^-1", 4, 0.25},
      {"2^(x/2)", 6, 8},
      {"x^.5", 16, 4},
      {"x^2^3", 2, 256},
      {"sin(x)^2+cos(x)^2", 0.7, 1},
      {"(-8)^(1/3)", 0, -2},
      {"exp(x)^2", 0.5, std::exp(1.0)},
  };
  const char* const refused[] = {"x^", "^2", "x^-", "x^*2", "2*^x", "(x+1)^"};
  // The runtime in the global scope, where the compiled text looks its names up, as on a page.
  std::string script =
      "require('vm').runInThisContext(require('fs').readFileSync(__dirname + '/common.js', "
      "'utf8'));\nconst cases = [";
  for (const auto& c : compiled)
    script += "['" + std::string(c.text) + "'," + std::to_string(c.x) + "],";
  for (const char* text : refused) script += "['" + std::string(text) + "',0],";
  script += R"(];
for (const [text, x] of cases) {
  try {
    const f = new Function('x', 'with(Math){ return ' + ReplaceInfixPower(text) + ';}');
    console.log(String(f(x)));
  } catch (error) {
    console.log(error instanceof SyntaxError ? 'refused' : 'threw ' + error);
  }
})";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/common.js", Runtime());
  WriteTextFile(folder + "/powers.js", script);
  const ProgramRun run = RunProgram({"node", folder + "/powers.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::string line;
  for (const auto& c : compiled) {
    ASSERT_TRUE(std::getline(lines, line)) << run.output;
    double got = NAN;
    std::istringstream(line) >> got;
    EXPECT_NEAR(got, c.want, 1e-12) << c.text << " gave " << line;
  }
  for (const char* text : refused) {
    ASSERT_TRUE(std::getline(lines, line)) << run.output;
    EXPECT_EQ(line, "refused") << text;
  }
}

}  // namespace function_input_road_test
