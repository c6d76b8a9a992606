// Where a caller's named formula last drew its d name, for drawing the same name again.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"

// The d counter of a plain draw (-1 for none), the name's text and the stamp of its look-up
// (NameSpace::contains_text_since), as SymVariableContext::IntroduceVariable2Again keeps them.
struct SymKeptName {
  std::int32_t counter = -1;
  std::uint64_t absent = 0;
  CEString text;
};
