// The parameters dialog a click on a spring-damper-actuator element opens, reached through this
// interface: the program installs the real dialog, tests a fake.
#include "render/renderers/znSpringDamperActuatorDialog.h"

namespace znSpringDamperActuatorDialog_cpp {

std::unique_ptr<znSpringDamperActuatorDialog>& Installed() {
  static std::unique_ptr<znSpringDamperActuatorDialog> installed;
  return installed;
}

}  // namespace znSpringDamperActuatorDialog_cpp

znSpringDamperActuatorDialog* znSpringDamperActuatorDialog::Get() {
  return znSpringDamperActuatorDialog_cpp::Installed().get();
}

std::unique_ptr<znSpringDamperActuatorDialog> znSpringDamperActuatorDialog::Install(
    std::unique_ptr<znSpringDamperActuatorDialog> dialog) {
  std::unique_ptr<znSpringDamperActuatorDialog> before =
      std::move(znSpringDamperActuatorDialog_cpp::Installed());
  znSpringDamperActuatorDialog_cpp::Installed() = std::move(dialog);
  return before;
}
