// The figure library in the program's own frame: the browser opened from the File menu with the
// real keys, a category and a figure chosen with the real pointer, the figure imported as one
// undo step with the new points' labels placed, and the user's clipboard left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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
#include "services/znFigureLibraryDialogs.h"
#include "services/znLoadFigureFromDBDialog.h"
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
  // Opens the browser from the File menu with the keys; `answer` runs once it is on screen and
  // must end it. A browser still open after a minute is cancelled, so a failure never hangs.
  void Browse(const std::function<void(Dialog&)>& answer) {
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
    ASSERT_TRUE(keys.Choose(Id("FILE_LOAD_FIGURE_FROM_DB")));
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

}  // namespace znLibraryRoad_test
