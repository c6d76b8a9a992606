// Saving a figure to the library in the program's own frame: File > Save to Library chosen with
// the real keys, the title typed, the category chosen with the keys (or picked in the browser),
// the box ticked with the real pointer, Save clicked; the loopback gallery receives the form,
// which python, PIL and ghostscript read back with the gallery file. Cancel files and sends
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/tests/support/MenuKeys.h"
#include "app/tests/support/PanelRoadSession.h"
#include "services/znFigureLibraryDialogs.h"
#include "services/znLoadFigureFromDBDialog.h"
#include "services/znLocalFigureRepository.h"
#include "services/znRepositoryHTTPConnection.h"
#include "services/znSaveFigureToDBDialog.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/znFigureLibrary.h"

namespace znSubmitRoad_test {

// The kept files read by their real consumers: the new row by sqlite3 with its pictures by PIL,
// the form's fields in order, its figure inflated and read as XML, its PostScript by ghostscript.
const char* const kCheckScript = R"PY(
import base64, hashlib, io, sqlite3, subprocess, sys, tempfile, urllib.parse, zlib
from PIL import Image
import xml.dom.minidom
db, body = sys.argv[1], open(sys.argv[2], 'rb').read().decode('ascii')
row = sqlite3.connect(db).execute(
    "SELECT name, userCreated, imageData, smallImageData, thumbnailImageData, clipboardData, "
    "hashCode FROM figures WHERE userCreated = 1").fetchall()
assert len(row) == 1, row
name, user, full, half, quarter, clip, hashCode = row[0]
assert name == '\u03b1' and user == 1, (name, user)
sizes = [Image.open(io.BytesIO(b)).size for b in (full, half, quarter)]
w, h = sizes[0]
assert sizes[1] == (w // 2, h // 2) and sizes[2] == (w // 4, h // 4), sizes
assert clip.decode('utf-16-le').lstrip('\ufeff').startswith('<?xml'), clip[:40]
assert hashCode == hashlib.md5(base64.b64encode(clip)).hexdigest(), hashCode
fields = [p.split('=', 1) for p in body.split('&')]
names = [f[0] for f in fields]
assert names == ['name', 'footer', 'header', 'figureData', 'imageData', 'smallImageData',
                 'thumbnailImageData', 'emfData', 'epsData', 'clipboardData', 'fullPath',
                 'unreviewed'], names
values = {k: urllib.parse.unquote_to_bytes(v) for k, v in fields}
assert values['name'] == b'&#x3b1;', values['name']
figure = zlib.decompress(base64.b64decode(values['figureData']))
xml.dom.minidom.parseString(figure)
assert Image.open(io.BytesIO(base64.b64decode(values['imageData']))).size == (w, h)
assert base64.b64decode(values['clipboardData']) == clip
assert values['fullPath'] == b'/Geometry/Triangles', values['fullPath']
with tempfile.NamedTemporaryFile(suffix='.eps') as eps:
    eps.write(base64.b64decode(values['epsData']))
    eps.flush()
    subprocess.run(['gs', '-q', '-dSAFER', '-dBATCH', '-dNOPAUSE', '-sDEVICE=nullpage', eps.name],
                   check=True)
print('ok')
)PY";

class SubmitRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    const std::filesystem::path shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() /
        znLocalFigureRepository::kFileName;
    gallery = std::filesystem::path(folder.Path()) / znLocalFigureRepository::kFileName;
    std::filesystem::copy_file(shipped, gallery);
    store->Write(wxString("/Settings/") + znRepositoryHTTPConnection::kGalleryKey,
                 wxString(stub.Url("")));
    stub.Serve("/figureGallery/dbAdmin.php", "InsertSucceeded");
    previous = znFigureLibrary::Install(std::make_unique<znFigureLibraryDialogs>(gallery));
    PanelRoadSession::SetUp();
  }
  void TearDown() override {
    PanelRoadSession::TearDown();
    znFigureLibrary::Install(std::move(previous));
  }

  static znLoadFigureFromDBDialog* ShownBrowser() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<znLoadFigureFromDBDialog*>(window);
          dialog && dialog->IsModal())
        return dialog;
    return nullptr;
  }
  static znSaveFigureToDBDialog* Shown() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<znSaveFigureToDBDialog*>(window); dialog && dialog->IsModal())
        return dialog;
    return nullptr;
  }
  // Opens the dialog from the File menu with the keys; `answer` runs once it is on screen and
  // must end it. A dialog still open after a minute is cancelled, so a failure never hangs.
  void SaveToLibrary(const std::function<void(znSaveFigureToDBDialog&)>& answer) {
    bool acted = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      znSaveFigureToDBDialog* dialog = Shown();
      if (!dialog) return;
      poll.Stop();
      acted = true;
      if (!YieldUntil([&] { return dialog->IsShownOnScreen(); }) || !YieldUntilActive(dialog)) {
        ADD_FAILURE() << "the dialog never came up";
      } else {
        answer(*dialog);
      }
      if (!YieldUntil([&] { return !dialog->IsModal(); }, 10000)) {
        ADD_FAILURE() << "the answer left the dialog open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    poll.Start(100);
    MenuKeys keys(*frame, simulator);
    ASSERT_TRUE(keys.Choose(Id("FILE_SAVE_FIGURE_TO_DB")));
    EXPECT_TRUE(YieldUntil([&] { return acted && !Shown(); }, 60000));
    poll.Stop();
  }
  ScopedTestStore store;
  LoopbackHttpServer stub;
  TemporaryFolder folder;
  std::filesystem::path gallery;
  std::unique_ptr<znFigureLibrary> previous;
};

