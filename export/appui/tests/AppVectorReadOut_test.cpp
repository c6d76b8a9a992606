// A vector read-out whose two components share an intermediate value: each component is copied
// on its own, yet every program declares and computes the shared value once, and node computes
// both components from it as the figure does.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymVector.h"
#include "toolkit/tests/support/SourceFile.h"

namespace app_vector_read_out_test {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// p = (t + a, t·a) with t = a + 1 shared by both components.
TEST(AppVectorReadOut, TheSharedValueIsComputedOnceAndFeedsBothComponents) {
  figure_engine engine;
  auto model = GeometryAppletModel::Create(engine);
  const SymScalar a(std::wstring(L"a"), ZQReal(1.5), false);
  const SymScalar t(new RVIntermediateVariable(L"t", a + SymScalar(1)));
  const SymScalar px(new RVIntermediateVariable(L"pX", t + a));
  const SymScalar py(new RVIntermediateVariable(L"pY", t * a));
  model->AddTextInput(a, L"a", ZQReal(1.5), 5);
  ASSERT_TRUE(model->AddTextOutputVector(SymVector(px, py, false), L"p", 5, false, false));
  AppletProgramWriterFactory factory;
  std::wstring page, head, tail, lua, java;
  factory.MakeJavaScriptWriter(*model, L"app", true, false)->WriteJavaScriptApp(page, head, tail);
  factory.MakeLuaWriter(*model, L"app", true, 0)->WriteLuaApp(lua);
  factory.MakeJavaWriter(*model, L"VectorApp")->WriteJavaApp(java);
  const std::string js = ToUtf8(page);
  // One declaration and one computation of the shared value in each program.
  for (const auto& [program, declared] :
       {std::pair{js, "var t_OUT0 "}, std::pair{ToUtf8(lua), "local t_OUT0 "},
        std::pair{ToUtf8(java), "double t_OUT0 "}}) {
    EXPECT_EQ(Count(program, declared), 1u) << program;
    EXPECT_EQ(Count(program, "t_OUT0="), 1u) << program;
  }

  QUIRELLE_REQUIRE_CONSUMERS("node");
  std::string runtime;
  ASSERT_TRUE(SourceFile("res/common.js", runtime));
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/vector.js",
                js + ReadFile(runtime) +
                    "\nfor (const v of [1.5, 2.5, -4]) { a = v; computeGeometry(); "
                    "console.log(pX_OUT0.toPrecision(17) + ' ' + pY_OUT0.toPrecision(17)); }\n");
  const ProgramRun run = RunProgram({"node", folder + "/vector.js"});
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << js;
  std::istringstream lines(run.output);
  for (const double v : {1.5, 2.5, -4.0}) {
    double x = 0, y = 0;
    ASSERT_TRUE(lines >> x >> y) << run.output;
    EXPECT_NEAR(x, 2 * v + 1, 1e-12) << v;
    EXPECT_NEAR(y, (v + 1) * v, 1e-12) << v;
  }
}

// A read-out named with a character no Mathematica symbol holds gives no module, and the
// writer's caller is answered rather than thrown at.
TEST(AppVectorReadOut, AModuleThatCannotNameItsValuesIsNotWritten) {
  figure_engine engine;
  auto model = GeometryAppletModel::Create(engine);
  const SymScalar a(std::wstring(L"a"), ZQReal(1.5), false);
  const SymScalar shown(new RVIntermediateVariable(L"p.q", a + SymScalar(1)));
  model->AddTextInput(a, L"a", ZQReal(1.5), 5);
  ASSERT_TRUE(model->AddTextOutputScalar(shown, L"p", 5, false, true));
  AppletProgramWriterFactory factory;
  std::wstring module = L"before";
  EXPECT_NO_THROW(factory.MakeJavaWriter(*model, L"")->WriteMathematicaApp(module));
  EXPECT_EQ(module, L"before");
}

}  // namespace app_vector_read_out_test
