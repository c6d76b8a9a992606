// The JavaScript app: the program's exact lines, the page around it, node's syntax check of the
// program and of the page's whole script element, and the page opened in chromium.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriter.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/tests/support/SourceFile.h"

namespace javascript_app_test {

// A drawn object with a value of its own, written in every pass the program has.
class StubPoint : public AppletGeometryPoint {
 public:
  // The coordinates become globals set to 0, because the compute, bounds and draw lines below use
  // the same two names from different functions. For the first object they are JGOB0X and JGOB0Y,
  // and the compute line then gives them 1 and 2.
  void WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator&) override {
    writer.WriteLine(L"var " + GetXName() + L" = 0; var " + GetYName() + L" = 0;");
  }
  void WriteJavaScriptCompute(CodeIndent& writer) override {
    writer.WriteLine(GetXName() + L" = 1; " + GetYName() + L" = 2;");
  }
  void WriteJavaScriptBounds(CodeIndent& writer) override {
    writer.WriteLine(L"wrld.extend(" + GetXName() + L", " + GetYName() + L");");
  }
  // The name of the drawing context comes from the caller and is pasted in as it is, so the line
  // works inside whichever function declares that name. TranMat and, in the bounds line, wrld are
  // fixed names, which must match the parameters of drawShapes and setMinBounds.
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override {
    writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                     L", 4.400000, \"#ff0000\", " + (draggable ? L"true" : L"false") + L");");
  }
  void WriteLuaDraw(CodeIndent&, const CEString&) override {}
};

// A program name the program does not declare switches it off.
class StubCurve : public StubPoint {
 public:
  // Looks through the offered names for t and switches the object off when it is not among them.
  // An empty list gives null at First, so it switches the object off too. The flag is set but
  // never cleared here, so an object once off stays off.
  void CheckProgramNames(const SymScalarList& names) override {
    bool found = false;
    SymScalarListIterator each(names);
    for (const SymScalar* offered = each.First(); offered; offered = each.Next())
      found = found || AppletProgramWriter::NameText(*offered) == L"t";
    if (!found) switchedOff = true;
  }
};

std::string Narrow(const std::wstring& text) {
  return ToUtf8(text);
}

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up as
// failed searches in the caller.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The figure's program, page head and tail as the view gets them.
struct App {
  // Three pieces of one page: the head opens the script element and the tail starts by closing it,
  // so the program and the runtime have to be pasted between them.
  std::string program, head, tail;
  // As the view writes it: head, program, runtime, tail.
  std::string Page(const std::string& runtime) const { return head + program + runtime + tail; }
};

class JavaScriptAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several tests call SetUp again to start from a fresh model. The assignment destroys the old
    // model with the objects it owns, so pointers taken from it must not be used afterwards. The
    // engine stays the same one.
    model = GeometryAppletModel::Create(engine);
    model->canvasWidth = 350;
    model->canvasHeight = 350;
  }
  App Write(bool fixedAspect = true, bool credit = false, const std::wstring& style = L"",
            bool embed = false) {
    // A new writer is made for every call and works on the model as it stands then, so a test
    // changes the model first and calls Write after.
    std::unique_ptr<AppProgramWriter> writer =
        AppletProgramWriterFactory().MakeJavaScriptWriter(*model, L"app", fixedAspect, credit);
    // The options go in before the writing, since they shape the head. With embed false the style
    // is the name of a sheet to link to, as a.css; with embed true it is the style text itself, as
    // body{}.
    writer->SetPageOptions(style, embed);
    std::wstring program, head, tail;
    writer->WriteJavaScriptApp(program, head, tail);
    return {Narrow(program), Narrow(head), Narrow(tail)};
  }
  void AddPoints() {
    // The model takes ownership and hands back a plain pointer. The point is the first object,
    // which gives it the name JGOB0 that the tests search for, so anything added before it would
    // shift the names.
    auto* point = model->objects.Add(std::make_unique<StubPoint>());
    model->AddItemObject(point);
    auto trace = std::make_unique<AppletGeometryPointTrace>();
    // The cast down is sound because the object was made as a StubPoint just above. The trace
    // refers to the point without owning it; both live in the same model.
    trace->tracedPoint = static_cast<AppletGeometryPoint*>(point);
    model->objects.Add(std::move(trace));
  }
  std::string Runtime() {
    std::string path;
    // A fatal assertion cannot stand in a function that returns a value, so a file that is not
    // found is recorded as a failure and the test goes on.
    EXPECT_TRUE(SourceFile("res/common.js", path));
    return ReadFile(path);
  }

  // Declared before the model, so that it is destroyed after the model that was created from it.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
};

