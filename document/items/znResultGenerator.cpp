// The result part of result-bearing items.
#include "document/items/znResultGenerator.h"

#include <limits>

#include "document/items/znDisplayDefaults.h"
#include "document/items/znDisplayProperties.h"

namespace {

// Gives an item its named, evaluated result. The name is reserved through the manager and held
// until it is replaced or released, while the settings and the complexity of intermediate
// variables become the options the evaluator runs with. StartFromSettings remembers those options,
// so OptionsChangedSinceStart can later tell whether the running or finished evaluation still
// matches the settings. A result read back takes the name, settings and angle mode in force at the
// time of reading, not those at the start.
constexpr int kResultGeneratorCategory = 16;

std::int32_t ResultGeneratorComplexity() {
  const znDisplayProperties* defaults = znDisplayDefaults::Entry(kResultGeneratorCategory);
  return defaults ? defaults->GetIntVarComplexity(kResultGeneratorCategory) : 15;
}

}  // namespace

znResultGenerator::Manager::~Manager() = default;

znResultGenerator::znResultGenerator(std::shared_ptr<Manager> manager,
                                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                     const znResultSettings& initial)
    : settings(initial), manager_(std::move(manager)) {
  evaluator.handler = std::move(handler);
  if (manager_) name_ = manager_->AllocateName(settings.nameHint, settings.keepName != 0);
}

znResultGenerator::~znResultGenerator() {
  // ReleaseName leaves the name empty, so a name already handed back is not released a second time
  // here.
  if (manager_ && !name_.ToString().empty()) manager_->ReleaseName(name_);
}

bool znResultGenerator::SetName(const ZQName& name) {
  // The new name is reserved before the old one is released, so a refusal leaves the old name
  // still held. Passing the name already held is refused too, since it is not free.
  if (!manager_ || name.ToString().empty() || !manager_->ReserveName(name)) return false;
  if (!name_.ToString().empty()) manager_->ReleaseName(name_);
  name_ = name;
  return true;
}

void znResultGenerator::ReleaseName() {
  if (manager_ && !name_.ToString().empty()) manager_->ReleaseName(name_);
  name_ = ZQName();
}

std::int32_t znResultGenerator::GetSizeLimit() const {
  return manager_ ? manager_->GetSizeLimit() : std::numeric_limits<std::int32_t>::max();
}

znResultSettings znResultGenerator::GetResultSettings(bool checkSize) {
  znResultSettings out = settings;
  // The flag in the stored settings is never passed on: it is 0 unless the size is checked, and a
  // value exactly at the limit is not too big.
  out.tooBig = 0;
  if (checkSize)
    out.tooBig = GetValueSize(evaluator.GetCurrentResult().GetValue()) > GetSizeLimit() ? 1 : 0;
  return out;
}

znResult znResultGenerator::GetResult(bool checkSize) {
  znResult result = evaluator.GetCurrentResult();
  result.name = name_;
  result.settings = GetResultSettings(checkSize);
  SetValueMode(result.GetValue(), evaluator.angle);
  return result;
}

SimplifyOptions znResultGenerator::MakeOptions(bool useApproximation) const {
  SimplifyOptions options;
  options.assumptions = settings.assumptions;
  const std::int32_t c = ResultGeneratorComplexity();
  // Both limits scale with the complexity: at the fallback of 15, substituting gives 75 and 525,
  // and not substituting gives 15 and 45.
  if (settings.substitute) {
    options.sizeLimit = 5 * c;
    options.productLimit = 35 * c;
    options.full = 1;
  } else {
    options.sizeLimit = c;
    options.productLimit = 3 * c;
    options.full = 0;
  }
  options.approximationOrder = 1;
  if (useApproximation) {
    options.approximate = settings.approximation;
    options.approximationOrder = static_cast<std::int16_t>(settings.approximationOrder & 0xFFFF);
  }
  return options;
}

void znResultGenerator::StartFromSettings(const znValuePtr& value, bool useApproximation,
                                          bool degrees) {
  started_ = true;
  startedApproximation_ = useApproximation;
  startedOptions_ = MakeOptions(useApproximation);
  evaluator.Start(value, startedOptions_, degrees);
}

bool znResultGenerator::OptionsChangedSinceStart() const {
  if (!started_) return false;
  // Rebuilt with the same approximation choice as the start, so a difference can come only from
  // the settings or the complexity default.
  const SimplifyOptions now = MakeOptions(startedApproximation_);
  return now.sizeLimit != startedOptions_.sizeLimit ||
         now.productLimit != startedOptions_.productLimit || now.full != startedOptions_.full ||
         now.assumptions != startedOptions_.assumptions ||
         now.approximate != startedOptions_.approximate ||
         now.approximationOrder != startedOptions_.approximationOrder;
}
