// The program's locale, which knows the languages whose message catalogs are installed.
#pragma once

#include <wx/intl.h>
#include <wx/string.h>

#include <map>

// A language counts as available when its folder under the catalog folder holds the program's
// catalog "KX.mo" and the toolkit's catalog is there too ("wx.mo" beside it, or where Debian's
// wx3.2-i18n installs it).
class wxLocaleEx : public wxLocale {
 public:
  wxLocaleEx() = default;

  // Lists English and every sub-folder of `folder` named by a language with both catalogs;
  // nothing when the folder does not exist. Paths are taken from `folder`, never from the
  // current directory.
  void FindAvailableLanguages(const wxString& folder);
  // Both catalogs of the language folder `name` inside the folder last given to
  // FindAvailableLanguages.
  bool HasCatalogs(const wxString& name) const;
  // The language's canonical name, cut to its first two characters when it also names a region
  // ("en_GB" gives "en").
  static wxString GetLanguageCode(int language);

  // Description (the language's English name) to the toolkit's language identifier.
  const std::map<wxString, int>& GetAvailableLanguages() const { return availableLanguages_; }

  // The program's catalog, and where the toolkit's is found when it is not beside it.
  static constexpr const wchar_t* kProgramCatalog = L"KX.mo";
  static constexpr const wchar_t* kToolkitCatalog = L"wx.mo";
  static wxString SystemToolkitCatalog(const wxString& name);

 private:
  std::map<wxString, int> availableLanguages_;
  wxString folder_;
};
