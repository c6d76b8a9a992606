// The progress dialog that long operations show, behind one replaceable interface beside the
// screen services, so that tests can answer it.
#include "toolkit/ProgressServices.h"

namespace progress_services_detail {

class SilentProgressIndicator : public ProgressIndicator {
 public:
  bool Update(int, const wxString&) override { return true; }
};

class SilentProgressServices : public ProgressServices {
 public:
  std::unique_ptr<ProgressIndicator> Open(const wxString&, const wxString&, int, wxWindow*,
                                          long) override {
    return std::make_unique<SilentProgressIndicator>();
  }
};

std::unique_ptr<ProgressServices>& InstalledProgressServices() {
  static std::unique_ptr<ProgressServices> installed;
  return installed;
}

}  // namespace progress_services_detail

ProgressIndicator::~ProgressIndicator() = default;
ProgressServices::~ProgressServices() = default;

ProgressServices& ProgressServices::Get() {
  static progress_services_detail::SilentProgressServices silent;
  auto& installed = progress_services_detail::InstalledProgressServices();
  return installed ? *installed : silent;
}

std::unique_ptr<ProgressServices> ProgressServices::Install(
    std::unique_ptr<ProgressServices> services) {
  auto previous = std::move(progress_services_detail::InstalledProgressServices());
  progress_services_detail::InstalledProgressServices() = std::move(services);
  return previous;
}
