// The app model's control and read-out lists: the values the model collects from them, the drag
// handles, the Java increment pass and the order in which the model lets everything go.
#include "export/appmodel/UIElementList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

using Log = std::vector<std::string>;

SymScalar Number(int value) {
  return SymScalar(ZQReal(value));
}

SymVector Vector(int x, int y) {
  return SymVector(Number(x), Number(y), false);
}

// A scalar element that may step in Java, add a value of its own and log its end.
class StubScalar : public ScalarUIElement {
 public:
  StubScalar(int value, const char* tag, Log* log, bool steps = false, int extra = 0)
      : ScalarUIElement(Number(value)), tag_(tag), log_(log), steps_(steps), extra_(extra) {}
  ~StubScalar() override {
    if (log_) log_->push_back(tag_);
  }
  void WriteJavaIncrement(const CEString& owner, CodeIndent& writer) override {
    if (steps_)
      writer.WriteLine(owner + L".step" + CEString(tag_, tag_ + std::strlen(tag_)) + L"();");
  }
  void CollectOutputExpressions(SymScalarList& expressions) override {
    if (extra_) expressions.Append(Number(extra_));
  }

 private:
  const char* tag_;
  Log* log_;
  bool steps_;
  int extra_;
};

// A vector element; with a point it answers it as its dragged point, whatever its kind.
class StubVector : public VectorUIElement {
 public:
  StubVector(int x, int y, std::int32_t elementKind, gobject_ptr point = gobject_ptr())
      : VectorUIElement(Vector(x, y)), point_(std::move(point)) {
    kind = elementKind;
  }
  gobject_ptr HandleObject() const override { return point_; }

 private:
  gobject_ptr point_;
};

class LoggedShape : public AppletGeometryObject {
 public:
  explicit LoggedShape(Log& log) : log_(log) {}
  ~LoggedShape() override { log_.push_back(Narrow(name)); }
  void WriteJavaScriptDraw(CodeIndent&, const CEString&) override {}
  void WriteLuaDraw(CodeIndent&, const CEString&) override {}
  static std::string Narrow(const CEString& text) { return std::string(text.begin(), text.end()); }

 private:
  Log& log_;
};

std::string Text(const SymScalarList& list) {
  const CEString text = list.AsString(15);
  return std::string(text.begin(), text.end());
}

// Scalars give their expression, vectors and drag handles x then y, each element then its own
// extras, in list order; a model without read-outs collects nothing.
TEST(UIElementListTest, TheModelCollectsTheReadOutsValuesInListOrder) {
  figure_engine engine;
  struct Case {
    std::vector<int> shape;  // 0 scalar, 1 vector, 2 drag handle, 3 scalar with an extra
    const char* expressions;
  };
  const std::vector<Case> cases = {
      {{}, "{}"},
      {{0}, "{10}"},
      {{1}, "{20,21}"},
      {{0, 1, 2}, "{10,20,21,30,31}"},
      {{2, 3, 0}, "{30,31,40,99,10}"},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
    for (int shape : c.shape) {
      if (shape == 0) model->outputs.Append(std::make_unique<StubScalar>(10, "s", nullptr));
      if (shape == 1) model->outputs.Append(std::make_unique<StubVector>(20, 21, 1));
      if (shape == 2) model->outputs.Append(std::make_unique<StubVector>(30, 31, 2));
      if (shape == 3)
        model->outputs.Append(std::make_unique<StubScalar>(40, "e", nullptr, false, 99));
    }
    // Inputs are no read-outs.
    model->inputs.Append(std::make_unique<StubScalar>(77, "i", nullptr));
    SymScalarList expressions;
    model->CollectOutputExpressions(expressions);
    EXPECT_EQ(Text(expressions), c.expressions) << c.expressions;
  }
}

