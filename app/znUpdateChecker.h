// The check for a newer release, behind a replaceable service: none is installed yet, so no
// check contacts anything or finds an update.
#pragma once

#include <memory>

class wxWindow;

class znUpdateChecker {
 public:
  // Check's flags: start-up's check (asks only when one is due and reports only an available
  // update), the result messages shown, and a check now whatever the date of the last one.
  static constexpr int kStartUp = 2;
  static constexpr int kShowMessages = 4;
  static constexpr int kCheckNow = 8;

  // What answers the checks and fetches the update.
  class Service {
   public:
    virtual ~Service() = default;
    virtual bool Check(int flags) = 0;
    virtual bool DownloadAndInstall(wxWindow* parent) = 0;
  };
  // Installs `service` (null for none) and returns the one it replaces.
  static std::unique_ptr<Service> Install(std::unique_ptr<Service> service);

  // True when an update is available and the user accepted it; false without a service.
  bool Check(int flags);
  // Fetches and starts the accepted update under `parent`; false without a service.
  bool DownloadAndInstall(wxWindow* parent);
};
