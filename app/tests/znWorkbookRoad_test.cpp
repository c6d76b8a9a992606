// The workbook commands in the program's own frame: Save Workbook As writes every open figure
// into one archive that other programs read back, the workbook reopens as the same pages, a
// path that cannot be written says so and writes nothing, Close asks as the workbook's state
// says, and the commands are offered only with figures open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFileAsker.h"
#include "app/znWorkspaceTemplate.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/YieldUntil.h"

namespace znWorkbookRoad_test {

namespace fs = std::filesystem;

class AnsweringAsker : public znFileAsker {
 public:
  struct Asked {
    wxString title;
    wxString wildcard;
  };
  AnsweringAsker(std::shared_ptr<std::vector<Asked>> asked, std::shared_ptr<wxString> answer)
      : asked_(asked), answer_(answer) {}
  wxString AskSaveFile(wxWindow*, const wxString& title, const wxString& wildcard) override {
    asked_->push_back({title, wildcard});
    return *answer_;
  }

 private:
  std::shared_ptr<std::vector<Asked>> asked_;
  std::shared_ptr<wxString> answer_;
};

class WorkbookRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    workbooks = new znWorkspaceTemplate(manager.get(), CLASSINFO(znDoc), CLASSINFO(znDrawView));
    manager->HideTemplate(L"workbook.vqw");
    previousAsker_ = znFileAsker::Set(std::make_unique<AnsweringAsker>(asked, answer));
  }
  void TearDown() override {
    znFileAsker::Set(std::move(previousAsker_));
    for (wxObject* open : manager->GetDocuments())
      if (auto* figure = dynamic_cast<znDoc*>(open)) figure->Modify(false);
    if (manager->GetDocuments().IndexOf(document) == wxNOT_FOUND) document = nullptr;
    FrameFigureSession::TearDown();
  }

  void Command(const char* name) {
    wxCommandEvent event(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    YieldPending();
  }
  bool Offered(const char* name) {
    wxUpdateUIEvent event(wxXmlResource::GetXRCID(name));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    return event.GetSetEnabled() && event.GetEnabled();
  }
  // A figure with one segment of its own.
  void Segment(znDoc& figure, double x) {
    const auto a = figure.AddPoint(s_point(x, 0), 0, ZQReal(0));
    const auto b = figure.AddPoint(s_point(x + 3, 1), 0, ZQReal(0));
    ASSERT_NE(figure.AddLineSegment(a, b), nullptr);
  }
  std::vector<wxString> PageTitles() const {
    std::vector<wxString> titles;
    auto* notebook = dynamic_cast<wxAuiNotebook*>(frame->GetNotebook());
    for (size_t i = 0; notebook && i < notebook->GetPageCount(); ++i)
      titles.push_back(notebook->GetPageText(i));
    return titles;
  }
  wxDocManagerEx& Manager() { return *manager; }

  TemporaryFolder folder;
  ScopedScreenRecorder answers;
  std::shared_ptr<std::vector<AnsweringAsker::Asked>> asked =
      std::make_shared<std::vector<AnsweringAsker::Asked>>();
  std::shared_ptr<wxString> answer = std::make_shared<wxString>();
  znWorkspaceTemplate* workbooks = nullptr;

 private:
  std::unique_ptr<znFileAsker> previousAsker_;
};

