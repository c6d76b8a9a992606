// The library browser on a copy of the shipped gallery: the hand layout, the crumb trail, the
// page stack, navigation, searches and the category picker.
#include "services/znLoadFigureFromDBDialog.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/image.h>

#include <filesystem>
#include <map>

#include "toolkit/tests/support/LoopbackHttpServer.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/ScopedTestStore.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace {

using Dialog = znLoadFigureFromDBDialog;

// A figure that exists only in memory, with a blank picture 120 pixels wide. The caller picks the
// picture's height because that is what makes one tile taller than another.
std::unique_ptr<znRepositoryFigure> Figure(const wxString& name, int imageHeight) {
  auto figure = std::make_unique<znRepositoryFigure>();
  figure->name = name;
  figure->image = wxBitmap(wxImage(120, imageHeight));
  return figure;
}

// Each test works on its own copy of the gallery in a temporary folder. Browsing can write to the
// file, as the merge with the service does when it files new categories, and neither the shipped
// gallery nor another test may see that.
class LibraryBrowserTest : public ::testing::Test {
 protected:
  LibraryBrowserTest() {
    // The gallery lies beside the test program, so its folder is taken from the running executable
    // and not from the working directory.
    const std::filesystem::path shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() /
        znLocalFigureRepository::kFileName;
    gallery_ = std::filesystem::path(folder_.Path()) / znLocalFigureRepository::kFileName;
    std::filesystem::copy_file(shipped, gallery_);
  }

  // The fixed client size keeps the column count the same from run to run. Opening again destroys
  // the dialog opened before, so references to that one must not be used afterwards.
  Dialog& Open(bool picker = false) {
    dialog_ = std::make_unique<Dialog>(nullptr, nullptr, picker, false, gallery_);
    dialog_->SetClientSize(850, 640);
    return *dialog_;
  }

  // The names of the current page's tiles, in page order.
  static std::vector<wxString> Names(const Dialog& dialog) {
    std::vector<wxString> names;
    for (const auto* tile : dialog.mainPanel->CurrentPage()) names.push_back(tile->Object().name);
    return names;
  }
  // The first tile of that name on the current page, or null. The pointer belongs to the page and
  // is of no use once that page is popped or rebuilt.
  static Dialog::RepositoryObjectDisplayPanel* Tile(const Dialog& dialog, const wxString& name) {
    for (auto* tile : dialog.mainPanel->CurrentPage())
      if (tile->Object().name == name) return tile;
    return nullptr;
  }
  // Reads the labels as displayed, so a long name appears here in its shortened form.
  static std::vector<wxString> Crumbs(const Dialog& dialog) {
    std::vector<wxString> crumbs;
    const auto* trail = dialog.topPanel->crumbs;
    for (std::size_t i = 0; i < trail->CrumbCount(); ++i)
      crumbs.push_back(trail->Crumb(i)->GetLabel());
    return crumbs;
  }
  // History, crumbs and pages move together.
  static void ExpectInStep(const Dialog& dialog, std::size_t depth) {
    // Each step into a category, a search or a full view adds one entry to all three, and each
    // step back removes one. The home page alone is depth 1.
    EXPECT_EQ(dialog.history.size(), depth);
    EXPECT_EQ(dialog.topPanel->crumbs->CrumbCount(), depth);
    EXPECT_EQ(dialog.mainPanel->PageCount(), depth);
  }
  // Goes into a category the way a user does: select its tile, then press the primary button. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
  void Into(Dialog& dialog, const wxString& category) {
    auto* tile = Tile(dialog, category);
    ASSERT_TRUE(tile && tile->GetCategory()) << category;
    // A second click on the selected tile would clear the selection.
    if (dialog.selectedPanel != tile) dialog.Select(tile);
    dialog.PrimaryAction();
    // Going forward leaves work for idle time, and until that is done the dialog refuses further
    // navigation. Without this call the caller's next step could fail.
    dialog.ServeIdle();
  }

  // Members are destroyed in reverse order: the dialog goes first, while the folder with its
  // gallery and the screen recorder still exist.
  ScopedScreenRecorder screen_;
  TemporaryFolder folder_;
  std::filesystem::path gallery_;
  std::unique_ptr<Dialog> dialog_;
};