// Matches whole lines only. The newline put in front lets the first line match as well, while the
// last line needs its own newline at the end. Searching for "var n = 1;" thus does not accept "var
// n = 1; // x" or an indented copy.
bool HasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(JavaScriptAppTest, ConstantsAndDefaultsAreTheGivenLines) {
  // One row is one program: set changes a fresh model, fixedAspect is handed to Write, and line
  // must then stand in the program as a whole line.
  struct Case {
    const char* what;
    std::function<void(GeometryAppletModel&)> set;
    bool fixedAspect;
    const char* line;
  };
  // The transparency is a percentage and the colour's last number its opposite as a fraction: 100
  // gives 0.00, and the untouched model gives 1.00.
  const Case cases[] = {
      {"white", [](GeometryAppletModel&) {}, true,
       "var BACKGROUND_COLOR = 'rgba(255, 255, 255, 1.00)';"},
      {"transparent", [](GeometryAppletModel& m) { m.backgroundTransparency = 100; }, true,
       "var BACKGROUND_COLOR = 'rgba(255, 255, 255, 0.00)';"},
      {"aspect kept", [](GeometryAppletModel&) {}, true, "var FIXED_ASPECT_RATIO = 1;"},
      {"graph document", [](GeometryAppletModel&) {}, false, "var FIXED_ASPECT_RATIO = 0.0;"},
      {"automatic bounds", [](GeometryAppletModel&) {}, true, "var FIXED_BOUNDS = 0.0;"},
      {"fixed bounds",
       [](GeometryAppletModel& m) {
         // Four different numbers, so that a mix-up shows. They come out as two opposite corners:
         // the first with the fourth, (-1, 3), which this row checks, and the third with the
         // second, (2, -4), which the next row checks.
         m.SetBounds(s_region(ZQReal(-1), ZQReal(-4), ZQReal(2), ZQReal(3)));
         // Takes the bounds back from the model, so it has to follow SetBounds.
         m.SetFixedBounds(m.bounds);
       },
       true, "wrld.extend(-1.000000, 3.000000);"},
      {"fixed bounds' second corner",
       [](GeometryAppletModel& m) {
         m.SetBounds(s_region(ZQReal(-1), ZQReal(-4), ZQReal(2), ZQReal(3)));
         m.SetFixedBounds(m.bounds);
       },
       true, "wrld.extend(2.000000, -4.000000);"},
      {"no traces", [](GeometryAppletModel&) {}, true, "var nInteractiveTraces = 0;"},
      {"empty handle list", [](GeometryAppletModel&) {}, true, "var dragHandlesList = new Array("},
  };
  for (const Case& c : cases) {
    // Without a fresh model the transparency or the fixed bounds of one row would carry over into
    // the rows after it.
    SetUp();
    c.set(*model);
    EXPECT_TRUE(HasLine(Write(c.fixedAspect).program, c.line)) << c.what;
  }
  SetUp();
  const App app = Write();
  // These searches look at the program alone. The whole page would not do, because the runtime
  // pasted after the program defines AddToTraceArrays and drawInteractiveTraces itself.
  EXPECT_EQ(app.program.find("AddToTraceArrays"), std::string::npos);
  EXPECT_EQ(app.program.find("drawInteractiveTraces"), std::string::npos);
  EXPECT_EQ(app.program.find("advanceSimulation"), std::string::npos);
  EXPECT_EQ(app.program.find("setInterval"), std::string::npos);
}

