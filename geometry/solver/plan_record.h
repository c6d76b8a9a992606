// What a planning read and left, kept with its plan so that a later planning can be skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/solver/construction.h"

// Planning is a function of the object list as its reset leaves it (order, flag words, counts),
// of the steps' prepares and verifications against the figure's numbers, and of nothing else for
// the kinds it admits. A later planning that starts from the same words, on a list of the same
// structure, and whose every prepare and verification answers as recorded makes the same plan and
// leaves the same words: the record replays the prepares on the steps it kept and restores the
// words instead.
struct plan_record {
  struct object_words {
    gobject* object = nullptr;
    std::uint16_t a = 0, b = 0, c = 0, d = 0;
    std::int32_t count = 0;
    bool operator==(const object_words&) const = default;
  };
  // A step the planning made: for the plan (made), or prepared and perhaps verified for a choice.
  struct event {
    construction* step = nullptr;
    gobject* vertex = nullptr;
    bool made = false;
    bool skip_verification = false;
    bool as_made = false;
    bool defined = false;
    bool passed = false;
  };

  // The list's structure counter when the planning started.
  std::uint64_t generation = 0;
  bool skip_verification = false;
  // An edge was marked released by the planning.
  bool released = false;
  std::vector<object_words> start;
  std::vector<object_words> end;
  std::vector<event> events;
  // The prepared steps no plan owns.
  std::vector<std::unique_ptr<construction>> spare;
};
