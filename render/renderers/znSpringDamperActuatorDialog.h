// The parameters dialog a click on a spring-damper-actuator element opens, reached through this
// interface: the program installs the real dialog, tests a fake.
#pragma once

#include <memory>

#include <wx/string.h>

#include "geometry/mechanics/znSpringDamperActuatorParams.h"
#include "render/renderers/znInstalled.h"

class znSpringDamperActuatorDialog : public znInstalled<znSpringDamperActuatorDialog> {
 public:
  virtual ~znSpringDamperActuatorDialog() = default;

  // Shows the dialog modally over no parent, filled from the record; on OK the record holds
  // the dialog's values and flags. Answers the dialog's closing id (wxID_OK, wxID_CANCEL).
  virtual int ShowModal(const wxString& title, znSpringDamperActuatorParams& params) = 0;
};
