// The cursor table: hot spots inside their images, the arrow for what is missing, and every
// cursor image of the resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "toolkit/ResourcePath.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/modes/znCursorTable.h"
#include "view/tests/support/ViewWindowTest.h"

namespace {

// A coordinate past the edge becomes the last pixel, 40 in a width of 32 giving 31. A negative one
// becomes the middle, so -1, -1 in a 10 by 6 image gives (5, 3). Each axis is treated by itself:
// -5, 100 in 9 by 7 gives (4, 6).
TEST(CursorTable, HotSpotsAreClampedIntoTheImage) {
  struct Case {
    wxSize image;
    int x, y;
    wxPoint expected;
  };
  const Case cases[] = {
      {{32, 32}, 16, 16, {16, 16}}, {{32, 32}, 40, 3, {31, 3}}, {{10, 6}, 4, 13, {4, 5}},
      {{10, 6}, -1, -1, {5, 3}},    {{9, 7}, -5, 100, {4, 6}},  {{1, 1}, 9, 9, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(znCursorTable::ClampHotSpot(c.image, c.x, c.y), c.expected)
        << c.image.x << "x" << c.image.y << " at " << c.x << "," << c.y;
}

// The table is shared by the whole program. Free comes after the hook is set, so the next Get
// builds a table that looks for its images through that hook.
TEST(CursorTable, AnImageThatDoesNotLoadLeavesTheArrow) {
  const ResourcePathHook previous =
      SetResourcePathHook([](const wxString& name) { return "/nonexistent/" + name; });
  znCursorTable::Free();
  znCursorTable* table = znCursorTable::Get();
  for (int id = 0; id <= 12; ++id) EXPECT_EQ(table->GetCursor(id), wxSTANDARD_CURSOR) << id;
  // An id beyond the range checked above gets the arrow as well.
  EXPECT_EQ(table->GetCursor(99), wxSTANDARD_CURSOR);

  // An image that loads replaces the arrow; a later failure keeps the cursor it has.
  TemporaryFolder folder;
  const wxString file = folder.File("small.png");
  wxImage(10, 6).SaveFile(file, wxBITMAP_TYPE_PNG);
  // The hot spot 50, -1 lies outside the 10 by 6 image, and the load still succeeds.
  EXPECT_TRUE(table->LoadCursor(5, file, 50, -1));
  EXPECT_NE(table->GetCursor(5), wxSTANDARD_CURSOR);
  EXPECT_TRUE(table->GetCursor(5)->IsOk());
  const wxCursor* loaded = table->GetCursor(5);
  EXPECT_FALSE(table->LoadCursor(5, folder.File("missing.png"), 0, 0));
  EXPECT_EQ(table->GetCursor(5), loaded);
  // Frees the table built with this test's hook before the former hook returns, so that later
  // tests do not inherit its cursors.
  znCursorTable::Free();
  SetResourcePathHook(previous);
}

// A packed program names its cursors inside the resource archive.
TEST(CursorTable, ACursorLoadsFromAnEntryOfTheResourceArchive) {
  TemporaryFolder folder;
  const wxString archive = folder.File("res.zip");
  {
    // The picture is encoded in memory first and then written as one entry. The block ends before
    // the archive is read, so the file is closed by then.
    wxMemoryOutputStream png;
    wxImage(12, 12).SaveFile(png, wxBITMAP_TYPE_PNG);
    wxFileOutputStream file(archive);
    wxZipOutputStream zip(file);
    zip.PutNextEntry("cursor.png");
    wxMemoryInputStream bytes(png);
    zip.Write(bytes);
    // Close writes the archive's directory, without which no entry can be found.
    ASSERT_TRUE(zip.Close());
  }
  const wxString entry = wxFileSystem::FileNameToURL(archive) + "#zip:cursor.png";
  // The program registers the archive handler at start-up; this test program may not have.
  if (!std::unique_ptr<wxFSFile>(wxFileSystem().OpenFile(entry)))
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
  ASSERT_TRUE(std::unique_ptr<wxFSFile>(wxFileSystem().OpenFile(entry)));
  znCursorTable::Free();
  znCursorTable* table = znCursorTable::Get();
  EXPECT_TRUE(table->LoadCursor(7, entry, 3, 3));
  EXPECT_NE(table->GetCursor(7), wxSTANDARD_CURSOR);
  EXPECT_TRUE(table->GetCursor(7)->IsOk());
  znCursorTable::Free();
}

TEST(CursorTable, EveryCursorOfTheResourcesLoads) {
  const wxString base = SourceResourceFolder();
  // The folder is captured by value, so the hook owns its copy for as long as it is installed.
  const ResourcePathHook previous =
      SetResourcePathHook([base](const wxString& name) { return base + name; });
  znCursorTable::Free();
  znCursorTable* table = znCursorTable::Get();
  for (int id = 0; id <= 12; ++id) {
    EXPECT_NE(table->GetCursor(id), wxSTANDARD_CURSOR) << id;
    EXPECT_TRUE(table->GetCursor(id)->IsOk()) << id;
  }
  znCursorTable::Free();
  SetResourcePathHook(previous);
}

}  // namespace
