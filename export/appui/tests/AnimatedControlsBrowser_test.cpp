// The animating controls in chromium on the browser's own clock: A(0, 0), B(a, 0) and the circle
// about A through B, with a driven by a slider, an advance button, media controls, a random or
// a timer input, a typed field, and a read-out shown by its button.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryCircle.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "view/tests/support/ViewWindowTest.h"

namespace animated_controls_browser_test {

std::string Runtime() {
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The figure, its app model, and the page with the test's steps.
struct Figure {
  Figure() : model(GeometryAppletModel::Create(engine)) {
    a = SymScalar(std::wstring(L"a"), ZQReal(2), true);
    engine.variables().variables().Add(a);
    A = engine.add_point_xy(SymScalar(ZQReal(0.0)), SymScalar(ZQReal(0.0)), true);
    B = engine.add_point_xy(SymScalar(ZQReal(2.0)), SymScalar(ZQReal(0.1)), true);
    EXPECT_TRUE(engine.add_coordinate(A.Get(), SymScalar(0), SymScalar(0)));
    EXPECT_TRUE(engine.add_coordinate(B.Get(), a, SymScalar(0)));
    const gobject_ptr circle = engine.add_circle(A.Get(), B.Get(), true);
    EXPECT_EQ(engine.solve(false), constraint_engine::solved);
    AppletModelBuilder build(*model);
    model->AddItemObject(build.AddCircle(circle.Get(), false));
    model->AddItemObject(build.AddPoint(A.Get()));
    pointB = build.AddLabeledPoint(B.Get(), L"B");
    model->AddItemObject(pointB);
    model->canvasWidth = 300;
    model->canvasHeight = 200;
  }
  // B's x on the page.
  std::string BX() const { return ToUtf8(pointB->GetXName()); }
  // Writes the page with the steps, runs it and answers the report.
  BrowserReport Run(const std::string& name, const std::string& steps,
                    const std::string& random = "[]") {
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"controls", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    const std::string folder = MakeWorkFolder();
    const std::string page = folder + "/" + name + ".html";
    WriteTextFile(page, ToUtf8(head + program) + Runtime() + ToUtf8(tail) +
                            "<script>window.__steps = " + steps + "; window.__random = " + random +
                            "; window.__time = 1700000000000;</script>\n");
    const BrowserReport report =
        RunInBrowser(page, "steps.js", ArtifactFolderOfCurrentTest() + "/" + name + ".png");
    RemoveFolder(folder);
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    return report;
  }

  SymFigureEngine engine;
  std::unique_ptr<GeometryAppletModel> model;
  SymScalar a;
  gobject_ptr A, B;
  AppletGeometryPoint* pointB = nullptr;
};

double Number(const BrowserReport& report, const std::string& key) {
  const std::string text = ReportField(report.json, "values." + key);
  EXPECT_FALSE(text.empty()) << key << " " << report.json;
  return text.empty() ? NAN : std::stod(text);
}

std::string Read(const std::string& key, const std::string& expr) {
  return "{read:'" + key + "',expr:'" + expr + "'}";
}

// Moving the range input moves B; the play button plays 500 ms of clock, then stops a.
TEST(AnimatedControlsBrowser, TheSliderMovesBAndPlaysOnTheClock) {
  QUIRELLE_REQUIRE_BROWSER();
  Figure f;
  f.model->AddSliderInput(f.a, ZQReal(0.0), ZQReal(10), ZQReal(2), L"a", 1, 4, 5);
  // Fixed bounds: in bounds that follow it the figure would only scale, and look the same.
  const s_region box(ZQReal(-12.0), ZQReal(-12.0), ZQReal(12.0), ZQReal(12.0));
  f.model->SetFixedBounds(box);
  f.model->bounds = box;
  const std::string bx = f.BX();
  const BrowserReport report =
      f.Run("slider",
            "[{canvas:'before'},{input:'#UIa',value:'7'},{canvas:'after'}," + Read("a", "a") + "," +
                Read("b", bx) + "," + Read("shown", "UIINUIa.textContent") +
                ",{click:'#UIaButton'}," + Read("sign1", "UIaButton.textContent") + ",{run:500}," +
                Read("played", "a") + "," + Read("bPlayed", bx) + ",{click:'#UIaButton'}," +
                Read("sign2", "UIaButton.textContent") + ",{run:500}," + Read("stayed", "a") + "]");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_NE(ReportField(report.json, "values.before"), ReportField(report.json, "values.after"));
  EXPECT_NEAR(Number(report, "a"), 7, 1e-9);
  EXPECT_NEAR(Number(report, "b"), 7, 1e-9);
  EXPECT_EQ(ReportField(report.json, "values.shown"), "\"7.0000\"");
  EXPECT_EQ(ReportField(report.json, "values.sign1"), "\"\xE2\x96\xA0\"");
  // Five ticks of a fortieth of the range each.
  EXPECT_NEAR(Number(report, "played"), 8.25, 1e-9);
  EXPECT_NEAR(Number(report, "bPlayed"), 8.25, 1e-9);
  EXPECT_EQ(ReportField(report.json, "values.sign2"), "\"\xE2\x96\xB6\"");
  EXPECT_NEAR(Number(report, "stayed"), 8.25, 1e-9);
}

// Presses from 0 on 0..3: round in mode 1, back and forth in mode 0; B follows.
TEST(AnimatedControlsBrowser, TheAdvanceButtonWrapsOrTurns) {
  QUIRELLE_REQUIRE_BROWSER();
  const struct {
    std::int32_t mode;
    int presses;
    const char* want;
  } cases[] = {{1, 5, "[1,2,3,0,1]"}, {0, 6, "[1,2,3,2,1,0]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Figure f;
    f.model->AddAdvanceButton(f.a, ZQReal(0.0), ZQReal(3), ZQReal(0.0), L"Next", c.mode);
    std::string steps = "[" + Read("start", f.BX());
    for (int i = 0; i < c.presses; ++i)
      steps += ",{click:'#UIaButton'}," + Read("n" + std::to_string(i), "a") + "," +
               Read("b" + std::to_string(i), f.BX());
    const BrowserReport report = f.Run("advance" + std::to_string(c.mode), steps + "]");
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_NEAR(Number(report, "start"), 0, 1e-12);
    std::string got = "[";
    for (int i = 0; i < c.presses; ++i) {
      got += (i ? "," : "") + ReportField(report.json, "values.n" + std::to_string(i));
      EXPECT_NEAR(Number(report, "b" + std::to_string(i)), Number(report, "n" + std::to_string(i)),
                  1e-9);
    }
    EXPECT_EQ(got + "]", c.want);
  }
}

// 0.5..7.9 holds 1..7: the box starts at 1; Next, End, Home step and jump; typed numbers round
// and clamp; the buttons at an end are disabled.
TEST(AnimatedControlsBrowser, TheMediaControlsStepWholeNumbersInTheirRange) {
  QUIRELLE_REQUIRE_BROWSER();
  Figure f;
  f.model->AddMediaControls(f.a, ZQReal(0.5), ZQReal(7.9), L"a");
  const std::string steps = "[" + Read("start", "a") + "," + Read("homeOff", "UIaHome.disabled") +
                            ",{click:'#UIaNext'}," + Read("next", "a") + ",{click:'#UIaEnd'}," +
                            Read("end", "a") + "," + Read("nextOff", "UIaNext.disabled") +
                            ",{click:'#UIaHome'}," + Read("home", "a") +
                            ",{type:'#UIaText',text:'3.6'}," + Read("typed", "a") + "," +
                            Read("b", f.BX()) + ",{type:'#UIaText',text:'99'}," +
                            Read("beyond", "a") + "," + Read("box", "UIaText.value") + "]";
  const BrowserReport report = f.Run("media", steps);
  ASSERT_EQ(report.status, 0) << report.json;
  const std::pair<const char*, const char*> want[] = {
      {"start", "1"}, {"homeOff", "true"}, {"next", "2"}, {"end", "7"},    {"nextOff", "true"},
      {"home", "1"},  {"typed", "4"},      {"b", "4"},    {"beyond", "7"}, {"box", "\"7\""}};
  for (const auto& [key, value] : want)
    EXPECT_EQ(ReportField(report.json, std::string("values.") + key), value) << key;
}

// With Math.random answering 0.37 then 0.81, a is drawn as 3 and the re-roll button draws 8.
TEST(AnimatedControlsBrowser, TheRandomInputDrawsAndTheButtonDrawsAgain) {
  QUIRELLE_REQUIRE_BROWSER();
  Figure f;
  f.model->AddRandomInput(f.a, ZQReal(0.0), ZQReal(10), ZQReal(2), 5, ZQReal(1));
  const std::string steps = "[" + Read("drawn", "a") + "," + Read("b", f.BX()) +
                            ",{click:'#UIrndButton'}," + Read("again", "a") + "," +
                            Read("b2", f.BX()) + "]";
  const BrowserReport report = f.Run("random", steps, "[0.37, 0.81]");
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "values.drawn"), "3");
  EXPECT_NEAR(Number(report, "b"), 3, 1e-9);
  EXPECT_EQ(ReportField(report.json, "values.again"), "8");
  EXPECT_NEAR(Number(report, "b2"), 8, 1e-9);
}

// Style 8 over 4 seconds, mode 1 on 0..10: after 2 s of clock the value is the sawtooth of the
// time of the last tick; B follows.
TEST(AnimatedControlsBrowser, TheTimerFollowsTheClock) {
  QUIRELLE_REQUIRE_BROWSER();
  Figure f;
  f.model->AddTimerInput(f.a, ZQReal(0.0), ZQReal(10), ZQReal(2), 1, 4, 5, 8);
  const std::string steps = "[{run:2000}," + Read("now", "Date.now()") + "," + Read("a", "a") +
                            "," + Read("b", f.BX()) + "]";
  const BrowserReport report = f.Run("timer", steps);
  ASSERT_EQ(report.status, 0) << report.json;
  const double now = Number(report, "now");
  const double phase = now / 4000 - std::floor(now / 4000);
  EXPECT_NEAR(Number(report, "a"), phase * 10, 1e-9);
  EXPECT_NEAR(Number(report, "b"), phase * 10, 1e-9);
}

// A typed 2.5 moves B; a read-out behind its button is hidden until one click shows it.
TEST(AnimatedControlsBrowser, ATypedValueMovesBAndAButtonShowsItsReadOut) {
  QUIRELLE_REQUIRE_BROWSER();
  Figure f;
  f.model->AddTextInput(f.a, L"a", ZQReal(2), 5);
  ASSERT_TRUE(f.model->AddTextOutputScalar(SymScalar(new RVIntermediateVariable(L"r", f.a + f.a)),
                                           L"r", 5, true, false));
  const std::string id = ToUtf8(f.model->outputs[0].identifier);
  const std::string span = "document.getElementById(\"" + id + "\")";
  const std::string steps = "[{type:'#UIa',text:'2.5'}," + Read("b", f.BX()) + "," +
                            Read("hidden", span + ".style.visibility") + ",{click:'#" + id +
                            "Button'}," + Read("shown", span + ".style.visibility") + "," +
                            Read("text", span + ".textContent") + "]";
  const BrowserReport report = f.Run("typed", steps);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_NEAR(Number(report, "b"), 2.5, 1e-9);
  EXPECT_EQ(ReportField(report.json, "values.hidden"), "\"hidden\"");
  EXPECT_EQ(ReportField(report.json, "values.shown"), "\"visible\"");
  EXPECT_EQ(ReportField(report.json, "values.text"), "\"5.0000\"");
}

}  // namespace animated_controls_browser_test
