// Tests of the table box renderer: frame, panel and cells at the box's transparency, the title
// band's margins and the cells' place below it, the shortened title, the hit area, the pin, and
// the table editor's one step.
#include "render/renderers/znTableBoxImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znTableBox.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/DataBoxFigure.h"
#include "render/renderers/tests/support/FakeBoxEditors.h"

namespace znTableBoxImage_test {

class znTableBoxImageTest : public DataBoxFigure<znTableBox, znTableBoxImage> {
 protected:
  znTableBoxImageTest()
      : DataBoxFigure([](znDoc& figure, const znBoxSettings& settings) {
          return figure.AddTableBox(settings, 0, std::make_shared<znPlotData>(L"t"));
        }) {}

  void Set(int transparency, const wxString& title, int points = 10) {
    znDisplayProperties properties = *table->GetDisplayProperties();
    properties.SetTransparency(transparency);
    znTableDisplayProperties shown = properties.GetTableProperties(31);
    shown.title = title;
    shown.titleFont = wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    shown.titleColour = wxColour(0, 0, 200);
    properties.SetTableProperties(shown);
    table->SetDisplayProperties(properties);
  }
  std::shared_ptr<znTableBox>& table = box;
};

TEST_F(znTableBoxImageTest, FramePanelAndCellsTakeTheBoxsTransparency) {
  ASSERT_TRUE(table);
  const struct { int transparency, alpha; } cases[] = {{0, 255}, {50, 127}, {100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transparency);
    Set(c.transparency, wxString());
    recordingBox.Impl().calls.clear();
    image.Draw(&boxDC, &geometry, table);
    const std::string a = std::to_string(c.alpha);
    EXPECT_EQ(Logged("Rectangle"), std::vector<std::string>{"Rectangle 10 10 201 101 pen 0,0,0," +
                                                            a + " brush 255,255,255," + a});
    EXPECT_EQ(painter->alpha, c.alpha);
  }
  // Without a title the cells fill the panel inside the frame.
  EXPECT_EQ(painter->tableOrigins.back(), wxPoint(12, 12));
  EXPECT_EQ(painter->tableSizes.back(), wxSize(197, 97));
  EXPECT_EQ(table->scale, 1.0);
}

TEST_F(znTableBoxImageTest, ATitleTakesItsBandWithATenthOfItsHeightAboveAndBelow) {
  ASSERT_TRUE(table);
  Set(50, L"Table");
  image.Draw(&boxDC, &geometry, table);
  // 5 characters of 10 by 20: centred in 201, m = 2 below the top.
  EXPECT_EQ(Logged("Text"), std::vector<std::string>{"Text Table 85 12 0,0,200,127"});
  // The cells 24 below the panel's inner edge.
  ASSERT_FALSE(painter->tableOrigins.empty());
  EXPECT_EQ(painter->tableOrigins.back(), wxPoint(12, 12 + 24));
  EXPECT_EQ(painter->tableSizes.back(), wxSize(197, 97 - 24));
  // The band is filled in the table's background before the title.
  EXPECT_EQ(Logged("Rectangle").size(), 2u);
}

TEST_F(znTableBoxImageTest, ATitleWiderThanTheBoxIsShortenedAndOneTooHighIsLeftOut) {
  ASSERT_TRUE(table);
  Set(0, L"A title far wider than its box", 10);
  image.Draw(&boxDC, &geometry, table);
  // Twenty characters of 10 are the most that fit 201.
  EXPECT_EQ(Logged("Text"),
            std::vector<std::string>{"Text A title far wider... 10 12 0,0,200,255"});

  // A box lower than the band draws no title, and no cells below it.
  table->SetRect(wxRealRect(10, 10, 200, 20));
  recordingBox.Impl().calls.clear();
  painter->tableSizes.clear();
  image.Draw(&boxDC, &geometry, table);
  EXPECT_TRUE(Logged("Text").empty());
  EXPECT_TRUE(painter->tableSizes.empty());
}

TEST_F(znTableBoxImageTest, AMeasuringPassRecordsTheBoxAndThePinGivesThePinTarget) {
  ExpectRecordedBoxAndTargets<znTableBoxItemTarget>(16);
}

TEST_F(znTableBoxImageTest, TheTableEditorsOkStoresOneEditTableAndCancelNothing) {
  ASSERT_TRUE(table);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, table, wxRect(), 16);
  ASSERT_TRUE(target);
  std::shared_ptr<znEditRequest> request;

  znBoxEditors::Install(std::make_unique<FakeBoxEditors>(false));
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(request, nullptr);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(table->GetTableData()->variable, L"t");

  auto ok = std::make_unique<FakeBoxEditors>(true);
  ok->tableProperties.title = L"Edited";
  znBoxEditors::Install(std::move(ok));
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(document.storedSteps, std::vector<wxString>{L"Edit Table"});
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(table->GetTableData()->variable, L"edited");
  EXPECT_EQ(table->GetDisplayProperties()->GetTableProperties(31).title, L"Edited");
}

}  // namespace znTableBoxImage_test
