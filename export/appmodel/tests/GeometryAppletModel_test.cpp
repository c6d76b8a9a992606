// The app model's passes over its objects, their names, the colour texts and the canvas fitting,
// with stub objects that write what they are asked; the JavaScript they write is read by node.
#include "export/appmodel/GeometryAppletModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// Writes one line per writer call, naming the pass and itself.
class StubObject : public AppletGeometryPoint {
 public:
  // The flag fixes the answer of HasVisibilityCondition, which decides whether the begin and end
  // calls around a draw write a condition.
  explicit StubObject(bool hasCondition = false) : condition_(hasCondition) {}

  bool HasVisibilityCondition() const override { return condition_; }
  // The declaration names both coordinates, so that the compute, draw and bounds lines of the same
  // object refer to variables that exist.
  void WriteJavaScriptDeclaration(CodeIndent& writer, CodeGenerator&) override {
    writer.WriteLine(L"var " + GetXName() + L" = 0, " + GetYName() + L" = 0;");
  }
  void WriteJavaScriptCompute(CodeIndent& writer) override {
    writer.WriteLine(GetXName() + L" = " + GetXName() + L" + 1;");
  }
  // The begin and end calls must enclose the draw line and stay paired, because begin may indent
  // the writer and end takes that back. The last argument makes the draggable flag visible in the
  // text.
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override {
    WriteJavaScriptVisibilityBegin(writer);
    writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L", " + GetYName() +
                     L", 3, \"" + ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\", " +
                     (draggable ? L"true" : L"false") + L");");
    WriteJavaScriptVisibilityEnd(writer);
  }
  void WriteJavaScriptBounds(CodeIndent& writer) override {
    writer.WriteLine(L"wrld.extend(" + GetXName() + L", " + GetYName() + L");");
  }
  // A line of its own beside WriteJavaScriptBounds, because the bounds pass visits the objects a
  // second time for infinite lines.
  void WriteJavaScriptInfiniteLineBounds(CodeIndent& writer) override {
    writer.WriteLine(L"iLineExtend(wrld, " + GetXName() + L", " + GetYName() + L", 1);");
  }
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override {
    WriteLuaVisibilityBegin(writer);
    writer.WriteLine(L"drawPoint(TranMat, " + context + L", " + GetXName() + L")");
    WriteLuaVisibilityEnd(writer);
  }
  // The Lua lines are short marks and not runnable Lua. The tests read the headings around them
  // and do not execute the text.
  void WriteLuaCompute(CodeIndent& writer) override { writer.WriteLine(L"c " + name); }
  void WriteLuaBounds(CodeIndent& writer) override { writer.WriteLine(L"b " + name); }
  void WriteLuaInfiniteLineBounds(CodeIndent& writer) override { writer.WriteLine(L"i " + name); }
  // Shows in the text which object was told that it is the last one, and so must not be followed
  // by a separator.
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override {
    writer.WriteLine(name + (isLast ? L" last" : L" more"));
  }

 private:
  bool condition_;
};

// A drawn thing that is no point.
class StubShape : public AppletGeometryObject {
 public:
  void WriteJavaScriptDraw(CodeIndent&, const CEString&) override {}
  void WriteLuaDraw(CodeIndent&, const CEString&) override {}
};

class StubGenerator : public CodeGenerator {
 public:
  // Empty, since the stub objects have no intermediate variables and ignore the generator they are
  // handed.
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
};

// Cuts each wide character down to one char, which keeps ASCII text intact. The generated programs
// compared here contain nothing else.
std::string Narrow(const CEString& text) {
  return std::string(text.begin(), text.end());
}

