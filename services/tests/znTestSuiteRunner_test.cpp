// The test-suite runner on suites beside saved figures: its log line by line, the paths taken
// against the suite's folder, the messages of suites that cannot run, and the comparison of
// recomputed results with the stored ones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/tests/patterns/TextPattern.h"
#include "services/tests/support/TestToolFigures.h"
#include "services/znTestSuiteRunner.h"
#include "toolkit/tests/support/RecordingScreenServices.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "view/tests/support/HeldEvaluation.h"

namespace znTestSuiteRunner_test {

using Strings = std::vector<std::string>;

// The log's lines without their time stamps; fails the test for a line without its stamp or
// its CR LF.
Strings LogMessages(const std::string& bytes) {
  Strings messages;
  const TextPattern stamped("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)");
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF: " << bytes.substr(start);
    const std::string line = bytes.substr(start, end - start);
    const std::vector<std::string> match = stamped.Match(line);
    EXPECT_FALSE(match.empty()) << line;
    messages.push_back(match.size() > 1 ? match[1] : line);
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return messages;
}

std::string Suite(const std::string& attributes, const std::string& tests) {
  return "<?xml version=\"1.0\"?><test_suite name=\"S\" " + attributes + ">" + tests +
         "</test_suite>";
}

// The working directory for the scope's life.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() { std::filesystem::current_path(before_); }

 private:
  std::filesystem::path before_;
};

TEST(TestSuiteRunner, TheLogLandsBesideTheSuiteLineByLine) {
  TemporaryFolder suites, elsewhere;
  std::filesystem::create_directories(suites.File("nested"));
  const std::string suite = suites.File("nested/suite.xml");
  const Strings once = {"Test suite \"S\" started", "\tTest \"t1\" (missing.vq)",
                        "Test suite ended"};
  Strings expected;
  for (const char* mode : {"w", "a", "W", "write"}) {
    std::ofstream(suite) << Suite(std::string("logfile=\"log.txt\" mode=\"") + mode + "\"",
                                  "<test name=\"t1\" file=\"missing.vq\"/>");
    WorkingDirectory working(elsewhere.Path());
    znTestSuite::TestSuiteRunner runner;
    EXPECT_TRUE(runner.Run(suite));
    EXPECT_EQ(std::filesystem::current_path(), elsewhere.Path());
    EXPECT_FALSE(std::filesystem::exists(elsewhere.File("log.txt")));
    const Strings messages = LogMessages(suites.Read("nested/log.txt"));
    // "w" and "write" empty the log first; anything else appends.
    const std::string m = mode;
    if (m == "w" || m == "write") expected.clear();
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(messages, expected) << mode;
  }
}

// Each suite element opens its own log; a test before any suite runs and logs nothing.
TEST(TestSuiteRunner, EverySuiteElementLogsIntoItsOwnLog) {
  TemporaryFolder folder;
  folder.Write("suite.xml",
               "<suites><test name=\"first\" file=\"a.vq\"/>"
               "<test_suite name=\"one\" logfile=\"one.txt\" mode=\"w\">"
               "<test name=\"t1\" file=\"b.vq\" timeout=\"x\"/></test_suite>"
               "<test_suite name=\"two\" logfile=\"logs/../two.txt\" mode=\"w\"/></suites>");
  znTestSuite::TestSuiteRunner runner;
  EXPECT_TRUE(runner.Run(folder.File("suite.xml")));
  EXPECT_EQ(LogMessages(folder.Read("one.txt")),
            (Strings{"Test suite \"one\" started", "\tTest \"t1\" (b.vq)", "Test suite ended"}));
  EXPECT_EQ(LogMessages(folder.Read("two.txt")),
            (Strings{"Test suite \"two\" started", "Test suite ended"}));
}

