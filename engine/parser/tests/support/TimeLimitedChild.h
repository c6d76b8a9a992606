// A piece of work run in a child process under a wall-clock limit, for inputs that used to
// crash or hang the process that ran them.
#pragma once

#include <functional>
#include <string>

struct ChildOutcome {
  // The child returned its text within the limit.
  bool finished = false;
  // Killed at the limit.
  bool timedOut = false;
  // What the work returned (when it finished), or how the child ended.
  std::string text;
  // Wall-clock time, and the processor time the child used (user and system): on a loaded
  // machine the first grows with the load, the second only with the work.
  double seconds = 0.0;
  double cpuSeconds = 0.0;
};

// Forks, runs the work in the child and hands back its text through a pipe; a child that
// crashes, overflows its stack or outlives the wall-clock limit is reported, never waited for.
// With a processor-time limit, the child is also stopped (SIGXCPU) once its own work passes it,
// however loaded the machine.
ChildOutcome RunInChild(double limitSeconds, const std::function<std::string()>& work,
                        double cpuLimitSeconds = 0.0);
