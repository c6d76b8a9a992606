// The library services' connection: its address from the settings and its retry question.
#include "services/znRepositoryHTTPConnection.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/intl.h>

#include <chrono>
#include <thread>

#include "dialogs/znConnectionHelpText.h"
#include "dialogs/znCustomDialog.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/ToolkitScreenServices.h"
#include "toolkit/wxConfigEx.h"

namespace {

// An absent store or key leaves the value empty. ParseAddress refuses an empty address, so an
// unset service ends ConnectToService before any connection is tried.
wxString Setting(const char* key) {
  wxString value;
  if (wxConfigBase* store = wxConfigEx::Get(false)) {
    store->Read(wxString("/Settings/") + key, &value);
  }
  return value;
}

// Works in one pass over the source characters, so the ampersand of an entity just written is not
// escaped again. The double quote is replaced too because GetRetryMessage puts the result inside a
// quoted href attribute.
wxString EscapeHtml(const wxString& text) {
  wxString out;
  for (const wxUniChar c : text) {
    switch (c.GetValue()) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

znRepositoryHTTPConnection::znRepositoryHTTPConnection(bool useService) : useService_(useService) {
  NetworkLimits limits;
  limits.maxReplyBytes = kMaxReplyBytes;
  // Starting from a default NetworkLimits changes the reply cap alone; the other limits keep their
  // defaults.
  SetLimits(limits);
  SetRetryPause([] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}

bool znRepositoryHTTPConnection::ParseAddress(const wxString& address, wxString& host,
                                              unsigned short& port) {
  if (!address.Lower().StartsWith("http://")) return false;
  wxString rest = address.Mid(7);
  // One trailing slash is dropped; a path or a second slash then fails the host or digit check.
  if (rest.EndsWith("/")) rest.RemoveLast();
  const std::size_t colon = rest.find(':');
  host = rest.Left(colon);
  if (host.empty()) return false;
  // The allowed set refuses spaces, user names before "@" and bracketed IPv6 addresses.
  for (const wxUniChar c : host) {
    const auto v = c.GetValue();
    const bool allowed = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') ||
                         (v >= '0' && v <= '9') || v == '.' || v == '-';
    if (!allowed) return false;
  }
  port = 80;
  if (colon == wxString::npos) return true;
  const wxString digits = rest.Mid(colon + 1);
  // Five digits keep the sum at 99999 or less, so it cannot overflow before the range check, which
  // then refuses 0 and, say, 65536.
  if (digits.empty() || digits.length() > 5) return false;
  unsigned long value = 0;
  for (const wxUniChar c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c.GetValue() - '0');
  }
  if (value == 0 || value > 65535) return false;
  port = static_cast<unsigned short>(value);
  return true;
}

bool znRepositoryHTTPConnection::ConnectToService() {
  wxString host;
  unsigned short port = 80;
  if (!ParseAddress(Setting(useService_ ? kServiceKey : kGalleryKey), host, port)) return false;
  return ConnectWithRetry(host, port);
}

bool znRepositoryHTTPConnection::AskRetry() {
  const wxString title = _("Connection Error");
  ScreenServices& screen = ScreenServices::Get();
  // The program's own screen shows the question with its links; any other (a test's) is asked
  // the same question through the common interface.
  if (dynamic_cast<ToolkitScreenServices*>(&screen)) {
    // The dialog answers with the window id wxID_YES, ShowMessage with the flag wxYES; the two
    // constants differ and must not be swapped.
    znCustomDialog dialog(nullptr, title, GetRetryMessage(), _("Yes"), "No", false, true);
    return dialog.ShowModal() == wxID_YES;
  }
  return screen.ShowMessage(GetRetryMessage(), title, wxYES_NO | wxICON_QUESTION) == wxYES;
}

wxString znRepositoryHTTPConnection::GetRetryMessage() {
  const wxString product = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quirelle");
  const wxString service = useService_ ? _("Geometry Tessaly") : _("Figure Gallery");
  wxString site = Setting(useService_ ? kServiceSiteKey : kGallerySiteKey);
  // The path is added only to a site that is set, so an unset one gives an empty link instead of a
  // bare path.
  if (!useService_ && !site.empty()) site += "/figureGallery";
  const wxString link = "<a href=\"" + EscapeHtml(site) + "\">" + EscapeHtml(site) + "</a>";
  return wxString::Format(
      _("<p>%s is unable to connect to the %s. <br/>%s</p><p>Would you like to try to connect "
        "again?</p><p>If you continue to experience connectivity problems you can browse the "
        "entire %s online at:<br>%s</p>"),
      product, service, GetConnectionHelpText(), service, link);
}
