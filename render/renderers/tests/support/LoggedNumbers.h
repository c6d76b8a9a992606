// The numbers of each logged drawing call of one kind ("Polygon 1,2 3,4" gives 1 2 3 4), for
// renderer tests that read the recording context's log.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::vector<int>> LoggedNumbers(const std::vector<std::string>& calls,
                                                   const std::string& kind) {
  std::vector<std::vector<int>> found;
  for (std::string call : calls) {
    if (call.rfind(kind + " ", 0) != 0) continue;
    for (char& c : call)
      if (c == ',') c = ' ';
    std::vector<int> numbers;
    const char* p = call.c_str() + kind.size();
    char* end = nullptr;
    for (long v = std::strtol(p, &end, 10); end != p; v = std::strtol(p, &end, 10)) {
      numbers.push_back(static_cast<int>(v));
      p = end;
    }
    found.push_back(numbers);
  }
  return found;
}
