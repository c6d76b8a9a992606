// A piece of work run in a child process under a wall-clock and a processor-time limit.
#include "engine/parser/tests/support/TimeLimitedChild.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

ChildOutcome RunInChild(double limitSeconds, const std::function<std::string()>& work,
                        double cpuLimitSeconds) {
  ChildOutcome outcome;
  int fds[2];
  if (pipe(fds) != 0) {
    outcome.text = "pipe failed";
    return outcome;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    outcome.text = "fork failed";
    return outcome;
  }
  if (child == 0) {
    close(fds[0]);
    if (cpuLimitSeconds > 0.0) {
      // Whole seconds, rounded up; the hard limit a second later ends a child that ignores it.
      const auto soft = static_cast<rlim_t>(cpuLimitSeconds + 0.999);
      const rlimit limit{soft, soft + 1};
      setrlimit(RLIMIT_CPU, &limit);
    }
    std::string text;
    try {
      text = "ok:" + work();
    } catch (...) {
      text = "threw";
    }
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t n = write(fds[1], data, left);
      if (n <= 0) break;
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    close(fds[1]);
    // No exit handlers: the leak check and the test framework belong to the parent.
    _exit(0);
  }
  close(fds[1]);
  std::string received;
  const auto deadline = start + std::chrono::duration<double>(limitSeconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      outcome.timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (outcome.timedOut) kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  outcome.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (outcome.timedOut) {
    outcome.text = "timed out";
  } else if (WIFSIGNALED(status)) {
    outcome.text = std::string("killed by signal ") + strsignal(WTERMSIG(status));
  } else if (received.rfind("ok:", 0) == 0) {
    outcome.finished = true;
    outcome.text = received.substr(3);
  } else {
    outcome.text = received.empty() ? "exited without an answer" : received;
  }
  return outcome;
}