TEST(UIElementListTest, OnlyDragHandlesGiveTheirPointsAndOnlySteppingInputsWriteJava) {
  SymFigureEngine engine;
  const gobject_ptr p = engine.add_point_xy(Number(0), Number(0), false);
  const gobject_ptr q = engine.add_point_xy(Number(1), Number(0), false);
  const gobject_ptr r = engine.add_point_xy(Number(2), Number(0), false);
  ASSERT_TRUE(p && q && r);
  const std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  EXPECT_EQ(model->inputs.Append(nullptr), nullptr);
  model->inputs.Append(std::make_unique<StubVector>(0, 0, UIElement::kDragHandle, q));
  model->inputs.Append(std::make_unique<StubVector>(0, 0, UIElement::kVector, r));
  model->inputs.Append(std::make_unique<StubScalar>(1, "A", nullptr, true));
  model->inputs.Append(std::make_unique<StubVector>(0, 0, UIElement::kDragHandle));
  model->inputs.Append(std::make_unique<StubScalar>(2, "B", nullptr));
  model->inputs.Append(std::make_unique<StubVector>(0, 0, UIElement::kDragHandle, p));
  model->inputs.Append(std::make_unique<StubScalar>(3, "C", nullptr, true));
  EXPECT_EQ(model->inputs.size(), 7u);

  std::vector<gobject_ptr> handles;
  model->inputs.CollectHandleObjects(handles);
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_EQ(handles[0].Get(), q.Get());
  EXPECT_EQ(handles[1].Get(), p.Get());

  CodeIndent writer;
  writer.level = 1;
  model->WriteJavaIncrement(L"UICanvas", writer);
  EXPECT_EQ(writer.text, L"    UICanvas.stepA();\n    UICanvas.stepC();\n");
  CodeIndent empty;
  model->outputs.WriteJavaIncrement(L"UICanvas", empty);
  model->outputs.CollectHandleObjects(handles);
  EXPECT_TRUE(empty.text.empty());
  EXPECT_EQ(handles.size(), 2u);
}

// The controls may name objects: the objects go first, then the read-outs, then the inputs,
// each list in its own order.
TEST(UIElementListTest, TheModelLetsObjectsThenReadOutsThenInputsGoInOrder) {
  figure_engine engine;
  Log log;
  {
    std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
    model->inputs.Append(std::make_unique<StubScalar>(1, "in0", &log));
    model->objects.Add(std::make_unique<LoggedShape>(log));
    model->outputs.Append(std::make_unique<StubScalar>(2, "out0", &log));
    model->inputs.Append(std::make_unique<StubScalar>(3, "in1", &log));
    model->AddItemObject(model->objects.Add(std::make_unique<LoggedShape>(log)));
    model->outputs.Append(std::make_unique<StubScalar>(4, "out1", &log));
  }
  EXPECT_EQ(log, (Log{"JGOB0", "JGOB1", "out0", "out1", "in0", "in1"}));
}

}  // namespace

namespace {

std::string Narrowed(const CEString& text) {
  return std::string(text.begin(), text.end());
}

// Each element is named once, when it is made, from its variable or its vector's components.
TEST(UIElementNamesTest, LabelsAndIdentifiersFollowTheValues) {
  const SymScalar a(new RVIntermediateVariable(L"a", Number(2)));
  const SymScalar p(new RVIntermediateVariable(L"p", Number(3)));
  const SymScalar q(new RVIntermediateVariable(L"q", Number(4)));
  const ScalarUIElement control(a);
  const OutputScalarUIElement readOut(a);
  const VectorUIElement vector(SymVector(p, q, false));
  struct Case {
    const UIElement& element;
    std::int32_t kind;
    const char* label;
    const char* identifier;
  };
  const std::vector<Case> cases = {
      {control, UIElement::kScalar, "a", "UIa"},
      {readOut, UIElement::kScalar, "a", "UIOUTa"},
      {vector, UIElement::kVector, "p, q", "UIvecp_q"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.element.kind, c.kind) << c.identifier;
    EXPECT_EQ(Narrowed(c.element.label), c.label) << c.identifier;
    EXPECT_EQ(Narrowed(c.element.identifier), c.identifier);
    EXPECT_EQ(c.element.numberFormat, 5) << c.identifier;
  }
  EXPECT_EQ(Narrowed(control.ProgramName()), "a");
  EXPECT_EQ(Narrowed(vector.XProgramName() + L"/" + vector.YProgramName()), "p/q");
}

}  // namespace

