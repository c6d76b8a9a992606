// The connection hints, through the message catalog.
#include "dialogs/znConnectionHelpText.h"

#include <wx/app.h>
#include <wx/intl.h>

// Without an application object a fixed program name is used. A translation has to keep the single
// %s, which the name fills.
wxString GetConnectionHelpText() {
  const wxString program = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quirelle");
  return wxString::Format(
      _("Please make sure:<br/><ul><li>You are connected to internet</li><li>You are not behind "
        "a proxy server</li><li>Any firewall has been set to allow %s to access the "
        "internet</li></ul>"),
      program);
}
