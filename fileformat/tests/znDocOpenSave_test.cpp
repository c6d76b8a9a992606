// The figure document's files: the form a name asks for, a save that fails keeps the old name and
// bytes, an open is one "Load File" step reading the file once, a refused file leaves nothing
// behind but a message, and the c switch's plain copy beside an opened figure.
#include <gtest/gtest.h>

#include <wx/app.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocInflater.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znDocOpenSave_test {

class OpenSaveTest : public ::testing::Test {
 protected:
  OpenSaveTest() {
    a = figure.document.AddPoint(s_point(1, 2), 0, ZQReal(0));
    b = figure.document.AddPoint(s_point(-3, 0.5), 0, ZQReal(0));
    figure.document.AddLineSegment(a, b);
  }
  // A document opened from the path, as the document manager opens one.
  struct Opened {
    explicit Opened(const std::string& path) { read = copy.document.OnOpenDocument(path); }
    StoredDocument copy;
    bool read = false;
  };

  StorageScope storage_;
  ScopedScreenRecorder screen;
  TemporaryFolder folder;
  StoredDocument figure;
  std::shared_ptr<znItem> a, b;
};

TEST_F(OpenSaveTest, OnlyAnXmlExtensionMeansPlainText) {
  for (const char* name : {"a.xml", "a.XML", "b/c.Xml"})
    EXPECT_FALSE(znDoc::IsNotXmlFileName(name));
  for (const char* name : {"a.vq", "a", "a.xml.vq", "a.xmlx", ".xml.gz"})
    EXPECT_TRUE(znDoc::IsNotXmlFileName(name)) << name;
  znDocIOOptions options;
  options.writePlainFiles = true;
  znDocIOOptionsScope scope(options);
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("plain.XML")));
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("packed.vq")));
  EXPECT_EQ(folder.Read("plain.XML").substr(0, 2), "\xff\xfe");
  EXPECT_EQ(folder.Read("packed.vq").substr(0, 1), "\x78");
  // Each opens in its own form.
  for (const char* name : {"plain.XML", "packed.vq"}) {
    Opened opened(folder.File(name));
    ASSERT_TRUE(opened.read) << name;
    EXPECT_EQ(opened.copy.Items(), 3u) << name;
  }
}

TEST_F(OpenSaveTest, AnOpenedFileIsOneLoadFileStepAndNotModified) {
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("figure.vq")));
  EXPECT_FALSE(figure.document.IsModified());
  EXPECT_EQ(figure.document.GetFilename(), folder.File("figure.vq"));
  Opened opened(folder.File("figure.vq"));
  ASSERT_TRUE(opened.read);
  znDoc& copy = opened.copy.document;
  EXPECT_FALSE(copy.IsModified());
  EXPECT_EQ(copy.GetFilename(), folder.File("figure.vq"));
  ASSERT_EQ(opened.copy.History().GetCommands().GetCount(), 1u);
  EXPECT_EQ(opened.copy.History().GetCurrentCommand()->GetName(), "Load File");
  EXPECT_FALSE(opened.copy.History().CanUndo());
  EXPECT_EQ(opened.copy.Items(), 3u);
  // The points come back where they were.
  std::vector<double> made, read;
  NumberSkeleton(WriteItemsText(&figure.document).substr(0, 300), made);
  NumberSkeleton(WriteItemsText(&copy).substr(0, 300), read);
  EXPECT_EQ(made, read);
  EXPECT_TRUE(screen->messages.empty());
  // The next command is a step that undo takes back to the loaded figure.
  ASSERT_NE(copy.AddPoint(s_point(7, 7), 0, ZQReal(0)), nullptr);
  ASSERT_TRUE(opened.copy.History().Undo());
  EXPECT_EQ(opened.copy.Items(), 3u);
}

TEST_F(OpenSaveTest, AFailedSaveKeepsTheOldNameAndTheOldBytes) {
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("kept.vq")));
  folder.Write("old.xml", "old bytes");
  figure.document.Modify(true);
  // Plain files are written only with the x switch: this save fails before touching the file.
  EXPECT_FALSE(figure.document.OnSaveDocument(folder.File("old.xml")));
  EXPECT_EQ(figure.document.GetFilename(), folder.File("kept.vq"));
  EXPECT_EQ(folder.Read("old.xml"), "old bytes");
  EXPECT_TRUE(figure.document.IsModified());
  ASSERT_EQ(screen->messages.size(), 1u);
  // A folder that does not exist.
  EXPECT_FALSE(figure.document.OnSaveDocument(folder.File("missing/new.vq")));
  EXPECT_EQ(figure.document.GetFilename(), folder.File("kept.vq"));
}

