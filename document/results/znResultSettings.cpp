// Result settings and their program-wide defaults.
#include "document/results/znResultSettings.h"

#include <mutex>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

struct ResultSettingsDefaults {
  std::mutex lock;
  znResultSettings settings = znResultSettings::BuiltIn();
  bool loaded = false;
};

// Never destroyed: an evaluation thread still running at exit may read it.
ResultSettingsDefaults& ResultSettingsShared() {
  static auto* defaults = new ResultSettingsDefaults;
  return *defaults;
}

void ResultSettingsCopyFlags(znResultSettings& to, const znResultSettings& from) {
  const ZQName hint = to.nameHint;
  to = from;
  to.nameHint = hint;
}

// The name of a variable node; false for any other scalar.
bool ResultSettingsVariableName(const SymScalar& scalar, ZQName& name) {
  const auto* variable = dynamic_cast<const RVVariable*>(scalar.Node());
  if (!variable || scalar.Node()->TypeCode() != 8) return false;
  name = variable->Name();
  return true;
}

}  // namespace

znResultSettings::znResultSettings() {
  ResultSettingsDefaults& shared = ResultSettingsShared();
  const std::lock_guard<std::mutex> hold(shared.lock);
  ResultSettingsCopyFlags(*this, shared.settings);
  nameHint = ZQName();
  tooBig = 0;
}

znResultSettings znResultSettings::BuiltIn() {
  return znResultSettings(BuiltInTag{});
}

znResultSettings znResultSettings::GetDefaults() {
  ResultSettingsDefaults& shared = ResultSettingsShared();
  const std::lock_guard<std::mutex> hold(shared.lock);
  return shared.settings;
}

void znResultSettings::SetDefaults(const znResultSettings& settings) {
  ResultSettingsDefaults& shared = ResultSettingsShared();
  const std::lock_guard<std::mutex> hold(shared.lock);
  ResultSettingsCopyFlags(shared.settings, settings);
}

void znResultSettings::InstallLoadedDefaults(const znResultSettings& settings) {
  ResultSettingsDefaults& shared = ResultSettingsShared();
  const std::lock_guard<std::mutex> hold(shared.lock);
  ResultSettingsCopyFlags(shared.settings, settings);
  shared.settings.outputIfTooBig = 1;
  shared.settings.keepName = 0;
  shared.loaded = true;
}

bool znResultSettings::DefaultsLoaded() {
  ResultSettingsDefaults& shared = ResultSettingsShared();
  const std::lock_guard<std::mutex> hold(shared.lock);
  return shared.loaded;
}

bool znResultSettings::operator==(const znResultSettings& other) const {
  return diagram == other.diagram && output == other.output &&
         outputIfTooBig == other.outputIfTooBig && name == other.name &&
         intermediate == other.intermediate && system == other.system &&
         assumptions == other.assumptions && substitute == other.substitute &&
         approximation == other.approximation && approximationOrder == other.approximationOrder &&
         tooBig == other.tooBig && keepName == other.keepName;
}

void znResultSettings::SetNameHintFromValue(const SymExpression& value) {
  const SymExpressionObject* held = value.Object();
  if (!held) return;
  ZQName found;
  if (value.HoldsScalar()) {
    if (ResultSettingsVariableName(held->AsScalar(), found)) nameHint = found;
    return;
  }
  SymScalar x, y;
  ZQName nx, ny;
  if (!held->Components(x, y) || !ResultSettingsVariableName(x, nx) ||
      !ResultSettingsVariableName(y, ny))
    return;
  CEString bx, sx, by, sy;
  if (!nx->GetSubscriptParts(bx, sx) || !ny->GetSubscriptParts(by, sy)) return;
  if (bx != by || sx.empty() || sx.size() != sy.size() || sx.back() != L'x' || sy.back() != L'y')
    return;
  const CEString common = sx.substr(0, sx.size() - 1);
  if (common != sy.substr(0, sy.size() - 1)) return;
  nameHint = common.empty() ? ZQName(bx) : ZQName(bx, common);
}

void znResultSettings::SetDisplayFlag(bool on) {
  if (tooBig) {
    outputIfTooBig = on ? 1 : 0;
    return;
  }
  output = on ? 1 : 0;
  if (on) outputIfTooBig = 1;
}
