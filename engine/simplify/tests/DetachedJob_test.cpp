// Tests of the background jobs: only a detached expression and a plain function reach a job, and
// several threads simplifying detached copies of one shared result agree with one thread. Built
// into the engine tests and, alone, into the ThreadSanitizer test program.
#include "engine/simplify/DetachedJob.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SimpleNameGenerator.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpression.h"

namespace {

// Whether the job API takes this input and this callable.
template <class Input, class Job>
concept Runnable = requires(Input&& input, Job&& job) {
  RunDetachedJob(std::forward<Input>(input), std::forward<Job>(job));
};

using Plain = DetachedExpression (*)(DetachedExpression);
const auto kCapturing = [tree = SymScalar(1)](DetachedExpression in) { return in; };
using Capturing = decltype(kCapturing);
using StdFunction = std::function<DetachedExpression(DetachedExpression)>;

static_assert(Runnable<DetachedExpression, Plain>);
static_assert(Runnable<DetachedExpression, decltype([](DetachedExpression in) { return in; })>);
// A holder or a handle would share its tree with the job's thread.
static_assert(!Runnable<SymExpression, Plain>);
static_assert(!Runnable<SymScalar, Plain>);
// A detached expression is moved in, never copied.
static_assert(!Runnable<DetachedExpression&, Plain>);
static_assert(!Runnable<const DetachedExpression&, Plain>);
// A callable that carries state could carry a shared tree across.
static_assert(!Runnable<DetachedExpression, Capturing>);
static_assert(!Runnable<DetachedExpression, StdFunction>);
// Only a deep copy makes one, and nothing copies one.
static_assert(!std::is_constructible_v<DetachedExpression, SymExpression>);
static_assert(!std::is_constructible_v<DetachedExpression, SymScalar>);
static_assert(!std::is_copy_constructible_v<DetachedExpression>);
static_assert(!std::is_copy_assignable_v<DetachedExpression>);

SymScalar Variable(const wchar_t* name, double value) {
  return SymScalar(new RVVariable(ZQName(CEString(name)), ZQReal(value)));
}

SymScalar Intermediate(const wchar_t* name, const SymScalar& definition) {
  return SymScalar(new RVIntermediateVariable(Variable(name, 0), definition, 0));
}

// One result as the figure hands it over: variable nodes and named steps shared throughout,
// identities, a common factor, radicals, exponentials, absolute values for the assumptions and a
// pending derivative through a named step, which names new steps.
SymScalar SharedResult() {
  const SymScalar x = Variable(L"x", 0.7);
  const SymScalar y = Variable(L"y", -1.3);
  const SymScalar u = Intermediate(L"u", x + y);
  const SymScalar t = Intermediate(L"t", pow(sin(x), SymScalar(2)));
  const SymScalar two(2);
  return pow(sin(u), two) + pow(cos(u), two) +
         (pow(x, SymScalar(3)) - pow(y, SymScalar(3))) / (x - y) + (pow(u, two) - pow(x, two)) / y +
         sqrt(SymScalar(1) + sqrt(pow(x, two) + SymScalar(1))) * sqrt(pow(y, two)) +
         (SymScalar(1) - t) * exp(x) * exp(y) + abs(x - SymScalar(1)) * abs(y) +
         SymScalar(new DerivativeRValue(t * u, x));
}

// The five passes of a background evaluation, with sign assumptions.
DetachedExpression SimplifyInFivePasses(DetachedExpression in) {
  SymExpression e = std::move(in).Release();
  SimplifyOptions options;
  options.full = 1;
  options.assumptions = 1;
  for (options.pass = 0; options.pass <= 4; ++options.pass)
    e = e.FullSubstituteAndSimplify(options);
  std::optional<DetachedExpression> out = DetachedExpression::Detach(e);
  return out ? std::move(*out) : DetachedExpression();
}

CEString DetachedText(DetachedExpression e) {
  return std::move(e).Release().AsString(15);
}

TEST(DetachedJob, ThreadsSimplifyingCopiesOfOneResultAgreeWithOneThread) {
  // The figure's generator is this thread's own: the jobs never reach it.
  SimpleNameGenerator figureNames(L"zz", nullptr);
  NameGenerator::Install(&figureNames);
  const SymScalar shared = SharedResult();
  const CEString before = shared.AsString(15);
  std::optional<DetachedExpression> alone = DetachedExpression::Detach(shared);
  ASSERT_TRUE(alone);
  const CEString want = DetachedText(RunDetachedJob(std::move(*alone), SimplifyInFivePasses).get());
  ASSERT_NE(want, before);

  constexpr int kThreads = 4;
  std::vector<std::future<DetachedExpression>> jobs;
  for (int i = 0; i < kThreads; ++i) {
    std::optional<DetachedExpression> copy = DetachedExpression::Detach(shared);
    ASSERT_TRUE(copy);
    jobs.push_back(RunDetachedJob(std::move(*copy), SimplifyInFivePasses));
  }
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(DetachedText(jobs[i].get()), want) << "job " << i;
  EXPECT_EQ(shared.AsString(15), before);
  EXPECT_EQ(figureNames.counter(), 0);
  NameGenerator::Install(nullptr);
}

// Stops every computation but the test's own.
class OtherThreadsCancel : public AlgebraCancel {
 public:
  bool ShouldCancel() override { return std::this_thread::get_id() != main_; }

 private:
  const std::thread::id main_ = std::this_thread::get_id();
};

TEST(DetachedJob, AStoppedJobGivesBackAnEmptyExpressionAndOtherFailuresReachTheFuture) {
  std::optional<DetachedExpression> copy = DetachedExpression::Detach(SharedResult());
  ASSERT_TRUE(copy);
  AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new OtherThreadsCancel));
  std::future<DetachedExpression> stopped = RunDetachedJob(std::move(*copy), SimplifyInFivePasses);
  const DetachedExpression result = stopped.get();
  AlgebraCancel::ClearCanceller();
  EXPECT_TRUE(result.IsEmpty());

  std::future<DetachedExpression> failed =
      RunDetachedJob(DetachedExpression(),
                     [](DetachedExpression) -> DetachedExpression { throw AlgebraException(0); });
  EXPECT_THROW(failed.get(), AlgebraException);
}

}  // namespace
