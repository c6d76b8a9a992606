// The app tests' shorthands: a named number variable, and the text one writer call leaves.
#pragma once

#include <string>

#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/SymScalar.h"
#include "export/tests/support/ProgramRunner.h"

namespace app_test {

// A variable of the name holding the value, not a user variable.
inline SymScalar Var(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// What `write` leaves in a fresh writer, as UTF-8.
template <typename Write>
std::string Text(Write write) {
  CodeIndent writer;
  write(writer);
  return ToUtf8(writer.text);
}

}  // namespace app_test
