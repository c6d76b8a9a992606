// The main road's triangle exported with its sides as text boxes and the exact angle at A as a
// read-out: the page in chromium answers typed sides with the angle, the Mathematica module read
// by sympy gives the same, and the engine's results print as before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/results/znValueObject.h"
#include "export/tests/support/BrowserRunner.h"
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

// Answers the app dialog OK with the records the test chose.
class AnsweringDialogs : public znExportDialogs {
 public:
  bool AskImageExport(wxWindow*, wxString&, int&, int&) override { return false; }
  wxString AskSaveFile(wxWindow*, const wxString&, const wxString&) override { return {}; }
  bool AskPageSetup(wxWindow*, wxPageSetupDialogDataEx&) override { return false; }
  bool Print(wxWindow*, wxPrintout&, wxPrintDialogData&, bool& cancelled) override {
    cancelled = true;
    return false;
  }
  bool AskAppExport(wxWindow*, znDrawView*, znAppExportRequest& request) override {
    request.settings = settings;
    request.outputPath = page;
    request.pagePath = page;
    return true;
  }
  bool OffersAppExport(int) const override { return true; }
  znAppletSettings settings;
  wxString page;
};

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
    document->GetEngine();
    const SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(5.5), true),
                                SymScalar(std::wstring(L"b"), ZQReal(4.5), true),
                                SymScalar(std::wstring(L"c"), ZQReal(4), true)};
    for (const SymScalar& side : sides) document->engine->variables().variables().Add(side);
    const auto A = PointAt({220, 120}), B = PointAt({120, 300}), C = PointAt({340, 300});
    ASSERT_TRUE(A && B && C);
    corners = {A, B, C};
    const auto AB = document->AddLineSegment(A, B), AC = document->AddLineSegment(A, C);
    ASSERT_TRUE(AB && AC && document->AddLineSegment(B, C));
    const auto value = [](const SymScalar& s) { return MakeValueObject(SymExpression(s)); };
    ASSERT_NE(document->AddDistanceConstraint(B, C, value(sides[0])), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, C, value(sides[1])), nullptr);
    ASSERT_NE(document->AddDistanceConstraint(A, B, value(sides[2])), nullptr);
    // The sector of the corner's angle: its real value is acos((b² + c² - a²) / 2bc).
    const double corner = std::acos((4.5 * 4.5 + 16 - 5.5 * 5.5) / (2 * 4.5 * 4));
    for (int i = 0; i < 4 && !measure; ++i) {
      const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto real = document->AddAngleMeasure(quadrant, AB, AC, 1, nullptr, nullptr, false);
      ASSERT_NE(real, nullptr);
      const SymExpression number = GetValueExpression(real->GetResult(0).GetValue(), 0);
      const double got = number.HoldsScalar() ? number.Object()->AsScalar().Value().value : -1;
      document->itemSet->Remove(real);
      if (std::fabs(got - corner) < 1e-9)
        measure = std::dynamic_pointer_cast<znAngleMeasure>(
            document->AddAngleMeasure(quadrant, AB, AC, 0, nullptr, nullptr, false));
    }
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(
        YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }, 60000));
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
    const std::regex declared("var (JGOB[0-9]+)X =");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declared);
         it != std::sregex_iterator(); ++it)
      points.push_back((*it)[1]);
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
  // The page's triangle at the sides 4, 5, 6: A, B and C told apart by their sides, placed
  // against each other as the program places them.
  std::vector<double> drawn;
  {
    std::string list = ReportField(report.json, "values.globals2");
    for (char& ch : list)
      if (ch == '[' || ch == ']' || ch == ',') ch = ' ';
    std::istringstream in(list);
    for (double v = 0; in >> v;) drawn.push_back(v);
  }
  ASSERT_EQ(drawn.size(), 6u) << report.json;
  const auto length = [&](int p, int q) {
    return std::hypot(drawn[2 * p] - drawn[2 * q], drawn[2 * p + 1] - drawn[2 * q + 1]);
  };
  int a = -1, b = -1, c = -1;
  for (int k = 0; k < 3; ++k) {
    const int p = (k + 1) % 3, q = (k + 2) % 3;
    if (std::fabs(length(p, q) - 4) < 1e-9) {
      a = k;
      b = std::fabs(length(k, p) - 6) < 1e-9 ? p : q;
      c = b == p ? q : p;
    }
  }
  ASSERT_GE(a, 0) << report.json;
  EXPECT_NEAR(length(b, c), 4, 1e-9);
  EXPECT_NEAR(length(c, a), 5, 1e-9);
  EXPECT_NEAR(length(a, b), 6, 1e-9);
  const std::vector<s_point> program = CornersAt(4, 5, 6);
  for (const auto& [k, corner] : {std::pair{b, 1}, std::pair{c, 2}}) {
    EXPECT_NEAR(drawn[2 * k] - drawn[2 * a], (program[corner].x - program[0].x).value, 1e-9);
    EXPECT_NEAR(drawn[2 * k + 1] - drawn[2 * a + 1], (program[corner].y - program[0].y).value,
                1e-9);
  }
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
