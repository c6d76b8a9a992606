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
  double seconds = 0.0;
};

// Forks, runs the work in the child and hands back its text through a pipe; a child that
// crashes, overflows its stack or outlives the limit is reported, never waited for.
ChildOutcome RunInChild(double limitSeconds, const std::function<std::string()>& work);
