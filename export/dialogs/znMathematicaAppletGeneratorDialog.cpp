// The Mathematica program export dialog.
#include "export/dialogs/znMathematicaAppletGeneratorDialog.h"

#include <wx/intl.h>

#include "document/znAppletSettings.h"

// Hands the view and the settings on to znExportDialog. The constructor and GetDialogTitle each
// hold the title as a translated text of their own, so a new wording has to go into both.
znMathematicaAppletGeneratorDialog::znMathematicaAppletGeneratorDialog(wxWindow* parent,
                                                                       znDrawView* view,
                                                                       znAppletSettings* settings)
    : znExportDialog(parent, view, settings, _("Mathematica Applet Generator")) {}

wxString znMathematicaAppletGeneratorDialog::GetDialogTitle() const {
  return _("Mathematica Applet Generator");
}
