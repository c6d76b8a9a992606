// The figure library in the program's own frame: the browser opened from the File menu with the
// real keys, a category and a figure chosen with the real pointer, the figure imported as one
// undo step with the new points' labels placed, and the user's clipboard left alone; a figure of
// the online library fetched whole from a loopback stub and opened as a new figure, and broken
// replies that import nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include "app/tests/support/MenuKeys.h"
#include "app/tests/support/PanelRoadSession.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znPoint.h"
#include "render/geometry/znViewGeometry.h"
#include "services/tests/support/znRepositoryReplies.h"
#include "services/znFigureLibraryDialogs.h"
#include "services/znLoadFigureFromDBDialog.h"
#include "services/znRepositoryHTTPConnection.h"
#include "toolkit/Base64Codec.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/znFigureLibrary.h"

namespace znLibraryRoad_test {

using Dialog = znLoadFigureFromDBDialog;

struct PointsVisitor : znItemVisitor {
  void VisitPoint(znPoint&, const znItemHandle& self) override { points.push_back(self.lock()); }
  std::vector<std::shared_ptr<znItem>> points;
};

class LibraryRoadTest : public PanelRoadSession {
 protected:
  void SetUp() override {
    const std::filesystem::path shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() /
        znLocalFigureRepository::kFileName;
    gallery = std::filesystem::path(folder.Path()) / znLocalFigureRepository::kFileName;
    std::filesystem::copy_file(shipped, gallery);
    previous = znFigureLibrary::Install(std::make_unique<znFigureLibraryDialogs>(gallery));
    PanelRoadSession::SetUp();
  }
  void TearDown() override {
    PanelRoadSession::TearDown();
    znFigureLibrary::Install(std::move(previous));
  }

  std::vector<std::shared_ptr<znItem>> Points() {
    PointsVisitor visitor;
    document->Accept(visitor, false);
    return visitor.points;
  }
  s_point LabelOf(const std::shared_ptr<znItem>& point) {
    auto label =
        std::dynamic_pointer_cast<znAttachedItem>(document->FindLabelForPoint(point).lock());
    return label ? label->GetPosition(false) : s_point(-1e9, -1e9);
  }
  static Dialog::RepositoryObjectDisplayPanel* Tile(Dialog& dialog, const wxString& name) {
    for (auto* tile : dialog.mainPanel->CurrentPage())
      if (tile->Object().name == name) return tile;
    return nullptr;
  }
  bool DoubleClickWindow(wxWindow* window) {
    if (!window || !YieldUntil([&] { return window->IsShownOnScreen(); })) return false;
    const wxRect rect = window->GetScreenRect();
    const wxPoint at = rect.GetTopLeft() + wxPoint(rect.width / 2, rect.height - 12);
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMouseState().GetPosition() == at; })) return false;
    simulator.MouseDblClick();
    YieldPending();
    return true;
  }
  // A tile pressed below its name, which takes its own clicks.
  bool ClickTile(wxWindow* tile) {
    if (!tile) return false;
    return ClickWindow(tile,
                       wxPoint(tile->GetSize().GetWidth() / 2, tile->GetSize().GetHeight() - 4));
  }
  // The browser's tiles as ink on the screen capture.
  void TileShot(Dialog& dialog, const std::string& step) {
    std::vector<CheckedRect> rects;
    for (auto* tile : dialog.mainPanel->CurrentPage()) {
      const wxRect rect = tile->GetScreenRect();
      rects.push_back({true, rect});
    }
    const wxImage screen = ScreenWithRects(step, rects);
    for (const CheckedRect& checked : rects) EXPECT_GT(InkIn(screen, checked.rect), 0) << step;
  }
  // Opens the browser with the File menu's `command` by the keys; `answer` runs once it is on
  // screen and must end it. A browser still open after a minute is cancelled, so a failure never
  // hangs.
  void Browse(const std::function<void(Dialog&)>& answer,
              const char* command = "FILE_LOAD_FIGURE_FROM_DB") {
    bool acted = false;
    wxTimer poll;
    int waited = 0;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      Dialog* dialog = Shown();
      if (!dialog) {
        if (++waited > 600) poll.Stop();
        return;
      }
      poll.Stop();
      acted = true;
      if (!YieldUntil([&] { return dialog->IsShownOnScreen(); }) || !YieldUntilActive(dialog)) {
        ADD_FAILURE() << "the browser never came up";
      } else {
        answer(*dialog);
      }
      if (!YieldUntil([&] { return !dialog->IsModal(); }, 10000)) {
        ADD_FAILURE() << "the answer left the browser open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    poll.Start(100);
    MenuKeys keys(*frame, simulator);
    ASSERT_TRUE(keys.Choose(Id(command)));
    EXPECT_TRUE(YieldUntil([&] { return acted && !Shown(); }, 60000));
    poll.Stop();
  }
  static Dialog* Shown() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal()) return dialog;
    return nullptr;
  }
  // Home, "Geometry", "Triangles", the figure "Triangle" in full, then Import: each with the
  // real pointer.
  void ImportTriangle(Dialog& dialog, bool keepShots) {
    ASSERT_TRUE(YieldUntil([&] { return Tile(dialog, "Geometry") != nullptr; }));
    if (keepShots) TileShot(dialog, "browser-home");
    ASSERT_TRUE(DoubleClickWindow(Tile(dialog, "Geometry")));
    ASSERT_TRUE(YieldUntil([&] { return Tile(dialog, "Triangles") != nullptr; }));
    ASSERT_TRUE(ClickTile(Tile(dialog, "Triangles")));
    ASSERT_TRUE(YieldUntil([&] { return dialog.selectedCategory != nullptr; }));
    ASSERT_TRUE(ClickWindow(dialog.bottomPanel->primary));
    ASSERT_TRUE(YieldUntil([&] { return Tile(dialog, "Triangle") != nullptr; }));
    if (keepShots) TileShot(dialog, "browser-category");
    ASSERT_TRUE(ClickTile(Tile(dialog, "Triangle")));
    ASSERT_TRUE(YieldUntil([&] { return dialog.selectedFigure != nullptr; }));
    ASSERT_TRUE(ClickWindow(dialog.bottomPanel->primary));
    ASSERT_TRUE(YieldUntil([&] {
      const auto page = dialog.mainPanel->CurrentPage();
      return page.size() == 1 && page.front()->Kind() == 3;
    }));
    if (keepShots) TileShot(dialog, "browser-figure");
    ASSERT_TRUE(ClickWindow(dialog.bottomPanel->primary));
  }

  TemporaryFolder folder;
  std::filesystem::path gallery;
  std::unique_ptr<znFigureLibrary> previous;
};

