// Tests of the resource path beside the program and its test hook.
#include "toolkit/ResourcePath.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/filesys.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace ResourcePath_test {

TEST(ResourcePath, NamesTheResFolderBesideTheProgram) {
  const wxString folder = GetProgramFolder();
  ASSERT_TRUE(folder.EndsWith(L"/"));
  // The test program itself lies in that folder.
  EXPECT_TRUE(
      std::filesystem::exists(std::filesystem::path(folder.ToStdString()) / "toolkit_tests"));
  EXPECT_EQ(GetResourcePath(L"art_constraint.png"), folder + L"res/art_constraint.png");
}

TEST(ResourcePath, TheHookAnswersUntilItIsRemoved) {
  int asked = 0;
  const ResourcePathHook previous = SetResourcePathHook([&asked](const wxString& name) {
    ++asked;
    return L"memory:" + name;
  });
  EXPECT_FALSE(previous);
  EXPECT_EQ(GetResourcePath(L"a.png"), L"memory:a.png");
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(SetResourcePathHook({}));
  EXPECT_EQ(GetResourcePath(L"a.png"), GetProgramFolder() + L"res/a.png");
  EXPECT_EQ(asked, 1);
}

TEST(ResourcePath, TheConfiguredLocationPlacesTheArchiveOrTheFolder) {
  const struct {
    const wchar_t* folder;
    bool archive;
    const wchar_t* path;
  } kLocations[] = {
      {L"/opt/q/", true, L"/opt/q/res.zip#zip:art_print.png"},
      {L"/opt/q/", false, L"/opt/q/res/art_print.png"},
      {L"", false, L"res/art_print.png"},
      {L"", true, L"res.zip#zip:art_print.png"},
  };
  for (const auto& location : kLocations) {
    SetResourceLocation(location.folder, location.archive);
    EXPECT_EQ(GetResourcePath(L"art_print.png"), location.path);
  }
  // The hook still wins over a configured location.
  SetResourcePathHook([](const wxString& name) { return L"memory:" + name; });
  EXPECT_EQ(GetResourcePath(L"a.png"), L"memory:a.png");
  SetResourcePathHook({});
  ResetResourceLocation();
  EXPECT_EQ(GetResourcePath(L"a.png"), GetProgramFolder() + L"res/a.png");
}

TEST(ResourcePath, APathOpensThroughTheVirtualFileSystem) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quirelle_res";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "note.txt") << "resource";
  SetResourcePathHook(
      [&folder](const wxString& name) { return wxString(folder.native()) + L"/" + name; });
  wxFileSystem files;
  std::unique_ptr<wxFSFile> file(files.OpenFile(GetResourcePath(L"note.txt")));
  SetResourcePathHook({});
  ASSERT_TRUE(file);
  char text[8] = {};
  file->GetStream()->Read(text, sizeof text);
  EXPECT_EQ(std::string(text, 8), "resource");
  std::filesystem::remove_all(folder);
}

}  // namespace ResourcePath_test
