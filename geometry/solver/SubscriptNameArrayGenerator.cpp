// Tuples of subscripted names sharing one subscript.
#include "geometry/solver/SubscriptNameArrayGenerator.h"

#include <string>

#include "engine/nodes/NameSpace.h"

void SubscriptNameArrayGenerator::fill(std::vector<ZQName>& names) {
  bool taken = true;
  while (taken) {
    names.clear();
    const CEString subscript = std::to_wstring(counter_++);
    taken = false;
    for (wchar_t letter : letters_) {
      names.emplace_back(CEString(1, letter), subscript);
      if (space_ && space_->contains(names.back())) taken = true;
    }
  }
}
