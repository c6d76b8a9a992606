// The installed display-properties menu manager.
#include "view/znPropertiesMenu.h"

namespace znPropertiesMenuFile {

// Owns the installed menu manager in a function-local static, created empty on first use, which
// Get reads and Install replaces.
std::unique_ptr<znPropertiesMenu>& Installed() {
  static std::unique_ptr<znPropertiesMenu> installed;
  return installed;
}

}  // namespace znPropertiesMenuFile

znPropertiesMenu* znPropertiesMenu::Get() {
  return znPropertiesMenuFile::Installed().get();
}

std::unique_ptr<znPropertiesMenu> znPropertiesMenu::Install(
    std::unique_ptr<znPropertiesMenu> menu) {
  // Installing null uninstalls; a caller that ignores the result destroys the previous manager.
  std::swap(menu, znPropertiesMenuFile::Installed());
  return menu;
}