TEST_F(JavaScriptAppTest, FunctionsComeInOrderWithTheirSeparators) {
  AddPoints();
  const std::string program = Write().program;
  // The pieces are listed in the order the program must have them, with blanks and line breaks
  // counting. Some span the end of one function, so they fix the separators as well as the order.
  // The count of 1 in nInteractiveTraces comes from the single trace that AddPoints adds.
  const char* const order[] = {
      "var FIXED_ASPECT_RATIO",
      "// Internal inputs",
      "// Internal outputs",
      "// Declaration code\n// Declare JGOB0\nvar JGOB0X = 0;",
      "var dragHandlesList = new Array(\n);\n \n \n",
      "var nInteractiveTraces = 1;\n"
      "var interactiveTraces = new Array(nInteractiveTraces);\n"
      "interactiveTraces[0] = new interactiveTrace(",
      "function updateInputs()\n{\n}\n \n",
      "function updateInputsOnMouseMove(updateAll)\n{\n}\n \n",
      "function updateOutputs()\n{\n}\n \n",
      "recalcGeometry",
      "function computeGeometry( )\n{\nrecalcGeometry();\n// Compute "
      "JGOB0\nJGOB0X = 1; JGOB0Y = 2;\n",
      "AddToTraceArrays();\n}\n \n",
      "function setMinBounds(wrld)\n{\n// Bounds JGOB0\n",
      "// ILine Bounds JGOB0\n",
      "function drawShapes(TranMat, InvTranMat, wrld, ctx)\n{\n// Draw JGOB0\n",
      "\tdrawInteractiveTraces(TranMat, ctx);\n}\n  \n",
      "function init()\n{\ndoFullUpdate(commonGlobal.world, "
      "commonGlobal.screenBox, commonGlobal.canvas, commonGlobal.context, "
      "commonGlobal.world2Screen, commonGlobal.screen2World);\n \n}\n \n"};
  std::size_t at = 0;
  for (const char* piece : order) {
    // Each search starts one character after the start of the previous match, so a piece may
    // overlap the one before it but can never be found at the same place or earlier. The assertion
    // must be fatal: going on from npos would make the later searches meaningless.
    const std::size_t found = program.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\nafter " << at << " in\n" << program;
    at = found + 1;
  }
}

TEST_F(JavaScriptAppTest, AnObjectMissingANameIsSwitchedOff) {
  // The model has no time variable here, so t is not among the names offered and the stub switches
  // itself off. That happens while the program is being written, which is why the flag is read
  // after Write; the model still owns the curve then.
  auto* curve = model->objects.Add(std::make_unique<StubCurve>());
  model->AddItemObject(curve);
  const std::string program = Write().program;
  EXPECT_TRUE(curve->switchedOff);
  // Switching off removes the object from the compute and bounds functions, but its comment in the
  // drawing function remains.
  EXPECT_EQ(program.find("// Compute JGOB0"), std::string::npos);
  EXPECT_EQ(program.find("// Bounds JGOB0"), std::string::npos);
  EXPECT_NE(program.find("// Draw JGOB0"), std::string::npos);
}

TEST_F(JavaScriptAppTest, SimulationFunctionsFollowTheDrawing) {
  model->simulation = true;
  // The variable's name is what the generated step function assigns to: with t it contains "t =
  // InternalMechanicsT;", followed by a new calculation of the geometry for that time.
  model->timeVariable = SymScalar(std::wstring(L"t"), ZQReal(0), false);
  const std::string program = Write().program;
  EXPECT_NE(program.find("function advanceSimulation(InternalMechanicsDT)\n{\n    var "
                         "InternalMechanicsF = function(InternalMechanicsT,InternalMechanicsY,"
                         "InternalMechanicsDY)\n    {\n        t = InternalMechanicsT;\n"
                         "        recalcGeometry();\n    }\n"),
            std::string::npos)
      << program;
  // The text runs on into the head of resetSimulation, so the check also holds that nothing comes
  // between the two functions.
  EXPECT_NE(program.find("    var InternalMechanicsDY = RungeKutta(0,InternalMechanicsF,"
                         "InternalMechanicsY,InternalMechanicsDT,RKStepInfo);\n}\n  \n"
                         "function resetSimulation()"),
            std::string::npos);
  // ClearDataSets is written even when it has nothing to clear, with an empty body, and init comes
  // directly after it.
  EXPECT_NE(program.find("    RKStepInfo = new RungeKuttaStepInfo(0,1,64);\n}\n  \n"
                         "function ClearDataSets()\n{\n}\n  \nfunction init()"),
            std::string::npos);
}

