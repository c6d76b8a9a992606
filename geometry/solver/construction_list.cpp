// The plan: an ordered list of owned construction steps.
#include "geometry/solver/construction_list.h"

#include "geometry/solver/construction.h"
#include "geometry/solver/plan_record.h"

construction_list::~construction_list() {
  while (!IsEmpty()) std::unique_ptr<construction>(static_cast<construction*>(RemoveFirst()));
}

void construction_list::set_record(std::unique_ptr<plan_record> record) {
  record_ = std::move(record);
}

void construction_list::drop_record() {
  record_.reset();
}

void construction_list::insert_front(std::unique_ptr<construction> step) {
  if (step) Insert(step.release());
}

construction* construction_list::first() {
  own_ = ZQListIterator(*this);
  return static_cast<construction*>(own_.Next());
}

construction* construction_list::next() {
  return static_cast<construction*>(own_.Next());
}

void construction_list::run_step(construction& step) {
  if (step.inputs_ready()) {
    step.compute();
    step.after_compute();
  } else {
    step.skip();
  }
}

void construction_list::run() {
  for_each([](construction& s) { run_step(s); });
}

bool construction_list::numbers_alone() const {
  bool all = true;
  for_each([&](const construction& s) { all = all && s.numbers_alone(); });
  return all;
}

void construction_list::run_numbers() {
  for_each([](construction& s) {
    if (s.inputs_ready())
      s.compute_numbers();
    else
      s.skip();
  });
}

void construction_list::prepare(bool made_now) {
  for_each([made_now](construction& s) {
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
