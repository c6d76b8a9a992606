// The installed box-content dialogs.
#include "view/modes/znBoxContentDialogs.h"

namespace znBoxContentDialogs_cpp {

// Holds the one installed set of dialogs for the whole program, empty until Install puts one in;
// Get lends it without giving up ownership.
std::unique_ptr<znBoxContentDialogs>& Installed() {
  static std::unique_ptr<znBoxContentDialogs> dialogs;
  return dialogs;
}

}  // namespace znBoxContentDialogs_cpp

znBoxContentDialogs::~znBoxContentDialogs() = default;

std::unique_ptr<znBoxContentDialogs> znBoxContentDialogs::Install(
    std::unique_ptr<znBoxContentDialogs> dialogs) {
  // After the swap the parameter holds the previous dialogs, which pass to the caller.
  std::swap(dialogs, znBoxContentDialogs_cpp::Installed());
  return dialogs;
}

znBoxContentDialogs* znBoxContentDialogs::Get() {
  return znBoxContentDialogs_cpp::Installed().get();
}