TEST_F(LibraryRoadTest, AGalleryFigureIsImportedAsOneStepWithItsLabelsPlaced) {
  // The user's clipboard holds a text of theirs throughout.
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject("the user's own text"));
  wxTheClipboard->Close();

  // A point of the user's own before the import.
  PointAt({160, 140});
  YieldPending();
  const std::size_t stepsBefore = Steps();
  Browse([&](Dialog& dialog) { ImportTriangle(dialog, true); });
  YieldPending();
  const auto first = Points();
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(Steps(), stepsBefore + 1);
  EXPECT_EQ(LastStep(), "Import Figure");
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document->GetFilename(), "Triangle.vq");

  // The imported figure draws on the canvas where its items are.
  const wxRect extent = view->GetSelectionExtent();
  ASSERT_GT(extent.width, 0);
  Screenshot("imported");
  const wxRect onScreen(canvas->GetScreenRect().GetTopLeft() + extent.GetTopLeft(),
                        extent.GetSize());
  const wxImage screen = ScreenWithRects("canvas-imported", {{true, onScreen}});
  EXPECT_GT(InkIn(screen, onScreen), 0);

  // A second import pastes the same figure at the same place: every new point shares its x
  // with an old one. The old labels are moved aside first and must stay there.
  std::map<const znItem*, s_point> moved;
  for (const auto& point : first) {
    auto label =
        std::dynamic_pointer_cast<znAttachedItem>(document->FindLabelForPoint(point).lock());
    // The user's own point was made without a label.
    if (!label) continue;
    label->SetPosition(LabelOf(point) + s_vector(37, -41), false);
    moved[point.get()] = LabelOf(point);
  }
  ASSERT_EQ(moved.size(), 3u);
  Browse([&](Dialog& dialog) { ImportTriangle(dialog, false); });
  YieldPending();
  const auto second = Points();
  ASSERT_EQ(second.size(), 7u);
  EXPECT_EQ(Steps(), stepsBefore + 2);
  for (const auto& point : second) {
    if (!document->FindLabelForPoint(point).lock()) continue;
    const s_point label = LabelOf(point);
    if (moved.count(point.get()) != 0) {
      EXPECT_EQ(label.x.value, moved[point.get()].x.value) << "an old label moved";
      EXPECT_EQ(label.y.value, moved[point.get()].y.value) << "an old label moved";
      continue;
    }
    // A placed label is where placing it again puts it.
    view->PlacePointLabel(point, point->GetAnchorPoint());
    EXPECT_NEAR(LabelOf(point).x.value, label.x.value, 1e-9) << "a new label was not placed";
    EXPECT_NEAR(LabelOf(point).y.value, label.y.value, 1e-9) << "a new label was not placed";
  }

  ASSERT_TRUE(wxTheClipboard->Open());
  wxTextDataObject text;
  EXPECT_TRUE(wxTheClipboard->GetData(text));
  wxTheClipboard->Close();
  EXPECT_EQ(text.GetText(), "the user's own text");
}

