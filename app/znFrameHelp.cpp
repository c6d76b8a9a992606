// The main frame's help: the help viewer on the book beside the program (the language's own
// book when there is one), its contents, index and search commands, and the update check.
#include <string>

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/xrc/xmlres.h>

#include "app/znFrame.h"
#include "app/znProduct.h"
#include "app/znProgramDirectory.h"
#include "services/znUpdateChecker.h"
#include "toolkit/BrowserLauncher.h"

namespace znFrameHelp_cpp {

constexpr const wchar_t* kHelpBook = L"help.zip";
constexpr const wchar_t* kHelpSettings = L"/Help";

// The folder of a language's catalogs: its canonical name, only the language part of a
// language-and-region name such as pt_BR.
wxString LanguageFolderName(const wxLanguageInfo& info) {
  wxString name = info.CanonicalName;
  if (name.length() == 5) name = name.Left(2);
  return name;
}

// The book's pages read as HTML by their names: some systems' type tables call ".htm" XHTML,
// and the viewer would show such a page as its source text.
class HtmlPageFilter : public wxHtmlFilter {
 public:
  bool CanRead(const wxFSFile& file) const override {
    const wxString location = file.GetLocation().Lower();
    return location.EndsWith(L".htm") || location.EndsWith(L".html");
  }
  // The page's bytes as UTF-8, or else as Latin-1, as the book's pages may be written.
  wxString ReadFile(const wxFSFile& file) const override {
    wxInputStream* in = file.GetStream();
    if (!in) return wxString();
    std::string bytes;
    char buffer[4096];
    while (in->Read(buffer, sizeof buffer).LastRead() > 0) bytes.append(buffer, in->LastRead());
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    return text.empty() && !bytes.empty() ? wxString(bytes.data(), wxConvISO8859_1, bytes.size())
                                          : text;
  }
};

// The toolkit's controller, whose viewer hands web links to the browser: the viewer itself
// would try to load them as pages of the book.
class HelpController : public wxHtmlHelpController {
 public:
  HelpController() : wxHtmlHelpController(wxHF_DEFAULT_STYLE, nullptr) {}

 protected:
  wxWindow* CreateHelpWindow() override {
    const bool made = !m_helpWindow;
    wxWindow* top = wxHtmlHelpController::CreateHelpWindow();
    if (made && m_helpWindow && m_helpWindow->GetHtmlWindow())
      m_helpWindow->GetHtmlWindow()->Bind(wxEVT_HTML_LINK_CLICKED, &OnLink);
    return top;
  }

 private:
  // A link with a scheme leaves the book: a web page opens in the browser, anything else
  // nowhere. The book's own links are relative.
  static void OnLink(wxHtmlLinkEvent& event) {
    const wxString target = event.GetLinkInfo().GetHref();
    if (!HasScheme(target)) {
      event.Skip();
      return;
    }
    const wxString lower = target.Lower();
    if (lower.StartsWith(L"http://") || lower.StartsWith(L"https://"))
      BrowserLauncher::Get().OpenUrl(target);
  }
  static bool HasScheme(const wxString& target) {
    for (size_t i = 0; i < target.length(); ++i) {
      const wxUniChar c = target[i];
      if (c == ':') return i > 0;
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      const bool digitOrSign = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
      if (!letter && !(i > 0 && digitOrSign)) return false;
    }
    return false;
  }
};

// The help viewer's notebook of contents, index and search, somewhere inside it.
wxNotebook* FindNotebook(wxWindow* window) {
  if (auto* pages = dynamic_cast<wxNotebook*>(window)) return pages;
  for (wxWindow* child : window->GetChildren())
    if (wxNotebook* pages = FindNotebook(child)) return pages;
  return nullptr;
}

}  // namespace znFrameHelp_cpp

wxString znFrame::HelpBookPath(const wxString& folder) {
  using namespace znFrameHelp_cpp;
  const wxString book = folder + kHelpBook;
  wxConfigBase* store = wxConfigBase::Get(false);
  if (!store) return book;
  store->SetPath(L"/");
  const wxString stored = store->Read(L"Locale", wxString());
  // The setting holds a language's name; a number is no language, as at start-up.
  long number = 0;
  if (stored.empty() || stored.ToLong(&number)) return book;
  const wxLanguageInfo* info = wxLocale::FindLanguageInfo(stored);
  if (!info) return book;
  const wxString separator = wxFileName::GetPathSeparator();
  const wxString local =
      folder + L"locale" + separator + LanguageFolderName(*info) + separator + kHelpBook;
  return wxFileName::FileExists(local) ? local : book;
}

wxHtmlHelpController* znFrame::GetHelpController() {
  if (helpController_) return helpController_;
  static bool filterAdded = false;
  if (!filterAdded) {
    // The toolkit owns the filter and keeps it for every HTML window.
    wxHtmlWindow::AddFilter(new znFrameHelp_cpp::HtmlPageFilter);
    filterAdded = true;
  }
  helpController_ = new znFrameHelp_cpp::HelpController;
  if (wxConfigBase* store = wxConfigBase::Get(false))
    helpController_->UseConfig(store, znFrameHelp_cpp::kHelpSettings);
  wxFileName book(HelpBookPath(GetProgramDirectory()));
  book.MakeAbsolute();
  helpController_->AddBook(book, false);
  return helpController_;
}

void znFrame::BindHelpCommands() {
  Bind(wxEVT_MENU, &znFrame::OnHelpContents, this, wxID_HELP);
  Bind(wxEVT_MENU, &znFrame::OnHelpContents, this, wxID_HELP_CONTENTS);
  Bind(wxEVT_MENU, &znFrame::OnHelpContents, this, wxID_HELP_CONTEXT);
  Bind(wxEVT_MENU, &znFrame::OnHelpIndex, this, wxXmlResource::GetXRCID(L"HELP_INDEX"));
  Bind(wxEVT_MENU, &znFrame::OnHelpSearch, this, wxXmlResource::GetXRCID(L"HELP_SEARCH"));
  Bind(wxEVT_MENU, &znFrame::OnCheckForUpdates, this,
       wxXmlResource::GetXRCID(L"HELP_CHECK_UPDATES"));
}

void znFrame::OnHelpContents(wxCommandEvent&) {
  GetHelpController()->DisplayContents();
}

void znFrame::OnHelpIndex(wxCommandEvent&) {
  GetHelpController()->DisplayIndex();
}

void znFrame::OnHelpSearch(wxCommandEvent&) {
  wxHtmlHelpController* help = GetHelpController();
  if (!help->DisplayContents() || !help->GetHelpWindow()) return;
  // The viewer's own search would run on the empty word; its page is the one titled so.
  if (wxNotebook* pages = znFrameHelp_cpp::FindNotebook(help->GetHelpWindow()))
    for (size_t i = 0; i < pages->GetPageCount(); ++i)
      if (pages->GetPageText(i) == _("Search")) pages->SetSelection(i);
}

void znFrame::OnCheckForUpdates(wxCommandEvent&) {
  znUpdateChecker checker({ProductDisplayName(), kProgramVersionNumbers});
  if (checker.Check(znUpdateChecker::kCheckNow | znUpdateChecker::kShowMessages))
    checker.DownloadAndInstall(this);
}
