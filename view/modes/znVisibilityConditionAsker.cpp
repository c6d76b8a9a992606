// The installed visibility-condition dialog.
#include "view/modes/znVisibilityConditionAsker.h"

namespace znVisibilityConditionAsker_cpp {

// A function-local static is built at its first use, so a dialog can be installed even during
// static initialisation.
std::unique_ptr<znVisibilityConditionAsker>& Installed() {
  static std::unique_ptr<znVisibilityConditionAsker> asker;
  return asker;
}

}  // namespace znVisibilityConditionAsker_cpp

znVisibilityConditionAsker::~znVisibilityConditionAsker() = default;

std::unique_ptr<znVisibilityConditionAsker> znVisibilityConditionAsker::Install(
    std::unique_ptr<znVisibilityConditionAsker> asker) {
  // The swap leaves the previous dialog in the parameter, null at the first install.
  std::swap(asker, znVisibilityConditionAsker_cpp::Installed());
  return asker;
}

znVisibilityConditionAsker* znVisibilityConditionAsker::Get() {
  return znVisibilityConditionAsker_cpp::Installed().get();
}
