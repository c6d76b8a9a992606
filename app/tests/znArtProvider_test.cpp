// Resource paths in archive and folder mode, the program directory, and the art provider.
#include "app/znArtProvider.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tests/support/AppTestSession.h"
#include "app/znCommandLineFlags.h"
#include "app/znProgramDirectory.h"
#include "toolkit/ResourcePath.h"

namespace znArtProvider_test {

class ArtProviderTest : public AppTestSession {};

// The provider's own answer, without the toolkit's stack behind it.
struct ArtProviderOwnAnswer : znArtProvider {
  using znArtProvider::CreateBitmap;
};

TEST_F(ArtProviderTest, ResourcePathsInArchiveAndFolderMode) {
  const wxString directory = GetProgramDirectory();
  // The expected paths below are plain concatenation, so the directory has to bring its own
  // trailing slash.
  ASSERT_TRUE(directory.EndsWith(L"/"));
  SetResourceLocation(directory, true);
  EXPECT_EQ(GetResourcePath(L"art_print.png"), directory + L"res.zip#zip:art_print.png");
  SetResourceLocation(directory, false);
  EXPECT_EQ(GetResourcePath(L"art_print.png"), directory + L"res/art_print.png");
  // With this flag set the directory comes out empty: the path expected below is just
  // res/zn_about.xrc, relative to the working directory.
  g_useCurrentDirectory = true;
  ClearProgramDirectory();
  SetResourceLocation(GetProgramDirectory(), false);
  EXPECT_EQ(GetResourcePath(L"zn_about.xrc"), L"res/zn_about.xrc");
  // The flag and the resource location are global, so both are put back for the tests that follow.
  g_useCurrentDirectory = false;
  ClearProgramDirectory();
  SetResourceLocation(GetProgramFolder(), false);
}

TEST_F(ArtProviderTest, TheProgramDirectoryDoesNotFollowTheWorkingDirectory) {
  ClearProgramDirectory();
  const std::filesystem::path before = std::filesystem::current_path();
  const wxString first = GetProgramDirectory();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  // Cleared again so that the second call works the directory out anew; a remembered answer would
  // match whatever the working directory was.
  ClearProgramDirectory();
  EXPECT_EQ(GetProgramDirectory(), first);
  std::filesystem::current_path(before);
  EXPECT_EQ(first, GetProgramFolder());
}

TEST_F(ArtProviderTest, TheTableServesItsIdsFromTheArchiveAndLeavesTheOthers) {
  SetResourceLocation(GetProgramDirectory(), true);
  // The toolkit's stack owns the pushed provider and asks it first; Pop below deletes it.
  wxArtProvider::Push(new znArtProvider);
  EXPECT_TRUE(wxArtProvider::GetBitmap(wxART_PRINT, wxART_TOOLBAR).IsOk());
  // Ids outside the table leave the toolkit's own picture.
  ArtProviderOwnAnswer own;
  // An invalid bitmap is how a provider declines an id, and the stack then asks the next one.
  EXPECT_FALSE(own.CreateBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, wxDefaultSize).IsOk());
  const wxBitmap print = own.CreateBitmap(wxART_PRINT, wxART_TOOLBAR, wxDefaultSize);
  ASSERT_TRUE(print.IsOk());
  EXPECT_EQ(print.GetWidth(), 16);
  EXPECT_TRUE(own.CreateBitmap(wxART_GO_UP, wxART_MENU, wxSize(32, 32)).IsOk());
  EXPECT_EQ(znArtProvider::FileOf(wxART_GO_TO_PARENT), L"art_go_to_parent.png");
  // The id declined above still yields a picture here, because this call goes through the whole
  // stack.
  EXPECT_TRUE(wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR).IsOk());
  wxArtProvider::Pop();
  SetResourceLocation(GetProgramFolder(), false);
}

}  // namespace znArtProvider_test
