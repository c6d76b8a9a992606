// The result part of result-bearing items.
#include "document/items/znItemSymbolicResult.h"

znItemSymbolicResult::znItemSymbolicResult(std::shared_ptr<znResultGenerator::Manager> manager,
                                           std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                                           const znResultSettings& settings)
    : generator(std::move(manager), std::move(handler), settings) {}

znItemSymbolicResult::~znItemSymbolicResult() = default;

znResult znItemSymbolicResult::GetResultNow(figure_engine* engine, int, bool compute) {
  // In symbolic mode the compute flag and the engine play no part: the evaluator's result is
  // served as it stands.
  if (GetValueMode() == 0) return generator.GetResult(true);
  if (!compute) return GetValue();
  bool ok = false;
  const znValuePtr value = ComputeSymbolicValue(engine, ok);
  // A failed computation still returns a result with name and settings, but with no value and
  // state kNone.
  znResult result(ok ? value : znValuePtr(), ok ? znResult::kComplete : znResult::kNone);
  result.name = generator.GetName();
  result.settings = generator.GetResultSettings(true);
  return result;
}

bool znItemSymbolicResult::IsStale() {
  if (GetValueMode() != 0) return false;
  if (stale) return true;
  const std::int32_t state = generator.evaluator.GetCurrentResult().state;
  // With the flag already cleared, a current result in state kNone, for example, still counts as
  // stale, so the next update starts a new evaluation.
  return state != znResult::kEvaluating && state != znResult::kComplete;
}

znResult znItemSymbolicResult::GetValue() {
  return generator.GetResult(false);
}

ZQReal znItemSymbolicResult::ComputeNumericValue(figure_engine*) {
  return ZQReal(0);
}

znValuePtr znItemSymbolicResult::ComputeSymbolicValue(figure_engine*, bool& ok) {
  // Without an override there is no value, so UpdateSymbolicResult returns false and leaves the
  // stale flag as it was.
  ok = false;
  return nullptr;
}

bool znItemSymbolicResult::NeedsUpdate() {
  // Real mode is never stale, so there only a missing evaluator value asks for an update.
  return IsStale() || !HasValue(generator.evaluator.GetValue());
}

void znItemSymbolicResult::OnSettingsChanged(figure_engine* engine) {
  if (!generator.GetResultSettings(true).approximation) return;
  stale = true;
  UpdateSymbolicResult(engine);
}

bool znItemSymbolicResult::UpdateSymbolicResult(figure_engine* engine) {
  const bool wasStale = IsStale();
  if (!NeedsUpdate()) return false;
  bool ok = false;
  const znValuePtr value = ComputeSymbolicValue(engine, ok);
  // Leaving before the flag is cleared keeps a stale item stale, so a later call tries again.
  if (!ok || !value) return false;
  if (wasStale) {
    generator.StartFromSettings(value, GetStartOption(), degrees);
    stale = false;
  } else {
    generator.evaluator.SetValueNow(value);
  }
  return true;
}
