// The plan: an ordered list of owned construction steps.
#include "geometry/solver/construction_list.h"

#include "engine/core/QuirelleAssert.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/plan_record.h"

construction_list::~construction_list() {
  // First to last, as the steps were always freed.
  for (std::size_t i = steps_.size(); i-- > 0;) delete steps_[i];
}

void construction_list::set_record(std::unique_ptr<plan_record> record) {
  record_ = std::move(record);
}

void construction_list::drop_record() {
  record_.reset();
}

void construction_list::insert_front(std::unique_ptr<construction> step) {
  if (!step) return;
  steps_.push_back(step.get());
  step.release();
  numbers_alone_ = -1;
}

construction* construction_list::first() {
  own_ = steps_.size();
  return next();
}

construction* construction_list::next() {
  if (own_ == 0) return nullptr;
  return steps_[--own_];
}

void construction_list::run_step(construction& step) {
  if (step.inputs_ready()) {
    step.compute();
    step.after_compute();
  } else {
    step.skip();
  }
}

template <class F>
void construction_list::for_each_reading(F&& f) const {
  for (std::size_t i = steps_.size(); i-- > 0;) {
    if (i >= kReadAhead) __builtin_prefetch(steps_[i - kReadAhead]);
    if (i >= kReadAhead / 2) steps_[i - kReadAhead / 2]->prefetch();
    f(*steps_[i]);
  }
}

void construction_list::run() {
  for_each_reading([](construction& s) { run_step(s); });
}

namespace {

bool every_step_numbers_alone(const construction_list& plan) {
  bool all = true;
  plan.for_each([&](const construction& s) { all = all && s.numbers_alone(); });
  return all;
}

}  // namespace

bool construction_list::numbers_alone() const {
  if (numbers_alone_ < 0) numbers_alone_ = every_step_numbers_alone(*this) ? 1 : 0;
  QUIRELLE_ASSERT((numbers_alone_ != 0) == every_step_numbers_alone(*this));
  return numbers_alone_ != 0;
}

void construction_list::run_numbers() {
  for_each_reading([](construction& s) {
    if (s.inputs_ready())
      s.compute_numbers();
    else
      s.skip();
  });
}

void construction_list::prepare(bool made_now) {
  for_each_reading([made_now](construction& s) {
    s.set_ambiguous(false);
    if (made_now)
      s.prepare_new();
    else
      s.prepare();
  });
}

void construction_list::clear_targets() {
  for_each([](construction& s) { s.clear_target(); });
}

void construction_list::report_flags(std::uint8_t& first, std::uint8_t& second) {
  for_each([&](construction& s) { s.report_flags(first, second); });
}

bool construction_list::has_ambiguous() const {
  bool any = false;
  for_each([&](const construction& s) { any = any || s.ambiguous(); });
  return any;
}

bool construction_list::has_changed_branch() const {
  bool any = false;
  for_each([&](const construction& s) { any = any || (s.valid() && !s.was_valid()); });
  return any;
}
