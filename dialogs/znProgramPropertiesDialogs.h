// The dialogs behind the view's properties and settings commands.
#pragma once

#include "view/znPropertiesDialogs.h"

class znDisplayPropertiesDialog;
class znSettingsDialog;

class znProgramPropertiesDialogs : public znPropertiesDialogs {
 public:
  bool EditDisplayProperties(wxWindow* parent, znPropertiesRequest& request) override;
  bool EditSettings(wxWindow* parent, znSettingsRequest& request) override;
  bool EditSpringDamperActuator(wxWindow* parent, const wxString& title,
                                znSpringDamperActuatorParams& params) override;

  // The dialog while it is shown, for those who drive it; null otherwise.
  static znDisplayPropertiesDialog* ShownPropertiesDialog();
  static znSettingsDialog* ShownSettingsDialog();
};
