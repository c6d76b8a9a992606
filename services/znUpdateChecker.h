// The update check: one short-lived question to the update service, its answer, the dialogs that
// report it, and the date of the last contact in the settings.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/uri.h>

#include "engine/core/Version.h"

class wxConfigBase;
class wxWindow;

// A reply can be forged (the service is plain HTTP), so nothing it names is fetched or run: the
// installer's address, size and digest are kept but drive nothing, and an accepted update opens
// the product's web site instead.
class znUpdateChecker {
 public:
  // Flags of Check and ShowResult.
  static constexpr int kNoDialogs = 1;
  // Start-up's: the dialogs that offer an update (codes 2 and 5).
  static constexpr int kStartUp = 2;
  // The command's: the dialogs of every outcome.
  static constexpr int kShowMessages = 4;
  // Contact the service even when the last contact is less than 30 days old.
  static constexpr int kCheckNow = 8;

  // Answer codes; -1 before a check has run.
  static constexpr int kNotChecked = -1;
  static constexpr int kNoAnswer = 0;
  static constexpr int kUpToDate = 1;
  static constexpr int kUpdateAvailable = 2;
  static constexpr int kMajorUpgrade = 5;

  // The settings, in "/Settings": the service's base address (http://host[:port], no trailing
  // "/") and the web site that an accepted update opens. Both empty by default: no contact.
  static constexpr const char* kServiceKey = "/Settings/Updates.Service";
  static constexpr const char* kWebSiteKey = "/Settings/Updates.WebSite";
  static constexpr int kContactIntervalDays = 30;

  class UpdateResponseParser;

  // The program the check asks about: the product name its messages show and its version.
  struct Program {
    wxString name;
    Version version;
  };

  // How long each wait for the service may last (the command's connection attempts keep the
  // client's own 4 seconds), and the pause between the command's attempts.
  struct Timing {
    long readSeconds = 10;
    // Null keeps the client's own pause.
    std::function<void()> retryPause;
  };

  explicit znUpdateChecker(Program program);

  // Runs the check once per checker (later calls only report); true when the caller should go
  // on to DownloadAndInstall.
  bool Check(int flags);
  // Opens the web site for an accepted update (http or https only) and answers false: nothing
  // is downloaded or started, and the program does not close.
  bool DownloadAndInstall(wxWindow* parent);
  // The dialog for `code` as `flags` allow; true only when the user said Yes to an offer.
  bool ShowResult(int code, int flags);
  // The request to the configured service; false, with no contact to make, for a base address
  // that is missing or not http://host[:port].
  bool BuildRequestURL(wxURI& url);
  // Copies the answer parsed from `text` into the checker.
  void ReadReply(const wxString& text);

  int Result() const { return result_; }
  const wxString& Url() const { return url_; }
  std::int64_t Size() const { return size_; }
  const wxString& Hash() const { return hash_; }

  // For tests: the current local time (null: the system clock), and the service's time-outs.
  // Each answers what it replaces.
  static std::function<wxDateTime()> SetClock(std::function<wxDateTime()> clock);
  static Timing SetTiming(Timing timing);

 private:
  void Contact(wxConfigBase& store, int flags);
  bool Fetch(const wxURI& url, bool askToRetry, wxString& reply);
  bool ContactDue(wxConfigBase& store);
  void RecordContact(wxConfigBase& store);

  Program program_;
  std::int32_t result_ = kNotChecked;
  wxString url_;
  std::int64_t size_ = 0;
  wxString hash_;
};