TEST_F(LibraryBrowserTest, TenFiguresFillColumnsOfTheWidestTileWithRowsAsTallAsTheirTallest) {
  Dialog& dialog = Open();
  znRepositoryFigureList figures;
  // The factor (i * 7) % 5 runs through 0, 2, 4, 1, 3, so the pictures are 40, 74, 108, 57 and 91
  // high and then repeat. Neighbours differ, and so do the tallest of some rows.
  for (int i = 0; i < 10; ++i)
    figures.push_back(Figure(wxString::Format("F%d", i), 40 + 17 * ((i * 7) % 5)));
  // A service's name is shown as plain text: no mnemonic, no markup.
  figures[0]->name = "F0 R&D <b>x</b>";
  ASSERT_TRUE(dialog.mainPanel->PushPage({}, std::move(figures), true));
  // Twice, as the browser does: the first pass may bring in the scroll bar.
  dialog.mainPanel->LayoutPage();
  dialog.mainPanel->LayoutPage();
  const auto page = dialog.mainPanel->CurrentPage();
  ASSERT_EQ(page.size(), 10u);
  EXPECT_EQ(page[0]->nameLabel->GetLabelText(), "F0 R&D <b>x</b>");
  // Read after both layout passes, because a scroll bar makes the client area narrower and may
  // cost a column.
  const int cw = dialog.mainPanel->GetClientSize().GetWidth();
  const int columns = (cw - 40) / 250;
  ASSERT_GE(columns, 2);
  // The width left between two margins of 20 is shared equally by the columns. A client width of
  // 850 gives 810 / 250 = 3 columns of 270 each.
  const int cellW = (cw - 40) / columns;
  std::map<int, int> tallest;  // row top -> tallest tile
  for (std::size_t k = 0; k < page.size(); ++k) {
    const wxRect rect = page[k]->GetRect();
    EXPECT_EQ(rect.width, 250);
    // The tile is centred in its cell. With cells of 270 the offset is 10, which puts the columns
    // at 30, 300 and 570.
    EXPECT_EQ(rect.x, (cellW - 250) / 2 + 20 + static_cast<int>(k % columns) * cellW) << k;
    if (k % columns == 0 && k > 0) {
      // The first tile of a row is placed 10 below the tile above it. That one tile is enough to
      // measure from, since all tiles of a row are as high as its tallest.
      const wxRect above = page[k - columns]->GetRect();
      EXPECT_EQ(rect.y, above.y + above.height + 10) << k;
    } else if (k > 0) {
      EXPECT_EQ(rect.y, page[k - 1]->GetRect().y) << k;
    }
    tallest[rect.y] = std::max(tallest[rect.y], rect.height);
  }
  std::set<int> heights;
  for (const auto* tile : page) {
    const wxRect rect = tile->GetRect();
    EXPECT_EQ(rect.height, tallest[rect.y]);
    heights.insert(rect.height);
  }
  // Guards the test itself: with equal rows the height checks would also pass for a layout that
  // gave every tile of the page one height.
  EXPECT_GT(heights.size(), 1u) << "the rows' tallest tiles differ in this fixture";
  // GetBottom is the last row of pixels inside the rectangle, so one is added to get the edge
  // below it.
  const int lastBottom = page.back()->GetRect().GetBottom() + 1;
  EXPECT_EQ(dialog.mainPanel->VirtualHeight(), lastBottom + 20);
}

TEST_F(LibraryBrowserTest, AnEmptyPageIsFortyHigh) {
  Dialog& dialog = Open();
  // A page without tiles is still pushed and becomes the current one; the layout has to cope with
  // there being no last row to measure from.
  ASSERT_TRUE(dialog.mainPanel->PushPage({}, {}, true));
  dialog.mainPanel->LayoutPage();
  EXPECT_TRUE(dialog.mainPanel->CurrentPage().empty());
  EXPECT_EQ(dialog.mainPanel->VirtualHeight(), 40);
}

