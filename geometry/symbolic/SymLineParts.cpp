// The unnamed parts of a line through two points, kept with the line's record.
#include "geometry/symbolic/SymLineParts.h"

#include <atomic>

#include "engine/simplify/ZQRealRefreshFunctional.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

namespace {

// Counts the parts destroyed: a link is followed only within the count it was made at.
std::atomic<std::uint64_t> destroyed{1};

std::uint64_t Epoch() {
  return destroyed.load(std::memory_order_relaxed);
}

}  // namespace

SymLineParts::Link::~Link() {
  destroyed.fetch_add(1, std::memory_order_relaxed);
}

const SymLineParts* SymLineParts::Next() const {
  return link_.next && link_.epoch == Epoch() ? link_.next : nullptr;
}

void SymLineParts::Taken() const {
  // The last parts this thread took; followed only while no parts were destroyed since.
  thread_local const SymLineParts* last = nullptr;
  thread_local std::uint64_t lastEpoch = 0;
  const std::uint64_t epoch = Epoch();
  if (last && lastEpoch == epoch && last != this) {
    last->link_.next = this;
    last->link_.epoch = epoch;
  }
  last = this;
  lastEpoch = epoch;
  // The lines of a large figure are far apart and out of the cache by the next event: the
  // next three parts come in by stages, each asked for where the last take asked for what it
  // reads (the handles and nodes of the next one's replay, the record of the one after it,
  // and the one after that itself). A prefetch reads nothing.
  const SymLineParts* next = Next();
  if (!next) return;
  next->refresh_.PrefetchHandles();
  const SymLineParts* after = next->Next();
  if (!after) return;
  after->refresh_.PrefetchSteps();
  if (const SymLineParts* third = after->Next())
    for (const char* line = reinterpret_cast<const char*>(third);
         line < reinterpret_cast<const char*>(third + 1); line += 64)
      __builtin_prefetch(line);
}

bool SymLineParts::Inputs::SameAs(const Inputs& other) const {
  if (branch != other.branch || distanceKnown != other.distanceKnown ||
      kinds[0] != other.kinds[0] || kinds[1] != other.kinds[1])
    return false;
  const int count = distanceKnown ? 5 : 4;
  for (int i = 0; i < count; ++i)
    if (scalars[i].Node() != other.scalars[i].Node()) return false;
  return true;
}

SymLineParts::Inputs SymLineParts::Of(const SymPoint& p1, const SymPoint& p2, int branch,
                                      const SymScalar& s, bool sKnown) {
  Inputs in;
  p1.Representation().GetStored(&in.scalars[0], &in.kinds[0]);
  p2.Representation().GetStored(&in.scalars[2], &in.kinds[1]);
  in.branch = branch;
  in.distanceKnown = sKnown;
  if (sKnown) in.scalars[4] = s;
  return in;
}

bool SymLineParts::Take(const Inputs& inputs, SymVector& normal, SymScalar& offset) {
  if (!held_ || !inputs_.SameAs(inputs)) return false;
  SymScalar* const roots[] = {&x_, &y_, &offset_};
  if (!refresh_.Replay(roots)) {
    // No intermediate variable is the parts' own: the points' and the distance's are current.
    ZQRealRefreshFunctional refresh([](const RValue&) { return false; });
    for (SymScalar* root : roots) refresh.Visit(*root);
    refresh_ = refresh.TakeRecord();
  }
  normal = SymVector(x_, y_, unit_);
  offset = offset_;
  Taken();
  return true;
}

void SymLineParts::Keep(const Inputs& inputs, const SymVector& normal, const SymScalar& offset) {
  SymScalar stored[2];
  std::int32_t kind = -1;
  normal.Representation().GetStored(stored, &kind);
  held_ = kind == SymBaseVector::kCartesian || kind == SymBaseVector::kUnit;
  refresh_.Clear();
  if (!held_) return;
  inputs_ = inputs;
  x_ = stored[0];
  y_ = stored[1];
  unit_ = kind == SymBaseVector::kUnit;
  offset_ = offset;
}
