// The byte jobs of the shared worker: whenever a job is taken, dropped or started again, its owner
// gets what the transform run in place gives, and a job the worker runs never shares its bytes.
#include "engine/core/BackgroundBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace BackgroundBytes_test {

using Bytes = std::vector<std::uint8_t>;

Bytes Noise(std::uint32_t seed, std::size_t size) {
  Bytes bytes(size);
  for (auto& byte : bytes)
    byte = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  return bytes;
}

// Enough work that the worker is often still at it when its owner comes: every byte mixed with
// all before it, the output twice the input's length.
bool Mix(const Bytes& in, Bytes& out) {
  out.resize(in.size() * 2);
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < in.size(); ++i) {
    h = (h ^ in[i]) * 16777619u;
    out[2 * i] = static_cast<std::uint8_t>(h);
    out[2 * i + 1] = static_cast<std::uint8_t>(h >> 8);
  }
  return true;
}
bool Refuse(const Bytes&, Bytes& out) {
  out.assign(3, 1);
  return false;
}
bool Throw(const Bytes&, Bytes&) {
  throw std::runtime_error("no room");
}

Bytes Mixed(const Bytes& in) {
  Bytes out;
  Mix(in, out);
  return out;
}

enum class Ending { kTakeAtOnce, kTakeAfterTheNext, kDrop, kRestart };

// Owners on several threads, each starting jobs and ending them in turn in every way.
TEST(BackgroundBytes, EveryOwnerGetsWhatTheTransformInPlaceGives) {
  const auto owner = [](std::uint32_t seed) {
    std::vector<std::string> failures;
    const Ending endings[] = {Ending::kTakeAtOnce, Ending::kTakeAfterTheNext, Ending::kDrop,
                              Ending::kRestart};
    BackgroundBytes later;
    Bytes laterWanted;
    for (int i = 0; i < 60; ++i) {
      const Bytes input = Noise(seed + i, 1000 + 3000 * (i % 7));
      const Ending ending = endings[(seed + i) % 4];
      BackgroundBytes job;
      job.Start(input, &Mix);
      Bytes wanted = Mixed(input);
      if (ending == Ending::kDrop) {
        job.Drop();
        if (job.Pending()) failures.push_back("dropped and pending " + std::to_string(i));
        continue;
      }
      if (ending == Ending::kRestart) {
        const Bytes other = Noise(seed * 7 + i, 500);
        job.Start(other, &Mix);
        wanted = Mixed(other);
      }
      if (ending == Ending::kTakeAfterTheNext) {
        // This job waits until the next of its kind is started; the one before is taken now.
        std::swap(job, later);
        std::swap(wanted, laterWanted);
        if (!job.Pending()) continue;
      }
      const BackgroundBytes::Result r = job.Take();
      if (!r.made || r.output != wanted || !r.input.empty())
        failures.push_back("job " + std::to_string(i));
      if (job.Pending()) failures.push_back("taken and pending " + std::to_string(i));
    }
    return failures;
  };
  std::vector<std::future<std::vector<std::string>>> owners;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u})
    owners.push_back(std::async(std::launch::async, owner, seed));
  for (auto& done : owners)
    for (const std::string& failure : done.get()) ADD_FAILURE() << failure;
}

// A job the worker cannot finish, or not yet begun, comes back to its owner: a failed transform
// gives the input back as it was, without the output it left behind.
TEST(BackgroundBytes, AFailedTransformGivesTheInputBack) {
  const BackgroundBytes::Transform failing[] = {&Refuse, &Throw};
  for (const auto& transform : failing) {
    const Bytes input = Noise(9, 4096);
    BackgroundBytes job;
    job.Start(input, transform);
    EXPECT_TRUE(job.Pending());
    BackgroundBytes::Result r = job.Take();
    EXPECT_FALSE(r.made);
    EXPECT_EQ(r.input, input);
    EXPECT_TRUE(r.output.empty());
    EXPECT_FALSE(job.Pending());
  }
  BackgroundBytes none;
  BackgroundBytes::Result r = none.Take();
  EXPECT_FALSE(r.made);
  EXPECT_TRUE(r.input.empty());
}

// The worker runs the jobs in turn: while it is held in one, a job queued behind is run by its
// owner on the owner's thread, and the held one ends on the worker; an owner may drop the job the
// worker is running and go.
TEST(BackgroundBytes, AJobNotBegunRunsWhereItIsTakenAndOneRunningEndsOnTheWorker) {
  for (const bool dropHeld : {false, true}) {
    std::promise<void> entered, release;
    const std::shared_future<void> released = release.get_future().share();
    std::thread::id heldOn, queuedOn;
    auto held = std::make_unique<BackgroundBytes>();
    // The dropped job outlives this scope on the worker: after the release it touches only
    // what it holds.
    held->Start(Noise(1, 64), [&heldOn, &entered, released](const Bytes& in, Bytes& out) {
      heldOn = std::this_thread::get_id();
      entered.set_value();
      released.wait();
      return Mix(in, out);
    });
    entered.get_future().wait();
    BackgroundBytes queued;
    const Bytes input = Noise(2, 64);
    queued.Start(input, [&](const Bytes& in, Bytes& out) {
      queuedOn = std::this_thread::get_id();
      return Mix(in, out);
    });
    BackgroundBytes::Result r = queued.Take();
    EXPECT_TRUE(r.made);
    EXPECT_EQ(r.output, Mixed(input));
    EXPECT_EQ(queuedOn, std::this_thread::get_id());
    if (dropHeld) held.reset();
    release.set_value();
    if (held) {
      BackgroundBytes::Result h = held->Take();
      EXPECT_TRUE(h.made);
      EXPECT_EQ(h.output, Mixed(Noise(1, 64)));
      EXPECT_NE(heldOn, std::this_thread::get_id());
    } else {
      // The worker goes on to the next job once the dropped one ended there.
      std::promise<std::thread::id> ran;
      BackgroundBytes after;
      after.Start(Noise(3, 64), [&ran](const Bytes& in, Bytes& out) {
        ran.set_value(std::this_thread::get_id());
        return Mix(in, out);
      });
      EXPECT_NE(ran.get_future().get(), std::this_thread::get_id());
      EXPECT_EQ(after.Take().output, Mixed(Noise(3, 64)));
    }
  }
}

}  // namespace BackgroundBytes_test
