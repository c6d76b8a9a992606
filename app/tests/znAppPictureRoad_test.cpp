// A figure with pictures exported as an app from the File menu of the real program: chromium
// draws the visible picture's pixels where the program draws them beside the figure's point, and
// nothing for the hidden one; the Lua script and the Java applet, which show no pictures, are
// read by luac5.1 and javac.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/ExportRoadSession.h"
#include "app/tests/support/MenuKeys.h"
#include "document/edit/znBoxSettings.h"
#include "document/items/znPicture.h"
#include "document/znDoc.h"
#include "export/dialogs/znJavaAppletGeneratorDialog.h"
#include "export/dialogs/znJavaScriptGeneratorDialog.h"
#include "export/dialogs/znLuaGeneratorDialog.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "export/tests/support/BrowserRunner.h"
#include "export/tests/support/ProgramRunner.h"
#include "render/geometry/znViewGeometry.h"
#include "view/znExportDialogs.h"

namespace znAppPictureRoad_test {

namespace fs = std::filesystem;

using Colour = std::array<int, 3>;
// The picture's quadrants: top left, top right, bottom left, bottom right.
constexpr Colour kQuadrants[4] = {{255, 0, 255}, {0, 200, 0}, {0, 0, 255}, {255, 140, 0}};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The quadrant picture, w by h, saved as a PNG file.
void WriteQuadrants(const std::string& file, int w, int h) {
  wxImage image(w, h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const Colour& c = kQuadrants[(y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)];
      image.SetRGB(x, y, c[0], c[1], c[2]);
    }
  ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG));
}

