// Tests of the plot box renderer: frame and panel at the box's transparency, the plot area
// inside the frame and below the title, the shortened title, small boxes, the hit area, the pin,
// and the plot editor's one step.
#include "render/renderers/znPlotBoxImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPlotBox.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/DataBoxFigure.h"
#include "render/renderers/tests/support/FakeBoxEditors.h"

namespace znPlotBoxImage_test {

class znPlotBoxImageTest : public DataBoxFigure<znPlotBox, znPlotBoxImage> {
 protected:
  znPlotBoxImageTest()
      : DataBoxFigure([](znDoc& figure, const znBoxSettings& settings) {
          // The plot data starts with the variable t, which the editor test later expects to find
          // untouched after a cancel.
          return figure.AddPlotBox(settings, 0, std::make_shared<znPlotData>(L"t"), 0);
        }) {}

  // Works on a copy of the display properties and of the plot properties inside them, so nothing
  // reaches the box until both are written back, the inner one first.
  void Set(int transparency, const wxString& title) {
    znDisplayProperties properties = *plot->GetDisplayProperties();
    properties.SetTransparency(transparency);
    znPlotDisplayProperties shown = properties.GetPlotProperties(30);
    shown.titleText = title;
    shown.titleFont = wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    shown.titleColour = wxColour(0, 120, 0);
    properties.SetPlotProperties(shown);
    plot->SetDisplayProperties(properties);
  }
  // Another name for the base's box, not a second owner: it follows the base if that pointer is
  // reset. The base is built first, so there is an object to bind to.
  std::shared_ptr<znPlotBox>& plot = box;
};

TEST_F(znPlotBoxImageTest, FrameAndPanelTakeTheBoxsTransparencyAndAnUntitledPlotTheRest) {
  ASSERT_TRUE(plot);
  // Alpha is the opaque share of 255 cut to a whole number: at 50 it is 127.5, giving 127.
  const struct { int transparency, alpha; } cases[] = {{0, 255}, {50, 127}, {100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transparency);
    Set(c.transparency, wxString());
    recordingBox.Impl().calls.clear();
    image.Draw(&boxDC, &geometry, plot);
    const std::string a = std::to_string(c.alpha);
    EXPECT_EQ(Logged("Rectangle"), std::vector<std::string>{"Rectangle 10 10 201 101 pen 0,0,0," +
                                                            a + " brush 255,255,255," + a});
    EXPECT_TRUE(Logged("Text").empty());
    EXPECT_EQ(painter->alpha, c.alpha);
    // The view range fitted to the plot area, and the plot drawn there.
    ASSERT_FALSE(painter->plots.empty());
    // The box covers 201 by 101 pixels from (10, 10); the frame takes 5 on each side, leaving 191
    // by 91 from (15, 15).
    EXPECT_EQ(painter->plots.back(), wxRect(15, 15, 191, 91));
    EXPECT_EQ(painter->fitted.back(), wxSize(191, 91));
  }
  EXPECT_EQ(painter->factor, 1.0);
}

TEST_F(znPlotBoxImageTest, ATitleSitsAboveThePlotAndOneWiderThanTheBoxIsShortened) {
  ASSERT_TRUE(plot);
  Set(0, L"Plot");
  image.Draw(&boxDC, &geometry, plot);
  // 4 characters of 10 by 20 centred in 201, a tenth of 20 below the top.
  EXPECT_EQ(Logged("Text"), std::vector<std::string>{"Text Plot 90 12 0,120,0,255"});
  // The title pushes the top of the plot down by 24 and takes the same 24 off its height, so the
  // bottom edge stays at 106.
  EXPECT_EQ(painter->plots.back(), wxRect(15, 15 + 24, 191, 91 - 24));

  // 30 characters would need 300 pixels in a box of 201. The shortened text has 17 characters and
  // three dots, 200 pixels, so centring it leaves it at the box's left edge, x 10.
  Set(0, L"A title far wider than its box");
  recordingBox.Impl().calls.clear();
  image.Draw(&boxDC, &geometry, plot);
  EXPECT_EQ(Logged("Text"),
            std::vector<std::string>{"Text A title far wider... 10 12 0,120,0,255"});
}

TEST_F(znPlotBoxImageTest, TheFrameMovesThePlotInByHalfTheLeastOfTenAndTheBoxsSides) {
  // Half is a whole-number division: a width of 9 gives an inset of 4 and leaves 1 pixel, a width
  // of 8 leaves none. For a single pixel the inset is 0, so the area is the box itself and no size
  // turns negative.
  const struct {
    wxRect box, area;
  } cases[] = {{wxRect(0, 0, 201, 101), wxRect(5, 5, 191, 91)},
               {wxRect(0, 0, 10, 10), wxRect(5, 5, 0, 0)},
               {wxRect(0, 0, 8, 20), wxRect(4, 4, 0, 12)},
               {wxRect(0, 0, 9, 20), wxRect(4, 4, 1, 12)},
               {wxRect(3, 7, 1, 1), wxRect(3, 7, 1, 1)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box.width);
    EXPECT_EQ(znPlotBoxImage::FramedArea(c.box), c.area);
  }
  // A box of 8 by 20 pixels on the device.
  ASSERT_TRUE(plot);
  plot->SetRect(wxRealRect(10, 10, 7, 19));
  Set(0, wxString());
  image.Draw(&boxDC, &geometry, plot);
  EXPECT_EQ(painter->plots.back(), wxRect(14, 14, 0, 12));
}

TEST_F(znPlotBoxImageTest, AMeasuringPassRecordsTheBoxAndThePinGivesThePinTarget) {
  ExpectRecordedBoxAndTargets<znPlotBoxItemTarget>(21);
}

TEST_F(znPlotBoxImageTest, ThePlotEditorsOkStoresOneEditPlotAndCancelNothing) {
  ASSERT_TRUE(plot);
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, plot, wxRect(), 16);
  ASSERT_TRUE(target);
  std::shared_ptr<znEditRequest> request;
  const std::shared_ptr<znPlotData> original = plot->GetPlotData();

  auto cancel = std::make_unique<FakeBoxEditors>(false);
  // Taken before the move, which leaves cancel null, and read before other editors are installed.
  FakeBoxEditors* asked = cancel.get();
  znBoxEditors::Install(std::move(cancel));
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(request, nullptr);
  EXPECT_EQ(asked->givenSize, wxSize(201, 101));
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  // Compares pointers, so even an equal copy put in its place would fail; the next check rules out
  // a change made inside the same object.
  EXPECT_EQ(plot->GetPlotData(), original);
  EXPECT_EQ(original->variable, L"t");

  auto ok = std::make_unique<FakeBoxEditors>(true);
  ok->plotProperties.titleText = L"Edited";
  znBoxEditors::Install(std::move(ok));
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(document.storedSteps, std::vector<wxString>{L"Edit Plot"});
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(plot->GetPlotData()->variable, L"edited");
  EXPECT_EQ(plot->GetDisplayProperties()->GetPlotProperties(30).titleText, L"Edited");
}

}  // namespace znPlotBoxImage_test
