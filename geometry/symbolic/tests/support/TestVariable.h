// The user variable of the symbolic tests' figures: one function, so that the figures' names for
// it are one entity wherever several meet.
#pragma once

#include <string>

#include "engine/nodes/SymScalar.h"

namespace symbolic_test {

inline SymScalar Var(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), true);
}

}  // namespace symbolic_test
