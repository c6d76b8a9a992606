// A region of the figure exported as a picture of each type from the File menu of the real
// program: the chooser answered by a double, the resolution typed into the dialog with the real
// keys, the region dragged over the triangle, and each file read back by PIL or ImageMagick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/ExportRoadSession.h"
#include "app/tests/support/MenuKeys.h"
#include "export/dialogs/znImageExportDialog.h"
#include "export/dialogs/znProgramExportDialogs.h"
#include "toolkit/tests/support/RunCommand.h"
#include "view/znExportDialogs.h"

namespace znImageExportRoad_test {

namespace fs = std::filesystem;

// Answers every chooser with the path and filter it is told.
struct ChooserAnswer {
  wxString path;
  // Position in the test's list of types: 0 bmp, 1 jpg, 2 tif, 3 png, 4 xpm.
  int filter = 0;
  int asked = 0;
};

// The factory given to the dialogs may build a new chooser whenever it is called, so the answer
// and the count live outside in a ChooserAnswer that outlasts each one.
class AnsweringChooser : public znImageExportDialog::Chooser {
 public:
  explicit AnsweringChooser(ChooserAnswer* answer) : answer_(answer) {}
  bool Choose(wxWindow*, const wxString&, const wxString&, const wxString&, int& filterIndex,
              wxString& path) override {
    ++answer_->asked;
    path = answer_->path;
    filterIndex = answer_->filter;
    return true;
  }

 private:
  // Not owned. It points at the fixture's member, so a path or filter set just before an export is
  // what the next Choose returns.
  ChooserAnswer* answer_;
};

// A run of a consumer: what it printed, and a failure when it is missing or fails.
std::string Consume(const std::string& command) {
  int status = 0;
  // Error output is folded into the result, so a failing command's own message appears in the test
  // failure.
  const std::string out = RunCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << out;
  return out;
}

class ImageExportRoadTest : public ExportRoadSession {
 protected:
  void SetUp() override {
    // Installed before the session starts and put back only after it has ended, so the frame never
    // runs without the double.
    previousDialogs = znExportDialogs::Install(std::make_unique<znProgramExportDialogs>(
        [this] { return std::make_unique<AnsweringChooser>(&answer); }));
    ExportRoadSession::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be checked
    // before the triangle is built.
    if (HasFatalFailure()) return;
    BuildTriangle();
  }
  void TearDown() override {
    ExportRoadSession::TearDown();
    znExportDialogs::Install(std::move(previousDialogs));
  }
  // File > Export > Image, the resolution typed over the box's text, then OK or Cancel.
  void Export(const std::string& resolution, bool ok, const std::string& shot) {
    // The first callback opens the dialog through the menu, the second acts on it once it is
    // shown.
    ASSERT_TRUE(WithDialog(
        [&] {
          MenuKeys menu(*frame, simulator);
          ASSERT_TRUE(menu.Choose(wxXmlResource::GetXRCID("FILE_EXPORT_BITMAP")));
        },
        [&](wxDialog& shown) {
          auto* dialog = dynamic_cast<znImageExportDialog*>(&shown);
          ASSERT_NE(dialog, nullptr) << "another dialog came up";
          wxComboBox* box = dialog->resolutionBox;
          ASSERT_NE(box, nullptr);
          // Into the box's text, left of its arrow.
          ClickAt(box, wxPoint(10, box->GetClientSize().y / 2));
          ASSERT_TRUE(YieldUntilKeysReach(box));
          // With everything selected the typed digits replace the old resolution instead of
          // joining it.
          box->SelectAll();
          simulator.Text(resolution.c_str());
          ASSERT_TRUE(YieldUntil([&] { return box->GetValue() == resolution; })) << box->GetValue();
          ScreenScreenshot(shot);
          Click(dialog->FindWindow(ok ? wxID_OK : wxID_CANCEL));
        }));
  }

