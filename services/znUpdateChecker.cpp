// The update check: one short-lived question to the update service, its answer, the dialogs that
// report it, and the date of the last contact in the settings.
#include "services/znUpdateChecker.h"

#include <wx/config.h>
#include <wx/intl.h>

#include <utility>

#include "dialogs/znConnectionHelpText.h"
#include "dialogs/znCustomDialog.h"
#include "services/UpdateResponseParser.h"
#include "services/znUpdateCheckerConnection.h"
#include "toolkit/BrowserLauncher.h"
#include "toolkit/NetworkLimits.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxConfigEx.h"

namespace znUpdateChecker_cpp {

// A reply is a single short element; anything longer is not one.
constexpr std::uint64_t kMaxReplyBytes = 64 << 10;
constexpr const char* kUpdatesGroup = "/Updates/";

std::function<wxDateTime()>& Clock() {
  static std::function<wxDateTime()> clock;
  return clock;
}

znUpdateChecker::Timing& CurrentTiming() {
  static znUpdateChecker::Timing timing;
  return timing;
}

wxDateTime Now() {
  return Clock() ? Clock()() : wxDateTime::Now();
}

// Letters, digits, dots and hyphens: a host name or an IPv4 address, nothing a URL could hide
// a second host, a user or a path in.
bool IsHostName(const wxString& host) {
  if (host.empty()) return false;
  for (const wxUniChar c : host) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// The base address as http://host[:port] and nothing else: the client has no TLS, and a path,
// query or user would be sent somewhere the setting does not say.
bool ParseServiceAddress(const wxString& base, wxString* host, unsigned short* port) {
  const wxString scheme = "http://";
  if (!base.Lower().StartsWith(scheme)) return false;
  const wxString authority = base.Mid(scheme.length());
  const wxString name = authority.BeforeFirst(':');
  if (!IsHostName(name)) return false;
  unsigned long number = 80;
  if (authority.Contains(":")) {
    const wxString digits = authority.AfterFirst(':');
    if (digits.empty() || digits.length() > 5 || !digits.IsNumber() || digits.Contains("-") ||
        digits.Contains("+") || !digits.ToULong(&number) || number == 0 || number > 65535) {
      return false;
    }
  }
  *host = name;
  *port = static_cast<unsigned short>(number);
  return true;
}

bool ReadStoredDate(wxConfigBase& store, wxDateTime* date) {
  int year = 0;
  int month = 0;
  int day = 0;
  if (!wxConfigEx::ReadInteger(&store, "Year", &year) ||
      !wxConfigEx::ReadInteger(&store, "Month", &month) ||
      !wxConfigEx::ReadInteger(&store, "Day", &day)) {
    return false;
  }
  // The toolkit asserts on a date that does not exist; such a date makes a contact due.
  if (year < 1 || year > 9999 || month < 0 || month > 11 || day < 1) return false;
  const auto calendarMonth = static_cast<wxDateTime::Month>(month);
  if (day > wxDateTime::GetNumberOfDays(calendarMonth, year)) return false;
  *date = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), calendarMonth, year);
  return date->IsValid();
}

