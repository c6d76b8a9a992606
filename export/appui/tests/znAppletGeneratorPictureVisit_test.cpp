// The app generator's picture visit: a picture reaches the model at the figure rectangle the
// recorded view map gives, with its own pixels as PNG, or adds nothing when it cannot be shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znPicture.h"
#include "document/tests/support/DocFigure.h"
#include "export/appmodel/AppletGeometryPicture.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "toolkit/Base64Codec.h"

namespace applet_generator_picture_visit_test {

// Page millimetres to figure units as a view at 2 mm per unit, panned, would map them: x right,
// y down on the page and up in the figure.
transform PageToFigure() {
  return transform(s_vector(0.5, 0), s_vector(0, -0.5), s_vector(-10, 30), s_vector(2, 0),
                   s_vector(0, -2), s_vector(20, 60));
}

// A picture of four colours, one per quadrant, w by h.
wxImage Quadrants(int w, int h) {
  wxImage image(w, h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      image.SetRGB(x, y, x < w / 2 ? 255 : 0, y < h / 2 ? 255 : 0, x < w / 2 ? 0 : 255);
  return image;
}

class PictureVisitTest : public DocFigure {
 protected:
  void SetUp() override {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  }
  std::shared_ptr<znPicture> Picture(const wxRealRect& box) {
    znPictureSettings settings;
    settings.rectangle = box;
    return std::dynamic_pointer_cast<znPicture>(
        document.AddPastedPicture(settings, Quadrants(12, 8)));
  }
  std::unique_ptr<znAppletGeneratorVisitor> Walk(std::int32_t target) {
    std::unique_ptr<znAppletGeneratorVisitor> generator;
    // -1: the handheld's generator.
    if (target == -1)
      generator = std::make_unique<znLuaGeneratorVisitor>(&document, document.appletSettings);
    else if (target == znAppletGeneratorVisitor::kPage)
      generator = std::make_unique<znJavaScriptGeneratorVisitor>(&document, document.appletSettings,
                                                                 false, CEString(), false);
    else
      generator =
          std::make_unique<znAppletGeneratorVisitor>(&document, document.appletSettings, target);
    EXPECT_TRUE(generator->model);
    if (generator->model) document.Accept(*generator, false);
    return generator;
  }
  static std::vector<SymScalarAppletGeometryPicture*> Pictures(znAppletGeneratorVisitor& g) {
    std::vector<SymScalarAppletGeometryPicture*> found;
    for (AppletGeometryObject* drawn : g.model->itemObjects)
      if (auto* p = dynamic_cast<SymScalarAppletGeometryPicture*>(drawn)) found.push_back(p);
    return found;
  }
};

// The page's picture stands at the mapped corners of its page rectangle, is turned and faded as
// the item is, and carries the item's own pixels as a PNG.
TEST_F(PictureVisitTest, ThePageGetsThePictureAtItsMappedRectangleWithItsPixels) {
  const auto picture = Picture(wxRealRect(20, 10, 30, 20));
  ASSERT_TRUE(picture && picture->HasImage());
  picture->GetDisplayProperties()->SetAngleDegrees(15);
  picture->GetDisplayProperties()->SetTransparency(30);
  document.appletSettings.viewGeometry = PageToFigure();
  const wxRealRect r = picture->GetRect();
  const auto generator = Walk(znAppletGeneratorVisitor::kPage);
  const auto shown = Pictures(*generator);
  ASSERT_EQ(shown.size(), 1u);
  const SymScalarAppletGeometryPicture& p = *shown[0];
  // Page (x, y) goes to (x / 2 - 10, 30 - y / 2).
  EXPECT_DOUBLE_EQ(p.left, r.x / 2 - 10);
  EXPECT_DOUBLE_EQ(p.right, (r.x + r.width) / 2 - 10);
  EXPECT_DOUBLE_EQ(p.top, 30 - r.y / 2);
  EXPECT_DOUBLE_EQ(p.bottom, 30 - (r.y + r.height) / 2);
  EXPECT_EQ(p.angle, 15);
  EXPECT_EQ(p.transparency, 30);
  EXPECT_EQ(p.elementId, L"vqImage_0");
  ASSERT_EQ(generator->model->imageData.count(L"vqImage_0"), 1u);
  const wxString text(generator->model->imageData[L"vqImage_0"]);
  std::string bytes(Base64Codec::DecodedLength(text.length()), '\0');
  std::size_t size = bytes.size();
  ASSERT_TRUE(Base64Codec::DecodeToBuffer(text, bytes.data(), size));
  wxMemoryInputStream in(bytes.data(), size);
  wxImage read;
  ASSERT_TRUE(read.LoadFile(in, wxBITMAP_TYPE_PNG));
  ASSERT_EQ(read.GetSize(), wxSize(12, 8));
  // Unturned: the app turns it by the angle.
  for (const auto& [x, y] : {std::pair{1, 1}, {10, 1}, {1, 6}, {10, 6}}) {
    const wxImage want = Quadrants(12, 8);
    EXPECT_EQ(read.GetRed(x, y), want.GetRed(x, y)) << x << "," << y;
    EXPECT_EQ(read.GetGreen(x, y), want.GetGreen(x, y)) << x << "," << y;
    EXPECT_EQ(read.GetBlue(x, y), want.GetBlue(x, y)) << x << "," << y;
  }
}

// Each case leaves the model without a picture object and without an image.
TEST_F(PictureVisitTest, APictureThatCannotBeShownAddsNothing) {
  struct Case {
    const char* what;
    std::function<void(znAppletSettings&, SymFigureEngine&, znPicture&)> arrange;
    std::int32_t target;
  };
  const Case cases[] = {
      {"hidden",
       [](znAppletSettings&, SymFigureEngine&, znPicture& p) {
         p.GetDisplayProperties()->SetVisible(false);
       },
       znAppletGeneratorVisitor::kPage},
      {"no view map recorded",
       [](znAppletSettings& settings, SymFigureEngine&, znPicture&) {
         settings.viewGeometry.reset();
       },
       znAppletGeneratorVisitor::kPage},
      {"its null object removed",
       [](znAppletSettings&, SymFigureEngine& engine, znPicture& p) {
         engine.remove_object(p.GetGeometry().Get(), nullptr, true);
       },
       znAppletGeneratorVisitor::kPage},
      // The Java and Mathematica exports record no view map; one left from a page export is not
      // theirs to use either.
      {"java", [](znAppletSettings&, SymFigureEngine&, znPicture&) {},
       znAppletGeneratorVisitor::kJava},
      {"mathematica", [](znAppletSettings&, SymFigureEngine&, znPicture&) {},
       znAppletGeneratorVisitor::kMathematica},
      {"lua", [](znAppletSettings&, SymFigureEngine&, znPicture&) {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto picture = Picture(wxRealRect(0, 0, 10, 10));
    ASSERT_TRUE(picture);
    document.appletSettings.viewGeometry = PageToFigure();
    c.arrange(document.appletSettings, Engine(), *picture);
    const auto generator = Walk(c.target);
    EXPECT_TRUE(Pictures(*generator).empty());
    EXPECT_TRUE(generator->model->imageData.empty());
    document.itemSet->Remove(picture);
  }
}

// A picture read from a figure whose file is gone and which kept no data shows nothing in the
// program, and adds nothing to the page.
TEST_F(PictureVisitTest, APictureWhoseFileAndDataAreMissingAddsNothing) {
  znPictureSettings settings;
  settings.rectangle = wxRealRect(0, 0, 10, 10);
  settings.fileName = "/nonexistent/picture.png";
  settings.key = "no such key";
  const auto picture = std::dynamic_pointer_cast<znPicture>(document.AddPicture(settings));
  ASSERT_TRUE(picture);
  ASSERT_FALSE(picture->HasImage());
  document.appletSettings.viewGeometry = PageToFigure();
  const auto generator = Walk(znAppletGeneratorVisitor::kPage);
  EXPECT_TRUE(Pictures(*generator).empty());
  EXPECT_TRUE(generator->model->imageData.empty());
}

}  // namespace applet_generator_picture_visit_test
