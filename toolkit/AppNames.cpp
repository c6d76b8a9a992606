// The check of an exported app's name before anything is written under it.
#include "toolkit/AppNames.h"

#include <wx/intl.h>

wxString CheckAppName(const wxString& name, AppNameUse use) {
  wxASSERT(use == AppNameUse::kFileName);
  (void)use;
  if (name.empty()) return wxGetTranslation("The app needs a name.");
  bool control = false;
  for (const wxUniChar c : name) control = control || c < 0x20 || c == 0x7f;
  // A folder in the name, or a way out of the chosen folder, would write elsewhere.
  if (name.find_first_of(L"/\\") != wxString::npos || name.find(L"..") != wxString::npos || control)
    return wxString::Format(wxGetTranslation("\"%s\" cannot be the name of the app: a name "
                                             "holds no \"/\", \"\\\", \"..\" or control "
                                             "character."),
                            name);
  return wxString();
}