// Three objects in creation order: the first drawn, the second fixed and drawn, the third only
// computed (an end point no visible item made).
class ModelPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = GeometryAppletModel::Create(engine);
    ASSERT_TRUE(model);
    first = model->objects.Add(std::make_unique<StubObject>());
    second = model->objects.Add(std::make_unique<StubObject>());
    third = model->objects.Add(std::make_unique<StubObject>());
    // A fixed object is still declared and drawn, but the compute and bounds passes skip it.
    second->fixed = true;
    model->AddItemObject(first);
    // A null must be ignored. The first test confirms this by finding two item objects after three
    // calls.
    model->AddItemObject(nullptr);
    model->AddItemObject(second);
  }
  // The passes run in the order the program needs them: the variables are declared before the
  // compute lines read them, and computed before they are drawn. A fresh writer starts at level 0.
  CEString JavaScript() {
    CodeIndent writer;
    StubGenerator generator;
    model->WriteJavaScriptDeclarations(writer, generator);
    model->WriteJavaScriptCompute(writer);
    model->WriteJavaScriptDraw(writer);
    model->WriteJavaScriptBounds(writer);
    return writer.text;
  }
  // The comment lines of a text, in order.
  static std::vector<std::string> Comments(const CEString& text, const std::wstring& mark) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find(L'\n', start);
      // The last line may lack a line break. Its end is then the end of the text, and the step to
      // end + 1 finishes the loop.
      if (end == CEString::npos) end = text.size();
      const CEString line = text.substr(start, end - start);
      // The mark has to stand at the very start, so an indented comment would not be collected.
      // The mark itself is cut off: "// Draw JGOB0" gives "Draw JGOB0".
      if (line.rfind(mark, 0) == 0) lines.push_back(Narrow(line.substr(mark.size())));
      start = end + 1;
    }
    return lines;
  }

  // Declared before the model that is created from it, so it is destroyed after the model.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
  // These three point into model->objects, which owns the stubs.
  AppletGeometryObject* first = nullptr;
  AppletGeometryObject* second = nullptr;
  AppletGeometryObject* third = nullptr;
};

TEST_F(ModelPassesTest, EveryPassWritesItsObjectsInOrderAndLeavesTheFixedOneOut) {
  EXPECT_EQ(model->itemObjects.size(), 2u);
  // JGOB1 is fixed and so missing under Compute and Bounds; JGOB2 belongs to no item and so is
  // missing under Draw. The infinite lines come after the ordinary bounds as a second round, not
  // interleaved with them.
  const std::vector<std::string> javaScript = {
      "Declare JGOB0", "Declare JGOB1",      "Declare JGOB2",      "Compute JGOB0",
      "Compute JGOB2", "Draw JGOB0",         "Draw JGOB1",         "Bounds JGOB0",
      "Bounds JGOB2",  "ILine Bounds JGOB0", "ILine Bounds JGOB2",
  };
  EXPECT_EQ(Comments(JavaScript(), L"// "), javaScript);

  CodeIndent lua;
  StubGenerator generator;
  model->WriteLuaDeclarations(lua, generator);
  model->WriteLuaCompute(lua);
  model->WriteLuaDraw(lua);
  model->WriteLuaBounds(lua);
  // The same list serves for Lua: the passes visit the same objects in the same order, and the
  // comment mark is what differs.
  EXPECT_EQ(Comments(lua.text, L"-- "), javaScript);
  // Two slashes do not start a comment in Lua, so a JavaScript heading slipping in here would
  // break the script.
  EXPECT_EQ(lua.text.find(L"//"), CEString::npos);

  // Java and Mathematica draw the visible items' objects as the page does, not the end point
  // only computed; Mathematica separates them by commas and tells the last it is last.
  CodeIndent mathematica;
  model->WriteMathematicaGraphics(mathematica);
  EXPECT_EQ(mathematica.text, L"JGOB0 more\nJGOB1 last\n");
  CodeIndent java;
  model->WriteJavaDraw(L"g", java);
  // The stub does not override the Java drawing, so this text comes from the point class itself.
  // The search is for a part of it, as its full form is not the subject here.
  EXPECT_NE(java.text.find(L"DrawPoint(g , JGOB0X"), CEString::npos) << Narrow(java.text);
  EXPECT_NE(java.text.find(L"DrawPoint(g , JGOB1X"), CEString::npos) << Narrow(java.text);
  EXPECT_EQ(java.text.find(L"JGOB2"), CEString::npos) << Narrow(java.text);
}

