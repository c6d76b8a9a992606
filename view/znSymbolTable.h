// The characters that the symbol palette's commands type: one per command id.
#pragma once

#include <vector>

class znSymbolTable {
 public:
  // The character of a symbol command, 0 for any other id.
  static wchar_t Lookup(int commandId);
  // Every symbol command id.
  static const std::vector<int>& CommandIds();
};
