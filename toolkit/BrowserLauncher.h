// The one call through which the program opens a web address in the user's browser.
#pragma once

#include <memory>

#include <wx/string.h>

class BrowserLauncher {
 public:
  virtual ~BrowserLauncher() = default;
  virtual bool OpenUrl(const wxString& url) = 0;

  // The installed launcher: the system browser unless a test put its own.
  static BrowserLauncher& Get();
  // Installs `launcher` (null puts the system browser back) and returns the one it replaces.
  static std::unique_ptr<BrowserLauncher> Set(std::unique_ptr<BrowserLauncher> launcher);
};
