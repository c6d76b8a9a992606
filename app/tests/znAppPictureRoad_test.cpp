// A figure with pictures exported as an app from the File menu of the real program: chromium
// draws the visible pictures' pixels where the program draws them beside the figure's point, a
// turned one too, and nothing for the hidden one; the Lua script and the Java applet, which show
// no pictures, are read by luac5.1 and javac.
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

// The quadrant the colour is, or -1 for any other colour.
int ClassOf(const Colour& c) {
  for (int i = 0; i < 4; ++i)
    if (Near(c, kQuadrants[i], 60)) return i;
  return -1;
}

Colour At(const wxImage& image, int x, int y) {
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

// The boxes of the pictures' colours in the drawing, top to bottom: runs of rows holding some,
// each with the columns they span.
std::vector<Box> PictureBoxes(const wxImage& drawing) {
  std::vector<Box> boxes;
  bool open = false;
  for (int y = 0; y < drawing.GetHeight(); ++y) {
    int x0 = drawing.GetWidth(), x1 = -1;
    for (int x = 0; x < drawing.GetWidth(); ++x)
      if (ClassOf(At(drawing, x, y)) >= 0) x0 = std::min(x0, x), x1 = std::max(x1, x);
    if (x1 < 0) {
      open = false;
      continue;
    }
    if (!open) boxes.push_back(Box{double(x0), double(y), x1 + 1.0, y + 1.0});
    Box& b = boxes.back();
    b.left = std::min(b.left, double(x0)), b.right = std::max(b.right, x1 + 1.0);
    b.bottom = y + 1.0;
    open = true;
  }
  return boxes;
}

// Canvas points over the box and a margin around it, every four pixels, where the drawing is of
// one class all around (no edge within three pixels), with that class.
struct Sample {
  int x, y, want;
};
std::vector<Sample> Samples(const wxImage& drawing, const Box& box) {
  std::vector<Sample> samples;
  for (int y = static_cast<int>(box.top) - 8; y < box.bottom + 8; y += 4)
    for (int x = static_cast<int>(box.left) - 8; x < box.right + 8; x += 4) {
      const int want = ClassOf(At(drawing, x, y));
      bool uniform = true;
      for (int dy = -3; dy <= 3 && uniform; ++dy)
        for (int dx = -3; dx <= 3 && uniform; ++dx)
          uniform = ClassOf(At(drawing, x + dx, y + dy)) == want;
      if (uniform) samples.push_back({x, y, want});
    }
  return samples;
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
    settings.rectangle = wxRealRect(a.x.value, a.y.value, (b.x - a.x).value, (b.y - a.y).value);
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

TEST_F(AppPictureRoadTest, ThePageDrawsThePicturesWhereTheProgramDoesAndTheOtherAppsStillBuild) {
  QUIRELLE_REQUIRE_BROWSER();
  QUIRELLE_REQUIRE_CONSUMERS("/usr/bin/luac5.1", "/usr/bin/javac");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  const std::string image = folder + "/quadrants.png", page = folder + "/PictureApp.html",
                    script = folder + "/PictureLua.lua", source = folder + "/PictureJava.java";
  for (const std::string& file : {page, script, source}) fs::remove(file);
  WriteQuadrants(image, 40, 30);
  const auto point = PointAt({120, 460});
  const auto plain = PictureAt(wxRect(240, 20, 100, 75), image);
  const auto turned = PictureAt(wxRect(240, 160, 100, 75), image);
  const auto hidden = PictureAt(wxRect(240, 300, 100, 75), image);
  ASSERT_TRUE(point && plain && turned && hidden && plain->HasImage() && hidden->HasImage());
  turned->GetDisplayProperties()->SetAngleDegrees(30);
  document->UpdateAllViews();
  YieldPending();
  // Where the program draws each picture, the hidden one's while it was still shown.
  const std::vector<Box> boxes = PictureBoxes(Paint());
  ASSERT_EQ(boxes.size(), 3u) << "the pictures overlap or were not drawn";
  hidden->GetDisplayProperties()->SetVisible(false);
  document->UpdateAllViews();
  YieldPending();
  Screenshot("figure");
  const wxImage drawing = Paint();
  ASSERT_EQ(PictureBoxes(drawing).size(), 2u) << "the program drew the hidden picture";
  std::vector<Sample> samples;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::vector<Sample> more = Samples(drawing, boxes[i]);
    // The hidden picture's place is background in the program's drawing now.
    for (const Sample& s : more) EXPECT_TRUE(i < 2 || s.want == -1);
    samples.insert(samples.end(), more.begin(), more.end());
  }
  for (int q = 0; q < 4; ++q)
    EXPECT_GT(
        std::count_if(samples.begin(), samples.end(), [q](const Sample& s) { return s.want == q; }),
        20)
        << "too few samples of quadrant " << q;

  Export<znJavaScriptGeneratorDialog>("FILE_EXPORT_JAVASCRIPT", "PictureApp");
  ASSERT_TRUE(fs::exists(page));
  const std::string text = Read(page);
  // The hidden picture embeds no image.
  std::size_t images = 0;
  for (std::size_t at = text.find("<img id=\"vqImage_"); at != std::string::npos;
       at = text.find("<img id=\"vqImage_", at + 1))
    ++images;
  EXPECT_EQ(images, 2u);

  // The samples and the point, in the figure; then the plain picture's edges crossed at their
  // middles from six program pixels outside to six inside.
  std::ostringstream probes;
  probes.precision(17);
  const auto world = [&](double x, double y) {
    const s_point p = World(x, y);
    probes << "[" << p.x.value << "," << p.y.value << "]";
  };
  probes << "<script>window.__positions = [";
  for (const Sample& s : samples) {
    // The middle of the program's pixel.
    world(s.x + 0.5, s.y + 0.5);
    probes << ",";
  }
  s_vector at(0, 0);
  ASSERT_TRUE(std::dynamic_pointer_cast<znPoint>(point)->GetNumericPosition(at));
  probes << "[" << at.x.value << "," << at.y.value << "]];\nwindow.__edges = [";
  const Box& box = boxes[0];
  const double midX = (box.left + box.right) / 2, midY = (box.top + box.bottom) / 2;
  struct Edge {
    double x, y, dx, dy;
  };
  const Edge edges[] = {{box.left, midY, -1, 0},
                        {box.right, midY, 1, 0},
                        {midX, box.top, 0, -1},
                        {midX, box.bottom, 0, 1}};
  for (const Edge& e : edges) {
    const s_point out = World(e.x + 6 * e.dx, e.y + 6 * e.dy),
                  in = World(e.x - 6 * e.dx, e.y - 6 * e.dy), edge = World(e.x, e.y);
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
  ASSERT_EQ(read.size(), 4 * (samples.size() + 1)) << pixels.json;
  const auto pixel = [&](std::size_t i) {
    return Colour{static_cast<int>(read[4 * i]), static_cast<int>(read[4 * i + 1]),
                  static_cast<int>(read[4 * i + 2])};
  };
  int wrong = 0;
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (ClassOf(pixel(i)) != samples[i].want && ++wrong <= 10)
      ADD_FAILURE() << "at (" << samples[i].x << ", " << samples[i].y << ") the program drew "
                    << samples[i].want << ", the page " << ClassOf(pixel(i));
  EXPECT_EQ(wrong, 0) << "of " << samples.size();
  EXPECT_FALSE(Near(pixel(samples.size()), {255, 255, 255}, 60))
      << "no point where the program has it";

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