wxString EscapeHtml(const wxString& text) {
  wxString escaped;
  for (const wxUniChar c : text) {
    switch (c.GetValue()) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

wxString ReadSetting(const char* key) {
  wxConfigBase* store = wxConfigEx::Get();
  wxString value;
  if (store) store->Read(key, &value);
  return value;
}

// An http or https address with a host; a file, script or program link opens nothing.
bool IsWebSite(const wxString& address) {
  if (!znCustomDialog::IsWebAddress(address)) return false;
  for (const wxUniChar c : address)
    if (c <= ' ' || c == 0x7f) return false;
  const wxURI uri(address);
  return uri.HasServer() && !uri.GetServer().empty();
}

}  // namespace znUpdateChecker_cpp

znUpdateChecker::znUpdateChecker(Program program) : program_(std::move(program)) {}

std::function<wxDateTime()> znUpdateChecker::SetClock(std::function<wxDateTime()> clock) {
  std::swap(clock, znUpdateChecker_cpp::Clock());
  return clock;
}

znUpdateChecker::Timing znUpdateChecker::SetTiming(Timing timing) {
  std::swap(timing, znUpdateChecker_cpp::CurrentTiming());
  return timing;
}

bool znUpdateChecker::Check(int flags) {
  if (result_ == kNotChecked) {
    result_ = kNoAnswer;
    if (wxConfigBase* store = wxConfigEx::Get()) Contact(*store, flags);
  }
  if (flags & (kStartUp | kShowMessages)) return ShowResult(result_, flags);
  return result_ == kUpdateAvailable;
}

void znUpdateChecker::Contact(wxConfigBase& store, int flags) {
  wxURI url;
  if (!BuildRequestURL(url)) return;
  if (!ContactDue(store) && !(flags & kCheckNow)) return;
  wxString reply;
  // Only a check the user asked for may ask about retrying: at start-up it must not hold the
  // start.
  if (!Fetch(url, (flags & kShowMessages) != 0, reply)) return;
  ReadReply(reply);
  RecordContact(store);
}

bool znUpdateChecker::Fetch(const wxURI& url, bool askToRetry, wxString& reply) {
  const Timing& timing = znUpdateChecker_cpp::CurrentTiming();
  znUpdateCheckerConnection http(askToRetry, timing.readSeconds, timing.retryPause);
  NetworkLimits limits;
  limits.maxReplyBytes = znUpdateChecker_cpp::kMaxReplyBytes;
  http.SetLimits(limits);
  unsigned long port = 80;
  if (url.HasPort()) url.GetPort().ToULong(&port);
  if (!http.ConnectWithRetry(url.GetServer(), static_cast<unsigned short>(port))) return false;
  // A status other than 2xx, a cut or oversized reply, or bytes that are not UTF-8: no answer.
  return http.GetText(url.GetPath() + "?" + url.GetQuery(), reply).Ok();
}

bool znUpdateChecker::ContactDue(wxConfigBase& store) {
  store.SetPath(znUpdateChecker_cpp::kUpdatesGroup);
  wxDateTime last;
  const bool known = znUpdateChecker_cpp::ReadStoredDate(store, &last);
  store.SetPath("/");
  if (!known) return true;
  const wxLongLong milliseconds = (znUpdateChecker_cpp::Now() - last).GetMilliseconds();
  const long long days = milliseconds.GetValue() / 1000 / 60 / 1440;
  return days >= kContactIntervalDays;
}

void znUpdateChecker::RecordContact(wxConfigBase& store) {
  const wxDateTime now = znUpdateChecker_cpp::Now();
  store.SetPath(znUpdateChecker_cpp::kUpdatesGroup);
  store.Write("Year", now.GetYear());
  // The toolkit's months count from 0, as the stored month does.
  store.Write("Month", static_cast<int>(now.GetMonth()));
  store.Write("Day", static_cast<int>(now.GetDay()));
  store.Write("major", program_.version.major);
  store.Write("minor", program_.version.minor);
  store.Write("build", program_.version.build);
  store.SetPath("/");
}

bool znUpdateChecker::BuildRequestURL(wxURI& url) {
  wxConfigBase* store = wxConfigEx::Get();
  if (!store) return false;
  store->SetPath("/");
  wxString suffix = "&platform=1";
  wxString test;
  if (store->Read("update_test", &test) && test == "1") suffix += "&d=1";
  wxString base;
  store->Read(kServiceKey, &base);
  store->SetPath("/");
  wxString host;
  unsigned short port = 0;
  if (!znUpdateChecker_cpp::ParseServiceAddress(base, &host, &port)) return false;
  const wxString text = base + "/updates/checkForUpdates.php?" +
                        wxString::Format("major=%d&minor=%d&build=%d", program_.version.major,
                                         program_.version.minor, program_.version.build) +
                        suffix;
  return url.Create(text) && url.GetServer() == host;
}

void znUpdateChecker::ReadReply(const wxString& text) {
  UpdateResponseParser parser;
  parser.Reset();
  // A reply that does not parse leaves the fields as they were reset.
  parser.ParseText(text.ToStdWstring());
  size_ = parser.size;
  hash_ = parser.hash;
  result_ = parser.result;
  url_ = parser.url;
}

bool znUpdateChecker::ShowResult(int code, int flags) {
  const bool everyOutcome = (flags & kShowMessages) != 0;
  const bool offers = everyOutcome || (flags & kStartUp) != 0;
  switch (code) {
    case kNoAnswer:
      if (everyOutcome) {
        znCustomDialog(nullptr, _("Update Error"),
                       wxString::Format(_("<p>%s is unable to connect to the internet to check "
                                          "for updates. <br/>%s</p>"),
                                        program_.name, GetConnectionHelpText()),
                       _("OK"), "", false, true)
            .ShowModal();
      }
      return false;
    case kUpToDate:
      if (everyOutcome) {
        ScreenServices::Get().ShowMessage(
            wxString::Format(_("You are currently using the most recent version of %s."),
                             program_.name),
            _("Up to Date"), wxOK | wxICON_INFORMATION);
      }
      return false;
    case kUpdateAvailable:
      if (!offers) return false;
      return ScreenServices::Get().ShowMessage(
                 wxString::Format(_("There is a new update of %s available.  Would you like to "
                                    "download it now?"),
                                  program_.name),
                 _("Update Available"), wxYES_NO | wxICON_QUESTION) == wxYES;
    case kMajorUpgrade:
      if (offers) {
        const wxString site =
            znUpdateChecker_cpp::EscapeHtml(znUpdateChecker_cpp::ReadSetting(kWebSiteKey));
        znCustomDialog(nullptr, _("Update Available"),
                       wxString::Format(_("<p>There is a new major upgrade of %s available.</p>"
                                          "<p>Please visit <a href=\"%s\">%s</a> for details on "
                                          "pricing.</p>"),
                                        program_.name, site, site),
                       _("OK"), "", false, true)
            .ShowModal();
      }
      return false;
    default: return false;
  }
}

bool znUpdateChecker::DownloadAndInstall(wxWindow*) {
  if (!Check(kNoDialogs)) return false;
  const wxString site = znUpdateChecker_cpp::ReadSetting(kWebSiteKey);
  if (znUpdateChecker_cpp::IsWebSite(site)) BrowserLauncher::Get().OpenUrl(site);
  return false;
}
