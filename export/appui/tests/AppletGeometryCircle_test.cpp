// App circles: the disk and outline lines of every target, their bounds, and the centre and
// radius computed by node as the figure gives them.
#include "export/appmodel/AppletGeometryCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_circle_test {

using app_test::Text;
using app_test::Var;

// The circle stands outside any model, so its code name is set here by hand. Line and fill
// channels all differ (10, 20, 30 against 1, 2, 3), so a swapped channel or a mixed-up colour
// changes the expected text.
std::unique_ptr<SymScalarAppletGeometryCircle> Circle(bool filled) {
  auto circle =
      std::make_unique<SymScalarAppletGeometryCircle>(SymScalar(0), SymScalar(0), Var(L"a", 2));
  circle->name = L"JGOB2";
  circle->lineRed = 10;
  circle->lineGreen = 20;
  circle->lineBlue = 30;
  circle->lineWidth = 2;
  if (filled) {
    // A fillStyle of 0 turns the disk on; an object left at its default is drawn as an outline
    // alone.
    circle->fillStyle = 0;
    circle->fillRed = 1;
    circle->fillGreen = 2;
    circle->fillBlue = 3;
    // A percentage: 25 comes out as opacity 1 - 25/100 = 0.75 in the JavaScript disk line, while
    // the outline stays at 1.00.
    circle->transparency = 25;
  }
  return circle;
}

TEST(AppletGeometryCircle, OutlineAndDiskLinesInEveryTarget) {
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "filled" : "outline");
    auto circle = Circle(filled);
    const std::string outline =
        "drawCircle(TranMat, ctx, JGOB2X, JGOB2Y, JGOB2R, false, 10, 20, 30, 1.00, 2);\n";
    // JavaScript draws a filled circle with two calls, the disk first, so that the outline lands
    // on top of it.
    EXPECT_EQ(
        Text([&](CodeIndent& w) { circle->WriteJavaScriptDraw(w, L"ctx"); }),
        (filled ? "drawCircle(TranMat, ctx, JGOB2X, JGOB2Y, JGOB2R, true, 1, 2, 3, 0.75, 2);\n"
                : "") +
            outline);
    // The plain draw leaves the disk out, so filled and unfilled circles give the same single
    // line.
    EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteJavaScriptDrawPlain(w, L"ctx"); }), outline);
    // Lua needs one call for both: a flag and two colours. An unfilled circle still passes a fill
    // colour, {0,0,0}, to keep the argument positions. The transparency does not appear in this
    // line.
    EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteLuaDraw(w, L"gc"); }),
              std::string("drawCircle(TranMat, gc, JGOB2X, JGOB2Y, JGOB2R,") +
                  (filled ? "true, {10, 20, 30}, {1, 2, 3}" : "false, {10, 20, 30}, {0,0,0}") +
                  ", 2, \"smooth\");\n");
    // Java and Mathematica carry the line colour only; the fill shows as the flag 1 or as Disk in
    // place of Circle.
    EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteJavaDraw(L"g", w); }),
              std::string("g.setColor(new Color(10,20,30));\nDrawCircle(g , JGOB2X , JGOB2Y , "
                          "JGOB2R , ") +
                  (filled ? "1" : "0") + ",2);\n");
    EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteMathematicaDraw(w, true); }),
              std::string("RGBColor[10/255,20/255,30/255],\n") + (filled ? "Disk" : "Circle") +
                  "[{JGOB2X,JGOB2Y},JGOB2R]\n");
  }
  auto circle = Circle(false);
  // Two opposite corners of the enclosing square are enough to extend the box by the whole circle.
  EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteJavaScriptBounds(w); }),
            "wrld.extend(JGOB2X - JGOB2R, JGOB2Y - JGOB2R);\n"
            "wrld.extend(JGOB2X + JGOB2R, JGOB2Y + JGOB2R);\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteJavaBounds(L"bb", w); }),
            "bb.Extend(JGOB2X - JGOB2R , JGOB2Y - JGOB2R);\n"
            "bb.Extend(JGOB2X + JGOB2R , JGOB2Y + JGOB2R);\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteLuaBounds(w); }),
            "wrld:extend(JGOB2X - JGOB2R, JGOB2Y - JGOB2R)\n"
            "wrld:extend(JGOB2X + JGOB2R, JGOB2Y + JGOB2R)\n");
  // The plain draw keeps the condition, so that trace copies respect it too.
  circle->hasVisibilityCondition = true;
  EXPECT_EQ(Text([&](CodeIndent& w) { circle->WriteJavaScriptDrawPlain(w, L"ctx"); }),
            "if (JGOB2Vis>0) \n{\n    drawCircle(TranMat, ctx, JGOB2X, JGOB2Y, JGOB2R, false, 10, "
            "20, 30, 1.00, 2);\n}\n");
}

// The circle about A through B(a, 0): node's centre and radius follow a from 2 to 3, and the
// runtime's drawCircle gets the figure's numbers.
TEST(AppletGeometryCircle, NodeComputesTheCircleThroughAPoint) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  const SymScalar a = Var(L"a", 2);
  const SymScalar bx = a, by = SymScalar(0), ax = SymScalar(1), ay = SymScalar(ZQReal(0.5));
  // The radius is the distance from (1, 0.5) to (a, 0), kept as an expression in a, so the program
  // has to recompute it when a changes.
  auto* circle = model->objects.Add(std::make_unique<SymScalarAppletGeometryCircle>(
      ax, ay, sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay))));
  model->AddItemObject(circle);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"c", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  // The runtime follows the program, as on the page; the drawing call is recorded instead.
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  // The recording drawCircle comes after the runtime because the last function declaration of a
  // name in a script wins. Each computeGeometry must precede its drawShapes, or the second record
  // would still hold the radius for a = 2.
  WriteTextFile(folder + "/c.js",
                ToUtf8(program) + runtime +
                    "\nvar drawn = [];\n"
                    "function drawCircle(t, c, x, y, r) { drawn.push([x, y, r]); }\n"
                    "computeGeometry(); drawShapes(null, null, null, null);\n"
                    "a = 3; computeGeometry(); drawShapes(null, null, null, null);\n"
                    "console.log(drawn.map(function(d) { return d.map(function(v) {"
                    " return v.toPrecision(15); }).join(' '); }).join('\\n'));\n");
  const ProgramRun run = RunProgram({"node", folder + "/c.js"});
  // The folder goes before the status is asserted, since a failed ASSERT returns from the test at
  // once.
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << ToUtf8(program);
  std::istringstream lines(run.output);
  // The lines come in the order of the two draws: r = sqrt(1 + 0.25) ≈ 1.118 for a = 2, then
  // sqrt(4 + 0.25) ≈ 2.062 for a = 3. A missing line leaves x at 0, which fails the check against
  // 1.
  for (const double value : {2.0, 3.0}) {
    double x = 0, y = 0, r = 0;
    lines >> x >> y >> r;
    EXPECT_NEAR(x, 1, 1e-9);
    EXPECT_NEAR(y, 0.5, 1e-9);
    EXPECT_NEAR(r, std::sqrt((value - 1) * (value - 1) + 0.25), 1e-9) << value;
  }
}

}  // namespace applet_geometry_circle_test