TEST_F(JavaScriptAppTest, PageHoldsTheStyleCanvasAndEscapedTitle) {
  // The three texts are treated differently. The title is plain text, which the writer escapes in
  // the title element and in the heading. The header and footer go in as markup, so the caller has
  // to run FormatPageText first to turn the typed backslash and n into a br.
  model->title = L"</title><script>window.__x=1</script>";
  model->headerText = znAppletGeneratorVisitor::FormatPageText(L"one\\ntwo");
  model->footerText = L"<b>foot</b>";
  const App app = Write();
  // The width follows canvasWidth, which SetUp sets to 350.
  EXPECT_NE(app.head.find("\n#vqInputOutput { width:350px; }\n"), std::string::npos);
  // With no style given, the style element is followed by a link that stays commented out; the two
  // calls at the end of the test put a real link or a second style element into the head.
  EXPECT_NE(app.head.find(".vqInputUpperLimit {width: 33%; text-align: right;\tfont-size: small; "
                          "}\n.vqInputButton { text-align: left; width: 20%; }\n</style>\n"
                          "<!--link href=\"your_style_sheet.css\" rel=\"stylesheet\" "
                          "type=\"text/css\"-->\n\n<!--[if lt IE 9]>"),
            std::string::npos);
  EXPECT_TRUE(
      HasLine(app.head, "<title>&lt;/title&gt;&lt;script&gt;window.__x=1&lt;/script&gt;</title>"));
  EXPECT_TRUE(
      HasLine(app.tail, "<h1>&lt;/title&gt;&lt;script&gt;window.__x=1&lt;/script&gt;</h1>"));
  EXPECT_TRUE(HasLine(app.tail, "<p>one<br/>two</p>"));
  EXPECT_TRUE(HasLine(app.tail, "<div><b>foot</b></div>"));
  EXPECT_NE(app.tail.find("<canvas id=\"display\" width=\"350\" height=\"350\" tabindex=\"1\" "
                          "onkeypress="),
            std::string::npos);
  EXPECT_EQ(app.tail.find("vqCredit\">"), std::string::npos);
  EXPECT_TRUE(HasLine(app.head, "<script type=\"text/javascript\">"));
  // Asking rfind for a match at position 0 tests that the tail begins with this text. Anything
  // before it would land inside the script element.
  EXPECT_EQ(app.tail.rfind("</script>\n<!-- #EndEditable -->\n</head>\n", 0), 0u);

  const App credited = Write(true, true, L"a.css", false);
  EXPECT_NE(credited.tail.find("<p class=\"vqCredit\">App generated by <a href=\""),
            std::string::npos);
  EXPECT_NE(credited.head.find("<link href=\"a.css\" rel=\"stylesheet\" type=\"text/css\">\n"),
            std::string::npos);
  const App embedded = Write(true, false, L"body{}\n", true);
  EXPECT_NE(embedded.head.find("</style>\n<style type=\"text/css\">\nbody{}\n</style>\n"),
            std::string::npos);
}

