// The text lines the exports copy: every line end made one "\n", a last line without its end
// kept whole, and resources found in the archive as in the folder.
#include "toolkit/TextLines.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "toolkit/ResourcePath.h"

namespace TextLines_test {

// Checks that line ends come out uniform whether the text is a plain file, a resource in a folder
// or one in a zip archive. The fixture gives the tests a temporary folder, which they fill with
// known bytes and read back through ReadTextLines or ReadResourceTextLines. SetUp has to make the
// folder first, because opening a file for writing creates no directories. TearDown resets the
// resource location before the folder it may point into is removed.
class TextLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() /
        ("quirelle_lines_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / "res");
  }
  void TearDown() override {
    ResetResourceLocation();
    std::filesystem::remove_all(folder);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder / name;
    // Binary mode keeps "\r\n" as given. The unnamed stream closes at the end of this statement,
    // so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path folder;
};

// The byte-order mark's literal is split in two because the "a" after "\xBF" would otherwise be
// read as another hex digit.
TEST_F(TextLinesTest, EveryLineEndsInOneLineFeedAndTheLastLineIsKept) {
  const struct {
    const char* what;
    std::string bytes;
    const char* lines;
  } kFiles[] = {
      {"line feeds", "a\nb\n", "a\nb\n"},
      {"no end on the last line", "class A {\n}", "class A {\n}\n"},
      {"carriage return and line feed", "a\r\n\r\nb\r\n", "a\n\nb\n"},
      {"lone carriage returns", "a\rb\r", "a\nb\n"},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "a\n",
       "a\n"},
      {"empty", "", ""},
      {"Latin-1", "caf\xE9\n", "caf\xC3\xA9\n"},
  };
  // Each case overwrites the same t.txt, since opening the stream truncates it.
  for (const auto& f : kFiles) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(ReadTextLines(wxString(Write("t.txt", f.bytes))).utf8_string(), f.lines);
  }
  EXPECT_TRUE(ReadTextLines(wxString((folder / "missing.txt").string())).empty());
}

TEST_F(TextLinesTest, AResourceIsFoundInTheArchiveAndInTheFolder) {
  // Folder and archive hold the same name with different class names, so the text read back tells
  // which of them was used.
  Write("res/Utility.j", "class Folder {\n}");
  {
    // The block ends before anything is read: the zip stream is destroyed first, then the file
    // stream under it, which closes the archive on disk.
    wxFFileOutputStream file(wxString((folder / "res.zip").string()));
    wxZipOutputStream zip(file);
    zip.PutNextEntry("Utility.j");
    const std::string text = "class Archive {\r\n}";
    zip.Write(text.data(), text.size());
    zip.Close();
  }
  // Handlers are registered for the whole process, so one is added only if none takes such a path
  // yet. wxFileSystem owns it from then on.
  if (!wxFileSystem::HasHandlerForPath(wxString((folder / "res.zip").string()) + "#zip:Utility.j"))
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
  const wxString root = wxString(folder.string()) + "/";
  SetResourceLocation(root, false);
  EXPECT_EQ(ReadResourceTextLines("Utility.j").utf8_string(), "class Folder {\n}\n");
  SetResourceLocation(root, true);
  EXPECT_EQ(ReadResourceTextLines("Utility.j").utf8_string(), "class Archive {\n}\n");
  // A name in neither place gives empty text.
  EXPECT_TRUE(ReadResourceTextLines("RealCanv.j").empty());
}

}  // namespace TextLines_test
