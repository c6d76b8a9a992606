// One byte buffer turned into another on a shared worker thread, off the caller's path.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The job owns its input from Start until Take: nothing of it is shared with the caller while the
// worker may read it. The worker runs the jobs one at a time, in the order they were started.
class BackgroundBytes {
 public:
  // False when it could not make the output (which is then dropped). It must not touch anything
  // but its two arguments: it may run on the worker.
  using Transform = std::function<bool(const std::vector<std::uint8_t>& input,
                                       std::vector<std::uint8_t>& output)>;

  struct Result {
    // The output was made; the input is then freed.
    bool made = false;
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> output;
  };

  BackgroundBytes();
  // A job not begun is dropped unrun; one the worker is running ends there and is dropped.
  ~BackgroundBytes();
  BackgroundBytes(const BackgroundBytes&) = delete;
  BackgroundBytes& operator=(const BackgroundBytes&) = delete;
  BackgroundBytes(BackgroundBytes&& other) noexcept = default;
  // Drops this one's pending job first.
  BackgroundBytes& operator=(BackgroundBytes&& other) noexcept;

  // Queues the transform of the input; a job still pending is dropped first.
  void Start(std::vector<std::uint8_t> input, Transform transform);
  // A job was started and not yet taken.
  bool Pending() const { return job_ != nullptr; }
  // Ends the pending job: waits for the worker when it is running the job, otherwise runs the
  // transform here. Without a pending job an empty result.
  Result Take();
  // Drops the pending job as the destructor does.
  void Drop();

  struct Job;

 private:
  std::shared_ptr<Job> job_;
};
