// The developer's test tools that the test menu starts: the suite runner and the writer of a
// C++ test source, each behind a replaceable service; none is installed yet, so they run
// nothing and write nothing.
#pragma once

#include <memory>

#include <wx/string.h>

namespace znTestSuite {

class TestSuiteRunner {
 public:
  class Service {
   public:
    virtual ~Service() = default;
    virtual bool Run(const wxString& suite) = 0;
  };
  // Installs `service` (null for none) and returns the one it replaces.
  static std::unique_ptr<Service> Install(std::unique_ptr<Service> service);

  // Runs the suite file's tests; false without a service.
  bool Run(const wxString& suite);
};

}  // namespace znTestSuite

namespace znTestCPP {

class Generator {
 public:
  class Service {
   public:
    virtual ~Service() = default;
    virtual bool Open(const wxString& path, bool append) = 0;
    virtual void WriteHeader() = 0;
    virtual void AddTestFile(const wxString& path) = 0;
    virtual void WriteFooter() = 0;
    virtual void Close() = 0;
  };
  static std::unique_ptr<Service> Install(std::unique_ptr<Service> service);

  // False without a service, which leaves every other call doing nothing.
  bool Open(const wxString& path, bool append);
  void WriteHeader();
  void AddTestFile(const wxString& path);
  void WriteFooter();
  void Close();
};

}  // namespace znTestCPP
