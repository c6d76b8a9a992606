// The regular-polygon tool: the circle tool's gestures give centre and vertex, the polygon starts
// with five sides and the creation is one "Add N-gon" step, also when no value edit opens.
#include <gtest/gtest.h>

#include "document/items/znNgon.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znDrawNgonMode.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/CountBoxNgonImage.h"
#include "view/tests/support/DrawModeTest.h"
#include "view/znDrawView.h"

namespace {

class DrawNgonModeTest : public DrawModeTest {
 protected:
  znEditMode* Edit() const { return dynamic_cast<znEditMode*>(view->CurrentMode().get()); }
  void Type(const wxString& text) {
    for (const wxUniChar c : text) SendChar(static_cast<int>(c.GetValue()));
  }
};

TEST_F(DrawNgonModeTest, ADragMakesAPentagonStoredAsOneStepWhenNoEditorOpens) {
  // Without an n-gon renderer nothing draws the count, so no value edit holds the command open.
  view->images.Set(znRendererKind::Ngon, nullptr);
  auto* mode = Start<znDrawNgonMode>();
  EXPECT_EQ(mode->GetModeId(), kDrawNgonModeId);
  EXPECT_EQ(frame->prompts.back(), "Drawing N-gons");
  EXPECT_EQ(mode->GetCursor(), wxCROSS_CURSOR);
  DragFromTo({300, 300}, {380, 300});
  EXPECT_FALSE(mode->centre);
  const auto census = Census();
  ASSERT_EQ(census.ngons.size(), 1u);
  const auto ngon = std::dynamic_pointer_cast<znNgon>(census.ngons[0].lock());
  ASSERT_NE(ngon, nullptr);
  // The count is a new variable of its own at 5, which the value edit changes.
  EXPECT_EQ(ngon->pointMembers.size(), 5u);
  EXPECT_TRUE(ngon->IsCountSymbolic());
  EXPECT_EQ(ngon->GetCountValue().value, 5);
  EXPECT_EQ(mode->lastNgon, ngon);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add N-gon"}));
  // The centre and the vertex clicked are the polygon's.
  EXPECT_EQ(view->GetGeometry()->ModelToDevice(ngon->GetCentreObject()->position()),
            wxPoint(300, 300));
  EXPECT_EQ(view->GetGeometry()->ModelToDevice(ngon->GetRadiusPointObject()->position()),
            wxPoint(380, 300));
}

TEST_F(DrawNgonModeTest, TheOverlayPreviewsTheCircumscribedCircle) {
  auto circles = Record(znRendererKind::Circle);
  Start<znDrawNgonMode>();
  ClickAt({300, 300});
  Move({340, 330});
  circles->drawn.clear();
  Paint();
  ASSERT_EQ(circles->drawn.size(), 1u);
  EXPECT_NEAR(view->GetGeometry()->ModelToPixels(
                  circles->drawn[0]->GetGeometry()->as_circle().radius.value),
              50, 1);
  EXPECT_EQ(document->itemSet->Size(), 0u);
}

TEST_F(DrawNgonModeTest, TheCountEditorOpensAtOnceAndSevenWithEnterIsStoredWithThePolygon) {
  view->images.Set(znRendererKind::Ngon, std::make_shared<CountBoxNgonImage>());
  Start<znDrawNgonMode>();
  DragFromTo({300, 300}, {380, 300});
  // The editor has replaced the tool.
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(view->GetCurrentModeId(), kEditSymbolicModeId);
  // Nothing is stored while the editor holds the command open.
  EXPECT_TRUE(TakeSteps().empty());
  ASSERT_EQ(Census().ngons.size(), 1u);
  Type("7");
  SendChar(WXK_RETURN);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(TakeSteps(), (std::vector<wxString>{"Add N-gon"}));
  const auto census = Census();
  ASSERT_EQ(census.ngons.size(), 1u);
  const auto ngon = std::dynamic_pointer_cast<znNgon>(census.ngons[0].lock());
  EXPECT_EQ(ngon->GetCountValue().value, 7);
  EXPECT_EQ(ngon->pointMembers.size(), 7u);
  view->images.Set(znRendererKind::Ngon, nullptr);
}

TEST_F(DrawNgonModeTest, EscapeInTheCountEditorEndsTheCreationWithoutAStep) {
  view->images.Set(znRendererKind::Ngon, std::make_shared<CountBoxNgonImage>());
  Start<znDrawNgonMode>();
  DragFromTo({300, 300}, {380, 300});
  ASSERT_NE(Edit(), nullptr);
  SendKeyDown(WXK_ESCAPE);
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(document->undoLevel, 0);
  view->images.Set(znRendererKind::Ngon, nullptr);
}

}  // namespace