// Node reads the program alone and the page's script element whole: the program, then the
// runtime, as the view pastes them.
TEST_F(JavaScriptAppTest, NodeAcceptsTheProgramAndTheScriptElement) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  const std::string runtime = Runtime();
  const std::string folder = MakeWorkFolder();
  for (bool points : {false, true}) {
    // The first pass is the bare program; the second has a point, its trace and the simulation
    // functions together.
    SetUp();
    if (points) AddPoints();
    model->simulation = points;
    const App app = Write();
    const std::string page = app.Page(runtime);
    const std::string open = "<script type=\"text/javascript\">\n";
    const std::size_t begin = page.find(open) + open.size();
    // The closing tag is searched together with the comment after it, which is how the tail
    // begins, so the cut takes in the whole program and runtime.
    const std::size_t end = page.find("</script>\n<!-- #EndEditable", begin);
    ASSERT_NE(end, std::string::npos);
    WriteTextFile(folder + "/program.js", app.program);
    WriteTextFile(folder + "/script.js", page.substr(begin, end - begin));
    for (const char* file : {"/program.js", "/script.js"}) {
      // With --check node parses the file without running it. A call to a name that exists nowhere
      // would pass, which is why the script is also run further down.
      const ProgramRun run = RunProgram({"node", "--check", folder + file});
      EXPECT_EQ(run.status, 0) << file << (points ? " with points" : "") << "\n" << run.output;
    }
    // The script element runs its top level, traces included, before the page loads.
    WriteTextFile(folder + "/top.js", page.substr(begin, end - begin) +
                                          "\nif (typeof load !== 'function') throw 'no load';\n");
    const ProgramRun top = RunProgram({"node", folder + "/top.js"});
    EXPECT_EQ(top.status, 0) << top.output;
  }
  RemoveFolder(folder);
}

// The runtime's names that the programs and the objects call are all there.
TEST_F(JavaScriptAppTest, RuntimeDefinesEveryNameTheProgramsCall) {
  const std::string runtime = Runtime();
  const char* const names[] = {"Point",
                               "Circle",
                               "doMoveUpdate",
                               "doFullUpdate",
                               "onAnimate",
                               "onTime",
                               "rangeVal",
                               "correctSlider",
                               "parameterOnSegment",
                               "parameterOnLine",
                               "parameterOnCircle",
                               "parameterOnConic",
                               "parameterOnFunction",
                               "parameterOnCurve",
                               "ReplaceInfixPower",
                               "CreateDataSet",
                               "ToggleDataDisplay",
                               "RungeKutta",
                               "RungeKuttaStepInfo",
                               "interactiveTrace",
                               "drawInteractiveTraces",
                               "AddToTraceArrays",
                               "drawScreenLineOffset",
                               "drawScreenStringOffset",
                               "drawParenthesisOffset",
                               "drawCurlyBracketOffset",
                               "screenTextWidth",
                               "lerp",
                               "safePow",
                               "iLineExtend",
                               "drawPoint",
                               "drawLine",
                               "drawInfiniteLine",
                               "drawAxis",
                               "drawCircle",
                               "drawConic",
                               "drawFunction",
                               "drawCurve",
                               "addFunctionBounds",
                               "addCurveBounds",
                               "drawString",
                               "drawPicture",
                               "DrawPolygon",
                               "submitBeginPath",
                               "submitMoveTo",
                               "submitLineTo",
                               "submitPolyLine",
                               "submitPolyLineReverse",
                               "submitStroke",
                               "submitFill",
                               "submitCreateAux",
                               "submitDrawAux",
                               "drawForceArrow",
                               "drawAppliedTorque",
                               "drawInfiniteLineAppliedTorque",
                               "drawMass",
                               "drawSDA",
                               "load",
                               "onResize",
                               "onKeyPressCanvas",
                               "onKeyDownCanvas",
                               "onKeyUpCanvas",
                               "onMouseDownCanvas",
                               "onMouseMoveCanvas",
                               "onMouseUpCanvas"};
  // The line break before and the parenthesis after make the match exact: drawPoint does not count
  // as Point, and RungeKuttaStepInfo does not count as RungeKutta. A function that is indented or
  // assigned to a variable is not found, so the runtime has to declare these at the start of a
  // line.
  for (const char* name : names)
    EXPECT_NE(runtime.find(std::string("\nfunction ") + name + "("), std::string::npos) << name;
  for (const char* name :
       {"InteractiveTraceArrayMax", "simulationOn", "commonGlobal", "RKStepInfo"})
    EXPECT_NE(runtime.find(std::string("\nvar ") + name + " = "), std::string::npos) << name;
  // A plain text search, which reads comments and strings as well: the word "class " in a comment
  // of the runtime is enough to fail it.
  for (const char* word : {"eval(", "class ", "fetch(", "XMLHttpRequest", "setInterval", "import("})
    EXPECT_EQ(runtime.find(word), std::string::npos) << word;
}

