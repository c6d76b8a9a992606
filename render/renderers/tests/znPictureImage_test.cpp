// Tests of the picture renderer: transparency 0, 50 and 100 read back from the pixels, the alpha
// of an image with and without its own, the turned image at angle 90, the hit rectangle of a
// measuring pass, a second paint that scales nothing, and the target that edits nothing.
#include "render/renderers/znPictureImage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "toolkit/wxGCDCEx.h"

namespace znPictureImage_test {

// A 40 by 20 image: red on the left half, blue on the right.
wxImage TwoHalves() {
  wxImage image(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) image.SetRGB(x, y, x < 20 ? 255 : 0, 0, x < 20 ? 0 : 255);
  return image;
}

class znPictureImageTest : public RendererFigure {
 protected:
  znPictureImageTest() {
    znPictureSettings settings;
    settings.rectangle = wxRealRect(20, 30, 80, 40);
    picture =
        std::dynamic_pointer_cast<znPicture>(document.AddPastedPicture(settings, TwoHalves()));
    EXPECT_NE(picture, nullptr);
    // The document's first step also stores its starting state: take it here.
    { znDocUndo first(&document, L"first"); }
    document.storedSteps.clear();
  }
  ~znPictureImageTest() override { znImageManager::Delete(); }
  void Set(int transparency, int angle) {
    znDisplayProperties properties = *picture->GetDisplayProperties();
    properties.SetTransparency(transparency);
    properties.SetAngleDegrees(angle);
    picture->SetDisplayProperties(properties);
  }
  // The picture painted on white, as an image.
  wxImage Painted() {
    wxBitmap bitmap(200, 120, 24);
    {
      wxMemoryDC memory(bitmap);
      memory.SetBackground(*wxWHITE_BRUSH);
      memory.Clear();
      wxGCDCEx gc(memory);
      tqDC paint(&gc);
      paint.visibleRect = wxRect(0, 0, 200, 120);
      image.Draw(&paint, &geometry, picture);
    }
    return bitmap.ConvertToImage();
  }
  static wxColour At(const wxImage& painted, int x, int y) {
    return wxColour(painted.GetRed(x, y), painted.GetGreen(x, y), painted.GetBlue(x, y));
  }

  std::shared_ptr<znPicture> picture;
  znPictureImage image;
};

TEST_F(znPictureImageTest, TransparencyShowsInThePixelsAndInTheAlpha) {
  ASSERT_TRUE(picture);
  const wxRect r = znResizeableBoxImage::DeviceRect(*picture, geometry, nullptr, nullptr);
  const wxPoint left(r.x + r.width / 4, r.y + r.height / 2), right(r.x + 3 * r.width / 4, left.y);
  const struct {
    int transparency;
    wxColour left, right;
  } cases[] = {
      {0, wxColour(255, 0, 0), wxColour(0, 0, 255)},
      {50, wxColour(255, 128, 128), wxColour(128, 128, 255)},
      {100, wxColour(255, 255, 255), wxColour(255, 255, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transparency);
    Set(c.transparency, 0);
    const wxImage painted = Painted();
    for (const auto& [at, expected] : {std::pair(left, c.left), std::pair(right, c.right)}) {
      const wxColour got = At(painted, at.x, at.y);
      EXPECT_NEAR(got.Red(), expected.Red(), 2);
      EXPECT_NEAR(got.Green(), expected.Green(), 2);
      EXPECT_NEAR(got.Blue(), expected.Blue(), 2);
    }
  }
  // Without an alpha channel, 50 gives 127 everywhere; with one, each byte is halved.
  const wxImage plain = znPictureImage::Prepare(TwoHalves(), wxSize(8, 4), 50);
  ASSERT_TRUE(plain.HasAlpha());
  for (int i = 0; i < 32; ++i) EXPECT_EQ(plain.GetAlpha()[i], 127);
  wxImage own = TwoHalves();
  own.InitAlpha();
  own.SetAlpha(0, 0, 200);
  const wxImage halved = znPictureImage::Prepare(own, wxSize(40, 20), 50);
  EXPECT_EQ(halved.GetAlpha(0, 0), 100);
  EXPECT_EQ(halved.GetAlpha(30, 10), 127);
  EXPECT_EQ(znPictureImage::Prepare(own, wxSize(40, 20), 0).GetAlpha(0, 0), 200);
}

TEST_F(znPictureImageTest, AtAngle90TheTurnedImageFillsTheBox) {
  ASSERT_TRUE(picture);
  Set(0, 90);
  const wxRect r = znResizeableBoxImage::DeviceRect(*picture, geometry, nullptr, nullptr);
  const wxImage painted = Painted();
  const wxColour top = At(painted, r.x + r.width / 2, r.y + r.height / 4);
  const wxColour bottom = At(painted, r.x + r.width / 2, r.y + 3 * r.height / 4);
  // Turned a quarter: the halves lie above each other, one red and one blue.
  EXPECT_NE(top, bottom);
  for (const wxColour& c : {top, bottom}) {
    EXPECT_EQ(c.Green(), 0);
    EXPECT_TRUE((c.Red() > 250 && c.Blue() < 5) || (c.Blue() > 250 && c.Red() < 5));
  }
}

TEST_F(znPictureImageTest, ASecondPaintScalesNothingAndAMeasuringPassRecordsTheBoxOnly) {
  ASSERT_TRUE(picture);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, picture); });
  const wxRect r = znResizeableBoxImage::DeviceRect(*picture, geometry, nullptr, nullptr);
  EXPECT_EQ(shapes.GetKeyBounds(16), r);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0], "Bitmap " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
                            std::to_string(r.width) + " " + std::to_string(r.height));
  image.Draw(&dc, &geometry, picture);
  EXPECT_EQ(image.scalings, 1);
  Set(30, 0);
  image.Draw(&dc, &geometry, picture);
  EXPECT_EQ(image.scalings, 2) << "a new transparency";
  picture->SetRect(wxRealRect(20, 30, 60, 40));
  image.Draw(&dc, &geometry, picture);
  EXPECT_EQ(image.scalings, 3) << "a new size";
  // Drawing switched off: no picture, the box still recorded.
  dc.IsDrawing = false;
  Calls().clear();
  const tqExtentRecorder measured = Record([&] { image.Draw(&dc, &geometry, picture); });
  dc.IsDrawing = true;
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(measured.GetKeyBounds(16).IsEmpty());
  // A picture the cache no longer holds draws nothing but keeps its hit rectangle.
  znImageManager::Delete();
  Calls().clear();
  const tqExtentRecorder gone = Record([&] { image.Draw(&dc, &geometry, picture); });
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(gone.GetKeyBounds(16).IsEmpty());
}

