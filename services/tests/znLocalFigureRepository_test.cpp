// The local gallery on a real file made from the shipped schema, judged by python's sqlite3.
#include "services/znLocalFigureRepository.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>

#include <filesystem>

#include "engine/nodes/ZQName.h"
#include "render/drawing/znDataObjectFactory.h"
#include "services/tests/support/znLocalFigureRepositoryFile.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace {

// The program's name is the application's (the tests' own here).
wxString CorruptedText() {
  // The tests compare this text whole, so the two blanks after the first sentence count. The name
  // is read from wxTheApp at each call, so the application object must exist by then.
  return "The Figure Gallery has been corrupted.  Please try re-installing " +
         wxTheApp->GetAppDisplayName() + " to fix this problem.";
}

// The hash code is made from the name ("First" gives "hFirst"), so figures with different names
// never pass for equal copies. The category id is not set here; a test that files by id sets it
// itself.
znRepositoryFigure MakeFigure(const wxString& name, const wxString& path, int width = 40,
                              int height = 30) {
  znRepositoryFigure figure;
  figure.name = name;
  figure.fullPath = path;
  figure.header = "above";
  figure.footer = "below";
  figure.hashCode = "h" + name;
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
  figure.image = wxBitmap(image);
  figure.clipboardData = std::make_unique<wxCustomDataObject>(znDataObjectFactory::GetXmlFormat());
  // Five 16-bit characters with the low byte first. The literal holds 10 bytes and a closing zero,
  // 11 in all, so sizeof less one stores exactly the 10. A length taken with strlen would stop
  // after the first byte.
  const char bytes[] = "<\0z\0n\0/\0>\0";
  figure.clipboardData->SetData(sizeof bytes - 1, bytes);
  return figure;
}

// Rows a test needs beforehand go in through file_ before Open() is called. Members are destroyed
// in reverse order, so the repository goes before its file, and the recorder outlives both and
// still takes a message shown while closing.
class LocalFigureRepositoryTest : public ::testing::Test {
 protected:
  // The repository over the file, opened for each test after the file is ready.
  znLocalFigureRepository& Open() {
    // The first argument false makes a working repository; with true it opens nothing, as the last
    // test of the file shows.
    repository_ = std::make_unique<znLocalFigureRepository>(false, file_.Path());
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and this method has to
    // return a reference.
    EXPECT_TRUE(repository_->IsOpen());
    return *repository_;
  }
  // Hands the result back instead of checking it, so that the calling test can stop at its own
  // line. The picture has the default size of 40 by 30.
  bool File(znLocalFigureRepository& repository, const wxString& name, const wxString& path,
            int userCreated) {
    znRepositoryFigure figure = MakeFigure(name, path);
    return repository.addFigureToRepository(figure, userCreated);
  }

  ScopedScreenRecorder screen_;
  GalleryFile file_;
  std::unique_ptr<znLocalFigureRepository> repository_;
};

// A category row stores the path of its parent, a figure row the path of its own category. For
// "/A/B/" that gives A with "/", B with "/A/", and both figures with "/A/B/" in category 2.
TEST_F(LocalFigureRepositoryTest, FilingMakesTheCategoriesOfThePathOnce) {
  znLocalFigureRepository& repository = Open();
  znRepositoryFigure figure = MakeFigure("First", "/A/B/", 400, 300);
  ASSERT_TRUE(repository.addFigureToRepository(figure, 1));
  znRepositoryFigure second = MakeFigure("Second", "/A/B/");
  ASSERT_TRUE(repository.addFigureToRepository(second, 1));
  struct Case {
    const char* sql;
    const char* rows;
  };
  // In a PNG the bytes 17 to 24 are width and height, four bytes each with the high byte first,
  // and SQL's substr counts from 1. The 400 by 300 picture is thus stored as 0x64 by 0x4B (100 by
  // 75), 0xC8 by 0x96 (200 by 150) and 0x190 by 0x12C (400 by 300).
  const Case kCases[] = {
      {"SELECT id,name,parentId,fullPath FROM categories ORDER BY id", "1|A|0|/\n2|B|1|/A/\n"},
      {"SELECT categoryId,fullPath,userCreated,figureData IS NULL,lastUpdated IS NULL FROM "
       "figures ORDER BY id",
       "2|/A/B/|1|1|1\n2|/A/B/|1|1|1\n"},
      {"SELECT hex(substr(thumbnailImageData,17,8)),hex(substr(smallImageData,17,8)),"
       "hex(substr(imageData,17,8)) FROM figures WHERE name = 'First'",
       "000000640000004B|000000C800000096|000001900000012C\n"},
      {"SELECT name,header,footer,hashCode,hex(clipboardData) FROM figures WHERE id = 1",
       "First|above|below|hFirst|3C007A006E002F003E00\n"},
  };
  // The query runs on its own connection while the repository is still open, so it sees the
  // figures only if filing has already committed them.
  for (const Case& c : kCases) EXPECT_EQ(file_.Query(c.sql), c.rows) << c.sql;
  // Paths asked for here have no closing slash, unlike the stored ones. B exists, but under A, so
  // "/B" must not be found by the name alone.
  EXPECT_EQ(repository.CategoryPath(2), "/A/B");
  EXPECT_TRUE(repository.CategoryExists("/A/B"));
  EXPECT_FALSE(repository.CategoryExists("/B"));
  EXPECT_TRUE(screen_->messages.empty());

  std::unique_ptr<znRepositoryFigure> full;
  ASSERT_TRUE(repository.GetFigureWithId(full, 1));
  EXPECT_EQ(full->name, "First");
  EXPECT_EQ(full->image.GetWidth(), 400);
  ASSERT_TRUE(full->clipboardData);
  EXPECT_EQ(full->clipboardData->GetFormat(), znDataObjectFactory::GetXmlFormat());
  EXPECT_EQ(full->clipboardData->GetSize(), 10u);
  // A failed lookup returns false, shows one message and leaves the figure of the earlier call in
  // the pointer. Callers must go by the result and not by whether the pointer is set.
  EXPECT_FALSE(repository.GetFigureWithId(full, 99));
  EXPECT_EQ(full->name, "First");
  ASSERT_EQ(screen_->messages.size(), 1u);
  EXPECT_EQ(screen_->messages[0].text, "failure in GetFigureWithId");
}

