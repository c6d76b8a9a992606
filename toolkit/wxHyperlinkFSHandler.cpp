// The file-system handler that opens web links of HTML windows in the user's browser.
#include "toolkit/wxHyperlinkFSHandler.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/uri.h>

#include <memory>

#include "toolkit/BrowserLauncher.h"

namespace wxHyperlinkFSHandler_cpp {

// An http address with a host, as a URL must have.
bool IsHttpUrl(const wxString& text) {
  // The scheme is compared without regard to case, and only plain http passes: https is refused.
  wxURI uri;
  return uri.Create(text) && uri.GetScheme().Lower() == L"http" && uri.HasServer() &&
         !uri.GetServer().empty();
}

// Whether a location climbs out of the folder it starts in.
bool HasParentStep(const wxString& location) {
  // Splitting at "#" and ":" as well also finds steps inside archive locations such as
  // "help.zip#zip:../x". Only a whole step counts, so a name like "a..b" is accepted.
  wxStringTokenizer steps(location, L"/\\:#");
  while (steps.HasMoreTokens())
    if (steps.GetNextToken() == L"..") return true;
  return false;
}

}  // namespace wxHyperlinkFSHandler_cpp

std::vector<wxString>& wxHyperlinkFSHandler::ProgramLocations() {
  // One list shared by all handlers, created on first use.
  static std::vector<wxString> locations;
  return locations;
}

void wxHyperlinkFSHandler::AddProgramLocation(const wxString& prefix) {
  // An empty prefix would match every location, as every string starts with it.
  if (!prefix.empty()) ProgramLocations().push_back(prefix);
}

void wxHyperlinkFSHandler::ClearProgramLocations() {
  ProgramLocations().clear();
}

bool wxHyperlinkFSHandler::IsProgramLocation(const wxString& location) {
  // Parent steps are refused before the prefixes are compared, because "help/../other" also starts
  // with "help/". The comparison itself is plain text and case-sensitive.
  if (location.empty() || wxHyperlinkFSHandler_cpp::HasParentStep(location)) return false;
  for (const wxString& prefix : ProgramLocations())
    if (location.StartsWith(prefix)) return true;
  return false;
}

// Example: "http:host#top" loses its anchor, then its protocol, becomes "//host" and ends as
// "//host/". Without a colon nothing remains but slashes, which CanOpen refuses for lack of a
// host.
wxString wxHyperlinkFSHandler::NormaliseHttpLocation(const wxString& location) {
  wxString t = location;
  const int hash = t.Find(L'#', true);
  if (hash > 0) t = t.Left(hash);
  const int colon = t.Find(L':');
  t = colon == wxNOT_FOUND ? wxString() : t.Mid(colon + 1);
  if (!t.StartsWith(L"//")) t = (t.StartsWith(L"/") ? L"/" : L"//") + t;
  if (t.Mid(2).Find(L'/') == wxNOT_FOUND) t += L"/";
  return t;
}

bool wxHyperlinkFSHandler::CanOpen(const wxString& location) {
  return GetProtocol(location) == L"http" &&
         wxHyperlinkFSHandler_cpp::IsHttpUrl(L"http:" + NormaliseHttpLocation(location));
}

wxFSFile* wxHyperlinkFSHandler::OpenFile(wxFileSystem&, const wxString& location) {
  wxURI uri;
  if (!uri.Create(location) || !wxHyperlinkFSHandler_cpp::IsHttpUrl(location)) return nullptr;
  // The browser opens before the query is looked at, so a null result below does not mean that the
  // link stayed closed.
  BrowserLauncher::Get().OpenUrl(location);
  if (!uri.HasQuery()) {
    const wxString page = L"<p>" + location + L" " +
                          wxGetTranslation(L"was opened in your default browser") + L"</p>";
    const wxScopedCharBuffer bytes = page.utf8_str();
    wxMemoryOutputStream out;
    out.Write(bytes.data(), bytes.length());
    // The memory stream holds its own copy of the page, so `out` may go out of scope; the returned
    // file takes ownership of the stream.
    auto* input = new wxMemoryInputStream(out);
    return new wxFSFile(input, wxString(), L"text/html", wxString(), wxDateTime::Now());
  }
  // The query may show one of the program's own pages; a link never opens anything else.
  const wxString target = wxURI::Unescape(uri.GetQuery());
  if (!IsProgramLocation(target)) return nullptr;
  // A fresh file system resolves the target independently of the current path of the one passed
  // in.
  wxFileSystem local;
  return local.OpenFile(target);
}
