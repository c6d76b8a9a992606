// Tests of the box renderers' base: the device rectangle of the page box, the frame, the eight
// handles and the pin of a selected box under their indexes, nothing of them while unselected or
// rendered for the clipboard, the highlight of the dragged handle, and the pin's one step.
#include "render/renderers/znResizeableBoxImage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znResizeableBox.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znItemIcons.h"
#include "render/renderers/znPinnedImage.h"

namespace znResizeableBoxImage_test {

// The base alone, drawing the content as one recorded dot at the box's centre.
class TestBoxImage : public znResizeableBoxImage {
 public:
  TestBoxImage() : znResizeableBoxImage(znRendererKind::Text, 6) {}
  void DrawContent(tqDC*, const znViewGeometry*, const znItemHandle&) override { ++contents; }
  int contents = 0;
};

class znResizeableBoxImageTest : public RendererFigure {
 protected:
  znResizeableBoxImageTest() {
    znTextSettings settings;
    settings.rectangle = wxRealRect(10, 10, 100, 50);
    box = std::dynamic_pointer_cast<znResizeableBox>(document.AddText(settings));
    EXPECT_NE(box, nullptr);
    // The document's first step also stores its starting state: take it here.
    { znDocUndo first(&document, L"first"); }
    document.storedSteps.clear();
  }
  std::vector<std::string> Logged(const char* kind) {
    std::vector<std::string> found;
    for (const std::string& call : Calls())
      if (call.rfind(kind, 0) == 0) found.push_back(call);
    return found;
  }
  void SetPinned(bool pinned) {
    znDisplayProperties properties = *box->GetDisplayProperties();
    properties.SetPinned(pinned);
    box->SetDisplayProperties(properties);
  }

  std::shared_ptr<znResizeableBox> box;
  TestBoxImage image;
};

TEST_F(znResizeableBoxImageTest, ASelectedBoxShowsItsFrameHandlesAndPinUnderTheirIndexes) {
  ASSERT_TRUE(box);
  wxPoint c1, c2;
  const wxRect r = znResizeableBoxImage::DeviceRect(*box, geometry, &c1, &c2);
  ASSERT_EQ(c1, wxPoint(10, 10));
  ASSERT_EQ(c2, wxPoint(110, 60));
  EXPECT_EQ(r, wxRect(10, 10, 101, 51));
  box->SetSelected(true);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, box); });
  EXPECT_EQ(image.contents, 1);
  EXPECT_EQ(Logged("Line "), (std::vector<std::string>{"Line 10 10 110 10", "Line 110 10 110 60",
                                                       "Line 110 60 10 60", "Line 10 60 10 10"}));
  const struct {
    int index, x, y;
  } handles[] = {{20, 60, 10}, {22, 110, 10}, {18, 110, 35}, {26, 110, 60},
                 {24, 60, 60}, {25, 10, 60},  {17, 10, 35},  {21, 10, 10}};
  for (const auto& h : handles) {
    SCOPED_TRACE(h.index);
    EXPECT_EQ(shapes.GetKeyBounds(h.index), wxRect(h.x - 3, h.y - 3, 7, 7));
  }
  // The frame's lines through x 10 and 110, y 10 and 60, filed with their pen's width.
  EXPECT_TRUE(shapes.GetKeyBounds(16).Contains(wxRect(10, 10, 101, 51)));
  EXPECT_TRUE(wxRect(9, 9, 103, 53).Contains(shapes.GetKeyBounds(16)));
  // The free box's standing pin just outside its first corner.
  ASSERT_TRUE(image.bitmaps[1].IsOk());
  EXPECT_EQ(Logged("Bitmap"), std::vector<std::string>{"Bitmap -9 -9 16 16"});
  EXPECT_EQ(shapes.GetKeyBounds(32), wxRect(-9, -9, 16, 16));
  // The brush and pen left null either way.
  EXPECT_EQ(dc.GetPen().GetStyle(), wxPENSTYLE_TRANSPARENT);
  EXPECT_EQ(dc.GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
}

// The pin bitmaps are read once per process: neither paints nor further renderers read a file.
TEST_F(znResizeableBoxImageTest, PaintsAndNewRenderersReadNoPinBitmapAgain) {
  ASSERT_TRUE(box);
  box->SetSelected(true);
  const std::size_t reads = znItemIcons::IconFileReads();
  for (const bool pinned : {false, true, false}) {
    SetPinned(pinned);
    Record([&] { image.Draw(&dc, &geometry, box); });
  }
  TestBoxImage another;
  EXPECT_TRUE(another.bitmaps[znPinnedImage::kPinnedBitmap].IsOk());
  Record([&] { another.Draw(&dc, &geometry, box); });
  EXPECT_EQ(znItemIcons::IconFileReads(), reads);
}