namespace ui_element_list_passes_test {

std::wstring W(const char* text) {
  return std::wstring(text, text + std::strlen(text));
}

// What an element does under the list's bookkeeping passes.
struct Traits {
  bool row = false;    // a row of the Mathematica control column
  bool local = false;  // a local of the Mathematica module
  bool entry = false;  // an entry of the Lua control array
  int handles = 0;     // entries of the JavaScript drag-handle array
  int state = 0;       // entries of the simulation's state array
  bool random = false;
  bool velocity = false;
  bool clock = false;
  std::int32_t kind = UIElement::kScalar;
  std::int32_t rows = 1;  // rows of the Java panel
};

// Writes its tag with the index or flag each pass hands it, so that the text shows both.
class Probe : public ScalarUIElement {
 public:
  Probe(const char* tag, Traits traits, int* asked = nullptr)
      : ScalarUIElement(Number(0)), tag_(W(tag)), traits_(traits), asked_(asked) {
    kind = traits.kind;
  }
  bool NeedsClock() const override {
    if (asked_) ++*asked_;
    return traits_.clock;
  }
  bool WriteMathematicaVariable(CodeIndent& writer, bool anyBefore) override {
    if (!traits_.local) return false;
    if (anyBefore) writer.text += L",";
    writer.WriteLine(tag_ + L"={0,0}");
    return true;
  }
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override {
    if (!traits_.row) return;
    writer.WriteLine(L"Row[{" + tag_ + L"}]");
    if (!isLast) writer.text += L",";
  }
  bool WriteDragHandleEntry(CodeIndent& writer) override {
    for (int i = 0; i < traits_.handles; ++i)
      writer.text += (i ? L", " : L"") + tag_ + std::to_wstring(i);
    return traits_.handles > 0;
  }
  void WriteMouseMoveUpdate(CodeIndent& writer, std::int32_t& handleIndex) override {
    for (int i = 0; i < traits_.handles; ++i)
      writer.WriteLine(L"move " + tag_ + L" " + std::to_wstring(handleIndex++));
  }
  void WriteHandlePositionUpdate(CodeIndent& writer, std::int32_t& handleIndex) override {
    for (int i = 0; i < traits_.handles; ++i)
      writer.WriteLine(L"place " + tag_ + L" " + std::to_wstring(handleIndex++));
  }
  void WriteJavaScriptUpdateOutput(CodeIndent& writer) override {
    writer.WriteLine(L"show " + tag_);
  }
  void WriteJavaScriptUpdateInput(CodeIndent& writer) override {
    writer.WriteLine(L"read " + tag_);
  }
  std::int32_t WriteSimulationLoad(CodeIndent& writer, std::int32_t first) override {
    if (traits_.state) writer.WriteLine(L"load " + tag_ + L" " + std::to_wstring(first));
    return traits_.state;
  }
  std::int32_t WriteSimulationResult(CodeIndent& writer, std::int32_t first) override {
    if (traits_.state) writer.WriteLine(L"result " + tag_ + L" " + std::to_wstring(first));
    return traits_.state;
  }
  void WriteLuaIncrement(CodeIndent& writer) override { writer.WriteLine(L"step " + tag_); }
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override {
    if (traits_.entry)
      writer.WriteLine(tag_ + L" = controlArray[" + std::to_wstring(++controlIndex) + L"]");
  }
  void WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) override {
    if (traits_.random) return;
    ++controlIndex;
    if (traits_.entry) writer.WriteLine(L"show " + tag_ + L" " + std::to_wstring(controlIndex));
  }
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override {
    if (!traits_.entry) return anyBefore;
    if (anyBefore) writer.text += L",";
    writer.WriteLine(L"{" + tag_ + L"}");
    return true;
  }
  std::int32_t JavaPanelRows() const override { return traits_.rows; }
  bool IsRandomInput() const override { return traits_.random; }
  bool IsDefinedVelocity() const override { return traits_.velocity; }

 private:
  std::wstring tag_;
  Traits traits_;
  int* asked_;
};

Traits Row() {
  Traits t;
  t.row = true;
  return t;
}

Traits Entry() {
  Traits t;
  t.entry = true;
  return t;
}

Traits Handles(int count) {
  Traits t;
  t.handles = count;
  t.kind = UIElement::kDragHandle;
  t.rows = 0;
  return t;
}

void Fill(UIElementList& list, const std::vector<std::pair<const char*, Traits>>& elements) {
  for (const auto& [tag, traits] : elements) list.Append(std::make_unique<Probe>(tag, traits));
}

