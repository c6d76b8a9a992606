// The dialogs a click on a function, a locus or an envelope opens, reached through this
// interface: the program installs the real dialogs, tests a fake that answers OK or Cancel.
#include "render/renderers/znCurveDialogs.h"

namespace znCurveDialogs_cpp {

std::unique_ptr<znCurveDialogs>& Installed() {
  static std::unique_ptr<znCurveDialogs> installed;
  return installed;
}

}  // namespace znCurveDialogs_cpp

znCurveDialogs* znCurveDialogs::Get() {
  return znCurveDialogs_cpp::Installed().get();
}

std::unique_ptr<znCurveDialogs> znCurveDialogs::Install(std::unique_ptr<znCurveDialogs> dialogs) {
  std::unique_ptr<znCurveDialogs> before = std::move(znCurveDialogs_cpp::Installed());
  znCurveDialogs_cpp::Installed() = std::move(dialogs);
  return before;
}

bool znCurveDialogs::EditEnvelope(znDoc*, const znItemHandle&) {
  return false;
}

bool znCurveDialogs::AskFunction(znFunctionRequest&) {
  return false;
}

bool znCurveDialogs::AskLocus(znDoc*, const znItemHandle&, SymScalar&, ZQReal&, ZQReal&) {
  return false;
}

bool znCurveDialogs::AskTrace(znDoc*, SymScalar&, ZQReal&, ZQReal&, ZQReal&) {
  return false;
}
