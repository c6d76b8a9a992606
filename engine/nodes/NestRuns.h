// Runs of one-operand nodes down a nest (levels of one kind and mode) and what keeps them true.
#pragma once

#include <cstdint>

class RValue;

// The canonical comparison of two nests steps down both a level at a time; two deep nests that
// differ only at their foot (the factors cos(sin(...(x)...)) of a nest's derivative) cost their
// depth at every comparison, so ordering a product of them costs its depth times its length.
// Taken a run at a time (the levels of one kind and mode below a node, whose tie-breaks all
// agree), a comparison costs the number of runs. A node keeps its run once found; the run holds
// until a one-operand node's operand is rewritten in place anywhere, which starts a new epoch.
namespace nest_runs {

struct Run {
  // The levels of the run, the node itself included.
  std::int32_t length;
  // The node below the run's last level.
  const RValue* end;
};

// The epoch runs found now are kept with; never 0.
std::uint64_t Epoch();
// A one-operand node's operand may be rewritten in place: every kept run is dropped.
void NoteRewrite();

// Off, nests are compared a level at a time as they always were: the switch of the tests that
// compare the two.
void SetSkipping(bool enabled);
bool Skipping();

}  // namespace nest_runs