// The separators stand at the end of the text, so before the next line's indentation; only
// elements that write count for the separators and the last-element flag.
TEST(UIElementListPassesTest, SeparatorsComeOnlyBetweenWrittenEntriesBeforeTheIndentation) {
  struct Case {
    std::vector<std::pair<const char*, Traits>> elements;
    const wchar_t* rows;  // Mathematica control column, at level 1
    bool anyRow;
    const wchar_t* entries;  // Lua control array, at level 1, after a random button
  };
  const std::vector<Case> cases = {
      {{}, L"", false, L""},
      {{{"A", Row()}}, L"    Row[{A}]\n", true, L""},
      {{{"A", Row()}, {"B", Traits()}, {"C", Row()}, {"D", Entry()}},
       L"    Row[{A}]\n,    Row[{C}]\n",
       true,
       L",    {D}\n"},
      {{{"A", Traits()}, {"B", Row()}, {"C", Traits()}}, L"    Row[{B}]\n", true, L""},
      {{{"A", Entry()}, {"B", Traits()}, {"C", Entry()}}, L"", false, L",    {A}\n,    {C}\n"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    UIElementList list;
    Fill(list, cases[i].elements);
    for (int pass = 0; pass < 2; ++pass) {
      CodeIndent rows, entries;
      rows.level = entries.level = 1;
      EXPECT_EQ(list.WriteMathematicaControl(rows), cases[i].anyRow) << i;
      EXPECT_EQ(rows.text, cases[i].rows) << i;
      bool anyBefore = true;
      list.WriteLuaControlEntries(entries, anyBefore);
      EXPECT_EQ(entries.text, cases[i].entries) << i;
      EXPECT_TRUE(anyBefore) << i;
    }
  }
  // The flag runs on from the inputs to the outputs, and starts false.
  UIElementList inputs, outputs;
  Fill(inputs, {{"A", Traits()}});
  Fill(outputs, {{"B", Entry()}, {"C", Entry()}});
  CodeIndent entries;
  bool anyBefore = false;
  inputs.WriteLuaControlEntries(entries, anyBefore);
  EXPECT_FALSE(anyBefore);
  outputs.WriteLuaControlEntries(entries, anyBefore);
  EXPECT_EQ(entries.text, L"{B}\n,{C}\n");
  // Module locals: the first writer has no comma before it.
  UIElementList handles;
  Traits local;
  local.local = true;
  Fill(handles, {{"A", Traits()}, {"B", local}, {"C", Traits()}, {"D", local}});
  CodeIndent locals;
  EXPECT_TRUE(handles.WriteMathematicaVariable(locals));
  EXPECT_EQ(locals.text, L"B={0,0}\n,D={0,0}\n");
  CodeIndent none;
  EXPECT_FALSE(inputs.WriteMathematicaVariable(none));
  EXPECT_TRUE(none.text.empty());
}

// Handle indexes count from 0 over the handles only, Lua indexes from 1 (2 behind the random
// button) once per entry; every pass starts its counters again.
TEST(UIElementListPassesTest, RunningIndexesCountOnlyWhatHasAPlaceAndStartAgainEachPass) {
  UIElementList inputs;
  Fill(inputs, {{"H", Handles(1)}, {"S", Entry()}, {"N", Traits()}, {"G", Handles(2)}});
  for (int pass = 0; pass < 2; ++pass) {
    CodeIndent entries, move, update, lua;
    inputs.WriteDragHandleEntries(entries);
    EXPECT_EQ(entries.text, L"H0, G0, G1");
    inputs.WriteMouseMoveUpdate(move);
    EXPECT_EQ(move.text, L"move H 0\nmove G 1\nmove G 2\n");
    inputs.WriteJavaScriptUpdateOutput(update);
    EXPECT_EQ(update.text, L"place H 0\nshow H\nshow S\nshow N\nplace G 1\nplace G 2\nshow G\n");
    EXPECT_EQ(inputs.WriteLuaUpdateInput(lua), 1);
    EXPECT_EQ(lua.text, L"S = controlArray[1]\n");
  }
  Traits random;
  random.random = true;
  UIElementList withRandom;
  Fill(withRandom, {{"A", Entry()}, {"R", random}, {"B", Entry()}});
  CodeIndent lua;
  EXPECT_EQ(withRandom.WriteLuaUpdateInput(lua), 3);
  EXPECT_EQ(lua.text, L"A = controlArray[2]\nB = controlArray[3]\n");
  // The outputs go on from the inputs' index; the random input takes no place.
  CodeIndent shown;
  EXPECT_EQ(withRandom.WriteLuaUpdateOutput(shown, 3), 5);
  EXPECT_EQ(shown.text, L"show A 4\nshow B 5\n");
  // Elements without an update of their own take their place all the same.
  UIElementList plain;
  plain.Append(std::make_unique<StubScalar>(1, "p", nullptr));
  plain.Append(std::make_unique<StubScalar>(2, "q", nullptr));
  CodeIndent nothing;
  EXPECT_EQ(plain.WriteLuaUpdateOutput(nothing, 4), 6);
  EXPECT_EQ(plain.WriteLuaUpdateInput(nothing), 0);
  EXPECT_TRUE(nothing.text.empty());
  // The simulation's index runs through the elements from the start it is given.
  Traits two, three;
  two.state = 2;
  three.state = 3;
  UIElementList states;
  Fill(states, {{"A", two}, {"B", Traits()}, {"C", three}});
  CodeIndent load, result;
  EXPECT_EQ(states.WriteSimulationLoad(load, 5), 10);
  EXPECT_EQ(load.text, L"load A 5\nload C 7\n");
  EXPECT_EQ(states.WriteSimulationResult(result, 0), 5);
  EXPECT_EQ(result.text, L"result A 0\nresult C 2\n");
}

TEST(UIElementListPassesTest, QueriesAndTheListsOwnOrders) {
  int asked = 0;
  Traits clock;
  clock.clock = true;
  Traits velocity;
  velocity.velocity = true;
  UIElementList inputs;
  inputs.Append(std::make_unique<Probe>("V", velocity, &asked));
  inputs.Append(std::make_unique<Probe>("A", Traits(), &asked));
  inputs.Append(std::make_unique<Probe>("T", clock, &asked));
  inputs.Append(std::make_unique<Probe>("W", velocity, &asked));
  inputs.Append(std::make_unique<Probe>("Z", clock, &asked));
  inputs.Append(std::make_unique<Probe>("H", Handles(1), &asked));
  EXPECT_TRUE(inputs.NeedsClock());
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(inputs.HasRandomInput());
  EXPECT_EQ(inputs.JavaPanelRows(), 5);
  // The defined velocities read the other inputs: they come last.
  CodeIndent read;
  inputs.WriteJavaScriptUpdateInput(read);
  EXPECT_EQ(read.text, L"read A\nread T\nread Z\nread H\nread V\nread W\n");
  // A drag handle has no Lua increment.
  CodeIndent steps;
  inputs.WriteLuaIncrement(steps);
  EXPECT_EQ(steps.text, L"step V\nstep A\nstep T\nstep W\nstep Z\n");

  UIElementList empty;
  CodeIndent text;
  bool anyBefore = false;
  EXPECT_FALSE(empty.NeedsClock());
  EXPECT_FALSE(empty.HasRandomInput());
  EXPECT_FALSE(empty.WriteMathematicaVariable(text));
  EXPECT_FALSE(empty.WriteMathematicaControl(text));
  EXPECT_EQ(empty.WriteLuaUpdateInput(text), 0);
  EXPECT_EQ(empty.WriteLuaUpdateOutput(text, 7), 7);
  EXPECT_EQ(empty.WriteSimulationStore(text, 4), 4);
  EXPECT_EQ(empty.JavaPanelRows(), 0);
  empty.WriteDragHandleEntries(text);
  empty.WriteLuaControlEntries(text, anyBefore);
  EXPECT_FALSE(anyBefore);
  EXPECT_TRUE(text.text.empty());
}

// The number format is read when asked: digits in bits 0 to 4, decimals with bit 5.
TEST(UIElementNamesTest, NumberFormatsGiveTheirDigitsAndStyle) {
  struct Case {
    std::int32_t format;
    const wchar_t* digits;
    const wchar_t* javaScript;
    const wchar_t* printf;
  };
  const Case cases[] = {{0x25, L"5", L"toFixed(5)", L"%.5f"},
                        {0x05, L"5", L"toPrecision(5)", L"%.5g"},
                        {0x20, L"0", L"toFixed(0)", L"%.0f"},
                        {0x3f, L"31", L"toFixed(31)", L"%.31f"},
                        {0x4c, L"12", L"toPrecision(12)", L"%.12g"}};
  ScalarUIElement element(Number(1));
  for (const Case& c : cases) {
    element.numberFormat = c.format;
    EXPECT_EQ(element.DigitsText(), c.digits) << c.format;
    EXPECT_EQ(element.JavaScriptFormatSuffix(), c.javaScript) << c.format;
    EXPECT_EQ(element.PrintfFormat(), c.printf) << c.format;
  }
  const SymScalar a(std::wstring(L"a"), ZQReal(1), false);
  const ScalarUIElement control(a);
  EXPECT_EQ(control.MathematicaName(), a.Node()->PrintMathematica(0));
  EXPECT_EQ(control.ControlId(), control.identifier);
  EXPECT_EQ(control.JavaPanelRows(), 1);
}

}  // namespace ui_element_list_passes_test
