// The kind of a selection: the set of codes naming the situations commands can act on, in the
// order the classification added them.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

struct znSelectionType {
  void AddCode(int code) {
    codes.insert(code);
    codeOrder.push_back(code);
  }
  bool Has(int code) const { return codes.count(code) != 0; }
  // Whether the first code added names a shape (2 to 30).
  bool StartsWithShapeCode() const {
    return !codeOrder.empty() && codeOrder.front() >= 2 && codeOrder.front() <= 30;
  }

  std::set<int> codes;
  std::vector<int> codeOrder;
  std::int32_t arcCount = 0;
  std::int32_t regularPolygonCount = 0;
};