// A box far larger than the view, as when zoomed far in, makes a bitmap of the part the view
// shows, with the pixels the whole picture would show there; a pan makes the new part.
TEST_F(znPictureImageTest, ABoxFarLargerThanTheViewScalesOnlyThePartItShows) {
  ASSERT_TRUE(picture);
  Set(50, 0);
  // 20 000 by 10 000 pixels whose middle, where red meets blue, is at x 100 of the view.
  picture->SetRect(wxRealRect(-9900, -4940, 20000, 10000));
  const wxRect r = znResizeableBoxImage::DeviceRect(*picture, geometry, nullptr, nullptr);
  ASSERT_GT(static_cast<std::int64_t>(r.width) * r.height, znPictureImage::kWholeScaledPixels);
  const int middle = r.x + r.width / 2;
  ASSERT_GT(middle, 20);
  ASSERT_LT(middle, 180);
  const wxImage painted = Painted();
  EXPECT_LE(image.lastScaled.x, 200);
  EXPECT_LE(image.lastScaled.y, 120);
  // Half transparent on white: light red left of the middle, light blue right of it.
  EXPECT_EQ(At(painted, middle - 10, 60), wxColour(255, 128, 128));
  EXPECT_EQ(At(painted, middle + 10, 60), wxColour(128, 128, 255));
  // The same view again scales nothing; panned, the new part is made.
  const int scalings = image.scalings;
  Painted();
  EXPECT_EQ(image.scalings, scalings);
  picture->SetRect(wxRealRect(-9950, -4940, 20000, 10000));
  const wxImage panned = Painted();
  EXPECT_EQ(image.scalings, scalings + 1);
  EXPECT_EQ(At(panned, middle - 60, 60), wxColour(255, 128, 128));
  EXPECT_EQ(At(panned, middle - 40, 60), wxColour(128, 128, 255));
}

TEST_F(znPictureImageTest, EveryPartButThePinIsTheContentWhichEditsNothing) {
  ASSERT_TRUE(picture);
  for (const int index : {16, 21, 26, -1}) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, picture, wxRect(), index);
    ASSERT_NE(std::dynamic_pointer_cast<znPictureItemTarget>(target), nullptr) << index;
    EXPECT_FALSE(target->AllowsValueEdit());
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document, &geometry);
    EXPECT_EQ(request, nullptr);
  }
  EXPECT_TRUE(document.storedSteps.empty());
  std::shared_ptr<znItemTarget> pin;
  image.CreateTarget(pin, picture, wxRect(), 32);
  EXPECT_NE(std::dynamic_pointer_cast<znResizeableBoxPinTarget>(pin), nullptr);
}

}  // namespace znPictureImage_test
