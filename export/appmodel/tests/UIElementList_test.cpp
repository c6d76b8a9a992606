// The app model's control and read-out lists: the values the model collects from them, the drag
// handles, the Java increment pass and the order in which the model lets everything go.
#include "export/appmodel/UIElementList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/RVIntermediateVariable.h"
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
