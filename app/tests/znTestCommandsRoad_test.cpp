// The developer's test commands in the program's own frame: the files come from the frame's
// asker, the suite goes to the suite runner and the chosen tests, sorted, to the C++ writer;
// a cancelled chooser or an output that does not open ends the command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFileAsker.h"
#include "app/znTestTools.h"

namespace znTestCommandsRoad_test {

using Log = std::vector<std::string>;

std::string Text(const wxString& text) {
  return std::string(text.utf8_str());
}

// Answers each chooser from the test's lists and writes down what was asked.
class ScriptedAsker : public znFileAsker {
 public:
  ScriptedAsker(Log* log, wxString open, wxArrayString many, wxString save)
      : log_(log), open_(std::move(open)), many_(std::move(many)), save_(std::move(save)) {}
  wxString AskSaveFile(wxWindow*, const wxString& title, const wxString& wildcard) override {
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

class RecordingRunner : public znTestSuite::TestSuiteRunner::Service {
 public:
  explicit RecordingRunner(Log* log) : log_(log) {}
  bool Run(const wxString& suite) override {
    log_->push_back("run " + Text(suite));
    return true;
  }

 private:
  Log* log_;
};

class RecordingGenerator : public znTestCPP::Generator::Service {
 public:
  RecordingGenerator(Log* log, bool opens) : log_(log), opens_(opens) {}
  bool Open(const wxString& path, bool append) override {
    log_->push_back("open " + Text(path) + (append ? " appending" : ""));
    return opens_;
  }
  void WriteHeader() override { log_->push_back("header"); }
  void AddTestFile(const wxString& path) override { log_->push_back("add " + Text(path)); }
  void WriteFooter() override { log_->push_back("footer"); }
  void Close() override { log_->push_back("close"); }

 private:
  Log* log_;
  bool opens_;
};

class TestCommandsRoadTest : public FrameFigureSession {
 protected:
  void TearDown() override {
    znFileAsker::Set(nullptr);
    znTestSuite::TestSuiteRunner::Install(nullptr);
    znTestCPP::Generator::Install(nullptr);
    FrameFigureSession::TearDown();
  }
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

TEST_F(TestCommandsRoadTest, TheSuiteChosenRunsAndACancelledChooserRunsNothing) {
  for (const wxString& chosen : {wxString("/tests/suite.xml"), wxString()}) {
    Log log;
    znFileAsker::Set(std::make_unique<ScriptedAsker>(&log, chosen, wxArrayString(), wxString()));
    znTestSuite::TestSuiteRunner::Install(std::make_unique<RecordingRunner>(&log));
    Choose("TEST_RUN_SUITE");
    Log expected = {"open Select Test Suite XML files (*.xml)|*.xml"};
    if (!chosen.empty()) expected.push_back("run /tests/suite.xml");
    EXPECT_EQ(log, expected);
  }
}

TEST_F(TestCommandsRoadTest, TheChosenTestsAreWrittenSortedIntoTheOutputThatOpens) {
  struct Case {
    const char* name;
    wxArrayString inputs;
    wxString output;
    bool opens;
    Log expected;
  };
  const Log asked = {"open many Select Test Files XML files (*.xml)|*.xml",
                     "save Output File C++ files (*.cpp)|*.cpp"};
  const std::vector<Case> cases = {
      {"written",
       Files({"/t/b.xml", "/t/a.xml", "/t/C.xml"}),
       "/t/out.cpp",
       true,
       {asked[0], asked[1], "open /t/out.cpp", "header", "add /t/C.xml", "add /t/a.xml",
        "add /t/b.xml", "footer", "close"}},
      {"output does not open",
       Files({"/t/a.xml"}),
       "/t/out.cpp",
       false,
       {asked[0], asked[1], "open /t/out.cpp"}},
      {"no output chosen", Files({"/t/a.xml"}), wxString(), true, {asked[0], asked[1]}},
      {"no tests chosen", wxArrayString(), "/t/out.cpp", true, {asked[0]}},
  };
  for (const Case& c : cases) {
    Log log;
    znFileAsker::Set(std::make_unique<ScriptedAsker>(&log, wxString(), c.inputs, c.output));
    znTestCPP::Generator::Install(std::make_unique<RecordingGenerator>(&log, c.opens));
    Choose("TEST_CREATE_CPP");
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(TestCommandsRoadTest, WithoutTheToolsTheCommandsRunAndWriteNothing) {
  Log log;
  znFileAsker::Set(
      std::make_unique<ScriptedAsker>(&log, "/t/suite.xml", Files({"/t/a.xml"}), "/t/out.cpp"));
  Choose("TEST_RUN_SUITE");
  Choose("TEST_CREATE_CPP");
  EXPECT_EQ(log.size(), 3u);
  znTestSuite::TestSuiteRunner runner;
  EXPECT_FALSE(runner.Run("/t/suite.xml"));
  znTestCPP::Generator generator;
  EXPECT_FALSE(generator.Open("/t/out.cpp", false));
}

}  // namespace znTestCommandsRoad_test
