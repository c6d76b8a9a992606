// The unnamed parts of a line through two points, kept with the line's record.
#include "geometry/symbolic/SymLineParts.h"

#include "engine/simplify/ZQRealRefreshFunctional.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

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