TEST_F(ModelPassesTest, NamesFollowCreationAndAnEmptyModelWritesNothing) {
  // The number is the count of objects already present: after three, the next one is JGOB3.
  EXPECT_EQ(model->objects.Add(std::make_unique<StubObject>())->name, L"JGOB3");
  // A null is refused without using up a name, so the size stays 4.
  EXPECT_EQ(model->objects.Add(nullptr), nullptr);
  EXPECT_EQ(model->objects.size(), 4u);
  // Numbering belongs to the model's own list and starts again at 0, although both models share
  // one engine.
  const std::unique_ptr<GeometryAppletModel> other = GeometryAppletModel::Create(engine);
  EXPECT_EQ(other->objects.Add(std::make_unique<StubObject>())->name, L"JGOB0");
  EXPECT_EQ(first->name, L"JGOB0");
  EXPECT_EQ(third->name, L"JGOB2");

  const std::unique_ptr<GeometryAppletModel> empty = GeometryAppletModel::Create(engine);
  CodeIndent writer;
  StubGenerator generator;
  empty->WriteJavaScriptDeclarations(writer, generator);
  empty->WriteJavaScriptCompute(writer);
  empty->WriteJavaScriptDraw(writer);
  empty->WriteJavaScriptBounds(writer);
  empty->WriteLuaBounds(writer);
  empty->WriteMathematicaGraphics(writer);
  // Not even a heading may appear, because the headings are written per object and there are none.
  EXPECT_TRUE(writer.text.empty());
  EXPECT_TRUE(empty->boundsAutomatic);
  EXPECT_FALSE(empty->simulation);
  // With no component above 255, a sum of 765 is reached by white alone.
  EXPECT_EQ(empty->backgroundRed + empty->backgroundGreen + empty->backgroundBlue, 3 * 255);
}

TEST_F(ModelPassesTest, TheJavaScriptOfThePassesIsReadByNode) {
  dynamic_cast<StubObject&>(*first).draggable = true;
  // This fourth object has a condition, so the program read by node also contains an if block. Its
  // name is JGOB3, after the three from SetUp.
  model->objects.Add(std::make_unique<StubObject>(true));
  // Joining the list gets an object declared and computed. It is drawn once it is also added as an
  // item's object.
  model->AddItemObject(&model->objects[3]);
  // The parameters name what the written lines expect from the page around them. The check reads
  // the syntax without running anything, so no values are needed.
  const CEString program =
      L"function app(ctx, TranMat, wrld, drawPoint, iLineExtend) {\n" + JavaScript() + L"}\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/app.js", Narrow(program));
  // A missing node is a failure: the text is only known good once its reader took it.
  const ProgramRun run = RunProgram({"node", "--check", folder + "/app.js"});
  // The folder is removed before the expectations, so a failing one does not leave it behind.
  RemoveFolder(folder);
  EXPECT_EQ(run.status, 0) << run.output << Narrow(program);
  // The draw has to stand one level deeper than its braces, which shows that the begin call
  // indented the writer.
  EXPECT_NE(program.find(L"if (JGOB3Vis>0) \n{\n    drawPoint"), CEString::npos) << Narrow(program);
}

// The conditional draw writes exactly its lines inside the condition and hands the writer back
// at the level it had, for both targets; an end at level 0 stays at 0.
TEST(AppletGeometryObjectTest, VisibilityWrapsTheDrawAndKeepsTheLevel) {
  // The level is the indentation the writer has on entry, at four spaces a level, and is also the
  // level expected on return.
  struct Case {
    bool lua;
    bool condition;
    std::int32_t level;
    const wchar_t* text;
  };
  // At level 1 the braces stand at 4 spaces and the draw at 8; at level 2 the Lua if stands at 8
  // and its draw at 12. Without a condition the draw keeps the level it was given.
  const std::vector<Case> cases = {
      {false, true, 1,
       L"    if (JGOB0Vis>0) \n    {\n        drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 3, "
       L"\"#000000\", false);\n    }\n"},
      {false, false, 1, L"    drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 3, \"#000000\", false);\n"},
      {true, true, 2,
       L"        if (JGOB0Vis>0) then\n            drawPoint(TranMat, ctx, JGOB0X)\n        end\n"},
      {true, false, 0, L"drawPoint(TranMat, ctx, JGOB0X)\n"},
  };
  for (const Case& c : cases) {
    StubObject object(c.condition);
    // This object belongs to no list that would name it, so the name is set by hand.
    object.name = L"JGOB0";
    CodeIndent writer;
    writer.level = c.level;
    if (c.lua)
      object.WriteLuaDraw(writer, L"ctx");
    else
      object.WriteJavaScriptDraw(writer, L"ctx");
    EXPECT_EQ(writer.text, c.text) << c.lua << c.condition;
    // A level left one too deep would indent the lines of the objects written afterwards.
    EXPECT_EQ(writer.level, c.level) << c.lua << c.condition;
  }
  StubObject object(true);
  CodeIndent writer;
  // Neither end has a begin before it. Taking a level off regardless would leave the writer at -1.
  object.WriteJavaScriptVisibilityEnd(writer);
  object.WriteLuaVisibilityEnd(writer);
  EXPECT_EQ(writer.level, 0);
  EXPECT_EQ(writer.text, L"}\nend\n");
}

