// Results that come back with their figure, from a file or from an undo step: complete as they
// were, and following the figure's inputs as the results of a figure built in code do (the same
// content MathML with the inputs' values, the same numbers) before and after an input changes.
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znItemVisitor.h"
#include "document/model/znDocUndo.h"
#include "document/results/znBackgroundEvaluateThread.h"
#include "document/results/znValueObject.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/RValue.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIO.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/tests/support/SourceFile.h"

namespace znDocStoredResultInputs_test {

// The saved triangle's inputs and corners.
constexpr double kSides[3] = {22, 18, 15};
constexpr double kCorners[3][2] = {
    {-1.805028970448099, 6.582683618048760},
    {-9.992779781472095, -5.985559562944196},
    {11.984528103154496, -4.986591022733895},
};

std::shared_ptr<znAngleMeasure> FindAngle(znDoc& document) {
  struct Finder : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle& self) override {
      if (!found && dynamic_cast<znAngleMeasure*>(&item))
        found = std::dynamic_pointer_cast<znAngleMeasure>(self.lock());
    }
    std::shared_ptr<znAngleMeasure> found;
  } finder;
  document.Accept(finder, false);
  return finder.found;
}

// The exact result as a client that asks for it with the inputs' values reads it.
std::wstring ContentWithValues(znAngleMeasure& angle) {
  const SymExpression value = GetValueExpression(angle.GetValue().GetValue());
  if (!value.Object()) return std::wstring();
  MathLayoutOptions options;
  options.variableValues = true;
  return std::wstring(value.Object()->ToMathMLSemantics(false, true, options));
}

// The exact result's number, from its inputs' values as they stand now.
double Number(znAngleMeasure& angle) {
  const SymExpression value = GetValueExpression(angle.GetValue().GetValue());
  if (!value.HoldsScalar()) return std::nan("");
  SymScalar scalar = value.Object()->AsScalar();
  scalar.Reevaluate();
  return scalar.Value().value;
}

// The corner's angle at A for the sides: the law of cosines.
double AngleAtA(double a, double b, double c) {
  return std::acos((b * b + c * c - a * a) / (2 * b * c));
}

// The input's value set as a client's Set Input sets it, in its own step.
void SetInput(znDoc& document, const wxString& name, double value) {
  znVariable* variable = document.variables.Find(name);
  ASSERT_NE(variable, nullptr) << name;
  znDocUndo undo(&document, "Set Input");
  variable->value.SetValue(ZQReal(value));
  document.variables.UpdateInEngine(name);
  undo.discard = 0;
}

// While it lasts every evaluation waits before its first pass, so that a step stored meanwhile
// holds its result as pending.
class EvaluationHold {
 public:
  EvaluationHold() {
    held_ = true;
    znBackgroundEvaluateThread::SetPassHookForTests(&Wait);
  }
  ~EvaluationHold() {
    Release();
    znBackgroundEvaluateThread::SetPassHookForTests(nullptr);
  }
  EvaluationHold(const EvaluationHold&) = delete;
  EvaluationHold& operator=(const EvaluationHold&) = delete;
  void Release() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      held_ = false;
    }
    released_.notify_all();
  }

 private:
  static void Wait(int pass) {
    if (pass != 0) return;
    std::unique_lock<std::mutex> hold(lock_);
    released_.wait(hold, [] { return !held_; });
  }
  static inline std::mutex lock_;
  static inline std::condition_variable released_;
  static inline bool held_ = false;
};

class DocStoredResultInputs : public ::testing::Test {
 protected:
  // The saved triangle built as a user builds it: sides a, b, c as inputs, the exact angle at A.
  void BuildTriangle() {
    ASSERT_NO_FATAL_FAILURE(BuildSides());
    builtAngle = AddExactAngle();
    ASSERT_NE(builtAngle, nullptr);
    built.SettleResults();
    ASSERT_EQ(builtAngle->GetValue().state, znResult::kComplete);
  }
  // The points, sides and side lengths; the sector of the angle at A, found by trying as a user
  // does.
  void BuildSides() {
    znDoc& document = built.document;
    SymScalar sides[3] = {SymScalar(std::wstring(L"a"), ZQReal(kSides[0]), true),
                          SymScalar(std::wstring(L"b"), ZQReal(kSides[1]), true),
                          SymScalar(std::wstring(L"c"), ZQReal(kSides[2]), true)};
    for (const SymScalar& side : sides) document.engine->variables().variables().Add(side);
    std::shared_ptr<znItem> corner[3];
    for (int i = 0; i < 3; ++i)
      corner[i] =
          document.AddPoint(s_point(ZQReal(kCorners[i][0]), ZQReal(kCorners[i][1])), 0, ZQReal(0));
    AB = document.AddLineSegment(corner[0], corner[1]);
    ASSERT_NE(document.AddLineSegment(corner[1], corner[2]), nullptr);
    CA = document.AddLineSegment(corner[2], corner[0]);
    ASSERT_TRUE(AB && CA);
    const auto value = [](const SymScalar& s) { return MakeValueObject(SymExpression(s)); };
    ASSERT_NE(document.AddDistanceConstraint(corner[1], corner[2], value(sides[0])), nullptr);
    ASSERT_NE(document.AddDistanceConstraint(corner[2], corner[0], value(sides[1])), nullptr);
    ASSERT_NE(document.AddDistanceConstraint(corner[0], corner[1], value(sides[2])), nullptr);
    const double expected = AngleAtA(kSides[0], kSides[1], kSides[2]);
    bool found = false;
    for (int i = 0; i < 4 && !found; ++i) {
      quadrant = tqAngleQuadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto real = document.AddAngleMeasure(quadrant, AB, CA, 1, nullptr, nullptr, false);
      ASSERT_NE(real, nullptr);
      const SymExpression number = GetValueExpression(real->GetResult(0).GetValue(), 0);
      const double got = number.HoldsScalar() ? number.Object()->AsScalar().Value().value : -1;
      document.itemSet->Remove(real);
      found = std::fabs(got - expected) < 1e-9;
    }
    ASSERT_TRUE(found);
  }
  // The exact angle at A, added as its own step.
  std::shared_ptr<znAngleMeasure> AddExactAngle() {
    return std::dynamic_pointer_cast<znAngleMeasure>(
        built.document.AddAngleMeasure(quadrant, AB, CA, 0, nullptr, nullptr, false));
  }
  void OpenTriangle() {
    std::string path;
    ASSERT_TRUE(SourceFile("tests/figures/triangle_sides.xml", path));
    // As the program opens it: the figure read becomes the history's only step.
    ASSERT_TRUE(opened.document.OnOpenDocument(path));
    openedAngle = FindAngle(opened.document);
    ASSERT_NE(openedAngle, nullptr);
    ASSERT_EQ(openedAngle->GetValue().state, znResult::kComplete);
  }
  // Both figures' angles: the same MathML, the law of cosines' number for the sides.
  void ExpectSameAngles(double a, double b, double c) {
    const std::wstring content = ContentWithValues(*builtAngle);
    EXPECT_NE(content.find(L"variable-value = \"" + std::to_wstring(int(a))), std::wstring::npos)
        << wxString(content).ToStdString();
    EXPECT_EQ(ContentWithValues(*openedAngle), content);
    EXPECT_NEAR(Number(*builtAngle), AngleAtA(a, b, c), 1e-12);
    EXPECT_NEAR(Number(*openedAngle), AngleAtA(a, b, c), 1e-12);
  }

