// The modal editors a click on a text, plot or table box opens, reached through this interface:
// the program installs the real dialogs, tests a fake that answers OK or Cancel.
#include "render/renderers/znBoxEditors.h"

namespace znBoxEditors_cpp {

std::unique_ptr<znBoxEditors>& Installed() {
  static std::unique_ptr<znBoxEditors> installed;
  return installed;
}

}  // namespace znBoxEditors_cpp

znBoxEditors* znBoxEditors::Get() {
  return znBoxEditors_cpp::Installed().get();
}

std::unique_ptr<znBoxEditors> znBoxEditors::Install(std::unique_ptr<znBoxEditors> editors) {
  std::unique_ptr<znBoxEditors> before = std::move(znBoxEditors_cpp::Installed());
  znBoxEditors_cpp::Installed() = std::move(editors);
  return before;
}
