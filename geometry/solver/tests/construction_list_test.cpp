// Tests of construction steps and plans: run order, skipping, branch changes and the null step.
#include "geometry/solver/construction_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/solver/construction.h"
#include "support/test_graph.h"

namespace {

using testgraph::distance;
using testgraph::point;

// Records the order in which steps run and the hooks they get.
class recording_step : public construction {
 public:
  // The log is kept by reference, so it must outlive the step; the tests declare it before the
  // plan. Target and input are held through counted handles.
  recording_step(gobject* target, std::vector<std::string>& log, std::string name,
                 gobject* input = nullptr)
      : target_(target), input_(input), log_(log), name_(std::move(name)) {}

  // A step without an input can run at any time; otherwise the input's defined flag decides, which
  // is how one skipped step holds back the next.
  bool inputs_ready() const override { return !input_ || input_->is_defined(); }
  void compute() override {
    log_.push_back(name_);
    target_->set_a(gobject::a_defined, true);
    mark_computed();
  }
  void after_compute() override { log_.push_back(name_ + " after"); }
  // This hook can raise the ambiguous flag but never lowers it, so a flag that disappears on a
  // later prepare was cleared by the caller.
  void prepare() override {
    log_.push_back(name_ + " prepare");
    if (ambiguous_on_prepare) set_ambiguous(true);
  }
  // The second flag is left alone, so a test can see that the plan passes both through without
  // mixing them up.
  void report_flags(std::uint8_t& first, std::uint8_t&) override { first = 1; }
  gobject_ptr target() const override { return target_; }
  bool numbers_alone() const override { return by_numbers; }
  const std::string& name() const { return name_; }

  bool ambiguous_on_prepare = false;
  bool by_numbers = true;