TEST_F(LibraryBrowserTest, CrumbsAreCutAfterThirteenCharactersAndWrapWhenNarrow) {
  Dialog& dialog = Open();
  dialog.SetClientSize(768, 600);
  // The crumbs wrap by the room the panel has, so the new width must be laid out before any are
  // pushed.
  dialog.RelayoutAll();
  Dialog::BreadcrumbDisplay* trail = dialog.topPanel->crumbs;
  trail->Push("Home", 2, 0, 0);
  trail->Push("Fourteen chars", 2, 1, -1);
  trail->Push("Thirteen char", 2, 2, -1);
  // The name has 14 characters, one too many. Ten are kept and three dots added, so the cut label
  // is 13 long, as long as the longest name shown whole.
  EXPECT_EQ(trail->Crumb(1)->GetLabel(), "Fourteen c...");
  EXPECT_EQ(trail->Crumb(2)->GetLabel(), "Thirteen char");
  // Older crumbs are links of their recorded kind, the newest is inert.
  EXPECT_EQ(trail->Crumb(0)->kind, 2);
  // It was pushed with kind 2 like the others. The last crumb shows kind 3 while it is the last,
  // and takes its recorded kind when another follows it.
  EXPECT_EQ(trail->Crumb(2)->kind, 3);
  EXPECT_TRUE(trail->Crumb(0)->GetFont().GetUnderlined());
  EXPECT_FALSE(trail->Crumb(2)->GetFont().GetUnderlined());
  // Nine crumbs in all, more than fit on one line at this width, so the last must sit lower than
  // the first.
  for (int i = 0; i < 6; ++i) trail->Push(wxString::Format("Level %d", i), 2, 10 + i, -1);
  EXPECT_EQ(trail->Crumb(0)->GetPosition().y, 0);
  EXPECT_GT(trail->Crumb(trail->CrumbCount() - 1)->GetPosition().y, 0);
  // The trail is centred in the dialog, so its width is twice the distance from the middle to the
  // right edge of the go button. If that edge were at 184, it would be 2 * (384 - 184) = 400.
  const int available = 2 * (768 / 2 - (dialog.topPanel->go->GetRect().GetRight() + 1));
  for (std::size_t i = 0; i < trail->CrumbCount(); ++i) {
    const wxRect crumb = trail->Crumb(i)->GetRect();
    // A crumb at x = 0 starts a line and stays there even if it is too wide. Any other must end at
    // least 5 pixels before the limit, or it should have wrapped.
    if (crumb.x > 0) {
      EXPECT_LE(crumb.GetRight() + 1 + 5, available) << i;
    }
  }
  trail->Pop();
  // After a Pop the crumb that was a link becomes the newest, and so has to turn inert.
  EXPECT_EQ(trail->Crumb(trail->CrumbCount() - 1)->kind, 3);
  EXPECT_FALSE(trail->Crumb(trail->CrumbCount() - 1)->GetFont().GetUnderlined());
}

TEST_F(LibraryBrowserTest, CategoriesAndFiguresAreListedWithTheirThumbnails) {
  Dialog& dialog = Open();
  ASSERT_TRUE(dialog.Navigate(0, 0));
  EXPECT_EQ(Names(dialog), (std::vector<wxString>{"Geometry", "Paths"}));
  Into(dialog, "Paths");
  ASSERT_EQ(Names(dialog), std::vector<wxString>{"Zigzag"});
  const auto* tile = Tile(dialog, "Zigzag");
  EXPECT_EQ(tile->Kind(), 1);
  EXPECT_TRUE(tile->GetFigure()->image.IsOk());
  // The tile needs room for more than its picture, at least the name, hence the margin of 30.
  EXPECT_GT(tile->GetSize().GetHeight(), tile->GetFigure()->image.GetHeight() + 30);
  EXPECT_EQ(Crumbs(dialog), (std::vector<wxString>{"Home", "Paths"}));
}

