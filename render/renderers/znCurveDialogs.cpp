// The dialogs a click on a function, a locus or an envelope opens, reached through this
// interface: the program installs the real dialogs, tests a fake that answers OK or Cancel.
#include "render/renderers/znCurveDialogs.h"

bool znCurveDialogs::EditEnvelope(znDoc*, const znItemHandle&) {
  return false;
}

bool znCurveDialogs::AskFunction(znDoc*, znFunctionRequest&) {
  return false;
}

bool znCurveDialogs::AskLocus(znDoc*, const znItemHandle&, SymScalar&, ZQReal&, ZQReal&) {
  return false;
}

bool znCurveDialogs::AskTrace(znDoc*, SymScalar&, ZQReal&, ZQReal&, ZQReal&) {
  return false;
}
