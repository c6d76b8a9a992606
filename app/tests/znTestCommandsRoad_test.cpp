// The developer's test commands in the program's own frame: the files come from the frame's
// asker, the suite goes to the suite runner and the chosen tests, sorted, to the C++ writer;
// a cancelled chooser or an output that does not open ends the command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFileAsker.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace znTestCommandsRoad_test {

using Log = std::vector<std::string>;

std::string Text(const wxString& text) {
  return std::string(text.utf8_str());
}

// Answers each chooser from the test's lists and writes down what was asked.
class ScriptedAsker : public znFileAsker {
 public:
  // The log is borrowed, not owned: it must live for as long as a command may still ask this asker
  // something.
  ScriptedAsker(Log* log, wxString open, wxArrayString many, wxString save)
      : log_(log), open_(std::move(open)), many_(std::move(many)), save_(std::move(save)) {}
  wxString AskSaveFile(wxWindow*, const wxString& title, const wxString& wildcard) override {
    // An entry is the kind of chooser, its title and its wildcard joined by spaces, so one string
    // compare checks all three as well as the order of the questions.
    log_->push_back("save " + Text(title) + " " + Text(wildcard));
    return save_;
  }
  wxString AskOpenFile(wxWindow*, const wxString& title, const wxString& wildcard) override {
    log_->push_back("open " + Text(title) + " " + Text(wildcard));
    return open_;
  }
  wxArrayString AskOpenFiles(wxWindow*, const wxString& title, const wxString& wildcard) override {
    log_->push_back("open many " + Text(title) + " " + Text(wildcard));
    return many_;
  }

 private:
  Log* log_;
  wxString open_;
  wxArrayString many_;
  wxString save_;
};

class TestCommandsRoadTest : public FrameFigureSession {
 protected:
  // The last asker still points to a log local to the test body, which is gone by now. It is
  // replaced before the frame is torn down.
  void TearDown() override {
    znFileAsker::Set(nullptr);
    FrameFigureSession::TearDown();
  }
  // Sends the menu event straight to the frame without opening a menu. The event is processed
  // before this returns, so the tests check the log and files at once, with no waiting.
  void Choose(const char* command) {
    wxCommandEvent choose(wxEVT_MENU, wxXmlResource::GetXRCID(command));
    choose.SetEventObject(frame);
    frame->ProcessWindowEvent(choose);
  }
  static wxArrayString Files(std::initializer_list<const char*> names) {
    wxArrayString files;
    for (const char* name : names) files.Add(name);
    return files;
  }
};

// The functions of the written source, in the order they stand.
Log Functions(const std::string& source) {
  // A function counts when its "void " starts a line other than the first. The six characters of
  // "\nvoid " are skipped and the name runs up to the next parenthesis: in "\nvoid a()" found at 0
  // the parenthesis is at 7, which leaves 7 - 0 - 6 = 1 character, "a".
  Log names;
  for (std::size_t at = source.find("\nvoid "); at != std::string::npos;
       at = source.find("\nvoid ", at + 1))
    names.push_back(source.substr(at + 6, source.find('(', at) - at - 6));
  return names;
}

TEST_F(TestCommandsRoadTest, TheSuiteChosenRunsAndACancelledChooserRunsNothing) {
  TemporaryFolder folder;
  // The log's name is relative and the test reads it from the suite's own folder, not from the
  // working directory.
  folder.Write("suite.xml", "<test_suite name=\"S\" logfile=\"log.txt\"/>");
  // The empty string is the answer of a cancelled chooser.
  for (const wxString& chosen : {wxString(folder.File("suite.xml")), wxString()}) {
    // Without this the second round would find the first round's log and take the suite as run.
    std::remove(folder.File("log.txt").c_str());
    Log log;
    znFileAsker::Set(std::make_unique<ScriptedAsker>(&log, chosen, wxArrayString(), wxString()));
    Choose("TEST_RUN_SUITE");
    EXPECT_EQ(log, Log{"open Select Test Suite XML files (*.xml)|*.xml"});
    // The suite ran when its log was written.
    EXPECT_EQ(folder.Read("log.txt").find("Test suite \"S\" started") != std::string::npos,
              !chosen.empty());
  }
}

TEST_F(TestCommandsRoadTest, TheChosenTestsAreWrittenSortedIntoTheOutputThatOpens) {
  TemporaryFolder folder;
  // Given out of order and in mixed case: by character code "C" comes before "a" and "b", while a
  // sort that ignores case would put it last.
  for (const char* name : {"b", "a", "C"})
    folder.Write(std::string(name) + ".xml",
                 std::string("<zn><document name=\"") + name + "\"/></zn>");
  const wxString out = folder.File("out.cpp");
  struct Case {
    const char* name;
    wxArrayString inputs;
    wxString output;
    Log asked;
    Log functions;
  };
  const Log asked = {"open many Select Test Files XML files (*.xml)|*.xml",
                     "save Output File C++ files (*.cpp)|*.cpp"};
  // The tests are asked for before the output, so choosing none ends the command after one
  // question. The folder "missing" does not exist, which is why that output cannot be opened.
  const std::vector<Case> cases = {
      {"written",
       Files({folder.File("b.xml").c_str(), folder.File("a.xml").c_str(),
              folder.File("C.xml").c_str()}),
       out,
       asked,
       {"C", "a", "b"}},
      {"output does not open",
       Files({folder.File("a.xml").c_str()}),
       folder.File("missing/out.cpp"),
       asked,
       {}},
      {"no output chosen", Files({folder.File("a.xml").c_str()}), wxString(), asked, {}},
      {"no tests chosen", wxArrayString(), out, {asked[0]}, {}},
  };
  for (const Case& c : cases) {
    // The first case leaves three functions in this file, and the later ones expect none.
    std::remove(out.c_str());
    Log log;
    znFileAsker::Set(std::make_unique<ScriptedAsker>(&log, wxString(), c.inputs, c.output));
    Choose("TEST_CREATE_CPP");
    EXPECT_EQ(log, c.asked) << c.name;
    EXPECT_EQ(Functions(folder.Read("out.cpp")), c.functions) << c.name;
    // A failed open must not leave the folder behind either.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing"))) << c.name;
  }
}

}  // namespace znTestCommandsRoad_test
