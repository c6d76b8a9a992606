// The installed display-properties dialog.
#include "view/znPropertiesDialogs.h"

namespace znPropertiesDialogsFile {

// Owns the installed dialogs in a function-local static, created empty on first use, which Get
// reads and Install replaces.
std::unique_ptr<znPropertiesDialogs>& Installed() {
  static std::unique_ptr<znPropertiesDialogs> installed;
  return installed;
}

}  // namespace znPropertiesDialogsFile

znPropertiesDialogs* znPropertiesDialogs::Get() {
  return znPropertiesDialogsFile::Installed().get();
}

std::unique_ptr<znPropertiesDialogs> znPropertiesDialogs::Install(
    std::unique_ptr<znPropertiesDialogs> dialogs) {
  // The parameter now holds the previous dialogs, whose ownership goes to the caller.
  std::swap(dialogs, znPropertiesDialogsFile::Installed());
  return dialogs;
}
