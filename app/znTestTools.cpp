// The test tools' installed services, none until one is put.
#include "app/znTestTools.h"

#include <utility>

namespace znTestTools_cpp {

// Each service type gets its own slot, so the suite runner's service and the generator's are
// independent although both classes are named Service. The slot is created empty on first use.
template <class Service>
std::unique_ptr<Service>& Installed() {
  static std::unique_ptr<Service> service;
  return service;
}

}  // namespace znTestTools_cpp

namespace znTestSuite {

std::unique_ptr<TestSuiteRunner::Service> TestSuiteRunner::Install(
    std::unique_ptr<Service> service) {
  // After the swap the parameter holds the former service, whose ownership passes to the caller; a
  // caller that ignores the result destroys it.
  std::swap(service, znTestTools_cpp::Installed<Service>());
  return service;
}

bool TestSuiteRunner::Run(const wxString& suite) {
  // The pointer does not own the service, so a service must not be replaced and destroyed from
  // inside its own call. The same holds for the generator's calls below.
  Service* service = znTestTools_cpp::Installed<Service>().get();
  return service && service->Run(suite);
}

}  // namespace znTestSuite

namespace znTestCPP {

std::unique_ptr<Generator::Service> Generator::Install(std::unique_ptr<Service> service) {
  std::swap(service, znTestTools_cpp::Installed<Service>());
  return service;
}

bool Generator::Open(const wxString& path, bool append) {
  Service* service = znTestTools_cpp::Installed<Service>().get();
  // False means either no service or a service that could not open the path; the caller cannot
  // tell which.
  return service && service->Open(path, append);
}

void Generator::WriteHeader() {
  if (Service* service = znTestTools_cpp::Installed<Service>().get()) service->WriteHeader();
}

void Generator::AddTestFile(const wxString& path) {
  if (Service* service = znTestTools_cpp::Installed<Service>().get()) service->AddTestFile(path);
}

void Generator::WriteFooter() {
  if (Service* service = znTestTools_cpp::Installed<Service>().get()) service->WriteFooter();
}

void Generator::Close() {
  if (Service* service = znTestTools_cpp::Installed<Service>().get()) service->Close();
}

}  // namespace znTestCPP
