// The rotation, dilation and reflection tools over a real view: the command lays the tool over the
// select mode with the selection as the items to transform, a click on a point or on empty canvas
// gives the centre and makes the transform and the images as one step named by the tool;
// Escape or Undo before that leaves the figure and the history as they were.
#include <gtest/gtest.h>

#include <memory>

#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znTransform.h"
#include "document/model/znDocUndo.h"
#include "render/renderers/znEditRequest.h"
#include "view/generators/tests/support/GeneratorViewTest.h"
#include "view/modes/znModeId.h"
#include "view/modes/znRotationMode.h"

namespace znTransformMode_test {

class TransformModeTest : public GeneratorViewTest {
 protected:
  void SetUp() override {
    GeneratorViewTest::SetUp();
    if (HasFatalFailure()) return;
    view->editStarter = [this](const znDrawView::EditStart& start) {
      starts.push_back(start);
      return true;
    };
    a = PointAtModel(-2, -1);
    b = PointAtModel(3, -1);
    c = PointAtModel(0, 3);
    for (auto [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) ASSERT_NE(Segment(p, q), nullptr);
    Paint();
  }
  void TearDown() override {
    starts.clear();
    GeneratorViewTest::TearDown();
  }
  template <class T>
  int Count() {
    struct Counter : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (dynamic_cast<T*>(&item)) ++n;
      }
      int n = 0;
    } counter;
    document->Accept(counter, false);
    return counter.n;
  }
  void SelectTriangle() {
    std::list<znItemHandle> all;
    struct Every : znItemVisitor {
      void VisitItem(znItem&, const znItemHandle& self) override { items->push_back(self); }
      std::list<znItemHandle>* items;
    } every;
    every.items = &all;
    document->Accept(every, false);
    document->SetItemsSelected(all, true, true);
    document->OnSelectionChanged();
  }
  void ClickAt(const wxPoint& at) {
    SendMouse(wxEVT_MOTION, at);
    SendMouse(wxEVT_LEFT_DOWN, at, 1);
    SendMouse(wxEVT_LEFT_UP, at, 0);
  }

  std::shared_ptr<znItem> a, b, c;
  std::vector<znDrawView::EditStart> starts;
};

TEST_F(TransformModeTest, TheRotationToolLiesOverTheSelectModeAndEscapeLeavesNothing) {
  SelectTriangle();
  ASSERT_TRUE(Enabled("CONSTRUCT_ROTATION"));
  const std::size_t items = ItemCount();
  const std::size_t steps = document->storedSteps.size();
  SendCommand("CONSTRUCT_ROTATION");
  EXPECT_EQ(view->GetCurrentModeId(), kRotationModeId);
  EXPECT_EQ(view->modes.size(), 2u);
  EXPECT_EQ(frame->prompts.back(), "Choose the center of rotation");
  // The selection is the tool's now.
  EXPECT_EQ(document->GetSelectionCount(), 0);
  auto* mode = dynamic_cast<znRotationMode*>(view->CurrentMode().get());
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->items.size(), items);
  SendMouse(wxEVT_MOTION, {500, 200});
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_EQ(ItemCount(), items);
  EXPECT_EQ(document->storedSteps.size(), steps);
  EXPECT_EQ(document->undoLevel, 0);
}

TEST_F(TransformModeTest, AClickOnEmptyCanvasCentresTheRotationAsOneStep) {
  SelectTriangle();
  const std::size_t steps = document->storedSteps.size();
  SendCommand("CONSTRUCT_ROTATION");
  ClickAt({600, 150});
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_EQ(Count<znTransform>(), 1);
  // The new centre and the images of the three points and the three segments.
  EXPECT_EQ(Count<znPoint>(), 7);
  EXPECT_EQ(Count<znLineSegment>(), 6);
  // The angle's editor opens on the new rotation and holds the step until the edit ends.
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_TRUE(starts[0].request);
  EXPECT_NE(dynamic_cast<znRotation*>(starts[0].request->item.lock().get()), nullptr);
  EXPECT_TRUE(starts[0].request->isAngle);
  EXPECT_TRUE(starts[0].undo);
  EXPECT_EQ(document->storedSteps.size(), steps);
  starts.clear();
  ASSERT_EQ(document->storedSteps.size(), steps + 1);
  EXPECT_EQ(document->storedSteps.back(), "Add Rotation");
  EXPECT_EQ(document->undoLevel, 0);
}

TEST_F(TransformModeTest, AnExistingPointIsTheDilationsCentre) {
  SelectTriangle();
  const std::size_t steps = document->storedSteps.size();
  SendCommand("CONSTRUCT_DILATION");
  EXPECT_EQ(view->GetCurrentModeId(), kDilationModeId);
  ClickAt(DeviceOf(c));
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(Count<znTransform>(), 1);
  // No new centre, and the centre is its own image: two new points and three segments.
  EXPECT_EQ(Count<znPoint>(), 5);
  EXPECT_EQ(Count<znLineSegment>(), 6);
  // The factor's editor holds the step until the edit ends.
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_TRUE(starts[0].request);
  EXPECT_NE(dynamic_cast<znDilation*>(starts[0].request->item.lock().get()), nullptr);
  EXPECT_FALSE(starts[0].request->isAngle);
  starts.clear();
  ASSERT_EQ(document->storedSteps.size(), steps + 1);
  EXPECT_EQ(document->storedSteps.back(), "Add Dilation");
}

TEST_F(TransformModeTest, UndoLeavesTheReflectionToolAndASegmentClickedIsTheMirror) {
  const std::size_t steps = document->storedSteps.size();
  document->SetItemsSelected({c}, true, true);
  document->OnSelectionChanged();
  SendCommand("CONSTRUCT_REFLECTION");
  EXPECT_EQ(view->GetCurrentModeId(), kReflectionModeId);
  wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
  view->ProcessEvent(undo);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(view->modes.size(), 1u);
  EXPECT_EQ(Count<znTransform>(), 0);
  EXPECT_EQ(document->storedSteps.size(), steps);
  // Again, and the triangle's base is the mirror: c's image is the only new point.
  document->SetItemsSelected({c}, true, true);
  document->OnSelectionChanged();
  SendCommand("CONSTRUCT_REFLECTION");
  const wxPoint pa = DeviceOf(a), pb = DeviceOf(b);
  ClickAt({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(Count<znTransform>(), 1);
  EXPECT_EQ(Count<znPoint>(), 4);
  EXPECT_EQ(Count<znLineSegment>(), 3);
  ASSERT_EQ(document->storedSteps.size(), steps + 1);
  EXPECT_EQ(document->storedSteps.back(), "Add Reflection");
}

}  // namespace znTransformMode_test