TEST_F(znResizeableBoxImageTest, UnselectedOrRenderedForTheClipboardABoxShowsOnlyItsContent) {
  ASSERT_TRUE(box);
  for (const bool selected : {false, true}) {
    box->SetSelected(selected);
    box->selectionFrame = !selected;
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, box); });
    EXPECT_TRUE(Logged("Line ").empty());
    EXPECT_TRUE(Logged("Bitmap").empty());
    for (int index = 16; index <= 32; ++index) EXPECT_TRUE(shapes.GetKeyBounds(index).IsEmpty());
  }
  EXPECT_EQ(image.contents, 2);
  // Nothing at all without a context, a geometry or a box.
  image.Draw(nullptr, &geometry, box);
  image.Draw(&dc, nullptr, box);
  image.Draw(&dc, &geometry, znItemHandle());
  EXPECT_EQ(image.contents, 2);
}

TEST_F(znResizeableBoxImageTest, APinnedBoxShowsThePushedInPinAndAClickUnpinsItInOneStep) {
  ASSERT_TRUE(box);
  box->SetSelected(true);
  for (const bool pinned : {true, false}) {
    SCOPED_TRACE(pinned);
    SetPinned(pinned);
    std::shared_ptr<znItemTarget> pin;
    image.CreateTarget(pin, box, wxRect(), 32);
    ASSERT_NE(pin, nullptr);
    pin->Activate(&document);
    EXPECT_EQ(box->GetDisplayProperties()->GetPinned(6), !pinned);
    pin->Activate(nullptr);  // without a document nothing happens
    EXPECT_EQ(box->GetDisplayProperties()->GetPinned(6), !pinned);
  }
  EXPECT_EQ(document.storedSteps, (std::vector<wxString>{L"Unpin item", L"Pin item"}));
  // Which bitmap: the pushed-in one while pinned.
  SetPinned(true);
  image.bitmaps[0] = wxBitmap(12, 10);
  Calls().clear();
  image.Draw(&dc, &geometry, box);
  EXPECT_EQ(Logged("Bitmap"), std::vector<std::string>{"Bitmap -5 -3 12 10"});
  std::shared_ptr<znItemTarget> other;
  image.CreateTarget(other, box, wxRect(), 16);
  EXPECT_EQ(other, nullptr) << "the kinds make their content targets";
}

TEST_F(znResizeableBoxImageTest,
       OnlyTheDraggedHandleIsHighlightedAndASearchHighlightKeepsItsColour) {
  ASSERT_TRUE(box);
  EXPECT_FALSE(image.GetHighlightColour(box, 16, nullptr, nullptr)) << "neither selected nor lit";
  box->SetSelected(true);
  const struct {
    int dragged;  // the target whose handle is dragged; 16 the body
    int index;
    bool lit;
  } cases[] = {
      {16, 16, true}, {16, 26, false}, {16, 32, true},  {26, 16, true},
      {26, 26, true}, {26, 25, false}, {26, 32, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dragged * 100 + c.index);
    znResizeableBoxItemTarget handle(box, c.dragged);
    handle.SetSelected(true);
    EXPECT_TRUE(handle.IsSelected());
    EXPECT_EQ(image.GetHighlightColour(box, c.index, nullptr, nullptr), c.lit);
  }
  znResizeableBoxItemTarget(box, 26).SetSelected(false);
  EXPECT_FALSE(box->IsSelected());

  // Selected and in the search highlight: the search category's colour, not selection's.
  box->SetSelected(true);
  box->highlight = 15;  // the search category
  wxColour colour;
  int width = 0;
  ASSERT_TRUE(image.GetHighlightColour(box, 16, &width, &colour));
  const znDisplayProperties defaults;
  EXPECT_EQ(colour.GetRGB(), defaults.GetLineColour(15).GetRGB());
  EXPECT_EQ(width, defaults.GetLineWidth(15));
  EXPECT_NE(defaults.GetLineColour(15).GetRGB(), defaults.GetLineColour(7).GetRGB());
}

TEST(znResizeableBoxGripCode, HandlesMoveTheirEdgesAndTheBodyAllFour) {
  const int codes[][2] = {{16, 15}, {17, 1}, {18, 2}, {19, 0},  {20, 4}, {21, 5}, {22, 6},
                          {23, 0},  {24, 8}, {25, 9}, {26, 10}, {32, 0}, {-1, 0}};
  for (const auto& c : codes) EXPECT_EQ(znResizeableBoxImage::GripCode(c[0]), c[1]) << c[0];
}

}  // namespace znResizeableBoxImage_test