TEST(AppletGeometryObjectTest, ColoursAndLineStylesAsEachTargetWritesThem) {
  StubObject object;
  object.lineRed = 255;
  object.lineGreen = 0;
  object.lineBlue = 16;
  CodeIndent writer;
  object.WriteJavaColour(L"g", writer);
  object.WriteMathematicaColour(writer);
  EXPECT_EQ(writer.text, L"g.setColor(new Color(255,0,16));\nRGBColor[255/255,0/255,16/255],\n");
  // The components are padded to two digits, so 0 becomes 00 and 16 becomes 10. Without the
  // padding the text would have too few digits for a colour.
  EXPECT_EQ(ColourHexText(255, 128, 0), L"#ff8000");
  EXPECT_EQ(ColourHexText(255, 0, 16), L"#ff0010");
  EXPECT_EQ(ColourLuaText(255, 0, 16), L"{255, 0, 16}");
  // Transparency counts in percent and the opposite way to alpha: 25 gives 1 - 0.25 = 0.75, and
  // 100 gives 0.00. Two decimals are written even for whole values.
  const std::vector<std::pair<std::int32_t, const wchar_t*>> alphas = {
      {0, L"255, 255, 255, 1.00"},
      {25, L"255, 255, 255, 0.75"},
      {33, L"255, 255, 255, 0.67"},
      {100, L"255, 255, 255, 0.00"}};
  for (const auto& [transparency, text] : alphas)
    EXPECT_EQ(ColourRgbaText(255, 255, 255, transparency), text) << transparency;
  // 106 and 7 lie outside the styles that have a pattern here and fall back to a smooth line, so
  // an unfamiliar number still yields a valid text.
  const std::vector<std::pair<std::int32_t, const wchar_t*>> styles = {
      {100, L"\"smooth\""}, {101, L"\"dotted\""}, {102, L"\"dashed\""},
      {105, L"\"dashed\""}, {106, L"\"smooth\""}, {7, L"\"smooth\""}};
  for (const auto& [style, text] : styles) {
    object.lineStyle = style;
    EXPECT_EQ(object.GetLineStyleText(), text) << style;
  }
  // Fill style 106 means no filling, while 100 does fill.
  object.fillStyle = 106;
  EXPECT_FALSE(object.IsFilled());
  object.fillStyle = 100;
  EXPECT_TRUE(object.IsFilled());
}

