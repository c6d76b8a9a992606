// The search for expressions whose names lie on a cycle of references or reach one.
#pragma once

#include <vector>

class znExpressionLookup;

// One finder per run: what it learnt of a name holds for the rest of the run, so every name
// is searched once and the whole search is linear in the names and their uses.
class CircularReferencesFinder {
 public:
  explicit CircularReferencesFinder(const znExpressionLookup& lookup);

  // Checks every expression's name.
  void Run();
  // Whether the name lies on a cycle or reaches one; names no expression carries
  // (measurements, variables) reach none.
  bool Check(int name);
  bool IsCircular(int name) const { return state_[static_cast<std::size_t>(name)] == kCircular; }

 private:
  enum State : char { kUnseen, kInProgress, kAcyclic, kCircular };

  const znExpressionLookup& lookup_;
  std::vector<State> state_;
};
