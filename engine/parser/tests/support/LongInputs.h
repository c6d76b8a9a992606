// Long typed inputs (sums and products of many names, long sums of fractions, deep nests) and
// the background evaluation's five passes over a parsed one, and a count of the cancel hook's
// polls, for the bounded-work tests and bench.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/simplify/SymExpression.h"

namespace long_inputs {

inline std::wstring Joined(int count, const std::function<std::wstring(int)>& item,
                           const std::wstring& separator) {
  std::wstring text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += separator;
    text += item(k);
  }
  return text;
}

// v0, v1, … joined by the separator ("+" for a sum, "*" for a product).
inline std::wstring Names(int count, const std::wstring& separator) {
  return Joined(
      count, [](int k) { return L"v" + std::to_wstring(k); }, separator);
}

// 1/1 + 1/2 + … + 1/count.
inline std::wstring Harmonic(int count) {
  return Joined(
      count, [](int k) { return L"1/" + std::to_wstring(k + 1); }, L"+");
}

// diff(sin(sin(…(x)…)), x) with the given depth.
inline std::wstring NestedSineDerivative(int depth) {
  std::wstring f = L"x";
  for (int k = 0; k < depth; ++k) f = L"sin(" + f + L")";
  return L"diff(" + f + L",x)";
}

// The five passes a result's background evaluation takes, with its options (full by default);
// a refusal throws from here.
inline SymExpression FivePasses(SymExpression value, SimplifyOptions options) {
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    value = value.FullSubstituteAndSimplify(options);
  }
  return value;
}

inline SymExpression FivePasses(SymExpression value) {
  SimplifyOptions options;
  options.full = 1;
  return FivePasses(value, options);
}

// The five passes' text; empty for an empty result.
inline std::wstring FivePassesText(const SymExpression& value, const SimplifyOptions& options) {
  const SymExpression simplified = FivePasses(value, options);
  return simplified.IsEmpty() ? std::wstring() : simplified.AsString(15);
}

// The texts of the five passes as a result field runs them, full and then partial.
struct BothTexts {
  std::wstring full;
  std::wstring partial;
};

inline BothTexts BothEvaluations(const SymExpression& value) {
  SimplifyOptions full;
  full.full = 1;
  SimplifyOptions partial;
  partial.sizeLimit = 8;
  partial.productLimit = 64;
  return {FivePassesText(value, full), FivePassesText(value, partial)};
}

// Counts the polls of the cancel hook, which the long loops of the engine make as they go: the
// work of a run in steps, the same on every machine.
class PollCounter : public AlgebraCancel {
 public:
  bool ShouldCancel() override {
    ++polls;
    return false;
  }
  long polls = 0;
};

}  // namespace long_inputs