TEST_F(LocalFigureRepositoryTest, TheTopLevelTakesFiguresIntoAnEmptyGallery) {
  // Category 0 without a path, as the save dialog files into a gallery with no category, and
  // the path "/", as a service figure at the top level comes.
  znLocalFigureRepository& repository = Open();
  // With an empty path the category id decides. The row still gets "/" as its path, the same as
  // the second figure, which came with that path.
  znRepositoryFigure byId = MakeFigure("First", "");
  byId.categoryId = 0;
  ASSERT_TRUE(repository.addFigureToRepository(byId, 1));
  ASSERT_TRUE(File(repository, "Second", "/", 0));
  // The streamed text is evaluated only when the check fails, so the index never reaches into an
  // empty list.
  EXPECT_TRUE(screen_->messages.empty()) << screen_->messages[0].text;
  EXPECT_EQ(file_.Query("SELECT name,categoryId,fullPath FROM figures ORDER BY id"),
            "First|0|/\nSecond|0|/\n");
  EXPECT_EQ(file_.Query("SELECT count(*) FROM categories"), "0\n");
  // Listed at home, and found again by title, so that filing it again asks first.
  znRepositoryFigureList home;
  ASSERT_TRUE(repository.ListFigures(home, 0));
  ASSERT_EQ(home.size(), 2u);
  EXPECT_EQ(home[0]->name, "First");
  EXPECT_EQ(repository.FindFigureId("first", 0, true), 1);
}

// A category with subcategories answers with their figures and leaves out its own; one without
// answers with its own. So Geometry gives 1 for "User", not 2 with "Beside", and Triangles gives 1
// because "Library" is not the user's.
TEST_F(LocalFigureRepositoryTest, CountsTheSubcategoriesOnlyAndLibraryFiguresOnRequest) {
  znLocalFigureRepository& repository = Open();
  ASSERT_TRUE(File(repository, "User", "/Geometry/Triangles/", 1));
  ASSERT_TRUE(File(repository, "Library", "/Geometry/Triangles/", 0));
  ASSERT_TRUE(File(repository, "Beside", "/Geometry/", 1));
  // The ids follow the order of creation, parent before child, in a fresh file. The query below
  // confirms the 2 before the counts rely on it.
  const int geometry = 1;
  const int triangles = 2;
  EXPECT_EQ(file_.Query("SELECT id FROM categories WHERE name = 'Triangles'"), "2\n");
  EXPECT_EQ(repository.CountFigures(geometry), 1);
  EXPECT_EQ(repository.CountFigures(triangles), 1);
  // From here on library figures count too. Geometry goes from 1 to 2 with "Library", while
  // "Beside" is still left out, or it would be 3.
  repository.CountAllFigures();
  EXPECT_EQ(repository.CountFigures(geometry), 2);

  znRepositoryCategoryList categories;
  ASSERT_TRUE(repository.ListCategories(categories, geometry));
  ASSERT_EQ(categories.size(), 1u);
  EXPECT_EQ(categories[0]->name, "Triangles");
  EXPECT_EQ(categories[0]->localId, triangles);
  EXPECT_EQ(categories[0]->fullPath, "/Geometry/");
  // Listing gives -1 in place of a count, although CountFigures has one for this category.
  EXPECT_EQ(categories[0]->numFigures, -1);
}