bool Near(const Colour& a, const Colour& b, int tolerance) {
  for (std::size_t i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

// The numbers of a JSON array of arrays, in order; null becomes NaN.
std::vector<double> Numbers(std::string text) {
  for (char& c : text)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream in(text);
  std::vector<double> out;
  std::string word;
  while (in >> word) out.push_back(word == "null" ? NAN : std::stod(word));
  return out;
}

// A box between pixels: the left and top edges before the first pixel, the others after the last.
struct Box {
  double left, top, right, bottom;
};

// The box of the picture's colours in the drawing from the row on; right below left when none.
Box ColourBox(const wxImage& drawing, int fromRow) {
  int x0 = drawing.GetWidth(), y0 = drawing.GetHeight(), x1 = -1, y1 = -1;
  for (int y = std::max(fromRow, 0); y < drawing.GetHeight(); ++y)
    for (int x = 0; x < drawing.GetWidth(); ++x) {
      const Colour c = {drawing.GetRed(x, y), drawing.GetGreen(x, y), drawing.GetBlue(x, y)};
      if (std::none_of(std::begin(kQuadrants), std::end(kQuadrants),
                       [&](const Colour& q) { return Near(c, q, 40); }))
        continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  return Box{static_cast<double>(x0), static_cast<double>(y0), x1 + 1.0, y1 + 1.0};
}

class AppPictureRoadTest : public ExportRoadSession {
 protected:
  void SetUp() override {
    previousDialogs = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>());
    ExportRoadSession::SetUp();
    if (HasFatalFailure()) return;
    folder = fs::absolute(ArtifactFolder()).string();
  }
  void TearDown() override {
    ExportRoadSession::TearDown();
    znExportDialogs::Install(std::move(previousDialogs));
  }
  // The command chosen from its menu, the dialog's folder and name typed, then OK.
  template <class Dialog>
  void Export(const char* command, const std::string& name) {
    ASSERT_TRUE(WithDialog(
        [&] {
          MenuKeys menu(*frame, simulator);
          ASSERT_TRUE(menu.Choose(wxXmlResource::GetXRCID(command)));
        },
        [&](wxDialog& shown) {
          auto* dialog = dynamic_cast<Dialog*>(&shown);
          ASSERT_NE(dialog, nullptr) << "another dialog came up";
          TypeIntoRow(dialog->GetGrid(), "Output Directory", folder);
          TypeIntoRow(dialog->GetGrid(), "Applet Name", name);
          Click(dialog->FindWindow(wxID_OK));
        }));
    YieldPending();
  }
  // A picture of the file over the canvas rectangle, placed as the user's drag would place it.
  std::shared_ptr<znPicture> PictureAt(const wxRect& device, const std::string& file) {
    const znViewGeometry& geometry = *view->GetGeometry();
    const s_point a = geometry.DeviceToPage(device.GetTopLeft());
    const s_point b = geometry.DeviceToPage(device.GetBottomRight() + wxPoint(1, 1));
    znPictureSettings settings;
    settings.rectangle =
        wxRealRect(a.x.value, a.y.value, (b.x - a.x).value, (b.y - a.y).value);
    return std::dynamic_pointer_cast<znPicture>(
        document->AddPictureFromFile(settings, wxString::FromUTF8(file)));
  }
  // Canvas coordinates (not only whole pixels) in the figure.
  s_point World(double x, double y) const {
    return view->GetGeometry()->GetDeviceToModel().apply(s_point(x, y));
  }

  std::unique_ptr<znExportDialogs> previousDialogs;
  std::string folder;
};

TEST_F(AppPictureRoadTest, ThePageDrawsThePictureWhereTheProgramDoesAndTheOtherAppsStillBuild) {
  QUIRELLE_REQUIRE_BROWSER();
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1", "/usr/bin/javac");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  const std::string image = folder + "/quadrants.png", page = folder + "/PictureApp.html",
                    script = folder + "/PictureLua.lua", source = folder + "/PictureJava.java";
  for (const std::string& file : {page, script, source}) fs::remove(file);
  WriteQuadrants(image, 40, 30);
  const auto point = PointAt({180, 330});
  const auto shown = PictureAt(wxRect(300, 60, 120, 90), image);
  const auto hidden = PictureAt(wxRect(300, 250, 120, 90), image);
  ASSERT_TRUE(point && shown && hidden && shown->HasImage() && hidden->HasImage());
  // Where the program draws each picture: the box of their colours in its own drawing, the
  // hidden one's while it was still shown.
  const Box both = ColourBox(Paint(), 0);
  hidden->GetDisplayProperties()->SetVisible(false);
  document->UpdateAllViews();
  YieldPending();
  Screenshot("figure");
  const Box box = ColourBox(Paint(), 0);
  ASSERT_GT(box.right, box.left + 40) << "the program drew no picture";
  ASSERT_GT(box.bottom, box.top + 30);
  const Box gone = ColourBox(Paint(), static_cast<int>(box.bottom) + 1);
  EXPECT_LT(gone.right, gone.left) << "the program drew the hidden picture";
  const double left = box.left, top = box.top, right = box.right, bottom = box.bottom;
  const double midX = (left + right) / 2, midY = (top + bottom) / 2;
  const Box under = [&] {
    Box b = both;
    b.top = box.bottom + 1;
    return b;
  }();
  ASSERT_GT(both.bottom, box.bottom + 30) << "the hidden picture was never drawn";

  Export<znJavaScriptGeneratorDialog>("FILE_EXPORT_JAVASCRIPT", "PictureApp");
  ASSERT_TRUE(fs::exists(page));
  const std::string text = Read(page);
  // The hidden picture embeds no image.
  const std::size_t first = text.find("<img id=\"vqImage_");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("<img id=\"vqImage_", first + 1), std::string::npos);

  // The quadrants' centres, the hidden picture's centre and the point, in the figure; then each
  // edge crossed at its middle from six program pixels outside to six inside.
  std::ostringstream probes;
  probes.precision(17);
  const auto world = [&](double x, double y) {
    const s_point p = World(x, y);
    probes << "[" << p.x.value << "," << p.y.value << "]";
  };
  probes << "<script>window.__positions = [";
  for (int i = 0; i < 4; ++i) {
    world(i % 2 ? (midX + right) / 2 : (left + midX) / 2, i < 2 ? (top + midY) / 2 : (midY + bottom) / 2);
    probes << ",";
  }
  world((under.left + under.right) / 2, (under.top + both.bottom) / 2);
  probes << ",";
  s_vector at(0, 0);
  ASSERT_TRUE(std::dynamic_pointer_cast<znPoint>(point)->GetNumericPosition(at));
  probes << "[" << at.x.value << "," << at.y.value << "]];\nwindow.__edges = [";
  struct Edge {
    double x, y, dx, dy;
  };
  const Edge edges[] = {{left, midY, -1, 0}, {right, midY, 1, 0}, {midX, top, 0, -1},
                        {midX, bottom, 0, 1}};
  for (const Edge& e : edges) {
    const s_point out = World(e.x + 6 * e.dx, e.y + 6 * e.dy), in = World(e.x - 6 * e.dx, e.y - 6 * e.dy),
                  edge = World(e.x, e.y);
    probes << (&e == edges ? "" : ",") << "[" << out.x.value << "," << out.y.value << ","
           << in.x.value << "," << in.y.value << "," << edge.x.value << "," << edge.y.value << "]";
  }
  probes << "];</script>\n";
  const std::string probed = folder + "/PictureApp-probed.html";
  WriteTextFile(probed, text + probes.str());

  const BrowserReport pixels = RunInBrowser(probed, "pixels.js", folder + "/PictureApp.png");
  ASSERT_EQ(pixels.status, 0) << pixels.json;
  EXPECT_EQ(ReportField(pixels.json, "pageErrors"), "[]") << pixels.json;
  const std::vector<double> read = Numbers(ReportField(pixels.json, "values.pixels"));
  ASSERT_EQ(read.size(), 6u * 4) << pixels.json;
  const auto pixel = [&](int i) {
    return Colour{static_cast<int>(read[4 * i]), static_cast<int>(read[4 * i + 1]),
                  static_cast<int>(read[4 * i + 2])};
  };
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(pixel(i), kQuadrants[i], 40)) << "quadrant " << i;
  EXPECT_TRUE(Near(pixel(4), {255, 255, 255}, 0)) << "the hidden picture drew";
  EXPECT_FALSE(Near(pixel(5), {255, 255, 255}, 60)) << "no point where the program has it";

  // Each edge within a pixel of the program's, whose own box rounds to whole pixels, and half a
  // canvas pixel, where the edge's pixels blend into the background.
  const BrowserReport crossed = RunInBrowser(probed, "edges.js");
  ASSERT_EQ(crossed.status, 0) << crossed.json;
  const std::vector<double> offsets = Numbers(ReportField(crossed.json, "values.edges"));
  ASSERT_EQ(offsets.size(), 2u * 4) << crossed.json;
  for (std::size_t i = 0; i < 4; ++i) {
    // The scan runs twelve program pixels.
    const double programPixel = offsets[2 * i + 1] / 12;
    EXPECT_LE(std::fabs(offsets[2 * i]), programPixel + 0.5) << "edge " << i << crossed.json;
  }

  // The handheld and the applet show no pictures, and still build.
  Export<znLuaGeneratorDialog>("FILE_EXPORT_LUA", "PictureLua");
  ASSERT_TRUE(fs::exists(script));
  EXPECT_EQ(Read(script).find("vqImage"), std::string::npos);
  const ProgramRun luac = RunProgram({"/usr/bin/luac5.1", "-p", script});
  EXPECT_EQ(luac.status, 0) << luac.output;
  Export<znJavaAppletGeneratorDialog>("FILE_EXPORT_JAVA_APPLET", "PictureJava");
  ASSERT_TRUE(fs::exists(source));
  const ProgramRun javac =
      RunProgram({"/usr/bin/javac", "-encoding", "UTF-8", "-Xlint:-removal", "-Xlint:-deprecation",
                  "-d", folder + "/PictureJava-classes", source});
  EXPECT_EQ(javac.status, 0) << javac.output;
}

}  // namespace znAppPictureRoad_test
