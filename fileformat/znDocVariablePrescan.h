// The user's variables a figure's text defines, read ahead of its items: the variables section
// follows the items, while the items' shapes (a regular polygon's count of sides) and first
// solve already need the values.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymFunction.h"

class figure_engine;
class znXMLParser;

class znDocVariablePrescan {
 public:
  // The variables in the order written; empty when the text does not parse. A variable without
  // a name is passed over; a value that is not a number reads as 0.
  bool ScanBuffer(const void* bytes, std::size_t count);
  bool ScanFile(const std::filesystem::path& path);
  // The same scan made by the parser's first pass over the text it then reads: once that pass
  // finds the text well formed the variables are registered with the engine. The parser's
  // look-ahead is this scan's until it is cleared.
  void ReadAheadIn(znXMLParser& parser, figure_engine& engine);
  // Each variable and user function the engine does not know yet is made known with its value
  // or definition; known ones keep theirs. The variables section, read later, sets every value
  // and definition as the file has it.
  void Register(figure_engine& engine) const;

  std::vector<std::pair<std::wstring, ZQReal>> variables;
  // The user functions the file defines, in the order written.
  std::vector<SymFunction> functions;
};
