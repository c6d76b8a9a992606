// The app tests' shorthands: a named number variable, the text one writer call leaves, and the
// numbers and declared names read back from a program's text.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/tests/patterns/TextPattern.h"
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

// The numbers of a text, in order.
inline std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  for (const auto& m : TextPattern("-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?").SearchAll(text))
    numbers.push_back(std::stod(m[0]));
  return numbers;
}

// The first group of each match of `pattern` in a program, each once, in order.
inline std::vector<std::string> Declared(const std::string& program, const std::string& pattern) {
  std::vector<std::string> names;
  for (const auto& m : TextPattern(pattern).SearchAll(program))
    if (std::find(names.begin(), names.end(), m[1]) == names.end()) names.push_back(m[1]);
  return names;
}

}  // namespace app_test