TEST_F(LibraryBrowserTest, BackAndHomeWalkHistoryCrumbsAndPagesTogether) {
  Dialog& dialog = Open();
  ASSERT_TRUE(dialog.Navigate(0, 0));
  Into(dialog, "Geometry");
  EXPECT_EQ(Names(dialog), (std::vector<wxString>{"Angles", "Triangles"}));
  Into(dialog, "Triangles");
  ExpectInStep(dialog, 3);
  EXPECT_EQ(Crumbs(dialog), (std::vector<wxString>{"Home", "Geometry", "Triangles"}));
  auto* triangle = Tile(dialog, "Triangle");
  ASSERT_TRUE(triangle);
  // The full view is a page like the others, so it adds a fourth entry to history, crumbs and
  // pages. Its tile has kind 3 where listed figures have kind 1, and the button changes from
  // Select to Import.
  ASSERT_TRUE(dialog.OpenFigure(triangle->Object().localId, -1));
  dialog.ServeIdle();
  ExpectInStep(dialog, 4);
  EXPECT_EQ(dialog.mainPanel->CurrentPage().front()->Kind(), 3);
  EXPECT_EQ(dialog.bottomPanel->primary->GetLabel(), "Import");

  // Back from the full view returns to the page it was opened from.
  ASSERT_TRUE(dialog.GoBack());
  ExpectInStep(dialog, 3);
  EXPECT_EQ(Names(dialog), std::vector<wxString>{"Triangle"});
  EXPECT_EQ(dialog.bottomPanel->primary->GetLabel(), "Select");
  // Steps back can follow one another directly; no ServeIdle is needed between them.
  ASSERT_TRUE(dialog.GoBack());
  ExpectInStep(dialog, 2);
  // The category just left is selected again.
  ASSERT_TRUE(dialog.selectedCategory);
  EXPECT_EQ(dialog.selectedCategory->name, "Triangles");

  Into(dialog, "Angles");
  ExpectInStep(dialog, 3);
  // The crumb "Home" walks back until it is the last one.
  dialog.OnLinkClicked(2, 0, 0);
  ExpectInStep(dialog, 1);
  Into(dialog, "Geometry");
  Into(dialog, "Angles");
  ASSERT_TRUE(dialog.GoHome());
  ExpectInStep(dialog, 1);
  EXPECT_EQ(Names(dialog), (std::vector<wxString>{"Geometry", "Paths"}));
  // Back on the home page does nothing.
  EXPECT_TRUE(dialog.GoBack());
  ExpectInStep(dialog, 1);
}

TEST_F(LibraryBrowserTest, AStalePageIsRebuiltOnReturn) {
  Dialog& dialog = Open();
  ASSERT_TRUE(dialog.Navigate(0, 0));
  // Only the tile pointers are kept, for comparison. The tiles themselves may be gone after the
  // return and must not be read through them.
  const auto before = dialog.mainPanel->CurrentPage();
  Into(dialog, "Geometry");
  // Marks the pages lower in the stack as well, so the home page is out of date before it is shown
  // again.
  dialog.mainPanel->MarkAllStale();
  EXPECT_FALSE(dialog.mainPanel->CurrentPageValid());
  ASSERT_TRUE(dialog.GoBack());
  // The rebuilt page takes the place of the stale one. Pushing it on top instead would make the
  // page count 2 with a history of 1.
  ExpectInStep(dialog, 1);
  EXPECT_TRUE(dialog.mainPanel->CurrentPageValid());
  EXPECT_EQ(Names(dialog), (std::vector<wxString>{"Geometry", "Paths"}));
  EXPECT_NE(dialog.mainPanel->CurrentPage(), before) << "rebuilt with new tiles";
  EXPECT_EQ(Crumbs(dialog), std::vector<wxString>{"Home"});
}

