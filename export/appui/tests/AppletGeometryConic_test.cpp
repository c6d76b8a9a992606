// App conics and attached items: the drawConic lines of JavaScript and Lua, the coefficient
// variables node computes as the figure gives them, and parents named in their order.
#include "export/appmodel/AppletGeometryConic.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "export/JavaCodeGenerator.h"
#include "export/LuaAppletCodeGenerator.h"
#include "export/appmodel/AppletAttachedItem.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymGCentralConic.h"
#include "geometry/symbolic/tests/support/TwinFigure.h"

namespace applet_geometry_conic_test {

using app_test::Text;
using app_test::Var;

SymScalar Number(double value) {
  return SymScalar(ZQReal(value));
}

// The six coefficients are 1 to 6 in the order A to F, so that a value stored under the wrong
// letter is noticed. The transparency is applied only to a filled conic; for an outline the
// argument is ignored.
std::unique_ptr<SymScalarAppletGeometryConic> Conic(bool filled, std::int32_t transparency) {
  auto conic = std::make_unique<SymScalarAppletGeometryConic>(
      SymScalar(1), SymScalar(2), SymScalar(3), SymScalar(4), SymScalar(5), SymScalar(6));
  conic->name = L"JGOB3";
  conic->lineBlue = 255;
  if (filled) {
    conic->fillStyle = 0;
    conic->fillRed = 255;
    conic->transparency = transparency;
  }
  return conic;
}

TEST(AppletGeometryConic, DrawLinesInJavaScriptAndLuaOnly) {
  const std::string outline =
      "drawConic(wrld, TranMat, ctx, JGOB3A, JGOB3B, JGOB3C, JGOB3D, JGOB3E, JGOB3F, false, 0, "
      "0, 255, 1.00, 1);\n";
  // The text stops just before the opacity, which each case below appends together with the line
  // width.
  const std::string fill =
      "drawConic(wrld, TranMat, ctx, JGOB3A, JGOB3B, JGOB3C, JGOB3D, JGOB3E, JGOB3F, true, 255, "
      "0, 0, ";
  struct Case {
    bool filled;
    std::int32_t transparency;
    const char* opacity;
  };
  // The opacity is 1 - transparency/100 with two decimals, so 40 gives 0.60. At 100 the fill line
  // is still written, with opacity 0.00, rather than dropped.
  for (const Case& c : {Case{false, 0, ""}, Case{true, 0, "1.00"}, Case{true, 40, "0.60"},
                        Case{true, 100, "0.00"}}) {
    SCOPED_TRACE(c.transparency);
    auto conic = Conic(c.filled, c.transparency);
    const std::string expected = (c.filled ? fill + c.opacity + ", 1);\n" : "") + outline;
    EXPECT_EQ(Text([&](CodeIndent& w) { conic->WriteJavaScriptDraw(w, L"ctx"); }), expected);
    // Unlike a circle's, a conic's plain draw keeps the fill line, so both methods must give the
    // same text.
    EXPECT_EQ(Text([&](CodeIndent& w) { conic->WriteJavaScriptDrawPlain(w, L"ctx"); }), expected);
    // The Lua line has neither a fill flag nor a fill colour, so a filled conic gives the same
    // text as an outline.
    EXPECT_EQ(Text([&](CodeIndent& w) { conic->WriteLuaDraw(w, L"gc"); }),
              "drawConic(wrld, TranMat, gc, JGOB3A, JGOB3B, JGOB3C, JGOB3D, JGOB3E, JGOB3F, "
              "{0, 0, 255}, 1, \"smooth\")\n");
    // No code for the other targets and no bounds anywhere.
    EXPECT_EQ(Text([&](CodeIndent& w) {
                conic->WriteJavaDraw(L"g", w);
                conic->WriteJavaBounds(L"bb", w);
                conic->WriteJavaScriptBounds(w);
                conic->WriteLuaBounds(w);
                conic->WriteMathematicaDraw(w, true);
                conic->WriteJavaScriptCompute(w);
              }),
              "");
  }
  // Both lines of a filled conic stand inside one visibility block.
  auto conic = Conic(true, 40);
  conic->hasVisibilityCondition = true;
  EXPECT_EQ(Text([&](CodeIndent& w) { conic->WriteJavaScriptDraw(w, L"ctx"); }),
            "if (JGOB3Vis>0) \n{\n    " + fill + "0.60, 1);\n    " + outline + "}\n");
}

TEST(AppletGeometryConic, CoefficientVariablesAndDeclarations) {
  for (const bool visible : {false, true}) {
    auto conic = Conic(false, 0);
    // The condition's expression is set in both passes, but only the flag decides whether a
    // seventh variable is made from it.
    conic->hasVisibilityCondition = visible;
    conic->visibilityCondition = Var(L"v", 1);
    SymScalarList variables;
    // Fills the list with one variable per coefficient, named after the conic with its letter
    // added: JGOB3 gives JGOB3A to JGOB3F. The visibility variable, when present, comes last.
    conic->BuildFromSymbolic(variables);
    std::vector<std::string> names;
    std::vector<double> values;
    SymScalarListIterator each(variables);
    for (const SymScalar* value = each.First(); value; value = each.Next()) {
      names.push_back(ToUtf8(value->AsString(15)));
      // The second operand of each variable's node holds the expression it stands for, here a
      // plain number, so JGOB3D must give 4.
      values.push_back(value->Node()->Operand2().Value().value);
    }
    std::vector<std::string> expected = {"JGOB3A", "JGOB3B", "JGOB3C",
                                         "JGOB3D", "JGOB3E", "JGOB3F"};
    std::vector<double> expectedValues = {1, 2, 3, 4, 5, 6};
    if (visible) {
      expected.push_back("JGOB3Vis");
      expectedValues.push_back(1);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(values, expectedValues);
  }
  // Not the path of a dragged point, or parametrised without a conic of the figure behind it:
  // nothing is declared, and the generator's earlier text is not repeated.
  for (const bool parametrised : {false, true}) {
    auto conic = Conic(false, 0);
    conic->parametrised = parametrised;
    JavaScriptAppletCodeGenerator generator;
    // Both writers append to the same text, so a single empty result covers JavaScript and Lua
    // together.
    EXPECT_EQ(Text([&](CodeIndent& w) {
                conic->WriteJavaScriptDeclaration(w, generator);
                conic->WriteLuaDeclaration(w, generator);
              }),
              "");
  }
}

// An ellipse with an x·y term and a hyperbola, both following a: node's coefficient globals at
// a = 2 and a = 3 are the figure's up to one common scale, and drawConic receives them.
TEST(AppletGeometryConic, NodeComputesTheCoefficients) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  const SymScalar a = Var(L"a", 2);
  // Ellipse: x² + (a/2)·x·y + 2y² − a·x + y − 3 = 0; hyperbola: a·x² − y² + 2a·y − 1 = 0.
  auto* ellipse = model->objects.Add(std::make_unique<SymScalarAppletGeometryConic>(
      SymScalar(1), a / SymScalar(2), SymScalar(2), SymScalar(0) - a, SymScalar(1), SymScalar(-3)));
  auto* hyperbola = model->objects.Add(std::make_unique<SymScalarAppletGeometryConic>(
      a, SymScalar(0), SymScalar(-1), SymScalar(0), SymScalar(2) * a, SymScalar(-1)));
  // The ellipse is added before the hyperbola, and the reading loop at the end relies on their
  // being drawn in that order.
  model->AddItemObject(ellipse);
  model->AddItemObject(hyperbola);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"c", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  // The script first prints one line with the ellipse's A and F, then one line for each recorded
  // call: ellipse and hyperbola at a = 2, then both at a = 3. The replacement drawConic follows
  // the runtime, so it is the one that drawShapes calls, and it keeps only the six coefficients.
  WriteTextFile(folder + "/c.js",
                ToUtf8(program) + runtime +
                    "\nvar drawn = [];\n"
                    "function drawConic(w, t, c, A, B, C, D, E, F) {"
                    " drawn.push([A, B, C, D, E, F]); }\n"
                    "computeGeometry(); drawShapes(null, null, null, null);\n"
                    "a = 3; computeGeometry(); drawShapes(null, null, null, null);\n"
                    "console.log([" +
                    ToUtf8(ellipse->name) + "A, " + ToUtf8(ellipse->name) +
                    "F].map(function(v) { return v.toPrecision(17); }).join(' '));\n"
                    "console.log(drawn.map(function(d) { return d.map(function(v) {"
                    " return v.toPrecision(17); }).join(' '); }).join('\\n'));\n");
  const ProgramRun run = RunProgram({"node", folder + "/c.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << ToUtf8(program);
  using Six = std::array<double, 6>;
  // The expected lists are written out as plain doubles, apart from the symbolic expressions
  // above, so that the program is compared with independent arithmetic.
  const auto ellipseAt = [](double v) { return Six{1, v / 2, 2, -v, 1, -3}; };
  const auto hyperbolaAt = [](double v) { return Six{v, 0, -1, 0, 2 * v, -1}; };
  // Scaling a conic's equation by a nonzero factor leaves the curve unchanged, so both lists are
  // divided by their own coefficient of largest magnitude, sign included. For 1, 1, 2, -2, 1, -3
  // the divisor is -3, and the negated list gives the same quotients.
  const auto expectSame = [](const Six& got, const Six& want) {
    // Normalised to the largest coefficient, so that a program's own scale would not matter.
    double gs = 0, ws = 0;
    for (std::size_t i = 0; i < 6; ++i) {
      if (std::fabs(got[i]) > std::fabs(gs)) gs = got[i];
      if (std::fabs(want[i]) > std::fabs(ws)) ws = want[i];
    }
    // Six zeros would otherwise lead to a division by zero. This ASSERT leaves only the lambda;
    // the calling loop goes on.
    ASSERT_NE(gs, 0);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(got[i] / gs, want[i] / ws, 1e-9) << i;
  };
  std::istringstream lines(run.output);
  // The globals keep the last computed values.
  double globalA = 0, globalF = 0;
  lines >> globalA >> globalF;
  // F/A is -3 for the ellipse at either value of a and under any common scale, so this check holds
  // for the globals without knowing which run set them last.
  EXPECT_NEAR(globalF / globalA, -3, 1e-9);
  for (const double value : {2.0, 3.0}) {
    for (const bool first : {true, false}) {
      SCOPED_TRACE(std::to_string(value) + (first ? " ellipse" : " hyperbola"));
      Six got{};
      for (double& v : got) lines >> v;
      // Checked before the comparison, because output that ends early would otherwise be compared
      // as zeros.
      ASSERT_TRUE(lines) << run.output;
      expectSame(got, first ? ellipseAt(value) : hyperbolaAt(value));
    }
  }
}

// The Lua program's conic lines pass the handheld's compiler.
TEST(AppletGeometryConic, LuaLinesCompile) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  auto conic = Conic(true, 0);
  conic->hasVisibilityCondition = true;
  // The lines use gc, wrld and TranMat, so the chunk wraps them in a function with these
  // parameters, much as they stand in a program.
  const std::string chunk = "function f(gc, wrld, TranMat)\n" +
                            Text([&](CodeIndent& w) { conic->WriteLuaDraw(w, L"gc"); }) + "end\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/conic.lua", chunk);
  // The -p option only parses the chunk without running it, so drawConic need not be defined here.
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", folder + "/conic.lua"});
  RemoveFolder(folder);
  EXPECT_EQ(luac.status, 0) << luac.output << chunk;
}

// A spring between two points names them in the order they were added, whatever its count,
// and both stand before it in the object list.
TEST(AppletAttachedItem, ParentsByCodeNameInOrder) {
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  auto* p = model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(0), SymScalar(0)));
  auto* q = model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(1), SymScalar(0)));
  auto item = std::make_unique<AppletAttachedItem>(2);
  EXPECT_TRUE(item->parentNames.empty());
  // The names go in as q then p, the reverse of the points' order in the model, so a list sorted
  // by object order would fail the checks below.
  item->AddParentName(q->name);
  item->AddParentName(p->name);
  // The list takes over the item, so from here on it is reached through the returned pointer; the
  // local unique_ptr is empty.
  auto* attached = static_cast<AppletAttachedItem*>(model->objects.Add(std::move(item)));
  EXPECT_EQ(attached->parentCount, 2);
  ASSERT_EQ(attached->parentNames.size(), 2u);
  EXPECT_EQ(attached->parentNames[0], q->name);
  EXPECT_EQ(attached->parentNames[1], p->name);
  std::vector<CEString> order;
  for (std::size_t i = 0; i < model->objects.size(); ++i) order.push_back(model->objects[i].name);
  EXPECT_EQ(order, (std::vector<CEString>{p->name, q->name, attached->name}));
  // The count and the names are independent; the base writes no code.
  AppletAttachedItem lone(1);
  EXPECT_TRUE(lone.parentNames.empty());
  EXPECT_EQ(Text([&](CodeIndent& w) {
              lone.WriteJavaScriptDraw(w, L"ctx");
              lone.WriteLuaDraw(w, L"gc");
            }),
            "");
}

}  // namespace applet_geometry_conic_test