TEST_F(LibraryRoadTest, CancelLeavesTheFigureAsItWas) {
  PointAt({300, 300});
  YieldPending();
  const std::size_t steps = Steps();
  const std::size_t points = Points().size();
  Browse([&](Dialog& dialog) {
    ASSERT_TRUE(YieldUntil([&] { return Tile(dialog, "Geometry") != nullptr; }));
    ASSERT_TRUE(DoubleClickWindow(Tile(dialog, "Geometry")));
    ASSERT_TRUE(YieldUntil([&] { return Tile(dialog, "Triangles") != nullptr; }));
    ASSERT_TRUE(ClickWindow(dialog.bottomPanel->cancel));
  });
  YieldPending();
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Points().size(), points);
}

TEST_F(LibraryRoadTest, AServiceFigureOpensAsANewUnsavedDocumentAndItsNameWritesNoFile) {
  // The figure as the service would hand it over, named to climb out of the temporary folder.
  znLocalFigureRepository local(false, gallery);
  znRepositoryFigureList found;
  ASSERT_TRUE(local.Search(found, "Triangle"));
  ASSERT_FALSE(found.empty());
  std::unique_ptr<znRepositoryFigure> figure;
  local.GetFigureWithId(figure, found.front()->localId);
  ASSERT_TRUE(figure && figure->clipboardData);
  const std::filesystem::path escaped = std::filesystem::temp_directory_path() / "x.vq";
  std::filesystem::remove(escaped);
  figure->name = "../../tmp/x";
  figure->localId = -1;
  figure->remoteId = 7;
  const auto temporaries = [] {
    std::size_t count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(wxFileName::GetTempDir().ToStdString()))
      count += entry.path().extension() == ".vq";
    return count;
  };
  const std::size_t before = temporaries();
  const std::size_t documents = manager->GetDocumentsVector().size();

  Dialog dialog(frame, nullptr, false, true, gallery);
  dialog.SetTessalyMode();
  ASSERT_TRUE(dialog.mainPanel->PushDetailPage(std::move(figure)));
  EXPECT_FALSE(dialog.ImportFigure());
  EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
  YieldPending();

  ASSERT_EQ(manager->GetDocumentsVector().size(), documents + 1);
  auto* opened = dynamic_cast<znDoc*>(manager->GetDocumentsVector().back());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->GetFilename(), ".._.._tmp_x");
  EXPECT_FALSE(opened->GetDocumentSaved());
  EXPECT_TRUE(opened->IsModified());
  EXPECT_FALSE(std::filesystem::exists(escaped));
  EXPECT_EQ(temporaries(), before) << "the temporary figure file is left";
  opened->Modify(false);
}

// The online library on a loopback stub, reached from File > Open from Geometry Tessaly: each
// request's target has its canned reply.
class LibraryServiceRoadTest : public LibraryRoadTest {
 protected:
  // Backslashes pass the service's name check (a "/" or a control character drops the figure);
  // none may reach a file name.
  static constexpr const char* kName = "..\\..\\tmp\\x";

