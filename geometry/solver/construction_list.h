// The plan: an ordered list of owned construction steps and the way it is run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class construction;
struct plan_record;

// The planner inserts each step at the front, so a step always follows the steps that place
// its inputs. The steps are kept in an array, last step first: every pass walks the whole plan
// several times, and a walk of linked nodes waited for each node and then for its step.
class construction_list {
 public:
  construction_list() = default;
  construction_list(const construction_list&) = delete;
  construction_list& operator=(const construction_list&) = delete;
  ~construction_list();

  void insert_front(std::unique_ptr<construction> step);

  construction* first();
  construction* next();
  std::int32_t count() const { return static_cast<std::int32_t>(steps_.size()); }
  bool is_empty() const { return steps_.empty(); }

  // Every step, first to last, with its own walk so that callers may nest walks. A step put in
  // front during the walk is not met. The steps are asked for a few ahead of their turn.
  template <class F>
  void for_each(F&& f) const {
    for (std::size_t i = steps_.size(); i-- > 0;) {
      if (i >= kReadAhead) __builtin_prefetch(steps_[i - kReadAhead]);
      f(*steps_[i]);
    }
  }

  // compute and after_compute when the inputs are ready, else skip.
  static void run_step(construction& step);
  void run();
  // Whether every step places its target by numbers alone, and such a run. A step's answer is
  // its kind's, so the plan's is kept until a step comes in.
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
  static constexpr std::size_t kReadAhead = 8;
  // for_each for the walks that read each step's objects (prepare, run): those are asked for
  // too, once the step they hang from has come.
  template <class F>
  void for_each_reading(F&& f) const;
  // Owned; the first step is the last element.
  std::vector<construction*> steps_;
  // The list's own cursor: the index of the step next() answers after, or 0 at the end.
  std::size_t own_ = 0;
  // numbers_alone's answer since the last step came in: -1 not asked, else 0 or 1.
  mutable std::int8_t numbers_alone_ = -1;
  std::unique_ptr<plan_record> record_;
};