TEST(GeometryAppletModelTest, FixedBoundsFitTheCanvasToTheirAspect) {
  figure_engine engine;
  // The lower left corner is the origin, so the two arguments are also the width and height, and
  // their quotient is the aspect.
  const auto region = [](double right, double top) {
    return s_region(ZQReal(0), ZQReal(0), ZQReal(right), ZQReal(top));
  };
  struct Case {
    std::uint32_t width, height;
    s_region bounds, fixedBounds;
    bool fixed;
    std::uint32_t pageWidth, pageHeight;
  };
  // The page's width is the smaller of the canvas width and its height times the aspect; the
  // page's height is the smaller of the canvas height and its width divided by the aspect. At
  // aspect 2 a canvas of 400 by 300 gives 400 and 400 / 2 = 200. In the last case both results
  // start from the canvas: 400 * 0.5 = 200 and 400 / 2 = 200, not half of the new width.
  const std::vector<Case> cases = {
      {400, 300, region(4, 2), region(4, 2), true, 400, 200},
      {400, 400, region(4, 2), region(4, 2), true, 400, 200},
      {400, 400, region(1, 2), region(1, 2), true, 200, 400},
      {400, 300, region(4, 2), region(4, 2), false, 400, 300},
      // No height: aspect 1.
      {400, 300, s_region(ZQReal(0), ZQReal(1), ZQReal(4), ZQReal(1)),
       s_region(ZQReal(0), ZQReal(1), ZQReal(4), ZQReal(1)), true, 300, 300},
      // Odd sizes round up: 401 / 3 is 133.67, 301 * 0.75 is 225.75.
      {401, 301, region(3, 1), region(3, 1), true, 401, 134},
      {401, 301, region(3, 4), region(3, 4), true, 226, 301},
      // The width follows the fixed bounds' aspect, the height the bounds'.
      {400, 400, region(4, 2), region(1, 2), true, 200, 200},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
    model->canvasWidth = c.width;
    model->canvasHeight = c.height;
    // Without fixed bounds the setters are not called, and the page keeps the full canvas whatever
    // the regions are.
    if (c.fixed) {
      model->SetBounds(c.bounds);
      model->SetFixedBounds(c.fixedBounds);
    }
    EXPECT_EQ(model->boundsAutomatic, !c.fixed);
    EXPECT_EQ(model->PageCanvasWidth(), c.pageWidth) << c.width << "x" << c.height;
    EXPECT_EQ(model->PageCanvasHeight(), c.pageHeight) << c.width << "x" << c.height;
  }
  EXPECT_EQ(RegionAspectRatio(region(4, 2)).value, 2.0);
  // Either setter alone fixes the bounds.
  const std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  // A new model, because those in the loop had either both setters called or neither.
  model->SetFixedBounds(region(4, 2));
  EXPECT_FALSE(model->boundsAutomatic);
}

TEST(GeometryAppletModelTest, DragHandlesMarkOnlyThePointsMadeForThem) {
  SymFigureEngine engine;
  const gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal(0)), SymScalar(ZQReal(0)), false);
  const gobject_ptr q = engine.add_point_xy(SymScalar(ZQReal(2)), SymScalar(ZQReal(0)), false);
  const gobject_ptr r = engine.add_point_xy(SymScalar(ZQReal(0)), SymScalar(ZQReal(3)), false);
  const gobject_ptr circle = engine.add_circle(p.Get(), q.Get(), false);
  // The engine's results are checked before use, so that a failed construction stops the test here
  // instead of handing null keys to the model.
  ASSERT_TRUE(p && q && r && circle);
  const std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  EXPECT_NE(model->variableContext, nullptr);
  auto* first = dynamic_cast<StubObject*>(model->objects.Add(std::make_unique<StubObject>()));
  auto* second = dynamic_cast<StubObject*>(model->objects.Add(std::make_unique<StubObject>()));
  AppletGeometryObject* shape = model->objects.Add(std::make_unique<StubShape>());
  // The key ties an app object to the figure's object and is what the lookup compares. The point r
  // gets no app object, so that a search for it finds nothing.
  first->key = p;
  second->key = q;
  shape->key = circle;
  EXPECT_EQ(model->objects.FindByGraphObject(circle.Get()), shape);
  EXPECT_EQ(model->objects.FindByGraphObject(r.Get()), nullptr);
  // The circle and the point without an app object are passed by; marking twice is marking once.
  model->MarkDragHandles({circle, r, p, p});
  EXPECT_TRUE(first->draggable);
  // The second point has an app object, but its key q is not in the list, so being a point does
  // not make it draggable.
  EXPECT_FALSE(second->draggable);
}

}  // namespace

namespace {

// A trace kind as the builders will make it: the base's writer, a condition of its own.
class StubTrace : public AppletGeometryPointTrace {
 public:
  StubTrace(AppletGeometryPoint* point, bool hasCondition) : condition_(hasCondition) {
    // The traced point is borrowed and may be null, which the test below uses for a trace that
    // must not be counted.
    tracedPoint = point;
  }
  bool HasVisibilityCondition() const override { return condition_; }