TEST(TestSuiteRunner, ASuiteThatCannotRunShowsOneMessageNamingItsFile) {
  TemporaryFolder folder;
  folder.Write("figure.vq", "not read");
  struct Case {
    const char* name;
    std::string suite;  // empty: no suite file
    std::string named;  // what the message names
  };
  const std::string test = "<test name=\"t\" file=\"figure.vq\"/>";
  const std::vector<Case> cases = {
      {"missing", "", folder.File("absent.xml")},
      {"not well formed", Suite("logfile=\"log.txt\"", test).substr(0, 60),
       folder.File("suite.xml")},
      {"log in a missing folder", Suite("logfile=\"no/log.txt\" outdir=\"out\"", test),
       folder.File("no/log.txt")},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder.File("log.txt"));
    ScopedScreenRecorder screen;
    const std::string path = c.suite.empty() ? folder.File("absent.xml") : folder.File("suite.xml");
    if (!c.suite.empty()) folder.Write("suite.xml", c.suite);
    znTestSuite::TestSuiteRunner runner;
    runner.Run(path);
    ASSERT_EQ(screen->messages.size(), 1u) << c.name;
    EXPECT_NE(screen->messages[0].text.Find(c.named), wxNOT_FOUND)
        << c.name << ": " << screen->messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(folder.File("log.txt"))) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder.File("out"))) << c.name;
  }
}

class TestSuiteRunnerFigures : public TestToolFigureTest {
 protected:
  // The figure saved as name, its stored text edited by the function.
  void Saved(TestToolFigure figure, const std::string& name,
             const std::function<void(wxString&)>& edit = nullptr) {
    MakeFigure(figure, folder.File(name));
    if (!edit || HasFatalFailure()) return;
    wxString text = ReadFigureText(folder.File(name));
    edit(text);
    WriteFigureText(folder.File(name), text);
  }
  Strings RunSuite(const std::string& attributes, const std::string& tests) {
    folder.Write("suite.xml", Suite("logfile=\"log.txt\" mode=\"w\" " + attributes, tests));
    znTestSuite::TestSuiteRunner runner;
    EXPECT_TRUE(runner.Run(folder.File("suite.xml")));
    return LogMessages(folder.Read("log.txt"));
  }
  // The stored value of the first element of the tag replaced by the MathML given.
  static void ReplaceValue(wxString& text, const wxString& tag, const wxString& math) {
    const int at = text.Find("<" + tag + " ");
    ASSERT_NE(at, wxNOT_FOUND) << tag;
    const size_t begin = text.find("<![CDATA[", at);
    const size_t end = text.find("]]>", begin);
    ASSERT_TRUE(begin != wxString::npos && end != wxString::npos);
    text.replace(
        begin, end + 3 - begin,
        "<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-16\"?><math>" + math + "</math>]]>");
  }

  // Where the element starting at begin ends, its children included.
  static size_t FirstChildEnd(const wxString& text, size_t begin) {
    int depth = 0;
    for (size_t at = text.find('<', begin); at != wxString::npos; at = text.find('<', at + 1)) {
      const size_t close = text.find('>', at);
      if (close == wxString::npos) break;
      if (text[at + 1] == '/')
        --depth;
      else if (text[close - 1] != '/')
        ++depth;
      if (depth == 0) return close + 1;
    }
    return wxString::npos;
  }

  TemporaryFolder folder;
};

