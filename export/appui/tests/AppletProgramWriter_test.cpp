// The app program writer: its set-up per target, the name lists its preparation collects, the
// texts of values and declarations, and the Mathematica DynamicModule, read back by sympy.
#include "export/appui/AppletProgramWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/MathematicaReader.h"
#include "geometry/solver/figure_engine.h"

namespace applet_program_writer_test {

// The value matters where a module is read back, since the program prints it as the variable's
// starting value; tests that look at names alone keep the default of 1.
SymScalar Var(const wchar_t* name, ZQReal value = ZQReal(1)) {
  return SymScalar(std::wstring(name), value, false);
}

// Gives a definition a name of its own, so that a writer can list t1 as a computed name and still
// reach the variables inside it: t1 defined as c * a brings in a and c.
SymScalar IV(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(name, definition));
}

// Cuts each wide character down to one char, which is right for ASCII text only. It serves name
// lists and failure messages; modules bound for sympy go through ToUtf8 instead.
std::string Narrow(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

// Hands the writer the values its program code needs, and draws one point in Mathematica.
class StubObject : public AppletGeometryObject {
 public:
  explicit StubObject(std::vector<SymScalar> values) : values_(std::move(values)) {}
  // Appends in the order given to the constructor and drops no duplicates, so the order of
  // computed names seen in the tests comes straight from the case tables.
  void BuildFromSymbolic(SymScalarList& variables) override {
    for (const SymScalar& value : values_) variables.Append(value);
  }
  // The JavaScript and Lua drawings stay empty because the programs written in these tests are
  // Mathematica modules.
  void WriteJavaScriptDraw(CodeIndent&, const CEString&) override {}
  void WriteLuaDraw(CodeIndent&, const CEString&) override {}
  // The separator belongs to the item before it: two objects give "Point[{0,0}]," and then
  // "Point[{0,0}]". A comma after the last one would leave an empty item in the graphics list.
  void WriteMathematicaDraw(CodeIndent& writer, bool isLast) override {
    writer.WriteLine(L"Point[{0,0}]" + CEString(isLast ? L"" : L","));
  }

 private:
  std::vector<SymScalar> values_;
};

// A typed value's row, as the text input writes it.
class StubTextInput : public InputScalarUIElement {
 public:
  explicit StubTextInput(const SymScalar& value) : InputScalarUIElement(value) {}
  // The label is user text inside a quoted string and so is escaped, while the name is program
  // code and is written as it stands. The space after the label is part of the text, which is why
  // the expected rows encode "a " and not "a".
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override {
    writer.WriteLine(L"Row[{Text[\"" + EscapeMathematicaString(label) +
                     L" \"],InputField[Dynamic[" + MathematicaName() + L"]]}]" +
                     (isLast ? L"" : L","));
  }
};

class StubSlider : public InputScalarUIElement {
 public:
  explicit StubSlider(const SymScalar& value) : InputScalarUIElement(value) {}
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override {
    writer.WriteLine(L"Row[{Text[\"" + EscapeMathematicaString(label) + L" \"],Slider[Dynamic[" +
                     MathematicaName() + L"],{0,10}]}]" + (isLast ? L"" : L","));
  }
};

// An advance button has no row in the module.
class StubAdvanceButton : public InputScalarUIElement {
 public:
  // Overrides no writing method, so what the module gets for this control is whatever the base
  // class does.
  explicit StubAdvanceButton(const SymScalar& value) : InputScalarUIElement(value) {}
};

class StubReadOut : public OutputScalarUIElement {
 public:
  // The label is replaced after the base constructor has run, so a test can choose text unrelated
  // to the value's name, such as one with a quote and a backslash.
  StubReadOut(const SymScalar& value, const wchar_t* text) : OutputScalarUIElement(value) {
    label = text;
  }
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override {
    writer.WriteLine(L"Row[{Text[\"" + EscapeMathematicaString(label) + L" \"],Dynamic[" +
                     MathematicaName() + L"]}]" + (isLast ? L"" : L","));
  }
};

// A point dragged in two dimensions: a local, two bindings and a locator.
class StubHandle : public VectorUIElement {
 public:
  StubHandle(const SymScalar& x, const SymScalar& y) : VectorUIElement(SymVector(x, y, false)) {
    kind = kDragHandle;
  }
  // Here the comma goes in front, and only if a local was already written. Returning true reports
  // that this control wrote one, so the caller can separate what follows.
  bool WriteMathematicaVariable(CodeIndent& writer, bool anyBefore) override {
    if (anyBefore) writer.text += L",";
    writer.WriteLine(L"H1={1,2.5}");
    return true;
  }
  // Both names follow the one local H1: with {1,2.5}, First gives 1 for x, and First of Rest gives
  // 2.5 for y. Each binding is a full statement and ends in a semicolon.
  void WriteMathematicaBinding(CodeIndent& writer) override {
    writer.WriteLine(XProgramName() + L"=Dynamic@First[H1];");
    writer.WriteLine(YProgramName() + L"=Dynamic@First[Rest[H1]];");
  }
  // Unlike the rows, the locator brings its own leading comma, so the text written before it must
  // not end in one.
  void WriteMathematicaLocator(CodeIndent& writer) override {
    writer.WriteLine(L",Locator[Dynamic[H1]]");
  }
  std::int32_t JavaPanelRows() const override { return 0; }
};

class WriterTest : public ::testing::Test {
 protected:
  // Tests with several cases also call this by hand: it replaces the model with a fresh one, so
  // controls and objects of one case do not leak into the next. The engine is shared by all of
  // them.
  void SetUp() override { model = GeometryAppletModel::Create(engine); }
  // Java and Mathematica share one writer, so the module comes from the Java factory method. The
  // text is collected in a local string and outlives the temporary factory and writer.
  std::wstring Module() {
    std::wstring program;
    AppletProgramWriterFactory().MakeJavaWriter(*model, L"")->WriteMathematicaApp(program);
    return program;
  }
  // What sympy read of each module, or why it could not, in one run of the reader.
  static std::vector<std::vector<std::string>> Read(const std::vector<std::wstring>& modules) {
    std::vector<std::string> texts;
    for (const std::wstring& module : modules) texts.push_back(ToUtf8(module));
    return ReadMathematica("module", texts);
  }

  // Declared before the model, which is created from it, so that it is destroyed after the model.
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model;
};

TEST_F(WriterTest, EachTargetsWriterIsSetUpAsItsConstructorSays) {
  AppletProgramWriterFactory factory;
  const std::unique_ptr<AppProgramWriter> page =
      factory.MakeJavaScriptWriter(*model, L"P", true, true);
  page->SetPageOptions(L"body {}", true);
  // A cast to a reference throws if the factory returned another type, so the test fails here
  // instead of reading through a null pointer.
  const auto& javaScript = dynamic_cast<const AppletProgramWriter&>(*page);
  EXPECT_EQ(javaScript.target, AppletProgramWriter::Target::kJavaScript);
  EXPECT_EQ(javaScript.model, model.get());
  EXPECT_TRUE(javaScript.fixedAspectRatio && javaScript.showCredit && javaScript.embedStyleSheet);
  EXPECT_EQ(javaScript.styleSheet, L"body {}");
  EXPECT_TRUE(javaScript.handleObjects.empty());

  const std::unique_ptr<AppProgramWriter> lua = factory.MakeLuaWriter(*model, L"L", true, 0);
  const auto& luaWriter = dynamic_cast<const AppletProgramWriter&>(*lua);
  EXPECT_EQ(luaWriter.target, AppletProgramWriter::Target::kLua);
  EXPECT_TRUE(luaWriter.fixedAspectRatio);
  EXPECT_FALSE(luaWriter.showCredit);

  const std::unique_ptr<AppProgramWriter> java = factory.MakeJavaWriter(*model, L"Tri");
  const auto& applet = dynamic_cast<const AppletProgramWriter&>(*java);
  EXPECT_EQ(applet.target, AppletProgramWriter::Target::kJavaOrMathematica);
  EXPECT_EQ(applet.appletWidth, 400);
  EXPECT_EQ(applet.appletHeight, 400);
  EXPECT_EQ(applet.PanelPositionText(), L"\"South\"");
  EXPECT_EQ(applet.PanelName() + L" " + applet.CanvasName() + L" " + applet.HandleListName() +
                L" " + applet.HandlesFieldName(),
            L"UIPanel UICanvas UIhandles handles");
  // The class names are the app name with a suffix, Tri giving TriCanvas, whereas the panel and
  // field names checked before are fixed and do not contain it.
  EXPECT_EQ(applet.CanvasClassName() + L" " + applet.GraphicsName() + L" " + applet.BoundsName() +
                L" " + applet.AppName(),
            L"TriCanvas TriGraphics TriBB Tri");
  // Addresses are compared, not contents: the writer must expose the model's own lists, so
  // controls added to the model after the writer was made are still seen.
  EXPECT_EQ(&applet.Inputs(), &model->inputs);
  EXPECT_EQ(&applet.Outputs(), &model->outputs);
  // The name lists are filled by PrepareModel, which has not run yet.
  EXPECT_TRUE(applet.computedNames.IsEmpty() && applet.inputNames.IsEmpty());
  // Only the Java and Mathematica writer writes the module.
  std::wstring program;
  // Both writers append to the same string, so one check at the end covers the two of them.
  page->WriteMathematicaApp(program);
  lua->WriteMathematicaApp(program);
  EXPECT_TRUE(program.empty());
}

// The inputs are the free variables in canonical order whatever order the values and controls
// come in; the computed names are the objects' values, then the read-outs'; a read-out of a bare
// variable makes it computed; no value is in both lists.
TEST_F(WriterTest, PrepareCollectsTheComputedNamesAndTheFreeInputs) {
  const SymScalar a = Var(L"a"), b = Var(L"b"), c = Var(L"c"), d = Var(L"d");
  // The product names c before a on purpose: the expected inputs still read {a,c}, which shows
  // that the order does not come from the expression.
  const SymScalar t1 = IV(L"t1", c * a);
  // Reaches a and c only through t1, so a case with t2 alone as the object's value checks that the
  // search for free variables goes into nested definitions.
  const SymScalar t2 = IV(L"t2", t1 + b);
  struct Case {
    std::vector<SymScalar> objectValues;
    std::vector<SymScalar> readOuts;
    const char* computed;
    const char* inputs;
  };
  // In the third case d is read out bare and so is computed, not an input, and t2 still yields
  // {a,b,c}. In the fourth, reading out b moves it from the inputs to the computed names, leaving
  // {a,c}. In the fifth, t1 comes three times and is listed once.
  const std::vector<Case> cases = {
      {{t1, t2}, {}, "{t1,t2}", "{a,b,c}"},    {{t2, t1}, {}, "{t2,t1}", "{a,b,c}"},
      {{t2}, {d, t1}, "{t2,d,t1}", "{a,b,c}"}, {{t2}, {b}, "{t2,b}", "{a,c}"},
      {{t1}, {t1, t1}, "{t1}", "{a,c}"},       {{}, {}, "{}", "{}"},
  };
  for (const Case& k : cases) {
    SetUp();
    if (!k.objectValues.empty()) model->objects.Add(std::make_unique<StubObject>(k.objectValues));
    for (const SymScalar& value : k.readOuts)
      model->outputs.Append(std::make_unique<StubReadOut>(value, L"r"));
    // Inputs without read-outs change nothing.
    model->inputs.Append(std::make_unique<StubTextInput>(d));
    AppletProgramWriter writer(*model, L"");
    ASSERT_TRUE(writer.PrepareModel());
    EXPECT_EQ(Narrow(writer.computedNames.AsString(15)), k.computed) << k.computed;
    EXPECT_EQ(Narrow(writer.inputNames.AsString(15)), k.inputs) << k.computed;
    // Checks the two lists against each other by equality of the values, not by their printed
    // text. The iterator returns null at the end, so an empty list skips the loop.
    SymScalarListIterator inputs(writer.inputNames);
    for (const SymScalar* input = inputs.First(); input; input = inputs.Next())
      EXPECT_FALSE(writer.computedNames.ContainsEqual(*input)) << k.computed;
  }
  // A model of another kind prepares nothing.
  const AppletModel plain;
  AppletProgramWriter writer(plain, L"");
  EXPECT_FALSE(writer.PrepareModel());
}

TEST(AppletProgramWriterTexts, ValuesAndDeclarationsAsEveryTargetPrintsThem) {
  struct Case {
    ZQReal value;
    const wchar_t* text;
  };
  // Zero and the tiny 1e-13 both print as 0.0, while infinite and indeterminate values print as a
  // plain 0, so the generated program holds a number in each case. One third shows the cut at 15
  // significant digits.
  const Case cases[] = {
      {ZQReal(0), L"0.0"},
      {ZQReal(1e-13), L"0.0"},
      {ZQReal(ZQReal::PlusInfinity), L"0"},
      {ZQReal(ZQReal::MinusInfinity), L"0"},
      {ZQReal(ZQReal::Indeterminate), L"0"},
      {ZQReal(1), L"1"},
      {ZQReal(0.5), L"0.5"},
      {ZQReal(-2.25e20), L"-2.25e+20"},
      {ZQReal(1.0 / 3), L"0.333333333333333"},
  };
  for (const Case& c : cases) {
    const SymScalar a = Var(L"a", c.value);
    EXPECT_EQ(AppletProgramWriter::ValueText(a), c.text) << c.value.value;
    const std::wstring v = c.text;
    EXPECT_EQ(AppletProgramWriter::JavaScriptDeclaration(a), L"var a = " + v + L";");
    EXPECT_EQ(AppletProgramWriter::JavaScriptReset(a), L"a = " + v + L";");
    EXPECT_EQ(AppletProgramWriter::LuaDeclaration(a), L"a = " + v);
    EXPECT_EQ(AppletProgramWriter::JavaDeclaration(a), L"public double a = " + v + L";");
  }
  // For a defined value the text is its node's Java form, not a number as ValueText gives.
  const SymScalar t = IV(L"t1", Var(L"a") + Var(L"b"));
  EXPECT_EQ(AppletProgramWriter::NameText(t), t.Node()->PrintJava(1));
}

TEST_F(WriterTest, WithoutControlsTheColumnHoldsTheGraphicsAlone) {
  QUIRELLE_REQUIRE_CONSUMERS("sympy");
  // A free variable is listed with its starting value, a=0.5, whereas the computed t1 is listed
  // bare among the locals.
  const SymScalar a = Var(L"a", ZQReal(0.5));
  const SymScalar t1 = IV(L"t1", a + SymScalar(ZQReal(1)));
  model->AddItemObject(
      model->objects.Add(std::make_unique<StubObject>(std::vector<SymScalar>{t1})));
  // The second object has no values and adds no local; it is there to make the comma between two
  // drawings appear.
  model->AddItemObject(model->objects.Add(std::make_unique<StubObject>(std::vector<SymScalar>{})));
  const std::wstring module = Module();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(module.rfind(L"Panel@DynamicModule[ {\na=0.5, t1},", 0), 0u) << Narrow(module);
  EXPECT_NE(module.find(L"\nColumn@{\nDynamic@Show[Graphics[{\nPoint[{0,0}],\nPoint[{0,0}]\n}]]}]"),
            std::wstring::npos)
      << Narrow(module);
  // These five characters close, in turn, the graphics list, Graphics, Show, the column and the
  // module.
  EXPECT_EQ(module.substr(module.size() - 5), L"}]]}]");

  SetUp();
  // With nothing in the model the braces of the locals, the column and the graphics list are still
  // written, so the module stays well formed.
  const std::wstring empty = Module();
  EXPECT_EQ(empty, L"Panel@DynamicModule[ {\n},Column@{\nDynamic@Show[Graphics[{\n}]]}]");
  const std::vector<std::string> graphics = {"graphics"};
  EXPECT_EQ(Read({module, empty}), (std::vector<std::vector<std::string>>{graphics, graphics}))
      << Narrow(module);
}

// An advance button writes no row: the column has no empty item wherever it stands, and a list
// of handles alone is closed.
TEST_F(WriterTest, InputsWithoutARowLeaveNoEmptyItem) {
  QUIRELLE_REQUIRE_CONSUMERS("sympy");
  const SymScalar s = Var(L"s", ZQReal(2)), n = Var(L"n", ZQReal(3));
  const SymScalar t1 = IV(L"t1", s + n);
  struct Case {
    std::vector<int> inputs;  // 0 slider, 1 advance button, 2 handle
    bool readOut;
    bool objects;
    std::vector<std::string> rows;
  };
  // The reader gives a label as hex bytes followed by the control's value; 2.0 is the starting
  // value of s.
  const std::string slider = "row " + HexBytes("s ") + " 2.0";
  // The 5.0 is worked out by sympy from the module's own text, as s + n with 2 and 3.
  const std::string readOut = "row " + HexBytes("t1 ") + " 5.0";
  // The advance button stands first, last, doubled and between other controls, since each place
  // could leave a different stray comma. The graphics item is expected even in the cases without
  // objects.
  const std::vector<Case> cases = {
      {{1}, false, true, {"graphics"}},
      // Nothing depends on the slider's variable: it is no local of the module.
      {{1, 0}, false, true, {"row " + HexBytes("s ") + " symbol s", "graphics"}},
      {{0, 1}, true, true, {slider, readOut, "graphics"}},
      {{1, 1}, true, false, {readOut, "graphics"}},
      {{2}, false, false, {"graphics"}},
      {{2, 1, 0}, true, false, {slider, readOut, "graphics"}},
  };
  std::vector<std::wstring> modules;
  for (const Case& c : cases) {
    SetUp();
    for (int input : c.inputs) {
      if (input == 0) model->inputs.Append(std::make_unique<StubSlider>(s));
      if (input == 1) model->inputs.Append(std::make_unique<StubAdvanceButton>(n));
      if (input == 2) model->inputs.Append(std::make_unique<StubHandle>(Var(L"x"), Var(L"y")));
    }
    if (c.readOut) model->outputs.Append(std::make_unique<StubReadOut>(t1, L"t1"));
    if (c.objects) model->objects.Add(std::make_unique<StubObject>(std::vector<SymScalar>{}));
    const std::wstring module = Module();
    // Each of these sequences means an empty item in a list, with or without a line break in
    // between. The raw text is checked before sympy reads it.
    for (const wchar_t* empty : {L"{,", L",,", L",}", L"{\n,", L",\n,", L",\n}"})
      EXPECT_EQ(module.find(empty), std::wstring::npos) << Narrow(module);
    modules.push_back(module);
  }
  const std::vector<std::vector<std::string>> read = Read(modules);
  // Stops the test if the reader returned a different number of results, because the loop below
  // indexes both lists together.
  ASSERT_EQ(read.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(read[i], cases[i].rows) << Narrow(modules[i]);
}

// The main road's angle: typed a, b, c and a read-out of the exact angle, valued by sympy from the
// module's own locals and definitions.
TEST_F(WriterTest, TheMainRoadsAngleReadsBackAsItsValue) {
  QUIRELLE_REQUIRE_CONSUMERS("sympy");
  // By the law of cosines the angle opposite side a is acos((25 + 36 - 16) / (2 * 5 * 6)) =
  // acos(0.75), about 0.7227.
  const SymScalar a = Var(L"a", ZQReal(4)), b = Var(L"b", ZQReal(5)), c = Var(L"c", ZQReal(6));
  const SymScalar angle =
      IV(L"angle", acos((b * b + c * c - a * a) / (SymScalar(ZQReal(2)) * b * c)));
  for (const SymScalar& input : {a, b, c})
    model->inputs.Append(std::make_unique<StubTextInput>(input));
  // The label holds a quote and a backslash, the two characters that would break the quoted string
  // if they were written unescaped.
  model->outputs.Append(std::make_unique<StubReadOut>(angle, L"a\"b\\c"));
  model->objects.Add(std::make_unique<StubObject>(std::vector<SymScalar>{}));
  const std::wstring module = Module();
  EXPECT_NE(module.find(L"Text[\"a\\\"b\\\\c \"]"), std::wstring::npos) << Narrow(module);
  const std::vector<std::string> lines = Read({module})[0];
  // Three inputs, one read-out and the graphics make five lines. The indexing below needs them,
  // and the message shows the last line, if there is one, to tell why reading failed.
  ASSERT_EQ(lines.size(), 5u) << Narrow(module) << "\n" << (lines.empty() ? "" : lines.back());
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(lines[i], "row " + HexBytes(std::string(1, static_cast<char>('a' + i)) + " ") + " " +
                            std::to_string(4 + i) + ".0");
  // Built from the unescaped label, so it matches only if the escaping in the module and its
  // reading by sympy cancel out.
  const std::string prefix = "row " + HexBytes("a\"b\\c ") + " ";
  ASSERT_EQ(lines[3].rfind(prefix, 0), 0u) << lines[3];
  // What follows the prefix is the number alone; it is compared with a tolerance because it has
  // passed through decimal text.
  EXPECT_NEAR(std::stod(lines[3].substr(prefix.size())), 0.7227342478134157, 1e-12);
  EXPECT_EQ(lines[4], "graphics");
}

}  // namespace applet_program_writer_test
