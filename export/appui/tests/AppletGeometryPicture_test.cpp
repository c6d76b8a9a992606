// App pictures: the drawPicture and bounds lines, the page's hidden image read back by PIL as a
// PNG of the picture's size whatever it was read from, the cap, and chromium's pixels inside the
// picture's rectangle.
#include "export/appmodel/AppletGeometryPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <wx/image.h>
#include <wx/mstream.h>

#include "document/items/znImageLimits.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletGeometryPictureImage.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/figure_engine.h"

namespace applet_geometry_picture_test {

template <typename Write>
std::string Text(Write write) {
  CodeIndent writer;
  write(writer);
  return ToUtf8(writer.text);
}

TEST(AppletGeometryPicture, DrawAndBoundsLines) {
  SymScalarAppletGeometryPicture picture(L"vqImage_0", 1, 4, 3, 2);
  picture.angle = 30;
  EXPECT_EQ(Text([&](CodeIndent& w) { picture.WriteJavaScriptDraw(w, L"ctx"); }),
            "drawPicture(TranMat, ctx, document.getElementById(\"vqImage_0\"), 1.000000, "
            "4.000000, 3.000000, 2.000000, 1.000000, 30);\n");
  EXPECT_EQ(Text([&](CodeIndent& w) { picture.WriteJavaScriptBounds(w); }),
            "wrld.extend(1.000000, 4.000000);\nwrld.extend(3.000000, 2.000000);\n");
  EXPECT_EQ(Text([&](CodeIndent& w) {
              picture.WriteLuaDraw(w, L"gc");
              picture.WriteJavaDraw(L"g", w);
              picture.WriteMathematicaDraw(w, true);
            }),
            "");
  picture.hasVisibilityCondition = true;
  picture.transparency = 40;
  EXPECT_EQ(Text([&](CodeIndent& w) { picture.WriteLuaDraw(w, L"gc"); }), "if (Vis>0) then\nend\n");
  EXPECT_NE(
      Text([&](CodeIndent& w) { picture.WriteJavaScriptDraw(w, L"ctx"); }).find(", 0.600000, 30);"),
      std::string::npos);
}

// A picture of two colour halves, red left and blue right, w by h.
wxImage Halves(int w, int h) {
  wxImage image(w, h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) image.SetRGB(x, y, x < w / 2 ? 255 : 0, 0, x < w / 2 ? 0 : 255);
  return image;
}

// The same picture as a JPEG file reads it.
wxImage AsJpeg(const wxImage& image) {
  wxMemoryOutputStream out;
  EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_JPEG));
  wxMemoryInputStream in(out);
  wxImage read;
  EXPECT_TRUE(read.LoadFile(in, wxBITMAP_TYPE_JPEG));
  return read;
}