// Drawn objects and a trace, opened in chromium (the road's test opens an empty figure).
TEST_F(JavaScriptAppTest, PagesRunInChromium) {
  QUIRELLE_REQUIRE_BROWSER();
  const std::string runtime = Runtime();
  const std::string folder = MakeWorkFolder();
  for (bool points : {true}) {
    SetUp();
    if (points) AddPoints();
    model->canvasWidth = 420;
    model->canvasHeight = 300;
    // Three different channel values, so that swapped colours show in the corner pixel, which must
    // read 10, 200, 30 and fully opaque.
    model->backgroundRed = 10;
    model->backgroundGreen = 200;
    model->backgroundBlue = 30;
    model->title = L"</title><script>window.__x=1</script>";
    const std::string page = folder + (points ? "/points.html" : "/empty.html");
    // Joined by Page in the same order the view uses, so the browser loads a complete document and
    // not the bare program.
    WriteTextFile(page, Write().Page(runtime));
    const BrowserReport report = RunInBrowser(page, "page.js");
    SCOPED_TRACE(points ? "stub objects" : "empty figure");
    ASSERT_EQ(report.status, 0) << report.json;
    EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "consoleErrors"), "[]");
    EXPECT_EQ(ReportField(report.json, "refused"), "[]");
    EXPECT_EQ(ReportField(report.json, "values.started"), "true");
    EXPECT_EQ(ReportField(report.json, "values.draggable"), "null");
    EXPECT_EQ(ReportField(report.json, "values.width"), "420");
    EXPECT_EQ(ReportField(report.json, "values.height"), "300");
    EXPECT_EQ(ReportField(report.json, "values.corner"), "[10,200,30,255]");
    EXPECT_NE(ReportField(report.json, "values.resized"), "0");
    EXPECT_EQ(ReportField(report.json, "values.title"),
              "\"</title><script>window.__x=1</script>\"");
    EXPECT_EQ(ReportField(report.json, "values.heading"),
              "\"</title><script>window.__x=1</script>\"");
    EXPECT_EQ(ReportField(report.json, "values.injected"), "\"undefined\"");
    // An empty JSON string is two quotes, so this asks that the report names the browser it ran
    // in.
    EXPECT_NE(ReportField(report.json, "browser"), "\"\"");
    if (points) {
      // The stub point was drawn where the world puts it.
      EXPECT_NE(ReportField(report.json, "canvasCalls").find("[\"arc\","), std::string::npos);
    }
    std::cout << "chromium " << ReportField(report.json, "browser") << ", playwright-core "
              << ReportField(report.json, "playwright") << "\n";
  }
  RemoveFolder(folder);
}

// The harness names what it lacks, so that a machine without it fails the browser cases.
TEST(BrowserHarness, AMissingPackageIsNamed) {
  const char* was = std::getenv("QUIRELLE_BROWSER_DIR");
  // The value is copied before the variable is changed, because the pointer from getenv may no
  // longer hold it after setenv. From here on the pointer serves only to tell whether the variable
  // was set at all.
  const std::string saved = was ? was : "";
  const std::string empty = MakeWorkFolder();
  // A new, empty folder holds no package, so the search must fail there whatever is installed on
  // the machine.
  setenv("QUIRELLE_BROWSER_DIR", empty.c_str(), 1);
  const std::string missing = MissingBrowser();
  // Put back before the expectations, so that other tests in the process find the browser again. A
  // variable that was not set is removed and not set to an empty text, since the two are different
  // to getenv.
  if (was)
    setenv("QUIRELLE_BROWSER_DIR", saved.c_str(), 1);
  else
    unsetenv("QUIRELLE_BROWSER_DIR");
  RemoveFolder(empty);
  // The message has to give both the package and the folder searched, so that the reader knows
  // what to install and where.
  EXPECT_NE(missing.find("playwright-core"), std::string::npos) << missing;
  EXPECT_NE(missing.find(empty), std::string::npos) << missing;
}

}  // namespace javascript_app_test
