// The test-suite runner and its two suite handlers.
#include "services/znTestSuiteRunner.h"

#include <fstream>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "document/results/znBackgroundEvaluate.h"
#include "document/znDoc.h"
#include "services/znTestSuiteVisitor.h"
#include "toolkit/ScreenServices.h"

namespace znTestSuiteRunner_cpp {

// Runs a suite file by parsing it: the parser calls the suite and test handlers, and these call
// back into the runner that owns the parser. The suite's start tag sets up the log and the output
// folder, then a test opens its figure, notes the stored results with a visitor, recomputes, waits
// and visits again to compare. Messages go through LogLine, which reopens the log, adds one line
// and writes the whole file out again.
constexpr unsigned kDefaultTimeout = 60;

// A whole unsigned decimal number, else the default.
unsigned ReadTimeout(const wxString& text) {
  unsigned long value = 0;
  // The sign is tested first because ToULong can accept one. "90" gives 90, and "0" gives 0, while
  // "-1", "1.5" and an empty text give 60.
  if (text.empty() || text[0] == '-' || text[0] == '+' || !text.ToULong(&value, 10) ||
      value > 0xffffffffUL)
    return kDefaultTimeout;
  // ToULong skips leading blanks, so " 5" gets this far and is turned down here for its first
  // character.
  for (const wxUniChar c : text)
    if (c < '0' || c > '9') return kDefaultTimeout;
  return static_cast<unsigned>(value);
}

void ShowError(const wxString& text) {
  ScreenServices::Get().ShowMessage(text, _("Test Suite"), wxOK | wxICON_ERROR);
}

}  // namespace znTestSuiteRunner_cpp

namespace znTestSuite {

using namespace znTestSuiteRunner_cpp;

TestSuiteRunner::TestSuiteRunner() = default;
TestSuiteRunner::~TestSuiteRunner() = default;

void TestSuiteRunner::RegisterHandlers() {
  if (handlersRegistered_) return;
  parser_.RegisterHandler(L"test_suite", std::make_shared<TXH_TestSuite>(this));
  parser_.RegisterHandler(L"test", std::make_shared<TXH_Test>(this));
  handlersRegistered_ = true;
}

wxString TestSuiteRunner::Resolve(const wxString& path) const {
  wxFileName name(path);
  name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE, suiteFolder_);
  return name.GetFullPath();
}

bool TestSuiteRunner::Run(const wxString& suite) {
  if (!wxFileName::FileExists(suite)) {
    ShowError(wxString::Format(_("The test suite %s does not exist."), suite));
    return false;
  }
  wxFileName absolute(suite);
  absolute.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
  // The folder must be set before the parse, because the handlers call Resolve while ParseFile is
  // still running.
  suiteFolder_ = absolute.GetPath();
  RegisterHandlers();
  // The parser checks the whole file before the first handler runs, so a suite that is not
  // well-formed runs nothing.
  if (!parser_.ParseFile(absolute.GetFullPath().fn_str().data()) && handlersRegistered_) {
    // Stop clears handlersRegistered_, so a parse it ended, whose cause was already shown, gets no
    // second message here and Run returns true.
    ShowError(wxString::Format(_("The test suite %s cannot be read: %s"), absolute.GetFullPath(),
                               wxString(parser_.ErrorText())));
    return false;
  }
  return true;
}

void TestSuiteRunner::Stop() {
  // A handler calls this in the middle of a parse. The cleared flag also makes the next Run
  // register its handlers again.
  parser_.ClearHandlers();
  handlersRegistered_ = false;
}

bool TestSuiteRunner::StartSuite(const wxString& name, const wxString& logfile, bool append,
                                 const wxString& outdir) {
  // Without a log file the suite's tests run and their lines are dropped.
  if (!logfile.empty() && !OpenLog(Resolve(logfile), append)) {
    ShowError(wxString::Format(_("The log file %s of the test suite cannot be opened."),
                               Resolve(logfile)));
    return false;
  }
  if (logfile.empty()) {
    // Drops what an earlier suite left behind. With an empty path LogLine cannot reopen a log, so
    // this suite's lines do not end up in the previous suite's file.
    logPath_.clear();
    logOpen_ = false;
    logLines_.clear();
  }
  // An empty folder is kept empty, which RunTest takes as "save nothing"; Resolve would turn it
  // into a real path.
  SetOutputDirectory(outdir.empty() ? wxString() : Resolve(outdir));
  LogLine(wxString::Format("Test suite \"%s\" started", name));
  return true;
}