TEST_F(SubmitRoadTest, ATypedTitleIsFiledAndSubmittedFromTheFileMenu) {
  VariableSide();
  document->SetFilename("mine.vq", false);
  document->Modify(false);
  const std::size_t steps = Steps();
  messageBoxes.Expect("successfully submitted");
  messageBoxes.Expect("successfully saved");
  SaveToLibrary([&](znSaveFigureToDBDialog& dialog) {
    ASSERT_TRUE(ClickWindow(dialog.titleText));
    simulator.Text("x");
    // The alpha comes from the dialog's own symbol tool, into the field that had the focus.
    ASSERT_TRUE(YieldUntil([&] { return dialog.titleText->GetValue() == "x"; }));
    simulator.Char(WXK_BACK);
    ASSERT_TRUE(YieldUntil([&] { return dialog.titleText->IsEmpty(); }));
    ASSERT_TRUE(ClickWindow(wxWindow::FindWindowById(Id("SYMBOL_LC_ALPHA"), &dialog)));
    ASSERT_TRUE(YieldUntil([&] { return dialog.titleText->GetValue() == L"\u03b1"; }));
    // The category by the keyboard: from the footer onto the choice with Ctrl+Tab (a footer of
    // several lines keeps a plain Tab), then down to it.
    const int triangles = dialog.categoryChoice->FindString("   Triangles");
    ASSERT_NE(triangles, wxNOT_FOUND);
    ASSERT_TRUE(ClickWindow(dialog.footerText));
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == dialog.footerText; }));
    simulator.Char(WXK_TAB, wxMOD_CONTROL);
    // The toolkit's focus sits in the choice's own button, which FindFocus does not name.
    ASSERT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() != dialog.footerText; }));
    EXPECT_TRUE(dialog.footerText->IsEmpty());
    for (int press = 0; press < 8 && dialog.categoryChoice->GetSelection() < triangles; ++press) {
      const int at = dialog.categoryChoice->GetSelection();
      simulator.Char(WXK_DOWN);
      ASSERT_TRUE(YieldUntil([&] { return dialog.categoryChoice->GetSelection() != at; }));
    }
    ASSERT_EQ(dialog.categoryChoice->GetSelection(), triangles);
    ASSERT_TRUE(
        ClickWindow(dialog.submitCheckBox, wxPoint(8, dialog.submitCheckBox->GetSize().y / 2)));
    ASSERT_TRUE(YieldUntil([&] { return dialog.submitCheckBox->GetValue(); }));
    ScreenWithRects("submit-dialog", {{true, dialog.GetScreenRect()}});
    ASSERT_TRUE(ClickWindow(dialog.saveButton));
  });
  YieldPending();
  const auto requests = stub.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target.rfind("/figureGallery/dbAdmin.php?action=addFigure&categoryId=", 0),
            0u);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(document->GetFilename(), "mine.vq");
  EXPECT_FALSE(document->IsModified());

  // The kept files, read by their consumers.
  const std::string kept = ArtifactFolder();
  std::filesystem::copy_file(gallery, kept + "/gallery-after-submit.db",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(kept + "/submit-body.txt", std::ios::binary) << requests[0].body;
  folder.Write("check.py", kCheckScript);
  int status = 0;
  const std::string output =
      RunCommand("/usr/bin/python3 '" + folder.File("check.py") + "' '" + kept +
                     "/gallery-after-submit.db' '" + kept + "/submit-body.txt' 2>&1",
                 &status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "ok\n");
}

