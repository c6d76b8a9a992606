// Segments, infinite lines and axes: their lines in every target, and a figure of a segment and
// the line through its ends computed by node over the runtime.
#include "export/appmodel/AppletGeometryLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/AppTestTexts.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_lines_test {

using app_test::Text;
using app_test::Var;

// The objects are built by hand and named directly, with no model or engine, so each expected
// string is what one write call emits, compared whole with its newlines and trailing commas.
TEST(AppletGeometryLines, SegmentsLinesAndAxesWriteTheirLines) {
  SymScalarAppletGeometryPoint p1(SymScalar(0), SymScalar(0)), p2(SymScalar(1), SymScalar(1));
  p1.name = L"JGOB1";
  p2.name = L"JGOB2";
  SymScalarAppletGeometryLineSegment segment(p1, p2);
  segment.name = L"JGOB3";
  // Only blue is set, so red and green stay 0: JavaScript gets "#0000ff", Lua {0, 0, 255} and
  // Mathematica 0/255, 0/255, 255/255. The end points appear by name, as JGOB1X, never by their
  // values.
  segment.lineBlue = 255;
  segment.lineWidth = 2;
  EXPECT_EQ(Text([&](CodeIndent& w) { segment.WriteJavaScriptDraw(w, L"ctx"); }),
            "drawLine(TranMat, ctx, JGOB1X, JGOB1Y, JGOB2X, JGOB2Y, \"#0000ff\", 2, 0);\n");
  segment.arrow = 2;
  EXPECT_EQ(Text([&](CodeIndent& w) { segment.WriteLuaDraw(w, L"gc"); }),
            "drawLine(TranMat, gc, JGOB1X, JGOB1Y, JGOB2X, JGOB2Y, {0, 0, 255}, 2, 2, "
            "\"smooth\");\n");
  EXPECT_EQ(
      Text([&](CodeIndent& w) { segment.WriteJavaDraw(L"g", w); }),
      "g.setColor(new Color(0,0,255));\nDrawLine(g , JGOB1X , JGOB1Y , JGOB2X , JGOB2Y,2 );\n");
  // Passing true leaves off the comma after the last primitive; the infinite line below passes
  // false and ends in a comma, so that another list item can follow.
  EXPECT_EQ(Text([&](CodeIndent& w) { segment.WriteMathematicaDraw(w, true); }),
            "RGBColor[0/255,0/255,255/255],\nLine[{{JGOB1X , JGOB1Y},{JGOB2X , JGOB2Y }}]\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { segment.WriteJavaScriptBounds(w); }), "");

  SymScalarAppletGeometryInfiniteLine line(SymScalar(0), SymScalar(1), SymScalar(0));
  line.name = L"JGOB4";
  EXPECT_EQ(Text([&](CodeIndent& w) { line.WriteJavaScriptDraw(w, L"ctx"); }),
            "drawInfiniteLine(wrld, TranMat, ctx, JGOB4A, JGOB4B, JGOB4C, \"#000000\", 1);\n");
  // The ordinary bounds pass gets nothing from an infinite line. Its iLineExtend call comes from a
  // separate method, so a caller that wants it has to run that pass too.
  EXPECT_EQ(Text([&](CodeIndent& w) { line.WriteJavaScriptBounds(w); }), "");
  EXPECT_EQ(Text([&](CodeIndent& w) { line.WriteJavaScriptInfiniteLineBounds(w); }),
            "iLineExtend(wrld, JGOB4A, JGOB4B, JGOB4C);\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { line.WriteLuaInfiniteLineBounds(w); }),
            "iLineExtend(wrld, JGOB4A, JGOB4B, JGOB4C)\n");
  // Mathematica draws the line itself, not a lone colour.
  EXPECT_EQ(Text([&](CodeIndent& w) { line.WriteMathematicaDraw(w, false); }),
            "RGBColor[0/255,0/255,0/255],\nInfiniteLine[{-JGOB4A*JGOB4C/(JGOB4A^2+JGOB4B^2),"
            "-JGOB4B*JGOB4C/(JGOB4A^2+JGOB4B^2)},{-JGOB4B,JGOB4A}],\n");

  // Index 0 writes the coefficients 0, 1, 0, which is y = 0, and index 1 writes 1, 0, 0, which is
  // x = 0. After the line width come the index, the units and the labels flag as 1.
  SymScalarAppletGeometryAxis axis;
  axis.name = L"JGOB5";
  axis.textRed = 255;
  axis.labels = true;
  axis.units = 2;
  EXPECT_EQ(Text([&](CodeIndent& w) { axis.WriteJavaScriptDraw(w, L"ctx"); }),
            "drawAxis(wrld, TranMat, InvTranMat, ctx, 0, 1, 0, \"#000000\", 1, 0, 2, 1, "
            "\"#ff0000\");\n");
  axis.axisIndex = 1;
  EXPECT_EQ(Text([&](CodeIndent& w) { axis.WriteLuaDraw(w, L"gc"); }),
            "drawAxis(wrld, TranMat, InvTranMat, gc, 1, 0, 0, {0, 0, 0}, 1, 1, 2, 1, "
            "{255, 0, 0});\n");
  // Index 2 is neither axis, so no drawAxis call is written, yet the visibility condition still
  // wraps the empty body.
  axis.axisIndex = 2;
  axis.hasVisibilityCondition = true;
  EXPECT_EQ(Text([&](CodeIndent& w) { axis.WriteJavaScriptDraw(w, L"ctx"); }),
            "if (JGOB5Vis>0) \n{\n}\n");
}

// A(0, 0), B(a, 0), the segment AB and the line through A and B: node draws them with the
// figure's numbers, and the world is extended by finite numbers only.
TEST(AppletGeometryLines, NodeDrawsTheSegmentAndLineAndBoundsByNumbersOnly) {
  QUIRELLE_REQUIRE_CONSUMERS("node");
  // The engine is declared before the model made from it, so it is destroyed after it.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  const SymScalar a = Var(L"a", 2);
  // The model takes ownership through the unique_ptr; the raw pointers kept here are good only
  // while the model lives.
  auto* pa = static_cast<AppletGeometryPoint*>(model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPoint>(SymScalar(0), SymScalar(0))));
  auto* pb = static_cast<AppletGeometryPoint*>(
      model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(a, SymScalar(0))));
  auto* segment =
      model->objects.Add(std::make_unique<SymScalarAppletGeometryLineSegment>(*pa, *pb));
  // The line through A and B: 0 x + a y + 0 = 0.
  auto* line = model->objects.Add(
      std::make_unique<SymScalarAppletGeometryInfiniteLine>(SymScalar(0), a, SymScalar(0)));
  // The braced list needs one element type, hence the casts. The expected output has the segment
  // before the line, as added here.
  for (AppletGeometryObject* object : {static_cast<AppletGeometryObject*>(pa),
                                       static_cast<AppletGeometryObject*>(pb), segment, line})
    model->AddItemObject(object);
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"l", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open reads as an empty string, so a wrong source folder stops the test here rather
  // than as a script error.
  ASSERT_FALSE(runtime.empty());
  const std::string folder = MakeWorkFolder();
  // The recorders follow the runtime because the last function declaration of a name wins in a
  // script. They ignore the transforms, which is why drawShapes can take null. Setting a to 3 has
  // to precede computeGeometry, so that the results show 3 and not the 2 given above.
  WriteTextFile(folder + "/l.js",
                ToUtf8(program) + runtime +
                    "\nvar lines = [], extended = [];\n"
                    "function drawPoint() {}\n"
                    "function drawLine(t, c, x1, y1, x2, y2) { lines.push([x1, y1, x2, y2]); }\n"
                    "function drawInfiniteLine(w, t, c, A, B, C) { lines.push([A, B, C]); }\n"
                    "var box = new BoundingBox(), extend = box.extend;\n"
                    "box.extend = function(x, y) { extended.push([typeof x, typeof y]);"
                    " return extend.call(this, x, y); };\n"
                    "a = 3; computeGeometry(); setMinBounds(box);\n"
                    "drawShapes(null, null, box, null);\n"
                    "console.log(JSON.stringify([lines, extended, [box.left, box.right]]));\n");
  const ProgramRun run = RunProgram({"node", folder + "/l.js"});
  // The folder goes before the assertion, which would return early and leave it behind.
  RemoveFolder(folder);
  ASSERT_EQ(run.status, 0) << run.output << ToUtf8(program);
  // With a = 3 the segment runs from (0, 0) to (3, 0), the line's coefficients are 0, 3, 0 and the
  // box spans 0 to 3. The segment adds none of the three extend calls, since its bounds pass
  // writes nothing.
  EXPECT_EQ(run.output,
            "[[[0,0,3,0],[0,3,0]],[[\"number\",\"number\"],[\"number\",\"number\"],"
            "[\"number\",\"number\"]],[0,3]]\n")
      << ToUtf8(program);
}

}  // namespace applet_geometry_lines_test