// A and B are each other's parent, and C with the one figure lies under A. A walk down the tree
// that did not remember where it had been would go round A and B without end, or count the figure
// again.
TEST_F(LocalFigureRepositoryTest, ACategoryThatIsItsOwnAncestorIsCountedOnce) {
  file_.Execute(
      "INSERT INTO categories VALUES (1,'A',2,'/B/'),(2,'B',1,'/A/'),(3,'C',1,'/B/A/');"
      "INSERT INTO figures (name,categoryId,userCreated) VALUES ('F',3,1);");
  znLocalFigureRepository& repository = Open();
  EXPECT_EQ(repository.CountFigures(1), 1);
  EXPECT_EQ(repository.CountFigures(2), 1);
}

// Equal name and equal hash code make a duplicate: of rows 1 and 2 the later one stays, in the
// first one's place. The two Twins differ in hash code, so both stay, and the user's own is told
// apart by "(local)" in its title. The order is that of the ids, not of the names.
TEST_F(LocalFigureRepositoryTest, ListingDropsEqualDuplicatesAndMarksTheUsersOwn) {
  file_.Execute(
      "INSERT INTO categories VALUES (1,'C',0,'/');"
      "INSERT INTO figures (name,categoryId,hashCode,userCreated,fullPath) VALUES"
      " ('Same',1,'x',0,'/C/'),('Same',1,'x',0,'/C/'),('Twin',1,'p',0,'/C/'),"
      " ('Twin',1,'q',1,'/C/'),('Other',1,'o',0,'/C/');");
  znLocalFigureRepository& repository = Open();
  znRepositoryFigureList list;
  ASSERT_TRUE(repository.ListFigures(list, 1));
  std::vector<std::pair<wxString, int>> seen;
  for (const auto& figure : list) seen.emplace_back(figure->name, figure->localId);
  const std::vector<std::pair<wxString, int>> expected = {
      {"Same", 2}, {"Twin", 3}, {"Twin (local)", 4}, {"Other", 5}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(list[2]->userCreated);
  EXPECT_EQ(list[0]->remoteId, -1);
}

TEST_F(LocalFigureRepositoryTest, SearchMatchesWordsInTextsAndCategoryNames) {
  // Category 2 has no row on purpose. Square and Kite must still be found, so the search may not
  // drop a figure whose category is missing.
  file_.Execute(
      "INSERT INTO categories VALUES (1,'Circles',0,'/');"
      "INSERT INTO figures (name,categoryId,header,footer,userCreated) VALUES"
      " ('Chord',1,'','',0),('Square',2,'a tangent','',0),('Kite',2,'','',1);");
  znLocalFigureRepository& repository = Open();
  struct Case {
    const char* query;
    std::vector<int> ids;
  };
  // One matching word is enough, and case is ignored. The two blanks in "a  b" leave an empty word
  // between them that matches everything: Kite holds neither letter and is still found. The
  // underscore works as a wildcard here, unlike in FindFigureId. An empty query succeeds with no
  // figures.
  const Case kCases[] = {
      {"circ", {1}}, {"TANGENT kite", {3, 2}}, {"a  b", {3, 2, 1}}, {"K_te", {3}}, {"", {}}};
  for (const Case& c : kCases) {
    znRepositoryFigureList list;
    ASSERT_TRUE(repository.Search(list, c.query));
    std::vector<int> ids;
    for (const auto& figure : list) ids.push_back(figure->localId);
    EXPECT_EQ(ids, c.ids) << c.query;
  }
}

TEST_F(LocalFigureRepositoryTest, TitlesMatchOnlyThemselves) {
  znLocalFigureRepository& repository = Open();
  // A title with a quote, a bracket and a statement of its own. It has to be stored, found and
  // deleted as plain text, and the list of tables further down shows that both are still there.
  const wxString injection = "x'); DROP TABLE figures;--";
  for (const wxString& title : {wxString("50%"), wxString("500"), wxString("Abc"), injection}) {
    ASSERT_TRUE(File(repository, title, "/T/", 1)) << title;
  }
  struct Case {
    wxString title;
    int id;
  };
  // The ids are those of the filing order above. Case is ignored, but "%" and "_" stand for
  // themselves: as wildcards "5_0" would find figure 2 and "A_c" figure 3.
  const Case kCases[] = {{"50%", 1}, {"5_0", 0}, {"5%", 0},      {"A_c", 0},
                         {"abc", 3}, {"ABC", 3}, {injection, 4}, {"Abc", 3}};
  for (const Case& c : kCases)
    EXPECT_EQ(repository.FindFigureId(c.title, 1, true), c.id) << c.title;
  // The last argument chooses between the user's figures and the library's, so the user's "Abc" is
  // not found with false.
  EXPECT_EQ(repository.FindFigureId("Abc", 1, false), 0);

  ASSERT_TRUE(repository.DeleteFigure(repository.FindFigureId("50%", 1, true)));
  ASSERT_TRUE(repository.DeleteFigure(repository.FindFigureId(injection, 1, true)));
  EXPECT_EQ(file_.Query("SELECT name FROM figures ORDER BY id"), "500\nAbc\n");
  EXPECT_EQ(file_.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            "categories\nfigures\n");

  // The reference is decoded on filing, so the row holds the letter alpha as the UTF-8 bytes CE B1
  // and not the seven characters typed.
  ASSERT_TRUE(File(repository, "&#x3b1;x", "/T/", 1));
  EXPECT_EQ(file_.Query("SELECT name FROM figures WHERE name LIKE '%x'"), "\xce\xb1x\n");
}

TEST(LocalFigureRepositoryDamage, AFileThatIsNoGalleryIsReportedAndLeftAsItWas) {
  struct Case {
    const char* name;
    const char* content;  // null: no file at all
  };
  // The content of the last case is never written. It only has to be non-null; the loop knows the
  // case by its name and builds a real database without the table.
  const Case kCases[] = {{"missing", nullptr},
                         {"garbage", "this is no database at all\n"},
                         {"empty", ""},
                         {"no figures table", "categories only"}};
  for (const Case& c : kCases) {
    ScopedScreenRecorder screen;
    TemporaryFolder folder;
    const std::string path = folder.File("FigureGallery.db");
    std::string before;
    if (c.content && std::string(c.name) == "no figures table") {
      GalleryFile gallery;
      gallery.Execute("DROP TABLE figures;");
      before = gallery.Folder().Read("FigureGallery.db");
      folder.Write("FigureGallery.db", before);
    } else if (c.content) {
      before = c.content;
      folder.Write("FigureGallery.db", before);
    }
    {
      // The inner block destroys the repository before the file is compared, so that whatever
      // closing might write is noticed as well.
      znLocalFigureRepository repository(false, path);
      EXPECT_FALSE(repository.IsOpen()) << c.name;
      znRepositoryFigureList list;
      EXPECT_FALSE(repository.ListFigures(list, 1)) << c.name;
      znRepositoryFigure figure = MakeFigure("F", "/A/");
      EXPECT_FALSE(repository.addFigureToRepository(figure, 1)) << c.name;
      EXPECT_EQ(repository.CountFigures(0), 0) << c.name;
      EXPECT_EQ(repository.CategoryPath(1), "") << c.name;
    }
    // One message in all for the construction and the calls after it; the failing calls add none
    // of their own.
    ASSERT_EQ(screen->messages.size(), 1u) << c.name;
    EXPECT_EQ(screen->messages[0].text, CorruptedText()) << c.name;
    EXPECT_EQ(screen->messages[0].caption, "Message") << c.name;
    if (c.content) {
      EXPECT_EQ(folder.Read("FigureGallery.db"), before) << c.name;
    } else {
      // SQLite's plain open call creates a missing file, so this fails if the repository opens the
      // path that way.
      EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    }
    // Counts the entries of the folder: the gallery alone, or nothing where there was none. A
    // journal or backup left beside it would raise the number.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              c.content ? 1 : 0)
        << c.name;
  }
}

TEST(LocalFigureRepositoryDisabled, AnswersAtOnceAndOpensNothing) {
  ScopedScreenRecorder screen;
  TemporaryFolder folder;
  znLocalFigureRepository repository(true, folder.File("FigureGallery.db"));
  EXPECT_TRUE(repository.IsOpen());
  znRepositoryFigureList list;
  EXPECT_TRUE(repository.ListFigures(list, 1));
  EXPECT_TRUE(repository.Search(list, "a"));
  std::unique_ptr<znRepositoryFigure> figure;
  // True with a null figure: when the repository is disabled, success does not promise a result,
  // so a caller has to check the pointer too.
  EXPECT_TRUE(repository.GetFigureWithId(figure, 1));
  EXPECT_FALSE(figure);
  EXPECT_EQ(repository.CountFigures(0), 0);
  EXPECT_EQ(repository.FindFigureId("a", 1, true), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(screen->messages.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.File("FigureGallery.db")));
}

}  // namespace