bool TestSuiteRunner::OpenLog(const wxString& path, bool append) {
  logPath_ = path;
  logLines_.clear();
  logOpen_ = false;
  if (path.empty() || wxFileName::DirExists(path)) return false;
  if (wxFileName::FileExists(path)) {
    wxTextFile file;
    // The file is read even without append, so an unreadable log is refused at once. Its old lines
    // are then left out of logLines_, and the first CloseLog replaces them on disk.
    if (!file.Open(path, wxConvAuto())) return false;
    if (append)
      for (size_t i = 0; i < file.GetLineCount(); ++i) logLines_.push_back(file[i]);
  } else {
    std::ofstream created(path.fn_str(), std::ios::binary);
    if (!created) return false;
  }
  logOpen_ = true;
  return true;
}

void TestSuiteRunner::CloseLog() {
  // Without this test a second call would truncate the file and write back an empty list, since
  // logLines_ is cleared after each write.
  if (!logOpen_) return;
  logOpen_ = false;
  std::string bytes;
  for (const wxString& line : logLines_) {
    bytes += line.utf8_string();
    bytes += "\r\n";
  }
  logLines_.clear();
  std::ofstream out(logPath_.fn_str(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TestSuiteRunner::LogLine(const wxString& message) {
  // Reopening uses append, so the lines already on disk are loaded and written back with the new
  // one. A suite started without append still keeps its own earlier lines this way.
  if (!logOpen_ && !OpenLog(logPath_, true)) return;
  const wxDateTime now = wxDateTime::Now();
  logLines_.push_back(
      wxString::Format("%s %s %s", now.Format("%Y-%m-%d"), now.Format("%H:%M:%S"), message));
  CloseLog();
}

void TestSuiteRunner::SetOutputDirectory(const wxString& directory) {
  outputDirectory_ = directory;
  // RunTest joins the folder and the file name directly, so "out" has to become "out/".
  if (!outputDirectory_.empty() && !outputDirectory_.EndsWith("/")) outputDirectory_ += "/";
}

bool TestSuiteRunner::RunTest(const wxString& path, unsigned timeout) {
  if (!wxFileName::FileExists(path)) return false;
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (!manager) return false;
  // The manager would hand back a figure the user has open, which closing would lose.
  if (manager->FindDocumentByPath(path)) {
    LogLine("\t\tERROR: [Test] The figure is open in the program and is not tested");
    return false;
  }
  wxDocument* opened = manager->CreateDocument(path, wxDOC_SILENT);
  if (!opened) return false;
  bool compared = false;
  if (auto* document = dynamic_cast<znDoc*>(opened)) {
    TestSuiteVisitor visitor(this);
    // This pass records the results as loaded, so it must come before Recompute replaces them.
    document->Accept(visitor, false);
    document->Recompute(true);
    // The wait blocks the window on purpose: nothing may change the figure meanwhile.
    unsigned waited = 0;
    // Sleeps at least once, even for a timeout of 0, and with 3 at most three times. Running out
    // of time is no failure in itself: the comparison goes ahead with whatever results are there.
    do {
      wxSleep(1);
      ++waited;
    } while (znBackgroundEvaluate::GetRunningCount() > 0 && waited < timeout);
    // Events queued while the window was blocked are handled now, before the second pass reads the
    // results.
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    visitor.SetMode(TestSuiteVisitor::kCompare);
    document->Accept(visitor, false);
    compared = true;
  }
  // A missing output folder is made, so that no recomputed figure is lost.
  if (!outputDirectory_.empty() &&
      (wxFileName::DirExists(outputDirectory_) ||
       wxFileName::Mkdir(outputDirectory_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)))
    opened->OnSaveDocument(outputDirectory_ + wxFileName(path).GetFullName());
  // The unmodified mark comes first so that closing does not ask about saving. Deleting the last
  // view deletes the document as well, so opened must not be used afterwards.
  opened->Modify(false);
  opened->DeleteAllViews();
  return compared;
}

void TXH_TestSuite::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!runner_) return;
  const wxString mode = attributes[L"mode"];
  // Only "w" and "write" start a new log; a missing or unknown mode appends.
  const bool append = !(mode == "w" || mode == "write");
  open_ = runner_->StartSuite(attributes[L"name"], attributes[L"logfile"], append,
                              attributes[L"outdir"]);
  if (!open_) runner_->Stop();
}

void TXH_TestSuite::EndElement(const std::wstring&, std::wstring) {
  if (!runner_ || !open_) return;
  runner_->LogLine("Test suite ended");
  runner_->CloseLog();
  open_ = false;
}

void TXH_Test::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  if (!runner_) return;
  const wxString file = attributes[L"file"];
  const unsigned timeout = ReadTimeout(attributes[L"timeout"]);
  // Logged before the test runs, so that the errors of the test stand below its name.
  runner_->LogLine(wxString::Format("\tTest \"%s\" (%s)", wxString(attributes[L"name"]), file));
  runner_->RunTest(runner_->Resolve(file), timeout);
}

}  // namespace znTestSuite
