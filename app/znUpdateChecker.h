// The check for a newer release: it contacts only a service the settings name, and none is
// named, so it never finds one.
#pragma once

class wxWindow;

class znUpdateChecker {
 public:
  // Mode 2 is start-up's: asks only when a check is due, and reports only an available update.
  bool Check(int) { return false; }
  void DownloadAndInstall(wxWindow*) {}
};
