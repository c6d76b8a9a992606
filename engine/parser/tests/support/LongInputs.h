// Long typed inputs (sums and products of many names, long sums of fractions, deep nests) and
// the background evaluation's five passes over a parsed one, for the bounded-work tests and bench.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

}  // namespace long_inputs