  void SetUp() override {
    store->Write(wxString("/Settings/") + znRepositoryHTTPConnection::kServiceKey,
                 wxString(stub.Url("")));
    znLoadFigureFromDBDialog::ServiceOnline() = true;
    LibraryRoadTest::SetUp();
    // The program's own message boxes, which the guard records and ends.
    previousScreen = ScreenServices::Install(std::make_unique<ToolkitScreenServices>());
    // The shipped triangle's document, as the service sends a figure's data.
    znLocalFigureRepository local(false, gallery);
    znRepositoryFigureList found;
    ASSERT_TRUE(local.Search(found, "Triangle"));
    ASSERT_FALSE(found.empty());
    std::unique_ptr<znRepositoryFigure> figure;
    local.GetFigureWithId(figure, found.front()->localId);
    ASSERT_TRUE(figure && figure->clipboardData);
    figureData =
        Base64Codec::EncodeBytes(figure->clipboardData->GetData(), figure->clipboardData->GetSize())
            .ToStdString();
  }
  void TearDown() override {
    ScreenServices::Install(std::move(previousScreen));
    LibraryRoadTest::TearDown();
    znLoadFigureFromDBDialog::ServiceOnline() = true;
  }

  static std::string Detail(const std::string& data) {
    return "<figureDetail><name>" + std::string(kName) +
           "</name><header>From the service</header>" + "<image>" + PngBase64(120, 90) +
           "</image><figureData>" + data + "</figureData></figureDetail>";
  }
  // Home with the service's category "Circles", which holds the figure 7, and the figure's
  // detail reply.
  void Serve(const std::string& detail, int status = 200) {
    const std::string access = "/tessalyAccess.php?mode=";
    stub.Serve(access + "categoryList&categoryId=0",
               "<categories><category id=\"3\" numFigures=\"1\"><name>Circles</name>"
               "<fullPath>/</fullPath></category></categories>");
    stub.Serve(access + "figureList&categoryId=0", "<figures/>");
    stub.Serve(access + "categoryList&categoryId=3", "<categories/>");
    stub.Serve(access + "figureList&categoryId=3",
               "<figures><figure id=\"7\"><name>" + std::string(kName) + "</name><thumbnail>" +
                   PngBase64(60, 45) + "</thumbnail><hashCode>h7</hashCode></figure></figures>");
    stub.Serve(access + "figureData&figureId=7", detail, status);
  }
  // The category and the figure clicked, then the figure opened in full; true when the full
  // view came up, false when the browser ended.
  bool OpenServiceFigure(Dialog& dialog) {
    const auto fail = [](const char* step) {
      ADD_FAILURE() << step;
      return false;
    };
    if (!YieldUntil([&] { return Tile(dialog, "Circles") != nullptr; })) return fail("home");
    if (!DoubleClickWindow(Tile(dialog, "Circles"))) return fail("category clicked");
    if (!YieldUntil([&] { return Tile(dialog, kName) != nullptr; })) return fail("category");
    TileShot(dialog, "service-category");
    if (!ClickTile(Tile(dialog, kName))) return fail("figure clicked");
    if (!YieldUntil([&] { return dialog.selectedFigure != nullptr; })) return fail("selected");
    if (!ClickWindow(dialog.bottomPanel->primary)) return fail("opened");
    if (!YieldUntil([&] {
          const auto page = dialog.mainPanel->CurrentPage();
          return !dialog.IsModal() || (page.size() == 1 && page.front()->Kind() == 3);
        }))
      return fail("neither shown nor ended");
    return dialog.IsModal();
  }
  static std::size_t Temporaries() {
    std::size_t count = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(wxFileName::GetTempDir().ToStdString()))
      count += entry.path().extension() == ".vq";
    return count;
  }
  static std::vector<std::shared_ptr<znItem>> PointsOf(znDoc& opened) {
    PointsVisitor visitor;
    opened.Accept(visitor, false);
    return visitor.points;
  }

  ScopedTestStore store;
  LoopbackHttpServer stub;
  std::string figureData;
  std::unique_ptr<ScreenServices> previousScreen;
};

