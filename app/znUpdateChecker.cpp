// The update check's installed service, none until one is put.
#include "app/znUpdateChecker.h"

#include <utility>

namespace znUpdateChecker_cpp {

// A function-local static is built on first use, so a service can be installed even while other
// files' globals are still being set up. All znUpdateChecker objects share this one slot.
std::unique_ptr<znUpdateChecker::Service>& Installed() {
  static std::unique_ptr<znUpdateChecker::Service> service;
  return service;
}

}  // namespace znUpdateChecker_cpp

std::unique_ptr<znUpdateChecker::Service> znUpdateChecker::Install(
    std::unique_ptr<Service> service) {
  // After the swap the parameter holds the former service, and returning it hands over ownership;
  // a caller that ignores the result destroys that service.
  std::swap(service, znUpdateChecker_cpp::Installed());
  return service;
}

bool znUpdateChecker::Check(int flags) {
  Service* service = znUpdateChecker_cpp::Installed().get();
  return service && service->Check(flags);
}

bool znUpdateChecker::DownloadAndInstall(wxWindow* parent) {
  Service* service = znUpdateChecker_cpp::Installed().get();
  return service && service->DownloadAndInstall(parent);
}