// The button beside the choice opens the browser as a category picker: the category clicked
// there and Select make the choice's entry.
TEST_F(SubmitRoadTest, TheCategoryExplorerPicksTheCategory) {
  VariableSide();
  const std::size_t steps = Steps();
  SaveToLibrary([&](znSaveFigureToDBDialog& dialog) {
    ASSERT_EQ(dialog.categoryChoice->GetSelection(), 0);
    bool picked = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      znLoadFigureFromDBDialog* browser = ShownBrowser();
      if (!browser) return;
      poll.Stop();
      ASSERT_TRUE(YieldUntil([&] { return browser->IsShownOnScreen(); }));
      ASSERT_TRUE(YieldUntilActive(browser));
      ASSERT_TRUE(browser->IsPickerMode());
      const auto tile = [&]() -> wxWindow* {
        for (auto* shown : browser->mainPanel->CurrentPage())
          if (shown->Object().name == "Paths") return shown;
        return nullptr;
      };
      ASSERT_TRUE(YieldUntil([&] { return tile() != nullptr; }));
      wxWindow* paths = tile();
      const wxImage screen = ScreenWithRects("category-explorer", {{true, paths->GetScreenRect()}});
      EXPECT_GT(InkIn(screen, paths->GetScreenRect()), 0);
      ASSERT_TRUE(ClickWindow(paths, wxPoint(paths->GetSize().x / 2, paths->GetSize().y - 4)));
      ASSERT_TRUE(YieldUntil([&] { return browser->selectedCategory != nullptr; }));
      picked = true;
      ASSERT_TRUE(ClickWindow(browser->bottomPanel->primary));
    });
    poll.Start(100);
    ASSERT_TRUE(ClickWindow(dialog.explorerButton));
    const bool closed = YieldUntil([&] { return picked && !ShownBrowser(); }, 30000);
    poll.Stop();
    if (znLoadFigureFromDBDialog* left = ShownBrowser()) left->EndModal(wxID_CANCEL);
    ASSERT_TRUE(closed);
    EXPECT_EQ(dialog.categoryChoice->GetStringSelection(), "Paths");
    ASSERT_TRUE(ClickWindow(dialog.cancelButton));
  });
  YieldPending();
  EXPECT_EQ(Steps(), steps);
  EXPECT_TRUE(stub.Requests().empty());
}

TEST_F(SubmitRoadTest, CancelFilesAndSendsNothing) {
  VariableSide();
  const std::size_t steps = Steps();
  SaveToLibrary([&](znSaveFigureToDBDialog& dialog) {
    ASSERT_TRUE(ClickWindow(dialog.titleText));
    simulator.Text("abc");
    ASSERT_TRUE(YieldUntil([&] { return dialog.titleText->GetValue() == "abc"; }));
    ASSERT_TRUE(ClickWindow(dialog.cancelButton));
  });
  YieldPending();
  EXPECT_TRUE(stub.Requests().empty());
  EXPECT_EQ(Steps(), steps);
  znLocalFigureRepository local(false, gallery);
  znRepositoryFigureList found;
  local.Search(found, "abc");
  EXPECT_TRUE(found.empty());
}

}  // namespace znSubmitRoad_test