TEST_F(WorkbookRoadTest, SaveAsWritesEveryFigureAndTheWorkbookReopensAsTheSamePages) {
  // One figure saved as a.vq, one never saved.
  Segment(*document, 0);
  ASSERT_TRUE(document->OnSaveDocument(folder.File("a.vq")));
  auto* second = dynamic_cast<znDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(second, nullptr);
  Segment(*second, 5);
  const wxString secondTitle = second->GetTitle();
  YieldPending();
  ASSERT_TRUE(Offered("FILE_SAVE_WORKSPACE_AS"));
  ASSERT_EQ(PageTitles().size(), 2u);

  *answer = folder.File("geo");
  Command("FILE_SAVE_WORKSPACE_AS");
  ASSERT_EQ(asked->size(), 1u);
  EXPECT_EQ(asked->front().title, "Save Workbook");
  EXPECT_EQ(asked->front().wildcard, "Quirelle Workbook Files (*.vqw)|*.vqw");
  const std::string saved = folder.File("geo.vqw");
  ASSERT_TRUE(fs::exists(saved)) << "no extension added";
  EXPECT_EQ(Manager().GetWorkbookPath(), wxString(saved));
  EXPECT_FALSE(Manager().IsWorkbookModified());
  EXPECT_EQ(manager->GetHistoryFile(0), wxString(saved));
  const std::string kept = ArtifactFolder() + "/two-figures.vqw";
  fs::copy_file(saved, kept, fs::copy_options::overwrite_existing);

  // Python lists the entries, inflates each figure and xmllint reads it as XML.
  int status = 0;
  const std::string script =
      "import sys,zipfile,zlib,subprocess\n"
      "z=zipfile.ZipFile(sys.argv[1])\n"
      "for n in z.namelist():\n"
      "  t=zlib.decompress(z.read(n))\n"
      "  p=subprocess.run(['xmllint','--noout','--nonet','-'],input=t)\n"
      "  print(n, p.returncode)\n";
  folder.Write("check.py", script);
  const std::string listed =
      RunCommand("python3 " + folder.File("check.py") + " " + kept + " 2>&1", &status);
  EXPECT_EQ(status, 0) << listed;
  EXPECT_EQ(listed, "a.vq 0\n" + secondTitle.ToStdString() + ".vq 0\n");

  // Closed and opened again through the workbook's own template: the same pages.
  answers->messageAnswer = wxNO;
  ASSERT_TRUE(manager->CloseDocuments(false));
  document = nullptr;
  manager->ShowTemplate(L"workbook.vqw");
  ASSERT_NE(manager->CreateDocument(wxString(saved), wxDOC_SILENT), nullptr);
  manager->HideTemplate(L"workbook.vqw");
  ASSERT_TRUE(YieldUntil([&] { return PageTitles().size() == 2; }));
  // Each page named by its entry, not by the temporary file it was read from.
  EXPECT_EQ(PageTitles(), (std::vector<wxString>{"a.vq", secondTitle + ".vq"}));
  EXPECT_EQ(manager->GetDocuments().GetCount(), 2u);
}

TEST_F(WorkbookRoadTest, APathThatCannotBeWrittenSaysSoAndChangesNothing) {
  Segment(*document, 0);
  // A folder that is a plain file: no program can write below it.
  folder.Write("plain", "not a folder");
  *answer = folder.File("plain/geo.vqw");
  Command("FILE_SAVE_WORKSPACE_AS");
  ASSERT_EQ(answers->messages.size(), 1u);
  EXPECT_TRUE(
      answers->messages.front().text.StartsWith("Sorry, could not open this file for saving."))
      << answers->messages.front().text;
  EXPECT_TRUE(answers->messages.front().style & wxICON_WARNING);
  EXPECT_TRUE(Manager().GetWorkbookPath().empty());
  // A cancelled chooser writes nothing and says nothing.
  answers->messages.clear();
  *answer = wxString();
  Command("FILE_SAVE_WORKSPACE_AS");
  EXPECT_TRUE(answers->messages.empty());
  EXPECT_TRUE(Manager().GetWorkbookPath().empty());
}

TEST_F(WorkbookRoadTest, CloseAsksAsTheWorkbooksStateSaysAndTheCommandsNeedAFigure) {
  Segment(*document, 0);
  ASSERT_TRUE(document->IsModified());
  EXPECT_TRUE(Offered("FILE_SAVE_WORKSPACE")) << "a modified figure makes the workbook modified";
  // No workbook yet: the plain question, and Cancel keeps every figure.
  answers->messageAnswer = wxCANCEL;
  Command("FILE_CLOSE_WORKSPACE");
  ASSERT_EQ(answers->messages.size(), 1u);
  EXPECT_EQ(answers->messages.front().text, "Do you want to save the workbook?");
  EXPECT_EQ(manager->GetDocuments().GetCount(), 1u);

  // Saved as a workbook, modified again: the question names it, and No closes every figure,
  // each modified one asking in turn, and forgets the workbook.
  *answer = folder.File("geo.vqw");
  Command("FILE_SAVE_WORKSPACE_AS");
  ASSERT_EQ(Manager().GetWorkbookPath(), wxString(folder.File("geo.vqw")));
  Segment(*document, 4);
  answers->messages.clear();
  answers->messageAnswer = wxNO;
  Command("FILE_CLOSE_WORKSPACE");
  ASSERT_GE(answers->messages.size(), 2u);
  EXPECT_EQ(answers->messages[0].text, "Do you want to save changes to workbook geo.vqw?");
  EXPECT_TRUE(answers->messages[1].text.StartsWith("Do you want to save changes to"));
  EXPECT_EQ(manager->GetDocuments().GetCount(), 0u);
  EXPECT_TRUE(Manager().GetWorkbookPath().empty());

  // With no figure open only Open is offered.
  EXPECT_FALSE(Offered("FILE_SAVE_WORKSPACE"));
  EXPECT_FALSE(Offered("FILE_SAVE_WORKSPACE_AS"));
  EXPECT_FALSE(Offered("FILE_CLOSE_WORKSPACE"));
}

}  // namespace znWorkbookRoad_test