// Without the service's address the entry is off: the browser could only fail before it opened,
// saying nothing.
TEST_F(LibraryServiceRoadTest, TheEntryIsOffWhileNoServiceIsSet) {
  const auto enabled = [&] {
    wxUpdateUIEvent update(wxXmlResource::GetXRCID("FILE_LOAD_FIGURE_FROM_TESSALY"));
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return update.GetEnabled();
  };
  EXPECT_TRUE(enabled());
  store->Write(wxString("/Settings/") + znRepositoryHTTPConnection::kServiceKey, wxString());
  EXPECT_FALSE(enabled());
}

TEST_F(LibraryServiceRoadTest, AFigureFetchedWholeOpensAsANewUnsavedFigure) {
  const std::size_t before = Temporaries();
  const std::size_t documents = manager->GetDocumentsVector().size();
  Serve(Detail(figureData));
  Browse(
      [&](Dialog& dialog) {
        ASSERT_TRUE(OpenServiceFigure(dialog));
        TileShot(dialog, "service-figure");
        ASSERT_TRUE(ClickWindow(dialog.bottomPanel->primary));
      },
      "FILE_LOAD_FIGURE_FROM_TESSALY");
  YieldPending();

  ASSERT_EQ(manager->GetDocumentsVector().size(), documents + 1);
  auto* opened = dynamic_cast<znDoc*>(manager->GetDocumentsVector().back());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->GetFilename(), ".._.._tmp_x");
  EXPECT_FALSE(opened->GetDocumentSaved());
  EXPECT_TRUE(opened->IsModified());
  EXPECT_EQ(PointsOf(*opened).size(), 3u);
  EXPECT_EQ(Temporaries(), before) << "the temporary figure file is left";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "x.vq"));
  EXPECT_FALSE(
      std::filesystem::exists(wxFileName::GetTempDir().ToStdString() + "/" + kName + ".vq"));
  const auto requests = stub.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().target, "/tessalyAccess.php?mode=figureData&figureId=7");

  // The new figure draws on its own canvas.
  auto* shown = dynamic_cast<znDrawView*>(opened->GetFirstView());
  ASSERT_TRUE(shown && shown->GetCanvas());
  opened->SelectAll();
  YieldPending();
  const wxRect extent = shown->GetSelectionExtent();
  ASSERT_GT(extent.width, 0);
  const wxRect onScreen(shown->GetCanvas()->GetScreenRect().GetTopLeft() + extent.GetTopLeft(),
                        extent.GetSize());
  const wxImage screen = ScreenWithRects("service-imported", {{true, onScreen}});
  EXPECT_GT(InkIn(screen, onScreen), 0);
  opened->Modify(false);
}

TEST_F(LibraryServiceRoadTest, ABrokenOrRefusedReplyImportsNothingAndSaysSo) {
  const std::string junk = Base64Codec::EncodeText("not a figure").ToStdString();
  struct Case {
    const char* what;
    std::string detail;
    int status;
    // What the box says; a figure shown in full is imported and its document refused.
    const char* message;
    bool shown;
  };
  const Case kCases[] = {
      {"truncated", Detail(figureData).substr(0, 200 + Detail(figureData).size() / 2), 200,
       "Geometry Tessaly is unavailable", false},
      {"server error", "<html><body>Internal error</body></html>", 500,
       "Geometry Tessaly is unavailable", false},
      {"not found", "", 404, "Geometry Tessaly is unavailable", false},
      {"no figure data", "<figureDetail><name>N</name></figureDetail>", 200,
       "Geometry Tessaly is unavailable", false},
      {"not a figure", Detail(junk), 200, "could not open this file", true},
  };
  const std::size_t before = Temporaries();
  const std::size_t documents = manager->GetDocumentsVector().size();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    znLoadFigureFromDBDialog::ServiceOnline() = true;
    Serve(c.detail, c.status);
    messageBoxes.Expect(c.message);
    Browse(
        [&](Dialog& dialog) {
          ASSERT_EQ(OpenServiceFigure(dialog), c.shown);
          if (c.shown) {
            ASSERT_TRUE(ClickWindow(dialog.bottomPanel->primary));
          }
        },
        "FILE_LOAD_FIGURE_FROM_TESSALY");
    YieldPending();
    EXPECT_EQ(manager->GetDocumentsVector().size(), documents);
    EXPECT_EQ(Temporaries(), before) << "a temporary figure file is left";
    const auto& seen = messageBoxes.Seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().Contains(c.message)) << seen.back();
  }
}

}  // namespace znLibraryRoad_test