TEST_F(LibraryBrowserTest, SearchesByNameHeaderAndCategoryLeaveOneSearchPage) {
  Dialog& dialog = Open();
  ASSERT_TRUE(dialog.Navigate(0, 0));
  // Zigzag matches by its own name, Triangle by its header, and Zigzag once more through its
  // category Paths. A term without a match still opens a search page, an empty one.
  const struct {
    const char* term;
    std::vector<wxString> found;
  } cases[] = {{"Zigzag", {"Zigzag"}},
               {"corners", {"Triangle"}},
               {"Paths", {"Zigzag"}},
               {"nothingsuch", {}}};
  for (const auto& c : cases) {
    dialog.Search(c.term);
    dialog.ServeIdle();
    EXPECT_EQ(Names(dialog), c.found) << c.term;
    // The searches run one after another without a step back. Each replaces the previous search
    // page, so the depth stays at 2 instead of growing by one each time.
    ExpectInStep(dialog, 2);
    EXPECT_EQ(Crumbs(dialog).back(), c.term);
    // Search pages take their ids from a range of their own, which begins at this constant.
    EXPECT_GE(dialog.CurrentLocation().localId, Dialog::kFirstSearchId);
  }
  ASSERT_TRUE(dialog.GoBack());
  ExpectInStep(dialog, 1);
  EXPECT_EQ(Names(dialog), (std::vector<wxString>{"Geometry", "Paths"}));
}

TEST_F(LibraryBrowserTest, ASecondClickBeforeIdleIsIgnored) {
  Dialog& dialog = Open();
  ASSERT_TRUE(dialog.Navigate(0, 0));
  // The search has already put up its page, but idle time has not been served. Both calls below
  // must be refused and leave the depth at 2.
  dialog.Search("Zigzag");
  EXPECT_FALSE(dialog.Navigate(0, 0));
  EXPECT_FALSE(dialog.GoBack());
  ExpectInStep(dialog, 2);
  dialog.ServeIdle();
  EXPECT_TRUE(dialog.GoBack());
}

TEST_F(LibraryBrowserTest, PickerModeEndsWithOkAtTheFirstChoice) {
  {
    Dialog& dialog = Open(true);
    ASSERT_TRUE(dialog.Navigate(0, 0));
    const auto* geometry = Tile(dialog, "Geometry");
    // Taken before the choice is made, because the tile need not outlive the navigation.
    const int id = geometry->Object().localId;
    // Overwrites the return code, so an OK found below can only come from the choice made in
    // between.
    dialog.SetReturnCode(wxID_NONE);
    Into(dialog, "Geometry");
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    // The picked category is also the dialog's current location, so its id can be read after the
    // dialog has ended.
    EXPECT_EQ(dialog.CurrentLocation().localId, id);
  }
  {
    Dialog& dialog = Open(true);
    ASSERT_TRUE(dialog.Navigate(0, 0));
    // This ends the picker with OK too, but still opens the category's page, which is how Zigzag
    // can be selected. The code is reset again so that the figure's own OK is what gets tested.
    Into(dialog, "Paths");
    dialog.SetReturnCode(wxID_NONE);
    dialog.Select(Tile(dialog, "Zigzag"));
    dialog.PrimaryAction();
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
  }
}

