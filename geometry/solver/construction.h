// Construction steps: one step places its target from objects placed before it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "geometry/solver/gobject.h"

// A step holds its target and inputs through counted handles; inputs_ready reads their defined
// bits, so the plan skips whatever depends on an object that could not be placed.
class construction {
 public:
  construction() = default;
  construction(const construction&) = delete;
  construction& operator=(const construction&) = delete;

  // Virtual operations, in their fixed order.
  // The planner queues the target at the front instead of by its class.
  virtual bool is_urgent() const { return false; }
  virtual bool inputs_ready() const { return true; }
  // Leaves the target undefined and unknown.
  virtual void skip();
  // Places the target; a step that cannot place it calls skip instead of mark_computed.
  virtual void compute() { mark_computed(); }
  // Flags of the planner's final check; only symbolic steps set them.
  virtual void report_flags(std::uint8_t& /*first*/, std::uint8_t& /*second*/) {}
  // Runs right after compute; symbolic steps derive the target's symbolic value here.
  virtual void after_compute() {}
  // A pass that needs only the figure's numbers: by default the whole compute; a symbolic step
  // may leave out its exact part. A plan serves such a pass when every step answers
  // numbers_alone, whose answer is fixed for the step's life (plans keep it).
  virtual void compute_numbers() {
    compute();
    after_compute();
  }
  virtual bool numbers_alone() const { return true; }
  // Whether the step reproduces a valid configuration of a target that is already defined.
  virtual bool verify() { return true; }
  // Gives the target the degree weight of the degrees of freedom this step leaves it.
  virtual void clear_target() {}
  virtual std::int32_t free_degrees() const { return 0; }
  // Chooses the solution branch from the current figure; may set ambiguous.
  virtual void prepare() {}
  // prepare for a step made a moment ago, the figure untouched since: a step whose constructor
  // read the branch and sides may keep what it read. True when it did (keep_as_made), so that
  // the step is as a new one would be, apart from what every prepare sets again.
  bool prepare_new() {
    made_now_ = 1;
    prepare();
    return std::exchange(made_now_, std::uint8_t{0}) == 2;
  }
  virtual gobject_ptr target() const = 0;
  // Makes the step as its constructor left it, reading the figure again and forgetting its runs;
  // false for a step that cannot, whose plan a planning then makes afresh.
  virtual bool renew() { return false; }
  // Whether a kept plan must prepare and verify the step again to know what a fresh planning's
  // choice of it would answer: not for a step whose prepare only reads and whose verify always
  // passes.
  virtual bool replays_on_keep() const { return true; }
  // Asks for the memory its renew, prepare and verify read, a few steps ahead of them: the
  // objects lie scattered and the walks over a plan are bound by waiting for them.
  virtual void prefetch() const {}
  // What the step read of the figure (branch, sides), packed: checks compare two plans by it.
  virtual std::int32_t read_state() const { return 0; }
  virtual ~construction();

  bool ambiguous() const { return ambiguous_ != 0; }
  void set_ambiguous(bool on) { ambiguous_ = on ? 1 : 0; }
  bool was_valid() const { return was_valid_ != 0; }
  bool valid() const { return valid_ != 0; }

 protected:
  // The run bookkeeping of a computed step.
  void mark_computed() {
    was_valid_ = valid_;
    valid_ = 1;
  }
  // Inside prepare_new.
  bool made_now() const { return made_now_ != 0; }
  void keep_as_made() { made_now_ = 2; }
  // The run bookkeeping of a step just made.
  void forget_runs() {
    ambiguous_ = 0;
    was_valid_ = 1;
    valid_ = 1;
    made_now_ = 0;
  }

 private:
  std::uint8_t ambiguous_ = 0;
  std::uint8_t was_valid_ = 1;
  std::uint8_t valid_ = 1;
  std::uint8_t made_now_ = 0;
};

// A step with its target handle; clearing the target gives it the degrees of freedom the step
// leaves.
class target_step : public construction {
 public:
  explicit target_step(gobject* target) : target_(target) {}
  void clear_target() override { target_->set_degree_weight(free_degrees()); }
  gobject_ptr target() const override { return target_; }

 protected:
  gobject_ptr target_;
};

// For a vertex no remaining constraint determines: it keeps the value it has.
class null_construction : public construction {
 public:
  explicit null_construction(gobject* target) : target_(target) {}

  void clear_target() override;
  std::int32_t free_degrees() const override { return 2; }
  void prepare() override;
  gobject_ptr target() const override { return target_; }
  bool renew() override {
    forget_runs();
    return true;
  }
  void prefetch() const override { target_->prefetch_words(); }

 private:
  gobject_ptr target_;
};

// A step choice answers whether a step fits the open edges; asked to create, it also makes it.
template <class Step, class... Args>
bool offer_step(std::unique_ptr<construction>& step, bool create, Args... args) {
  if (create) step = std::make_unique<Step>(args...);
  return true;
}
