// Workbooks: figures saved as one archive open as documents of their own, under their entry
// names; entry names never become paths; a damaged entry or an archive that is none.
#include "app/znWorkspace.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/support/AppTestSession.h"
#include "app/znWorkbookWriter.h"
#include "app/znWorkspaceTemplate.h"
#include "document/znDoc.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/xml/XMLLibrary.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/znViewFrame.h"

// The figures' windowless view, made by the templates.
class WorkbookTestView : public wxView {
 public:
  // wxView leaves OnDraw pure virtual, so this empty body is what lets the class be instantiated;
  // no test here looks at drawing.
  void OnDraw(wxDC*) override {}
  wxDECLARE_DYNAMIC_CLASS(WorkbookTestView);
};
// The templates know the view only through its CLASSINFO and create it from there, which needs
// this runtime class entry and a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(WorkbookTestView, wxView);

namespace znWorkspace_test {

namespace fs = std::filesystem;

// Each test gets its own manager with a figure template and a workbook template, its own folder
// for figures and archives, and a second folder that stands in for the machine's temporary one.
// Tests build archives either with the program's writer or with WriteArchive, open them through
// the manager and then look at Open(), the recorded messages and the files left behind.
class WorkspaceTest : public AppTestSession {
 protected:
  void SetUp() override {
    // Entries go through temporary files: counted in a folder of this test's own, since other
    // test programs share the machine's.
    const char* was = std::getenv("TMPDIR");
    // Copied at once, because the pointer getenv returns may not survive the setenv below. The
    // flag keeps an unset variable apart from one set to empty, so TearDown can restore either
    // state.
    savedTemp = was ? was : "";
    hadTemp = was != nullptr;
    setenv("TMPDIR", temporaries.Path().c_str(), 1);
    XMLLibrary::Initialize();
    manager = std::make_unique<wxDocManagerEx>(0, true);
    // The manager takes ownership of both templates, so neither is deleted here, and `workbooks`
    // is valid only until the manager is reset.
    new wxDocTemplate(manager.get(), L"Quirelle Files", L"*.vq", L"", L"vq", L"KX Doc", L"KX View",
                      CLASSINFO(znDoc), CLASSINFO(WorkbookTestView));
    workbooks =
        new znWorkspaceTemplate(manager.get(), CLASSINFO(znDoc), CLASSINFO(WorkbookTestView));
    // Used for opening workbooks, never offered for new documents.
    manager->HideTemplate(L"book.vqw");
  }
  void TearDown() override {
    // The documents go first, then the manager with its templates, and the XML library last, so
    // that no figure outlives the library it is read and written with.
    manager->CloseDocuments(true);
    manager.reset();
    XMLLibrary::Terminate();
    if (hadTemp)
      setenv("TMPDIR", savedTemp.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

  // A new figure of `points` free points under the name.
  znDoc* Figure(const std::string& name, int points) {
    auto* figure = static_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
    // This only gives the figure a path; no file exists there until something saves it.
    figure->SetFilename(folder.File(name), false);
    // The points lie at (0,0), (1,2), (2,4) and so on, so none coincide. Their number is how the
    // tests recognise a figure after it has been through an archive.
    for (int i = 0; i < points; ++i) figure->AddPoint(s_point(i, 2 * i), 0, ZQReal(0));
    figure->Modify(false);
    return figure;
  }
  // The order is that of the manager's list, in which documents stand as they were added; tests
  // index the result to match archive order.
  std::vector<znDoc*> Open() {
    std::vector<znDoc*> all;
    for (auto node = manager->GetDocuments().GetFirst(); node; node = node->GetNext())
      all.push_back(static_cast<znDoc*>(node->GetData()));
    return all;
  }
  // An archive of the entries, each a name and its bytes, in order, written by Python's zipfile
  // so that names the toolkit would refuse to write reach the reader as they are.
  void WriteArchive(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string script = "import sys,zipfile; z=zipfile.ZipFile(sys.argv[1],'w'); ";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string part = "part" + std::to_string(i);
      // The bytes travel through a file of their own, since figure data could not be quoted inside
      // the command line.
      folder.Write(part, entries[i].second);
      script += "z.writestr(" + Quoted(entries[i].first) + ", open(" + Quoted(folder.File(part)) +
                ",'rb').read()); ";
    }
    script += "z.close()";
    int status = 0;
    // The script sits in double quotes for the shell and its names in single quotes for Python,
    // with nothing escaped. Entry names must therefore hold no quotes, backslashes, dollar signs
    // or backticks. Errors are folded into the output so that a failure shows Python's message.
    const std::string output =
        RunCommand("python3 -c \"" + script + "\" " + folder.File(name) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << output;
  }
  static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
  std::string FigureBytes(int points) {
    znDoc* figure = Figure("source.vq", points);
    EXPECT_TRUE(figure->OnSaveDocument(folder.File("source.vq")));
    // Deleting the last view also deletes the document, so `figure` must not be used after this
    // line and the source figure does not appear in Open().
    figure->DeleteAllViews();
    return folder.Read("source.vq");
  }
  std::string Messages() const {
    std::string all;
    for (const auto& message : screen->messages) all += message.text.ToStdString() + "\n";
    return all;
  }
  static int TemporaryFiles() {
    int count = 0;
    // rfind with position 0 matches only at the start of the name, so this counts the files with
    // that prefix and nothing else in the folder.
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
      if (entry.path().filename().string().rfind("quirelle-workbook-", 0) == 0) ++count;
    return count;
  }

  StorageScope storage_;
  ScopedScreenRecorder screen;
  TemporaryFolder folder;
  TemporaryFolder temporaries;
  std::string savedTemp;
  bool hadTemp = false;
  std::unique_ptr<wxDocManagerEx> manager;
  znWorkspaceTemplate* workbooks = nullptr;
};

TEST_F(WorkspaceTest, ThreeSavedFiguresOpenAsThreeDocumentsUnderTheirNames) {
  const std::vector<znDoc*> figures{Figure("one.vq", 1), Figure("two.vq", 2),
                                    Figure("three.vq", 3)};
  wxString reason;
  ASSERT_TRUE(znWorkbookWriter::Save(folder.File("book.vqw"), figures, reason)) << reason;
  const int temporariesBefore = TemporaryFiles();
  ASSERT_NE(manager->CreateDocument(folder.File("book.vqw"), wxDOC_SILENT), nullptr)
      << Messages() << Open().size() << " " << workbooks->Workspace().documents.size();
  // Three figures were open already and three more come from the workbook, yet three are expected:
  // opening a workbook replaces what was open. The pointers in `figures` must not be used from
  // here on.
  const std::vector<znDoc*> opened = Open();
  ASSERT_EQ(opened.size(), 3u);
  const char* names[] = {"one.vq", "two.vq", "three.vq"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(opened[i]->GetFilename(), folder.File(names[i]));
    EXPECT_EQ(opened[i]->itemSet->Size(), static_cast<std::size_t>(i + 1));
    EXPECT_FALSE(opened[i]->IsModified());
  }
  EXPECT_EQ(TemporaryFiles(), temporariesBefore);
  EXPECT_TRUE(screen->messages.empty());
  // Saving an opened figure writes its own file, beside the workbook.
  opened[1]->Modify(true);
  ASSERT_TRUE(opened[1]->Save());
  EXPECT_TRUE(fs::exists(folder.File("two.vq")));
  EXPECT_EQ(TemporaryFiles(), temporariesBefore);
}

TEST_F(WorkspaceTest, EntryNamesAreMadeUniqueInUtf8AndMarkedSo) {
  // The first two figures differ only by folder, which the entry name drops, so both would be a.vq
  // and the second becomes "a (2).vq".
  const std::vector<znDoc*> figures{Figure("a.vq", 1), Figure("sub/a.vq", 1),
                                    Figure("\xc3\xa9t\xc3\xa9.vq", 2)};
  // Set again with an explicit UTF-8 conversion, so the accented name does not depend on how the
  // plain string was converted in Figure.
  figures[2]->SetFilename(wxString::FromUTF8(folder.File("\xc3\xa9t\xc3\xa9.vq")), false);
  wxString reason;
  ASSERT_TRUE(znWorkbookWriter::Save(folder.File("book.vqw"), figures, reason)) << reason;
  int status = 0;
  // Bit 0x800 of a ZIP entry's flags says its name is UTF-8. In Python & binds tighter than !=, so
  // the test needs no parentheses, and %d prints the truth value as 1 or 0.
  const std::string listed = RunCommand(
      "python3 -c \"import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
      "print(';'.join('%s:%d' % (i.filename, i.flag_bits & 0x800 != 0) for i in z.infolist()))\" " +
          folder.File("book.vqw") + " 2>&1",
      &status);
  EXPECT_EQ(status, 0) << listed;
  EXPECT_EQ(listed, "a.vq:1;a (2).vq:1;\xc3\xa9t\xc3\xa9.vq:1\n");
}

TEST_F(WorkspaceTest, TwoEntriesOfOneNameBothComeBackAndNoNameBecomesAPath) {
  const std::string one = FigureBytes(1), two = FigureBytes(2);
  WriteArchive("book.vqw", {{"a.vq", one},
                            {"a.vq", two},
                            {"../x.vq", one},
                            {"/abs/y.vq", two},
                            {"..", one},
                            {std::string(300, 'n') + ".vq", one}});
  ASSERT_NE(manager->CreateDocument(folder.File("book.vqw"), wxDOC_SILENT), nullptr);
  const std::vector<znDoc*> opened = Open();
  // Of six entries, both a.vq, x.vq and y.vq open, the last two stripped of their folders. The
  // entry ".." names no file, and the 303-byte name is longer than file systems usually allow.
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_EQ(opened[0]->itemSet->Size(), 1u);
  EXPECT_EQ(opened[1]->itemSet->Size(), 2u);
  EXPECT_EQ(opened[2]->GetFilename(), folder.File("x.vq"));
  EXPECT_EQ(opened[3]->GetFilename(), folder.File("y.vq"));
  EXPECT_FALSE(fs::exists(fs::path(folder.File("")).parent_path().parent_path() / "x.vq"));
  EXPECT_FALSE(fs::exists(fs::temp_directory_path().parent_path() / "x.vq"));
  // The two names that give no file name are reported once.
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_NE(screen->messages[0].text.Find(wxString(std::string(300, 'n'))), wxNOT_FOUND);
}

TEST_F(WorkspaceTest, ADamagedEntryIsReportedOnceAndTheOthersOpen) {
  const std::string one = FigureBytes(1);
  WriteArchive("book.vqw", {{"a.vq", one}, {"b.vq", "damaged"}, {"c.vq", one}});
  ASSERT_NE(manager->CreateDocument(folder.File("book.vqw"), wxDOC_SILENT), nullptr);
  // Three entries less the damaged one in the middle: the failure neither stops the later entry
  // nor makes CreateDocument return null.
  EXPECT_EQ(Open().size(), 2u);
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_TRUE(screen->messages[0].text.StartsWith("Sorry, could not open this file."));
}

TEST_F(WorkspaceTest, AFileThatIsNoArchiveOpensNothingAndClosesNothing) {
  znDoc* kept = Figure("kept.vq", 2);
  folder.Write("none.vqw", "this is no archive");
  EXPECT_EQ(manager->CreateDocument(folder.File("none.vqw"), wxDOC_SILENT), nullptr);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_EQ(Open()[0], kept);
  // With no entries the script only opens and closes the archive, giving a valid file with nothing
  // in it. That must fail like a file that is no archive, and leave the open figure alone.
  WriteArchive("empty.vqw", {});
  EXPECT_EQ(manager->CreateDocument(folder.File("empty.vqw"), wxDOC_SILENT), nullptr);
  EXPECT_EQ(Open().size(), 1u);
}

// A main frame that records which notebook pages are marked with which image.
class MarkingFrame : public wxFrame, public znViewFrame {
 public:
  MarkingFrame() : wxFrame(nullptr, wxID_ANY, "workbook") {}
  void SetStatusText(const wxString&, int) override {}
  int SetToolPanelModeState(int, const znToolPanelState&) override { return 0; }
  wxWindow* GetNotebook() override { return nullptr; }
  bool AddNotebookPage(wxWindow*, const wxString&, bool, int) override { return false; }
  int FindNotebookPage(wxWindow*) override { return -1; }
  // Marks are kept in the order of the calls, so comparing them checks order as well as content.
  bool SetNotebookPageImage(int index, int image) override {
    marks.emplace_back(index, image);
    return true;
  }
  bool SetPageTitle(wxWindow*, const wxString&) override { return false; }
  bool SelectPageOf(wxWindow*) override { return false; }
  bool RemovePageOf(wxWindow*) override { return false; }
  void GetNotebookClientSize(int& width, int& height) override { width = height = 0; }
  void SetLocked(bool) override {}
  wxHtmlHelpController* GetHelpController() override { return nullptr; }
  std::vector<std::pair<int, int>> marks;
};

// Each graph of the archive marks its page, counted in archive order with the figures that
// failed to load; a geometry page is left as it is.
TEST_F(WorkspaceTest, TheGraphsOfAWorkbookMarkTheirPagesAsGraphPages) {
  const std::string geometry = FigureBytes(1);
  znDoc* graphFigure = Figure("graph.vq", 2);
  // Set before saving, so that the type is part of the bytes that go into the archives.
  graphFigure->documentType = 1;
  ASSERT_TRUE(graphFigure->OnSaveDocument(folder.File("graph.vq")));
  graphFigure->DeleteAllViews();
  const std::string graph = folder.Read("graph.vq");
  // In the second case a.vq is page 0 and fails, b.vq is 1 and c.vq is 2, so the mark is {2, 1}
  // although only two figures open.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::pair<int, int>> marks;
  } cases[] = {
      {"a graph second", {{"a.vq", geometry}, {"b.vq", graph}, {"c.vq", geometry}}, {{1, 1}}},
      {"after a damaged entry",
       {{"a.vq", "damaged"}, {"b.vq", geometry}, {"c.vq", graph}},
       {{2, 1}}},
      {"geometry only", {{"a.vq", geometry}, {"b.vq", geometry}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new frame for each case starts with no marks. It has to be the top window before the
    // workbook opens, since that is how the marks reach it.
    auto* frame = new MarkingFrame;
    wxTheApp->SetTopWindow(frame);
    WriteArchive("book.vqw", c.entries);
    ASSERT_NE(manager->CreateDocument(folder.File("book.vqw"), wxDOC_SILENT), nullptr);
    EXPECT_EQ(frame->marks, c.marks);
    // The figures close while the frame still exists, and the application lets go of it before
    // Destroy, so nothing is left pointing at a dying window.
    manager->CloseDocuments(true);
    wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
  }
}

}  // namespace znWorkspace_test