TEST_F(LibraryBrowserTest, AClosedServiceLeavesTheBrowserOfflineUntilReconnectSucceeds) {
  ScopedTestStore store;
  LoopbackHttpServer server;
  // Nothing listens on this port, so the connection is refused at once and the test need not wait
  // for a timeout.
  store->Write("/Settings/Library.Service",
               wxString("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort())));
  screen_->messageAnswer = wxNO;
  // The online flag is shared by all dialogs of the program. The destructor sets it back even when
  // an ASSERT leaves the test early, so the tests that follow do not start offline.
  struct Online {
    ~Online() { Dialog::ServiceOnline() = true; }
  } restore;
  {
    Dialog dialog(nullptr, nullptr, false, true, gallery_);
    dialog.SetTessalyMode();
    // Loading home before the dialog is shown fails and shows nothing.
    EXPECT_FALSE(dialog.Navigate(0, 0));
    EXPECT_FALSE(Dialog::ServiceOnline());
  }
  ASSERT_FALSE(screen_->messages.empty());
  EXPECT_EQ(screen_->messages.back().caption, "Connection Error");

  // The flag outlives the dialog: the next one tests the connection first and stays unshown.
  screen_->messages.clear();
  // Made directly and not through Open, which passes false as the fourth argument.
  Dialog dialog(nullptr, nullptr, false, true, gallery_);
  dialog.SetTessalyMode();
  EXPECT_FALSE(dialog.ShowBrowser());
  ASSERT_FALSE(screen_->messages.empty());
  EXPECT_TRUE(
      screen_->messages.back().text.StartsWith("Either the Geometry Tessaly is unavailable"))
      << screen_->messages.back().text;

  // The reconnect button appears while the service is offline and goes again once a connection
  // succeeds.
  EXPECT_TRUE(dialog.topPanel->reconnect->IsShown());
  screen_->messages.clear();
  dialog.Reconnect();
  EXPECT_FALSE(Dialog::ServiceOnline());
  ASSERT_FALSE(screen_->messages.empty());
  EXPECT_EQ(screen_->messages.back().text, "Attempt to connect to remote figure gallery failed");

  // Reconnect tries again, and the service answers this time.
  store->Write("/Settings/Library.Service",
               wxString("http://127.0.0.1:" + std::to_string(server.Port())));
  // An empty list is enough: a valid answer is what brings the service back online, not the
  // presence of categories.
  server.Serve("/tessalyAccess.php", "<categories></categories>");
  dialog.Reconnect();
  EXPECT_TRUE(Dialog::ServiceOnline());
  EXPECT_FALSE(dialog.topPanel->reconnect->IsShown());
}

TEST_F(LibraryBrowserTest, ServiceCategoriesMergeWithTheLocalOnesAndTheNewOnesAreFiledLocally) {
  ScopedTestStore store;
  LoopbackHttpServer server;
  store->Write("/Settings/Library.Service",
               wxString("http://127.0.0.1:" + std::to_string(server.Port())));
  // Three cases for the merge: Geometry is also in the local gallery, Remote is new, and a/b
  // contains the slash that separates the levels of a path.
  server.Serve("/tessalyAccess.php",
               "<categories><category id=\"5\" numFigures=\"3\"><name>Geometry</name>"
               "<fullPath>/</fullPath><subcategory id=\"51\"><subcategoryName>Solids"
               "</subcategoryName></subcategory></category><category id=\"6\" numFigures=\"2\">"
               "<name>Remote</name><fullPath>/</fullPath></category><category id=\"7\">"
               "<name>a/b</name><fullPath>/</fullPath></category></categories>");
  Dialog& dialog = Open();
  // Both sources at once, as the merge serves them.
  dialog.remoteRepository->useService = true;
  ASSERT_TRUE(dialog.Navigate(0, 0));
  // The pointers belong to the tiles, so they are good only while this page is the current one.
  std::map<wxString, const znRepositoryCategory*> shown;
  for (const auto* tile : dialog.mainPanel->CurrentPage())
    if (tile->GetCategory()) shown[tile->Object().name] = tile->GetCategory();
  // The service's a/b is left out, and Geometry appears once although both sources have it.
  ASSERT_EQ(shown.size(), 3u) << "Geometry, Paths and Remote";
  ASSERT_TRUE(shown.count("Geometry") && shown.count("Remote") && shown.count("Paths"));
  const znRepositoryCategory& geometry = *shown["Geometry"];
  // The merged category carries both ids, but the count and the subcategories are the service's:
  // Solids stands alone here, without the local Angles and Triangles.
  EXPECT_EQ(geometry.remoteId, 5);
  EXPECT_NE(geometry.localId, -1);
  EXPECT_EQ(geometry.numFigures, 3);
  ASSERT_EQ(geometry.subcategories.size(), 1u);
  EXPECT_EQ(geometry.subcategories[0].name, "Solids");
  // The new one exists locally from now on, under its own local id.
  const znRepositoryCategory& remote = *shown["Remote"];
  EXPECT_EQ(remote.remoteId, 6);
  EXPECT_NE(remote.localId, -1);
  // A second repository on the same file shows what was really written, independent of anything
  // the dialog holds in memory.
  znLocalFigureRepository local(false, gallery_);
  EXPECT_TRUE(local.CategoryExists("/Remote"));
  EXPECT_FALSE(local.CategoryExists("/a/b"));
  // The service does not know Paths, so it has no service id and keeps -1.
  EXPECT_EQ(shown["Paths"]->remoteId, -1);
}

}  // namespace