namespace applet_geometry_conic_parametrised_test {

using applet_geometry_conic_test::Text;

// The two foci, a point the conic passes through, and the kind of conic. The same three points can
// give an ellipse or a hyperbola, so the type has to be stated.
struct Focal {
  double f1x, f1y, f2x, f2y, px, py;
  conic_type type;
};

class ParametrisedConicTest : public twin_figure::TwinFigure {
 protected:
  // The arguments go in the order first focus, second focus, point on the curve.
  SymGCentralConic* Make(const Focal& c) {
    return Keep(
        new SymGCentralConic(&formula, Twin(SymScalar(ZQReal(c.f1x)), SymScalar(ZQReal(c.f1y))),
                             Twin(SymScalar(ZQReal(c.f2x)), SymScalar(ZQReal(c.f2y))),
                             Twin(SymScalar(ZQReal(c.px)), SymScalar(ZQReal(c.py))), c.type));
  }
};

// An ellipse and a hyperbola dragged along: the declaration pass writes each one's Y function
// before its X function, once, and node's X(t), Y(t) are the figure's points, on the conic.
TEST_F(ParametrisedConicTest, NodeEvaluatesTheParametrisationOnTheConic) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  // Both cases are proper conics. For the ellipse, (1, 3) lies about 4.243 and 3.162 from the
  // foci, and the sum 7.405 exceeds their distance 4. For the hyperbola, (-1, 4) lies about 3.162
  // and 4.123 from them, and the difference 0.961 is below their distance 5.
  const Focal cases[] = {{-2, 0, 2, 0, 1, 3, conic_type::ellipse},
                         {0, 1, 3, 5, -1, 4, conic_type::hyperbola}};
  // One generator serves both conics on purpose: only a shared one can show whether the first
  // conic's functions are written again with the second's.
  JavaScriptAppletCodeGenerator generator;
  std::string declarations;
  std::vector<std::unique_ptr<SymScalarAppletGeometryConic>> conics;
  for (std::size_t i = 0; i < 2; ++i) {
    // These coefficients describe the unit circle and match neither case. The functions checked
    // here have to come from the figure's conic in key.
    auto conic = std::make_unique<SymScalarAppletGeometryConic>(
        SymScalar(1), SymScalar(0), SymScalar(1), SymScalar(0), SymScalar(0), SymScalar(-1));
    conic->name = i == 0 ? L"JGOB1" : L"JGOB2";
    conic->parametrised = true;
    // The key is needed along with the parametrised flag; with the flag alone the conic declares
    // nothing.
    conic->key = gobject_ptr(static_cast<gobject*>(Make(cases[i])));
    const std::string text =
        Text([&](CodeIndent& w) { conic->WriteJavaScriptDeclaration(w, generator); });
    const std::string own = i == 0 ? "JGOB1" : "JGOB2", other = i == 0 ? "JGOB2" : "JGOB1";
    const std::size_t y = text.find("function " + own + "Y("),
                      x = text.find("function " + own + "X(");
    ASSERT_NE(y, std::string::npos) << text;
    ASSERT_NE(x, std::string::npos) << text;
    EXPECT_LT(y, x) << text;
    // The second declaration holds only its own functions: the first's stand once.
    EXPECT_EQ(text.find("function " + other), std::string::npos) << text;
    EXPECT_NE(text.find(own + "T"), std::string::npos) << text;
    declarations += text;
    conics.push_back(std::move(conic));
  }
  // Negative, zero and positive parameters are covered. The calls are written with std::to_string,
  // which keeps six decimals.
  const double ts[] = {-2.5, -0.7, 0, 0.3, 1.9};
  std::string calls;
  for (const char* name : {"JGOB1", "JGOB2"})
    for (const double t : ts)
      calls += std::string("console.log(") + name + "X(" + std::to_string(t) +
               ").toPrecision(17), " + name + "Y(" + std::to_string(t) + ").toPrecision(17));\n";
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  // The runtime comes first and the calls last, after the functions they use. No whole program is
  // written, so there is no computeGeometry to run before them.
  WriteTextFile(folder + "/p.js", runtime + "\n" + declarations + calls);
  const ProgramRun run = RunProgram({"node", folder + "/p.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << declarations;
  std::istringstream lines(run.output);
  for (std::size_t i = 0; i < 2; ++i) {
    const Focal& c = cases[i];
    // The value that stays constant along the curve: the sum of the focal distances for an
    // ellipse, the absolute difference for a hyperbola. The absolute value lets a sample lie on
    // either branch.
    const auto distances = [&](double x, double y) {
      const double d1 = std::hypot(x - c.f1x, y - c.f1y), d2 = std::hypot(x - c.f2x, y - c.f2y);
      return c.type == conic_type::ellipse ? d1 + d2 : std::fabs(d1 - d2);
    };
    for (const double t : ts) {
      SCOPED_TRACE(std::to_string(i) + " at " + std::to_string(t));
      double x = 0, y = 0;
      lines >> x >> y;
      ASSERT_TRUE(lines) << run.output;
      // The parameter goes through the same six-decimal text as in the script, so both sides
      // evaluate at the same number. The cast holds because key was filled from Make, which
      // returns this type.
      const SymPoint p = static_cast<SymGCentralConic*>(conics[i]->key.Get())
                             ->PointAt(SymScalar(ZQReal(std::stod(std::to_string(t)))));
      EXPECT_NEAR(x, twin_figure::Eval(p.GetX()), 1e-9);
      EXPECT_NEAR(y, twin_figure::Eval(p.GetY()), 1e-9);
      // Compared with the value at the defining point, this shows that the sample lies on the
      // conic itself, which agreement with PointAt alone would not.
      EXPECT_NEAR(distances(x, y), distances(c.px, c.py), 1e-9);
    }
  }

  // The Lua program declares the same functions, which the handheld's compiler reads.
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1");
  // A fresh Lua generator is used, so the JavaScript pass above cannot affect which functions it
  // writes.
  LuaAppletCodeGenerator lua;
  std::string chunk;
  // Both conics go into a single chunk, so the compiler reads their declarations together, as in
  // one program.
  for (const auto& conic : conics)
    chunk += Text([&](CodeIndent& w) { conic->WriteLuaDeclaration(w, lua); });
  EXPECT_NE(chunk.find("JGOB1X"), std::string::npos) << chunk;
  EXPECT_NE(chunk.find("JGOB2Y"), std::string::npos) << chunk;
  const std::string luaFolder = MakeWorkFolder();
  WriteTextFile(luaFolder + "/p.lua", chunk);
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", luaFolder + "/p.lua"});
  RemoveFolder(luaFolder);
  EXPECT_EQ(luac.status, 0) << luac.output << chunk;
}

}  // namespace applet_geometry_conic_parametrised_test

namespace applet_geometry_conic_browser_test {

using applet_geometry_conic_test::Var;

// A filled ellipse x²/4 + y² = 1 and the hyperbola x² − y² = 1 shifted up by 3: chromium fills
// the ellipse's inside, strokes the hyperbola on its branches, and draws nothing at the
// hyperbola's centre between them nor outside the ellipse.
TEST(AppletGeometryConic, ChromiumFillsTheEllipseAndKeepsTheBranchesApart) {
  QUIRELLE_REQUIRE_BROWSER();
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  model->canvasWidth = 300;
  model->canvasHeight = 300;
  // Conics write no bounds of their own, so two points at (-4, -4) and (5, 5) give the view its
  // extent. They lie away from the positions sampled below.
  for (const double corner : {-4.0, 5.0})
    model->AddItemObject(model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(
        SymScalar(ZQReal(corner)), SymScalar(ZQReal(corner)))));
  const SymScalar a = Var(L"a", 4);
  // The equation is x² + a·y² - a = 0, which for a = 4 is x²/4 + y² = 1.
  auto* ellipse = model->objects.Add(std::make_unique<SymScalarAppletGeometryConic>(
      SymScalar(1), SymScalar(0), a, SymScalar(0), SymScalar(0), SymScalar(0) - a));
  ellipse->fillStyle = 0;
  ellipse->fillGreen = 200;
  ellipse->lineBlue = 255;
  // x² − (y − 3)² = 1, that is x² − y² + 6y − 10 = 0: branches left and right of (0, 3), whose
  // columns between x = −1 and 1 have no points.
  auto* hyperbola = model->objects.Add(std::make_unique<SymScalarAppletGeometryConic>(
      SymScalar(1), SymScalar(0), SymScalar(-1), SymScalar(0), SymScalar(6), SymScalar(-10)));
  hyperbola->lineRed = 255;
  hyperbola->lineWidth = 3;
  model->AddItemObject(ellipse);
  model->AddItemObject(hyperbola);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"k", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  const std::string page = folder + "/conics.html";
  // Inside the ellipse, outside it, the hyperbola's centre, a point on either branch.
  WriteTextFile(page, ToUtf8(head + program) + runtime +
                          "\nvar __positions = [[0, 0], [1, 0.5], [3, -1.5], [0, 3], [2, "
                          "3 + Math.sqrt(3)], [-2, 3 - Math.sqrt(3)]];\n" +
                          ToUtf8(tail));
  const BrowserReport report = RunInBrowser(page, "pixels.js");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  // A script error could leave the canvas blank, which the two white samples would accept, so the
  // error list is checked as well.
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]") << report.json;
  std::string numbers = ReportField(report.json, "values.pixels");
  // Brackets and commas become blanks, so the nested pixel lists read as one run of integers.
  for (char& c : numbers)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream pixels(numbers);
  // Each call takes the next four channels, red, green, blue and alpha, so the loops must keep the
  // order of the positions. Missing numbers leave zeros, which fail each of the three kinds of
  // check.
  const auto next = [&pixels]() {
    std::array<int, 4> p{};
    for (int& v : p) pixels >> v;
    return p;
  };
  for (const char* inside : {"centre", "(1, 0.5)"}) {
    const auto p = next();
    // The fill is green 200 with no red or blue; the limits leave room for small differences in
    // rendering.
    EXPECT_TRUE(p[0] < 60 && p[1] > 150 && p[2] < 60) << inside << report.json;
  }
  for (const char* blank : {"outside the ellipse", "between the branches"}) {
    const auto p = next();
    // Blank places are compared exactly: opaque white, with no tint from a fill or a stray stroke
    // joining the branches.
    EXPECT_EQ(p, (std::array<int, 4>{255, 255, 255, 255})) << blank << report.json;
  }
  for (const char* vertex : {"right branch", "left branch"}) {
    const auto p = next();
    // The stroke is red 255 and 3 wide. The limits accept a pixel partly blended with the white
    // behind it, but neither the background nor the ellipse's colours.
    EXPECT_TRUE(p[0] > 150 && p[1] < 100 && p[2] < 100) << vertex << report.json;
  }
}

}  // namespace applet_geometry_conic_browser_test