// A PNG picture, a JPEG one and one over the cap: the page holds one hidden image each time,
// which PIL reads as a PNG of the picture's size (the cap's for the large one) whose halves keep
// their colours.
TEST(AppletGeometryPicture, PageEmbedsOnePngOfThePicturesSize) {
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/python3");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  znImageLimits cap;
  cap.maxSide = 40;
  struct Case {
    const char* what;
    wxImage image;
    int width, height;
  };
  const Case cases[] = {{"png", Halves(30, 20), 30, 20},
                        {"jpeg", AsJpeg(Halves(32, 16)), 32, 16},
                        {"over the cap", Halves(100, 50), 40, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CEString text;
    ASSERT_TRUE(AppletPicturePngText(c.image, cap, text));
    figure_engine engine;
    std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
    model->imageData[L"vqImage_0"] = text;
    model->AddItemObject(model->objects.Add(
        std::make_unique<SymScalarAppletGeometryPicture>(L"vqImage_0", 0, 1, 1, 0)));
    std::wstring program, head, tail;
    AppletProgramWriterFactory()
        .MakeJavaScriptWriter(*model, L"p", true, false)
        ->WriteJavaScriptApp(program, head, tail);
    const std::string page = ToUtf8(tail), marker =
                                               "<img id=\"vqImage_0\" style=\"display:none\" "
                                               "src=\"data:image/png;base64,";
    const std::size_t at = page.find(marker);
    ASSERT_NE(at, std::string::npos) << page;
    EXPECT_EQ(page.find("<img", at + 1), std::string::npos);
    const std::size_t end = page.find('"', at + marker.size());
    const std::string folder = MakeWorkFolder();
    WriteTextFile(folder + "/data.txt", page.substr(at + marker.size(), end - at - marker.size()));
    WriteTextFile(folder + "/read.py",
                  "import base64, io, sys\nfrom PIL import Image\n"
                  "im = Image.open(io.BytesIO(base64.b64decode(open(sys.argv[1]).read())))\n"
                  "rgb = im.convert('RGB')\nw, h = im.size\n"
                  "print(im.format, w, h, *rgb.getpixel((w // 4, h // 2)),"
                  " *rgb.getpixel((3 * w // 4, h // 2)))\n");
    const ProgramRun run =
        RunProgram({"/usr/bin/python3", folder + "/read.py", folder + "/data.txt"});
    RemoveFolder(folder);
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream read(run.output);
    std::string format;
    int w = 0, h = 0;
    std::array<int, 6> rgb{};
    read >> format >> w >> h;
    for (int& v : rgb) read >> v;
    EXPECT_EQ(format, "PNG");
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    // Red on the left, blue on the right, within the JPEG's compression error.
    const std::array<int, 6> want = {255, 0, 0, 0, 0, 255};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(rgb[i], want[i], 24) << i << run.output;
  }
  CEString none = L"x";
  EXPECT_FALSE(AppletPicturePngText(wxImage(), cap, none));
  EXPECT_TRUE(none.empty());
}

// Chromium draws the picture's pixels inside its rectangle and nothing in an equal rectangle
// beside it; a picture whose image has no data draws nothing and raises no error.
TEST(AppletGeometryPicture, ChromiumDrawsTheImageInsideItsRectangle) {
  QUIRELLE_REQUIRE_BROWSER();
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  figure_engine engine;
  std::unique_ptr<GeometryAppletModel> model = GeometryAppletModel::Create(engine);
  model->canvasWidth = 300;
  model->canvasHeight = 300;
  CEString text;
  ASSERT_TRUE(AppletPicturePngText(Halves(20, 20), znImageLimits(), text));
  model->imageData[L"vqImage_0"] = text;
  model->imageData[L"vqImage_1"] = L"";
  for (const double corner : {-3.0, 3.0})
    model->AddItemObject(model->objects.Add(std::make_unique<SymScalarAppletGeometryPoint>(
        SymScalar(ZQReal(corner)), SymScalar(ZQReal(corner)))));
  model->AddItemObject(model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPicture>(L"vqImage_0", -2, 2, 0, 0)));
  model->AddItemObject(model->objects.Add(
      std::make_unique<SymScalarAppletGeometryPicture>(L"vqImage_1", 0, 0, 2, -2)));
  std::wstring program, head, tail;
  AppletProgramWriterFactory()
      .MakeJavaScriptWriter(*model, L"p", true, false)
      ->WriteJavaScriptApp(program, head, tail);
  const char* root = std::getenv("QUIRELLE_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : "../..") + "/res/common.js");
  const std::string runtime((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string folder = MakeWorkFolder();
  const std::string page = folder + "/picture.html";
  // Left and right half of the picture; the same places in the empty rectangle beside it; the
  // rectangle of the picture without data.
  WriteTextFile(page,
                ToUtf8(head + program) + runtime +
                    "\nvar __positions = [[-1.5, 1], [-0.5, 1], [0.5, 1], [1.5, 1], [1, -1]];\n" +
                    ToUtf8(tail));
  const BrowserReport report = RunInBrowser(page, "pixels.js");
  RemoveFolder(folder);
  ASSERT_EQ(report.status, 0) << report.json;
  EXPECT_EQ(ReportField(report.json, "pageErrors"), "[]") << report.json;
  std::string numbers = ReportField(report.json, "values.pixels");
  for (char& c : numbers)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream pixels(numbers);
  const auto next = [&pixels]() {
    std::array<int, 4> p{};
    for (int& v : p) pixels >> v;
    return p;
  };
  const auto red = next(), blue = next();
  EXPECT_TRUE(red[0] > 200 && red[2] < 60) << report.json;
  EXPECT_TRUE(blue[0] < 60 && blue[2] > 200) << report.json;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(next(), (std::array<int, 4>{255, 255, 255, 255})) << i;
}

}  // namespace applet_geometry_picture_test
