// Places and ranges in a formula layout: the editor's cursor and selection records.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/markup/MUIObject.h"

// A Length position inside one layout object; copies share the object.
struct MUICursor {
  MUICursor(const MUIObjectPtr& object_, std::int32_t position_)
      : object(object_), position(position_) {}
  MUIObjectPtr object;
  std::int32_t position;
};

// A range of Length positions of one layout object, start <= end whatever order the two
// positions were given in.
struct MUISelection {
  MUISelection(const MUIObjectPtr& object_, std::int32_t from, std::int32_t to)
      : object(object_), start(std::min(from, to)), end(std::max(from, to)) {}
  MUIObjectPtr object;
  std::int32_t start;
  std::int32_t end;
};
