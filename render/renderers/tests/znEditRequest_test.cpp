// Tests of the edit requests: their fields when made, their kinds and their font.
#include "render/renderers/znEditRequest.h"

#include <gtest/gtest.h>

#include "render/renderers/tests/support/RendererFigure.h"

namespace znEditRequest_test {

class znEditRequestTest : public RendererFigure {};

TEST_F(znEditRequestTest, ANewRequestIsEmptyAndEachKindAnswersItsNumber) {
  const std::shared_ptr<znEditRequest> requests[] = {
      std::make_shared<znEditRequestSymbolic>(), std::make_shared<znEditRequestLabel>(),
      std::make_shared<znEditRequestExpression>(), std::make_shared<znEditRequestAnnotation>(),
      std::make_shared<znEditRequestOutputName>()};
  int kind = 2;
  for (const auto& request : requests) {
    EXPECT_EQ(static_cast<int>(request->GetKind()), kind++);
    EXPECT_TRUE(HasEditorMode(request->GetKind()));
    EXPECT_EQ(request->index, -1);
    EXPECT_EQ(request->rect, wxRect(0, 0, 0, 0));
    EXPECT_TRUE(request->text.empty());
    EXPECT_EQ(request->userValue, 0);
    EXPECT_FALSE(request->isVector);
    EXPECT_FALSE(request->isAngle);
    EXPECT_TRUE(request->item.expired());
  }
  // Any other code opens the plain text field.
  for (const int other : {0, 1, 7}) EXPECT_FALSE(HasEditorMode(static_cast<znEditKind>(other)));
}

TEST_F(znEditRequestTest, TheFontIsTheItemsScaledOrTheStockOnceItIsGone) {
  znDisplayProperties::SetDefaultTextFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)), 0);
  znEditRequestSymbolic request;
  EXPECT_EQ(request.GetFont(&geometry), *wxNORMAL_FONT);
  {
    // An item the test alone holds, so that it goes at the block's end.
    auto p = std::make_shared<znPoint>(Point(1, 1)->GetGeometry());
    request.SetItem(p);
    geometry.Zoom(2);
    EXPECT_EQ(request.GetFont(&geometry), MakeItemFont(*p, &geometry));
    EXPECT_EQ(request.GetFont(&geometry).GetPointSize(),
              MakeItemFont(*p, nullptr).GetPointSize() * 2);
  }
  EXPECT_TRUE(request.item.expired());
  EXPECT_EQ(request.GetFont(&geometry), *wxNORMAL_FONT);
}

}  // namespace znEditRequest_test
