// The value edit a new constraint or annotation opens at once: the editor gets the new item,
// the command's step and its update lock, so that the typed value and the item are one step;
// measures and items without a value open none.
#include <gtest/gtest.h>

#include "document/items/znDistanceConstraint.h"
#include "document/model/znDocUndo.h"
#include "document/znDocResolveConstraints.h"
#include "render/renderers/znEditRequest.h"
#include "view/generators/tests/support/GeneratorViewTest.h"

namespace {

class GeneratorValueEditTest : public GeneratorViewTest {
 protected:
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    a = PointAtModel(-2, -1);
    b = PointAtModel(3, 1);
    ForgetSteps();
    view->editStarter = [this](const znDrawView::EditStart& start) {
      starts.push_back(start);
      return true;
    };
  }
  // The edits hold the command's step and lock; they end before the document goes.
  void TearDown() override {
    starts.clear();
    GeneratorViewTest::TearDown();
  }
  std::shared_ptr<znItem> a, b;
  std::vector<znDrawView::EditStart> starts;
};

TEST_F(GeneratorValueEditTest, ADistanceConstraintOpensItsEditorAtOnceInsideItsStep) {
  SelectOnly({a, b});
  SendCommand("CONSTRAIN_DISTANCE");
  ASSERT_EQ(starts.size(), 1u);
  const znDrawView::EditStart& start = starts.front();
  ASSERT_TRUE(start.request);
  EXPECT_NE(dynamic_cast<znDistanceConstraint*>(start.request->item.lock().get()), nullptr);
  // The editor holds the command's step and lock; the driver's own ended with the call.
  ASSERT_TRUE(start.undo);
  EXPECT_EQ(start.undo->document, document);
  EXPECT_TRUE(start.resolveScope);
  EXPECT_TRUE(start.resetToSelect);
  EXPECT_EQ(start.typed, 0);
  starts.clear();
  EXPECT_EQ(TakeSteps(), std::vector<wxString>{"Add Distance Constraint"});
}

TEST_F(GeneratorValueEditTest, MeasuresAndMarksWithoutAValueOpenNoEditor) {
  SelectOnly({a, b});
  SendCommand("CALC_DISTANCE_SYMBOLIC");
  const auto ab = document->AddLineSegment(a, b);
  const auto c = PointAtModel(0, 4);
  const auto ac = document->AddLineSegment(a, c);
  SelectOnly({ab, ac});
  SendCommand("CREATE_ANGLE_CONGRUENCE_ANNOTATION");
  SelectOnly({ab, ac});
  SendCommand("CONSTRAIN_PERPENDICULAR");
  EXPECT_TRUE(starts.empty());
  SelectOnly({ab, ac});
  SendCommand("CREATE_ANGLE_ANNOTATION");
  EXPECT_EQ(starts.size(), 1u);
}

}  // namespace