TEST_F(OpenSaveTest, ARefusedFileIsReportedAndLeavesNoFigureAndNoStep) {
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("good.vq")));
  const std::string good = folder.Read("good.vq");

  const struct {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"not_zlib.vq", "this is no figure"},
      {"truncated.vq", good.substr(0, good.size() / 2)},
      {"cut.xml", TextToUtf16(L"<?xml version=\"1.0\"?><zn><document")},
      {"doctype.xml", TextToUtf16(L"<!DOCTYPE zn [<!ENTITY e \"x\">]><zn>&e;</zn>")},
      {"missing.vq", ""},
  };
  for (const auto& row : rows) {
    if (std::string(row.name) != "missing.vq") folder.Write(row.name, row.bytes);
    screen->messages.clear();
    Opened opened(folder.File(row.name));
    EXPECT_FALSE(opened.read) << row.name;
    EXPECT_EQ(opened.copy.Items(), 0u) << row.name;
    EXPECT_FALSE(opened.copy.document.IsModified()) << row.name;
    EXPECT_EQ(opened.copy.History().GetCommands().GetCount(), 0u) << row.name;
    ASSERT_EQ(screen->messages.size(), 1u) << row.name;
    EXPECT_TRUE(screen->messages[0].text.StartsWith("Sorry, could not open this file.\n\n"))
        << screen->messages[0].text;
    EXPECT_GT(screen->messages[0].text.size(), 36u) << row.name;
    EXPECT_EQ(screen->messages[0].caption, wxTheApp->GetAppName());
  }
}

// With the c switch, opening a compressed figure writes its text beside it: a file already there
// stays as it was unless the user agrees, and the copy opens as the same figure.
TEST_F(OpenSaveTest, SwitchCWritesTheTextBesideTheFigureAndAsksBeforeReplacingAFile) {
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("figure.vq")));
  std::vector<std::uint8_t> inflated;
  std::wstring why;
  ASSERT_TRUE(znDocInflater::ReadFile(folder.File("figure.vq"), true, 1 << 26, inflated, why));
  const std::string text(inflated.begin(), inflated.end());
  const std::string copy = "figure.vq.xml";
  const struct {
    bool convert;
    const char* before;  // null: no file there
    bool yes;
    const char* after;  // null: the figure's text; "": no file
    int questions;
  } rows[] = {
      {false, nullptr, true, "", 0},
      {true, nullptr, false, nullptr, 0},
      {true, "mine", false, "mine", 1},
      {true, "mine", true, nullptr, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.convert ? "c " : "") + (row.before ? row.before : "none") +
                 (row.yes ? " yes" : " no"));
    std::remove(folder.File(copy).c_str());
    if (row.before) folder.Write(copy, row.before);
    znDocIOOptions options;
    options.convertToPlainXml = row.convert;
    znDocIOOptionsScope scope(options);
    screen->messages.clear();
    screen->yes = row.yes;
    Opened opened(folder.File("figure.vq"));
    ASSERT_TRUE(opened.read);
    EXPECT_EQ(opened.copy.Items(), 3u);
    int questions = 0;
    for (const auto& message : screen->messages) questions += message.style == wxYES_NO ? 1 : 0;
    EXPECT_EQ(questions, row.questions);
    EXPECT_EQ(screen->messages.size(), static_cast<std::size_t>(row.questions));
    const bool there = std::ifstream(folder.File(copy)).good();
    if (row.after && !*row.after) {
      EXPECT_FALSE(there);
    } else {
      ASSERT_TRUE(there);
      EXPECT_EQ(folder.Read(copy), row.after ? std::string(row.after) : text);
    }
  }
  // The copy is the figure as plain text.
  Opened plain(folder.File(copy));
  ASSERT_TRUE(plain.read);
  EXPECT_EQ(plain.copy.Items(), 3u);
  std::vector<double> made, read;
  NumberSkeleton(WriteItemsText(&figure.document), made);
  NumberSkeleton(WriteItemsText(&plain.copy.document), read);
  EXPECT_EQ(made, read);
}

// The load reads what the angle-mode check read before it: a file changed between the two
// still opens as it was checked.
TEST_F(OpenSaveTest, AnOpenReadsTheFileOnce) {
  ASSERT_TRUE(figure.document.OnSaveDocument(folder.File("figure.vq")));
  StoredDocument other;
  ASSERT_NE(other.document.AddPoint(s_point(5, 5), 0, ZQReal(0)), nullptr);
  ASSERT_TRUE(other.document.OnSaveDocument(folder.File("other.vq")));
  znDocStorage* storage = znDocStorage::Get();
  ASSERT_NE(storage, nullptr);
  StoredDocument target;
  bool sameMode = true;
  ASSERT_TRUE(
      storage->CheckFileAngleMode(target.document, folder.File("figure.vq"), true, sameMode));
  folder.Write("figure.vq", folder.Read("other.vq"));
  wxString reason, dropped;
  ASSERT_TRUE(storage->LoadFile(target.document, folder.File("figure.vq"), true, reason, dropped));
  EXPECT_EQ(target.Items(), 3u);
  // Another load without a check before it reads the disk.
  StoredDocument again;
  ASSERT_TRUE(storage->LoadFile(again.document, folder.File("figure.vq"), true, reason, dropped));
  EXPECT_EQ(again.Items(), 1u);
}

}  // namespace znDocOpenSave_test
