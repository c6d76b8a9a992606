// Test support: an exact result judged after the background evaluation's full simplification,
// by the names of the symbols it holds, and by its value at other numbers for them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace exact_checks {

// A conic's six coefficients scaled so that the largest in size is 1, for comparing conics
// that agree up to a factor.
inline std::array<double, 6> ScaledToLargest(std::array<double, 6> a) {
  double top = 0;
  for (double v : a)
    if (std::abs(v) > std::abs(top)) top = v;
  for (double& v : a) v /= top;
  return a;
}

// The five passes in turn, every intermediate variable substituted.
inline SymScalar Simplified(const SymScalar& e) {
  SimplifyOptions options;
  options.full = 1;
  SymExpression held(e);
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    held = held.FullSubstituteAndSimplify(options);
  }
  return held.Object()->AsScalar();
}

// The difference simplifies to 0.
inline bool SameExactly(const SymScalar& got, const SymScalar& want) {
  return Simplified(got - want).IsZero();
}

// The names of the plain symbols of e, also those inside its intermediate variables.
inline std::set<std::wstring> SymbolNames(const SymScalar& e) {
  OrderedSymScalarList list;
  e.CollectDeepVariables(list, false);
  std::set<std::wstring> names;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const SymScalar v = list.ItemAt(i);
    if (const auto* var = dynamic_cast<const RVVariable*>(v.Node()))
      names.insert(var->Name().ToString());
  }
  return names;
}

// The value of e with its symbols of those names set; e's own nodes are set, so a private copy
// of the symbols is reached too.
inline double ValueWith(const SymScalar& e, const std::map<std::wstring, double>& values) {
  OrderedSymScalarList list;
  e.CollectDeepVariables(list, false);
  std::vector<SymScalar> vars;
  std::vector<ZQReal> numbers;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const SymScalar v = list.ItemAt(i);
    const auto* var = dynamic_cast<const RVVariable*>(v.Node());
    if (!var) continue;
    const auto it = values.find(var->Name().ToString());
    if (it == values.end()) continue;
    vars.push_back(v);
    numbers.push_back(ZQReal(it->second));
  }
  return e.ValueAtMany(vars.data(), numbers.data(), static_cast<int>(vars.size())).value;
}

}  // namespace exact_checks
