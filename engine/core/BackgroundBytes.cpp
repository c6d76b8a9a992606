// One byte buffer turned into another on a shared worker thread, off the caller's path.
#include "engine/core/BackgroundBytes.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/QuirelleAssert.h"

struct BackgroundBytes::Job {
  // Queued jobs are claimed under the mutex by the worker (running) or by the owner (taken or
  // dropped); whoever claims one is then alone with its input until it marks it done.
  enum class State { kQueued, kRunning, kDone, kClaimed };

  std::mutex mutex;
  std::condition_variable ended;
  State state = State::kQueued;
  bool made = false;
  std::vector<std::uint8_t> input;
  std::vector<std::uint8_t> output;
  Transform transform;
};

namespace {

using Job = BackgroundBytes::Job;

bool Apply(Job& job, std::vector<std::uint8_t>& output) {
  bool made = false;
  try {
    made = job.transform(job.input, output);
  } catch (...) {
    made = false;
  }
  if (!made) output.clear();
  return made;
}

// One thread for every job, started with the first; at exit it ends after the job it runs, and
// the jobs it leaves queued are run by their owners when taken.
class Worker {
 public:
  static Worker& Get() {
    static Worker worker;
    return worker;
  }
  ~Worker() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Push(std::shared_ptr<Job> job) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

 private:
  Worker() = default;

  void Run() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      {
        const std::lock_guard<std::mutex> lock(job->mutex);
        if (job->state != Job::State::kQueued) continue;
        job->state = Job::State::kRunning;
      }
      std::vector<std::uint8_t> output;
      const bool made = Apply(*job, output);
      {
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->made = made;
        if (made) {
          job->output = std::move(output);
          // The output replaces the input at once, not when the owner next looks.
          std::vector<std::uint8_t>().swap(job->input);
        }
        job->state = Job::State::kDone;
      }
      job->ended.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace

BackgroundBytes::BackgroundBytes() = default;

BackgroundBytes::~BackgroundBytes() {
  Drop();
}

BackgroundBytes& BackgroundBytes::operator=(BackgroundBytes&& other) noexcept {
  if (this != &other) {
    Drop();
    job_ = std::move(other.job_);
  }
  return *this;
}

void BackgroundBytes::Start(std::vector<std::uint8_t> input, Transform transform) {
  Drop();
  auto job = std::make_shared<Job>();
  job->input = std::move(input);
  job->transform = std::move(transform);
  job_ = job;
  Worker::Get().Push(std::move(job));
}

BackgroundBytes::Result BackgroundBytes::Take() {
  Result result;
  if (!job_) return result;
  const std::shared_ptr<Job> job = std::move(job_);
  std::unique_lock<std::mutex> lock(job->mutex);
  if (job->state == Job::State::kQueued) {
    // Not begun: run here rather than wait behind the jobs queued before it.
    job->state = Job::State::kClaimed;
    lock.unlock();
    result.made = Apply(*job, result.output);
    // The worker may still hold the job in its queue: the input goes now either way.
    result.input = std::move(job->input);
    if (result.made) std::vector<std::uint8_t>().swap(result.input);
    return result;
  }
  job->ended.wait(lock, [&] { return job->state == Job::State::kDone; });
  result.made = job->made;
  result.output = std::move(job->output);
  result.input = std::move(job->input);
  QUIRELLE_ASSERT(!result.made || result.input.empty());
  return result;
}

void BackgroundBytes::Drop() {
  if (!job_) return;
  const std::shared_ptr<Job> job = std::move(job_);
  const std::lock_guard<std::mutex> lock(job->mutex);
  // A running job ends on the worker, which frees it with its last handle.
  if (job->state != Job::State::kQueued) return;
  job->state = Job::State::kClaimed;
  std::vector<std::uint8_t>().swap(job->input);
}