 private:
  bool condition_;
};

// Traces are numbered among the traces only, in creation order; other objects and a trace with
// no point take no number; the lines run in node against a stub runtime that checks them.
TEST(PointTraceTest, TracesAreCountedAndWrittenInOrderAndTheirFunctionsRun) {
  figure_engine engine;
  const std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  EXPECT_EQ(model->objects.CountPointTraces(), 0u);
  // Names count all objects while trace numbers count traces: p is JGOB0 and its trace JGOB1, the
  // shape and the trace without a point take JGOB2 and JGOB3, then q is JGOB4 and its trace JGOB5.
  auto* p = dynamic_cast<AppletGeometryPoint*>(model->objects.Add(std::make_unique<StubObject>()));
  AppletGeometryObject* first = model->objects.Add(std::make_unique<StubTrace>(p, false));
  model->objects.Add(std::make_unique<StubShape>());
  model->objects.Add(std::make_unique<StubTrace>(nullptr, true));
  auto* q = dynamic_cast<AppletGeometryPoint*>(model->objects.Add(std::make_unique<StubObject>()));
  AppletGeometryObject* second = model->objects.Add(std::make_unique<StubTrace>(q, true));
  // Red 255 with blue 16 has to appear as #ff0010, and green 128 alone as #008000. The second
  // trace keeps its width unset, which writes 1.
  first->lineRed = 255;
  first->lineBlue = 16;
  first->lineWidth = 2;
  second->lineGreen = 128;
  // The count must agree with the number of lines written below, since the program sizes its array
  // by it.
  EXPECT_EQ(model->objects.CountPointTraces(), 2u);

  CodeIndent writer;
  writer.level = 1;
  model->objects.WriteInteractiveTraces(writer);
  // The second line has index 1 although its objects are JGOB4 and JGOB5. A trace without a
  // condition gets a function returning 1, so the runtime can call the last argument without
  // testing for its presence.
  EXPECT_EQ(writer.text,
            L"    interactiveTraces[0] = new interactiveTrace(InteractiveTraceArrayMax,function() "
            L"{ return JGOB0X;}, function() {return JGOB0Y},\"#ff0010\" , 2, function() {return "
            L"1;});\n"
            L"    interactiveTraces[1] = new interactiveTrace(InteractiveTraceArrayMax,function() "
            L"{ return JGOB4X;}, function() {return JGOB4Y},\"#008000\" , 1, function() {return "
            L"JGOB5Vis;});\n");
  // The trace writes nothing in the draw passes, and nothing into the other objects' lines.
  CodeIndent draw;
  // A trace is drawn from its collected positions by the runtime, so a line here would draw it a
  // second time.
  first->WriteJavaScriptDraw(draw, L"ctx");
  first->WriteLuaDraw(draw, L"ctx");
  EXPECT_TRUE(draw.text.empty());

  // The arguments 1, 2, 3, 4 and -1 differ from one another, so a function that returned the wrong
  // coordinate would be noticed. A mismatch ends the program with status 3.
  const std::string program =
      "function interactiveTrace(max, x, y, colour, width, vis) {\n"
      "  this.max = max; this.x = x; this.y = y; this.colour = colour; this.width = width;\n"
      "  this.vis = vis;\n"
      "}\n"
      "function app(InteractiveTraceArrayMax, JGOB0X, JGOB0Y, JGOB4X, JGOB4Y, JGOB5Vis) {\n"
      "  var nInteractiveTraces = 2;\n"
      "  var interactiveTraces = new Array(nInteractiveTraces);\n" +
      Narrow(writer.text) +
      "  return interactiveTraces;\n"
      "}\n"
      "const t = app(50, 1, 2, 3, 4, -1);\n"
      "const good = t.length === 2 && t[0].max === 50 && t[0].x() === 1 && t[0].y() === 2 &&\n"
      "  t[0].colour === '#ff0010' && t[0].width === 2 && t[0].vis() === 1 &&\n"
      "  t[1].x() === 3 && t[1].y() === 4 && t[1].colour === '#008000' && t[1].vis() === -1;\n"
      "process.exit(good ? 0 : 3);\n";
  const std::string folder = MakeWorkFolder();
  WriteTextFile(folder + "/traces.js", program);
  // A missing node is a failure: the text is only known good once its reader took it.
  const ProgramRun check = RunProgram({"node", "--check", folder + "/traces.js"});
  const ProgramRun run = RunProgram({"node", folder + "/traces.js"});
  RemoveFolder(folder);
  EXPECT_EQ(check.status, 0) << check.output << program;
  EXPECT_EQ(run.status, 0) << run.output << program;
}

}  // namespace
