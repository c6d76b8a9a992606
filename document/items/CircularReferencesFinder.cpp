// The search for expressions whose names lie on a cycle of references or reach one.
#include "document/items/CircularReferencesFinder.h"

#include <cassert>

#include "document/items/znExpressionLookup.h"

namespace {

// The names the expression carrying the name uses; none when no expression carries it.
const std::vector<int>& CircularFinderUses(const znExpressionLookup& lookup, int name) {
  static const std::vector<int> kNone;
  const int entry = lookup.ExpressionOf(name);
  return entry < 0 ? kNone : lookup.Expressions()[static_cast<std::size_t>(entry)].uses;
}

}  // namespace

CircularReferencesFinder::CircularReferencesFinder(const znExpressionLookup& lookup)
    : lookup_(lookup), state_(static_cast<std::size_t>(lookup.NameCount()), kUnseen) {}

void CircularReferencesFinder::Run() {
  for (const znExpressionLookup::Entry& entry : lookup_.Expressions()) Check(entry.name);
}

bool CircularReferencesFinder::Check(int root) {
  if (state_[static_cast<std::size_t>(root)] == kAcyclic) return false;
  if (state_[static_cast<std::size_t>(root)] == kCircular) return true;
  assert(state_[static_cast<std::size_t>(root)] == kUnseen);
  // A depth-first search with its own stack, so a long chain of references cannot exhaust the
  // thread's. A name meeting one still in progress, or one known circular, is circular, and so
  // is every name on the path to it.
  struct Step {
    int name;
    std::size_t next;
    bool cycle;
  };
  std::vector<Step> path{{root, 0, false}};
  state_[static_cast<std::size_t>(root)] = kInProgress;
  while (!path.empty()) {
    Step& top = path.back();
    const std::vector<int>& uses = CircularFinderUses(lookup_, top.name);
    if (!top.cycle && top.next < uses.size()) {
      const int used = uses[top.next++];
      State& state = state_[static_cast<std::size_t>(used)];
      if (state == kUnseen) {
        state = kInProgress;
        path.push_back({used, 0, false});
      } else if (state != kAcyclic) {
        top.cycle = true;
      }
      continue;
    }
    const bool cycle = top.cycle;
    state_[static_cast<std::size_t>(top.name)] = cycle ? kCircular : kAcyclic;
    path.pop_back();
    if (cycle && !path.empty()) path.back().cycle = true;
  }
  return state_[static_cast<std::size_t>(root)] == kCircular;
}
