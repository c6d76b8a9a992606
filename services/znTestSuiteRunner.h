// The test-suite runner: opens each test figure of a suite file, recomputes its results and
// logs every result that differs from the one stored with it.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "fileformat/xml/znXMLHandler.h"
#include "fileformat/xml/znXMLParser.h"

namespace znTestSuite {

// Every relative path of a suite is taken against the suite file's folder; the working
// directory is never changed, since the program and its other windows rely on it.
class TestSuiteRunner {
 public:
  TestSuiteRunner();
  ~TestSuiteRunner();
  TestSuiteRunner(const TestSuiteRunner&) = delete;
  TestSuiteRunner& operator=(const TestSuiteRunner&) = delete;

  // False, running nothing, for a missing suite file or one that is not well-formed; each
  // shows one message naming the file. A log that cannot be opened shows its message and ends
  // the run before its tests.
  bool Run(const wxString& suite);

  // The log: every line is written out at once with its date and time, CR LF, in UTF-8.
  bool OpenLog(const wxString& path, bool append);
  void CloseLog();
  void LogLine(const wxString& message);
  void SetOutputDirectory(const wxString& directory);
  // True when the document opened and was compared.
  bool RunTest(const wxString& path, unsigned timeout);

  // The suite file's path made absolute against its folder.
  wxString Resolve(const wxString& path) const;
  // The suite handler's start tag: the log opened (false when it cannot be), the output
  // folder set and the start line written.
  bool StartSuite(const wxString& name, const wxString& logfile, bool append,
                  const wxString& outdir);
  // Ends the parse: no further element of the suite runs.
  void Stop();

  const wxString& OutputDirectory() const { return outputDirectory_; }
  const wxString& LogPath() const { return logPath_; }

 private:
  void RegisterHandlers();

  znXMLParser parser_;
  bool handlersRegistered_ = false;
  bool logOpen_ = false;
  std::vector<wxString> logLines_;
  wxString logPath_;
  wxString outputDirectory_;
  wxString suiteFolder_;
};

class TXH_Base : public znXMLHandler {
 public:
  explicit TXH_Base(TestSuiteRunner* runner) : runner_(runner) {}

 protected:
  TestSuiteRunner* runner_;
};

class TXH_TestSuite : public TXH_Base {
 public:
  using TXH_Base::TXH_Base;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
  void EndElement(const std::wstring& name, std::wstring text) override;

 private:
  // The log of this suite opened; a "test" before any suite, or after one whose log did not
  // open, logs nothing.
  bool open_ = false;
};

class TXH_Test : public TXH_Base {
 public:
  using TXH_Base::TXH_Base;
  void StartElement(const std::wstring& name, znXMLAttributeMap& attributes) override;
};

}  // namespace znTestSuite
