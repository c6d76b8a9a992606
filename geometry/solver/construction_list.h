// The plan: an ordered list of owned construction steps and the way it is run.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ZQList.h"

class construction;
struct plan_record;

// The planner inserts each step at the front, so a step always follows the steps that place
// its inputs.
class construction_list : protected ZQList {
 public:
  construction_list() = default;
  ~construction_list() override;

  void insert_front(std::unique_ptr<construction> step);

  construction* first();
  construction* next();
  std::int32_t count() const { return Count(); }
  bool is_empty() const { return IsEmpty(); }

  // Every step, first to last, with its own walk so that callers may nest walks.
  template <class F>
  void for_each(F&& f) const {
    ZQListIterator walk(*this);
    while (void* s = walk.Next()) f(*static_cast<construction*>(s));
  }

  // compute and after_compute when the inputs are ready, else skip.
  static void run_step(construction& step);
  void run();
  // Whether every step places its target by numbers alone, and such a run.
  bool numbers_alone() const;
  void run_numbers();
  // made_now: every step was made by the planning a moment ago, the figure untouched since.
  void prepare(bool made_now = false);
  void clear_targets();
  void report_flags(std::uint8_t& first, std::uint8_t& second);
  bool has_ambiguous() const;
  // Some step ran in the latest run but not in the one before.
  bool has_changed_branch() const;

  // What the planning that made this plan read and left; null when the plan cannot be kept.
  plan_record* record() const { return record_.get(); }
  void set_record(std::unique_ptr<plan_record> record);
  std::unique_ptr<plan_record> take_record() { return std::move(record_); }
  void drop_record();

 private:
  ZQListIterator own_{*this};
  std::unique_ptr<plan_record> record_;
};
