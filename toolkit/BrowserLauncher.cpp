// The one call through which the program opens a web address in the user's browser.
#include "toolkit/BrowserLauncher.h"

#include <wx/utils.h>

namespace BrowserLauncher_cpp {

class SystemBrowser : public BrowserLauncher {
 public:
  bool OpenUrl(const wxString& url) override { return wxLaunchDefaultBrowser(url); }
};

std::unique_ptr<BrowserLauncher>& Installed() {
  static std::unique_ptr<BrowserLauncher> launcher = std::make_unique<SystemBrowser>();
  return launcher;
}

}  // namespace BrowserLauncher_cpp

BrowserLauncher& BrowserLauncher::Get() {
  return *BrowserLauncher_cpp::Installed();
}

std::unique_ptr<BrowserLauncher> BrowserLauncher::Set(std::unique_ptr<BrowserLauncher> launcher) {
  if (!launcher) launcher = std::make_unique<BrowserLauncher_cpp::SystemBrowser>();
  std::swap(launcher, BrowserLauncher_cpp::Installed());
  return launcher;
}
