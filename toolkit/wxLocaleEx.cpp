// The program's locale, which knows the languages whose message catalogs are installed.
#include "toolkit/wxLocaleEx.h"

#include <wx/dir.h>
#include <wx/filename.h>

// Collects the languages on offer by looking up each sub-folder's name as a language and asking
// HasCatalogs about its catalogs. The folder is stored first because HasCatalogs builds its paths
// from it.
void wxLocaleEx::FindAvailableLanguages(const wxString& folder) {
  folder_ = folder;
  if (!wxDirExists(folder)) return;
  // English is listed without a catalog check.
  if (const wxLanguageInfo* english = wxLocale::FindLanguageInfo(L"en"))
    availableLanguages_[english->Description] = english->Language;
  wxDir dir(folder);
  if (!dir.IsOpened()) return;
  wxString name;
  for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more;
       more = dir.GetNext(&name)) {
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
    if (info && HasCatalogs(name)) availableLanguages_[info->Description] = info->Language;
  }
}

wxString wxLocaleEx::SystemToolkitCatalog(const wxString& name) {
  return L"/usr/share/locale/" + name + L"/LC_MESSAGES/wxstd-3.2.mo";
}

bool wxLocaleEx::HasCatalogs(const wxString& name) const {
  // A name that leaves its folder is no language folder.
  if (name.empty() || name.Contains(L"/") || name == L"." || name == L"..") return false;
  const wxString here =
      folder_ + wxFileName::GetPathSeparator() + name + wxFileName::GetPathSeparator();
  if (!wxFileName::FileExists(here + kProgramCatalog)) return false;
  // The program's catalog is required; for the toolkit's, either place will do.
  return wxFileName::FileExists(here + kToolkitCatalog) ||
         wxFileName::FileExists(SystemToolkitCatalog(name));
}

wxString wxLocaleEx::GetLanguageCode(int language) {
  const wxString name = wxLocale::GetLanguageCanonicalName(language);
  // Only five-character names are cut: "pt_BR" gives "pt", while "kab" or a longer name with a
  // modifier comes back whole.
  return name.length() == 5 ? name.Left(2) : name;
}