 private:
  gobject_ptr target_;
  gobject_ptr input_;
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(ConstructionList, EmptyListDoesNothing) {
  construction_list plan;
  plan.prepare();
  plan.run();
  plan.clear_targets();
  std::uint8_t first = 0, second = 0;
  plan.report_flags(first, second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(plan.has_ambiguous());
  EXPECT_FALSE(plan.has_changed_branch());
  EXPECT_EQ(plan.first(), nullptr);
}

TEST(ConstructionList, StepsInsertedAtTheFrontRunLastFirst) {
  std::vector<std::string> log;
  RefCountPtr<point> a(new point("A"));
  RefCountPtr<point> b(new point("B"));
  construction_list plan;
  plan.insert_front(std::make_unique<recording_step>(a.Get(), log, "A"));
  plan.insert_front(std::make_unique<recording_step>(b.Get(), log, "B"));
  // Preparation passes over the whole plan before the first compute, while each after_compute
  // directly follows its own compute, ahead of the next step.
  plan.prepare();
  plan.run();
  EXPECT_EQ(log,
            (std::vector<std::string>{"B prepare", "A prepare", "B", "B after", "A", "A after"}));
  std::uint8_t first = 0, second = 0;
  plan.report_flags(first, second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST(ConstructionList, ASkippedStepLeavesItsDependantsUndefined) {
  std::vector<std::string> log;
  RefCountPtr<point> base(new point("base"));
  RefCountPtr<point> mid(new point("mid"));
  RefCountPtr<point> top(new point("top"));
  base->set_a(gobject::a_defined, false);
  construction_list plan;
  // The dependant goes in first: insertion at the front then puts mid ahead of top, so top is
  // asked only after mid had its turn.
  plan.insert_front(std::make_unique<recording_step>(top.Get(), log, "top", mid.Get()));
  plan.insert_front(std::make_unique<recording_step>(mid.Get(), log, "mid", base.Get()));
  plan.run();
  // Top waits only for mid's defined flag, so the empty log also shows that mid was already
  // undefined when top's turn came.
  EXPECT_TRUE(log.empty()) << "neither step could run";
  EXPECT_FALSE(mid->is_defined());
  EXPECT_FALSE(mid->is_known());
  EXPECT_FALSE(top->is_defined());
  // Going from valid to not valid is no changed branch, although was_valid and valid differ here.
  // The next run goes the other way, from false to true, and does count.
  EXPECT_FALSE(plan.has_changed_branch());

  construction* mid_step = plan.first();
  EXPECT_TRUE(mid_step->was_valid()) << "a new step counts as valid before its first run";
  EXPECT_FALSE(mid_step->valid());

  base->set_a(gobject::a_defined, true);
  plan.run();
  EXPECT_FALSE(mid_step->was_valid());
  EXPECT_TRUE(mid_step->valid());
  EXPECT_TRUE(top->is_defined());
  EXPECT_TRUE(plan.has_changed_branch());
  plan.run();
  EXPECT_FALSE(plan.has_changed_branch()) << "ran in both of the latest runs";
}

TEST(ConstructionList, PrepareClearsAmbiguityBeforeEachStepDecides) {
  std::vector<std::string> log;
  RefCountPtr<point> a(new point("A"));
  construction_list plan;
  auto step = std::make_unique<recording_step>(a.Get(), log, "A");
  // The pointer stays usable after the move, because only ownership passes to the plan; the step
  // itself stays where it is.
  recording_step* raw = step.get();
  plan.insert_front(std::move(step));
  raw->ambiguous_on_prepare = true;
  plan.prepare();
  EXPECT_TRUE(plan.has_ambiguous());
  raw->ambiguous_on_prepare = false;
  plan.prepare();
  EXPECT_FALSE(plan.has_ambiguous());
}

TEST(ConstructionList, LongPlansWalkFirstToLastAndMissAStepPutInFrontOnTheWay) {
  std::vector<std::string> log;
  RefCountPtr<point> a(new point("A"));
  construction_list plan;
  std::vector<std::string> made;
  // Names are put at the front of the expected list just as steps are put at the front of the
  // plan, so both read from "19" down to "0".
  for (int i = 0; i < 20; ++i) {
    made.insert(made.begin(), std::to_string(i));
    plan.insert_front(std::make_unique<recording_step>(a.Get(), log, made.front()));
  }
  auto names = [&plan] {
    std::vector<std::string> out;
    plan.for_each([&](construction& s) { out.push_back(static_cast<recording_step&>(s).name()); });
    return out;
  };
  EXPECT_EQ(names(), made);
  std::vector<std::string> by_cursor;
  // The plan itself remembers the position of this walk, since next takes no argument.
  for (construction* s = plan.first(); s; s = plan.next())
    by_cursor.push_back(static_cast<recording_step*>(s)->name());
  EXPECT_EQ(by_cursor, made);
  EXPECT_EQ(plan.count(), 20);

  std::vector<std::string> met;
  plan.for_each([&](construction& s) {
    met.push_back(static_cast<recording_step&>(s).name());
    // The fifth step met is "15". The insertion happens in the middle of the walk, which must
    // still go on to "14" and end at "0" after the same 20 names.
    if (met.size() == 5) plan.insert_front(std::make_unique<recording_step>(a.Get(), log, "new"));
  });
  EXPECT_EQ(met, made) << "a step put in front is not met by the walk under way";
  made.insert(made.begin(), "new");
  EXPECT_EQ(names(), made);
}

TEST(ConstructionList, AKeptNumbersAloneAnswerFollowsTheStepsThatComeIn) {
  std::vector<std::string> log;
  RefCountPtr<point> a(new point("A"));
  construction_list plan;
  EXPECT_TRUE(plan.numbers_alone());
  plan.insert_front(std::make_unique<recording_step>(a.Get(), log, "numbers"));
  EXPECT_TRUE(plan.numbers_alone());
  EXPECT_TRUE(plan.numbers_alone()) << "asked again";
  auto exact = std::make_unique<recording_step>(a.Get(), log, "exact");
  // Changed before the step goes in, so that the plan meets the final answer. One such step
  // settles the matter: the later step that works by numbers does not turn the answer back to
  // true.
  exact->by_numbers = false;
  plan.insert_front(std::move(exact));
  EXPECT_FALSE(plan.numbers_alone());
  plan.insert_front(std::make_unique<recording_step>(a.Get(), log, "more numbers"));
  EXPECT_FALSE(plan.numbers_alone());
}

TEST(ConstructionList, NullStepKeepsTheValueAndMakesItKnown) {
  RefCountPtr<point> p(new point("P", s_point(3, 4)));
  p->set_a(gobject::a_defined, false);
  p->set_c(gobject::c_known, false);
  null_construction step(p.Get());
  // Preparing alone restores both flags; compute is never called, and the coordinates (3, 4) must
  // come through unchanged.
  step.prepare();
  EXPECT_TRUE(p->is_defined());
  EXPECT_TRUE(p->is_known());
  EXPECT_EQ(p->position().x.value, 3);
  EXPECT_EQ(p->position().y.value, 4);
  EXPECT_EQ(step.free_degrees(), 2);
  // Set to 0 so that the return to 2, the step's free degrees, is visibly the work of
  // clear_target.
  p->set_degree_weight(0);
  step.clear_target();
  EXPECT_EQ(p->degree_weight(), 2);
  EXPECT_EQ(step.target().Get(), p.Get());
}

TEST(ConstructionList, TheListOwnsItsStepsAndTheirHandles) {
  RefCountPtr<point> p(new point("P"));
  {
    construction_list plan;
    plan.insert_front(std::make_unique<null_construction>(p.Get()));
    // One reference is the local handle and one the step's target. Leaving the block destroys the
    // plan and its step, which brings the count back to 1.
    EXPECT_EQ(p->ReferenceCount(), 2);
  }
  EXPECT_EQ(p->ReferenceCount(), 1);
}

}  // namespace
