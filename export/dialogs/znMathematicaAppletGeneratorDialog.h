// The Mathematica program export dialog: the base's variables and outputs, no settings, and no
// checks on OK.
#pragma once

#include "export/dialogs/znExportDialog.h"

class znAppletSettings;

class znMathematicaAppletGeneratorDialog : public znExportDialog {
 public:
  znMathematicaAppletGeneratorDialog(wxWindow* parent, znDrawView* view,
                                     znAppletSettings* settings);

  wxString GetDialogTitle() const override;
  wxString GetDialogName() const override { return "MathematicaDialog"; }
};