// One suite: a figure recomputed unchanged, the same figure with a stored distance edited, and
// a circle whose stored parametric equation has its y part edited; each recomputed figure is
// saved into the output folder and opens again.
TEST_F(TestSuiteRunnerFigures, RecomputedResultsAreComparedWithTheStoredOnes) {
  Saved(TestToolFigure::RightTriangle, "unchanged.xml");
  Saved(TestToolFigure::RightTriangle, "edited.xml", [](wxString& text) {
    ReplaceValue(text, "distance_measure", "<cn type='integer'>11</cn>");
  });
  Saved(TestToolFigure::CircleTangent, "circle.xml");
  if (HasFatalFailure()) return;
  // The stored equation's y part replaced, its x part kept.
  {
    wxString text = ReadFigureText(folder.File("circle.xml"));
    const int at = text.Find("<equation_measure ");
    ASSERT_NE(at, wxNOT_FOUND);
    const size_t begin = text.find("<vector>", at) + 8;
    const size_t end = FirstChildEnd(text, begin);
    const size_t close = text.find("</vector>", end);
    ASSERT_TRUE(end != wxString::npos && close != wxString::npos);
    text.replace(end, close - end, "<cn type='integer'>7</cn>");
    WriteFigureText(folder.File("circle.xml"), text);
  }
  const Strings lines = RunSuite("outdir=\"results\"",
                                 "<test name=\"same\" file=\"unchanged.xml\" timeout=\"30\"/>"
                                 "<test name=\"edited\" file=\"edited.xml\" timeout=\"30\"/>"
                                 "<test name=\"circle\" file=\"circle.xml\" timeout=\"30\"/>");
  const Strings expected = {"Test suite \"S\" started",
                            "\tTest \"same\" (unchanged.xml)",
                            "\tTest \"edited\" (edited.xml)",
                            "\t\tERROR: [Distance measure] Scalar expression mismatch",
                            "\t\t\tOld: 11",
                            "\t\t\tNew: 10",
                            "\tTest \"circle\" (circle.xml)",
                            "\t\tERROR: [Equation Y measure] Scalar expression mismatch",
                            "\t\t\tOld: 7",
                            "Test suite ended"};
  // The recomputed y part is the figure's own; only its line's start is known here.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  Strings withoutNew = lines;
  EXPECT_EQ(withoutNew[expected.size() - 1].rfind("\t\t\tNew: ", 0), 0u)
      << withoutNew[expected.size() - 1];
  withoutNew.erase(withoutNew.begin() + static_cast<long>(expected.size()) - 1);
  EXPECT_EQ(withoutNew, expected);
  for (const char* name : {"unchanged.xml", "edited.xml", "circle.xml"}) {
    const std::string saved = folder.File(std::string("results/") + name);
    ASSERT_TRUE(std::filesystem::exists(saved)) << saved;
    wxDocument* reopened = manager->CreateDocument(saved, wxDOC_SILENT);
    ASSERT_NE(dynamic_cast<znDoc*>(reopened), nullptr) << saved;
    reopened->Modify(false);
    reopened->DeleteAllViews();
  }
}

// Evaluations held past the time-out: the comparison sees them still running, a time-out of 0
// still waits one second, and the suite goes on.
TEST_F(TestSuiteRunnerFigures, EvaluationsThatOutlastTheTimeOutAreComparedAsTheyStand) {
  Saved(TestToolFigure::CircleTangent, "circle.xml");
  if (HasFatalFailure()) return;
  HeldEvaluation held;
  const auto start = std::chrono::steady_clock::now();
  const Strings lines = RunSuite("",
                                 "<test name=\"held\" file=\"circle.xml\" timeout=\"0\"/>"
                                 "<test name=\"next\" file=\"missing.xml\"/>");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  const Strings mismatch = {"\t\tERROR: [Circle radius measure] Status mismatch",
                            "\t\t\tOld: Complete", "\t\t\tNew: Pending"};
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Strings(lines.begin() + 2, lines.begin() + 5), mismatch);
  EXPECT_EQ(Strings(lines.end() - 2, lines.end()),
            (Strings{"\tTest \"next\" (missing.xml)", "Test suite ended"}));
}

// A test figure the user has open is left as it is, unsaved changes and all, and the lines says
// it was not tested.
TEST_F(TestSuiteRunnerFigures, AFigureOpenInTheProgramIsLeftAlone) {
  Saved(TestToolFigure::CircleTangent, "open.xml");
  if (HasFatalFailure()) return;
  wxDocument* open = manager->CreateDocument(folder.File("open.xml"), wxDOC_SILENT);
  ASSERT_NE(open, nullptr);
  open->Modify(true);
  const Strings lines = RunSuite("outdir=\"results\"", "<test name=\"open\" file=\"open.xml\"/>");
  EXPECT_EQ(lines, (Strings{"Test suite \"S\" started", "\tTest \"open\" (open.xml)",
                            "\t\tERROR: [Test] The figure is open in the program and is not tested",
                            "Test suite ended"}));
  EXPECT_NE(manager->GetDocuments().IndexOf(open), wxNOT_FOUND);
  EXPECT_TRUE(open->IsModified());
  EXPECT_FALSE(std::filesystem::exists(folder.File("results/open.xml")));
  open->Modify(false);
  open->DeleteAllViews();
}

}  // namespace znTestSuiteRunner_test
