// The renaming of intermediate variables for code export: a suffix after each printed name.
#include "engine/simplify/AppendToJavaIVNameFunctional.h"

#include <algorithm>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVIntermediateVariable.h"

namespace {

void Rename(SymScalar& handle, const CEString& printed, const CEString& suffix) {
  QUIRELLE_ASSERT(dynamic_cast<RVIntermediateVariable*>(handle.Node()) != nullptr);
  auto* v = static_cast<RVIntermediateVariable*>(handle.Node());
  v->SetNameVariable(SymScalar(std::wstring(printed + suffix), ZQReal(0), true));
}

}  // namespace

bool AppendToJavaIVNameFunctional::EntersIntermediateVariables() {
  return true;
}

bool AppendToJavaIVNameFunctional::UpdatesIntermediateVariables() {
  return true;
}

void AppendToJavaIVNameFunctional::Apply(SymScalar& handle) {
  const auto* v = dynamic_cast<const RVIntermediateVariable*>(handle.Node());
  if (!v) return;
  Rename(handle, v->NameVariable().Node()->PrintJava(0), suffix_);
}

bool AppendToMathematicaIVNameFunctional::EntersIntermediateVariables() {
  return true;
}

bool AppendToMathematicaIVNameFunctional::UpdatesIntermediateVariables() {
  return true;
}

void AppendToMathematicaIVNameFunctional::Apply(SymScalar& handle) {
  const auto* v = dynamic_cast<const RVIntermediateVariable*>(handle.Node());
  if (!v) return;
  // "_" makes a pattern in Mathematica, so a name built from Java texts (a vector read-out's
  // p_X, the suffix _OUT1) would not name a symbol: it is left out, as the component names
  // of the Mathematica code leave it out.
  CEString name = v->PrintMathematica(0) + suffix_;
  name.erase(std::remove(name.begin(), name.end(), L'_'), name.end());
  Rename(handle, name, CEString());
}