  StorageScope storage;
  StoredDocument built, opened;
  std::shared_ptr<znItem> AB, CA;
  tqAngleQuadrant quadrant;
  std::shared_ptr<znAngleMeasure> builtAngle, openedAngle;
};

TEST_F(DocStoredResultInputs, AnOpenedResultFollowsItsInputsAsABuiltOneDoes) {
  ASSERT_NO_FATAL_FAILURE(BuildTriangle());
  ASSERT_NO_FATAL_FAILURE(OpenTriangle());
  {
    SCOPED_TRACE("as read");
    ExpectSameAngles(22, 18, 15);
  }
  for (StoredDocument* figure : {&built, &opened}) SetInput(figure->document, "a", 25);
  {
    SCOPED_TRACE("after a Set Input");
    ExpectSameAngles(25, 18, 15);
  }
  for (StoredDocument* figure : {&built, &opened}) ASSERT_TRUE(figure->History().Undo());
  // The undo reads the figure back from its snapshot: the stored result again.
  builtAngle = FindAngle(built.document);
  openedAngle = FindAngle(opened.document);
  ASSERT_NE(builtAngle, nullptr);
  ASSERT_NE(openedAngle, nullptr);
  {
    SCOPED_TRACE("after its undo");
    ExpectSameAngles(22, 18, 15);
  }
}

// A step stored while the angle's evaluation runs holds the result by its registry id; the
// complete result the evaluation leaves comes back through that id when an undo returns to the
// step: complete at once, no evaluation of its own, the same value, following the inputs.
TEST_F(DocStoredResultInputs, AResultPendingInItsStepComesBackCompleteFromTheRegistry) {
  ASSERT_NO_FATAL_FAILURE(BuildSides());
  std::wstring pendingText;
  std::int32_t serial = -1;
  {
    EvaluationHold hold;
    builtAngle = AddExactAngle();
    ASSERT_NE(builtAngle, nullptr);
    const znResult pending = builtAngle->generator.evaluator.GetCurrentResult();
    ASSERT_NE(pending.state, znResult::kComplete);
    serial = pending.serial;
    pendingText = built.Text();
  }
  ASSERT_NE(pendingText.find(L"value_is_valid=\"0\" value_id=\"" + std::to_wstring(serial) + L"\""),
            std::wstring::npos);
  built.SettleResults();
  const znResult evaluated = builtAngle->GetValue();
  ASSERT_EQ(evaluated.state, znResult::kComplete);
  ASSERT_EQ(built.document.LookupResult(serial).state, znResult::kComplete);
  const std::wstring content = ContentWithValues(*builtAngle);

  // A later step, stored with the result complete, then undone: the angle's step is read back.
  SetInput(built.document, "a", 25);
  ASSERT_TRUE(built.History().Undo());
  const auto back = FindAngle(built.document);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back, builtAngle);
  EXPECT_FALSE(back->generator.evaluator.IsRunning());
  EXPECT_EQ(back->generator.evaluator.GetCurrentResult().serial, -1);
  EXPECT_FALSE(back->IsStale());
  ASSERT_EQ(back->GetValue().state, znResult::kComplete);
  EXPECT_EQ(ContentWithValues(*back), content);
  EXPECT_NEAR(Number(*back), AngleAtA(22, 18, 15), 1e-12);
  // Its variables are the figure's: an input set afterwards shows in it.
  SetInput(built.document, "b", 20);
  EXPECT_NE(ContentWithValues(*back).find(L"variable-value = \"20\">b"), std::wstring::npos)
      << wxString(ContentWithValues(*back)).ToStdString();
  EXPECT_NEAR(Number(*back), AngleAtA(22, 20, 15), 1e-12);
}

}  // namespace znDocStoredResultInputs_test