  ChooserAnswer answer;
  std::unique_ptr<znExportDialogs> previousDialogs;
};

TEST_F(ImageExportRoadTest, EachTypeIsWrittenAsItselfAtTheTypedResolution) {
  const std::string folder = fs::absolute(ArtifactFolder()).string();
  const char* const extensions[] = {"bmp", "jpg", "tif", "png", "xpm"};
  // Pictures left by an earlier run would satisfy the waits below at once.
  for (const char* extension : extensions) fs::remove(folder + "/region." + extension);
  fs::remove(folder + "/region-144.png");
  const wxPoint from(260, 180), to(600, 450);
  for (int type = 0; type < 5; ++type) {
    SCOPED_TRACE(extensions[type]);
    // The path has no extension, so the filter alone must supply it: type 2 has to produce
    // region.tif.
    answer.path = folder + "/region";
    answer.filter = type;
    Export("72", true, std::string("image-dialog-") + extensions[type]);
    if (HasFatalFailure()) return;
    DragRegion(from, to);
    const std::string file = folder + "/region." + extensions[type];
    // A file can exist before its contents are written, so the wait also asks for a size above
    // zero.
    ASSERT_TRUE(YieldUntil([&] { return fs::exists(file) && fs::file_size(file) > 0; }, 20000))
        << "nothing written to " << file;
  }
  answer.path = folder + "/region-144.png";
  // The filter says bmp while the path ends in .png. The file is later required to be a PNG, so
  // the extension in the path must win.
  answer.filter = 0;
  Export("144", true, "image-dialog-144");
  DragRegion(from, to);
  const std::string large = folder + "/region-144.png";
  ASSERT_TRUE(YieldUntil([&] { return fs::exists(large) && fs::file_size(large) > 0; }, 20000));
  ScreenScreenshot("image-exported");
  // Five types and the 144 export, one question each.
  EXPECT_EQ(answer.asked, 6);

  // Each file opened as its own type, the XPM by ImageMagick; each holds the dark sides.
  ASSERT_EQ(std::system("/usr/bin/python3 -c 'import PIL' && command -v identify convert "
                        ">/dev/null 2>&1"),
            0)
      << "PIL and ImageMagick read the pictures";
  // A wrong format trips the assert and gives a non-zero exit, which Consume reports. Otherwise it
  // prints width, height and the number of pixels darker than 80 on the 0 to 255 grey scale.
  const std::string script =
      "import sys\n"
      "from PIL import Image\n"
      "path, kind = sys.argv[1], sys.argv[2]\n"
      "im = Image.open(path)\n"
      "assert im.format == kind, (im.format, kind)\n"
      "g = im.convert('L')\n"
      "print(im.size[0], im.size[1], sum(1 for p in g.getdata() if p < 80))\n";
  const std::string checker = folder + "/check.py";
  std::ofstream(checker) << script;
  // The last entry is PNG because the XPM is converted before the script reads it.
  const char* const formats[] = {"BMP", "JPEG", "TIFF", "PNG", "PNG"};
  std::vector<std::pair<int, int>> sizes;
  for (int type = 0; type < 5; ++type) {
    std::string file = folder + "/region." + extensions[type];
    if (type == 4) {
      EXPECT_NE(Consume("identify '" + file + "'").find("XPM"), std::string::npos);
      const std::string converted = folder + "/region-xpm.png";
      Consume("convert '" + file + "' '" + converted + "'");
      file = converted;
    }
    std::istringstream read(
        Consume("/usr/bin/python3 '" + checker + "' '" + file + "' " + formats[type]));
    // If the output holds no numbers, ink stays 0 and the check below fails.
    int width = 0, height = 0, ink = 0;
    read >> width >> height >> ink;
    EXPECT_GT(ink, 50) << extensions[type] << ": the triangle's sides";
    sizes.emplace_back(width, height);
  }
  for (const auto& size : sizes) EXPECT_EQ(size, sizes.front());
  std::istringstream read(Consume("/usr/bin/python3 '" + checker + "' '" + large + "' PNG"));
  int width = 0, height = 0, ink = 0;
  read >> width >> height >> ink;
  // 144 is twice 72, so both sides double, give or take 2 pixels: a width of 300 at 72 allows 598
  // to 602.
  EXPECT_NEAR(width, 2 * sizes.front().first, 2);
  EXPECT_NEAR(height, 2 * sizes.front().second, 2);
  EXPECT_GT(ink, 50);
}

TEST_F(ImageExportRoadTest, CancelWritesNothing) {
  const std::string folder = fs::absolute(ArtifactFolder()).string() + "/cancelled";
  fs::remove_all(folder);
  // Starting from an empty folder lets the last check catch a file of any name or type.
  fs::create_directories(folder);
  const std::size_t steps = Steps();
  answer.path = folder + "/region";
  answer.filter = 3;
  Export("72", false, "image-cancel");
  YieldPending();
  // Cancel must not leave the view waiting for a region to be dragged.
  EXPECT_NE(view->GetCurrentModeId(), kRegionModeId);
  EXPECT_EQ(Steps(), steps);
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace znImageExportRoad_test
