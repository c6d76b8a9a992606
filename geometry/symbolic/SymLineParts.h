// The unnamed parts of a line through two points, kept with the line's record from run to run.
#pragma once

#include <cstdint>

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/ZQRealRefreshRecord.h"

class SymPoint;
class SymVector;

// A run over the same point and distance nodes (by identity) and the same branch builds the same
// normal and offset formulas again: those of the last run are handed back with their numbers
// refreshed, and only the offset's name is drawn anew, so a drag frees and builds one node per
// line instead of its whole formula. The handles hold their nodes, so an address is never
// reused while it is compared.
class SymLineParts {
 public:
  // What the parts are made of: the stored scalars of both points and their kinds, the known
  // distance between them (when known) and the branch.
  struct Inputs {
    SymScalar scalars[5];
    std::int32_t kinds[2] = {-1, -1};
    std::int32_t branch = 0;
    bool distanceKnown = false;
    bool SameAs(const Inputs& other) const;
  };
  static Inputs Of(const SymPoint& p1, const SymPoint& p2, int branch, const SymScalar& s,
                   bool sKnown);

  // The normal and the offset's unnamed formula kept over these inputs, their numbers refreshed;
  // false, and nothing changed, when none is.
  bool Take(const Inputs& inputs, SymVector& normal, SymScalar& offset);
  // Kept only for a Cartesian or unit normal.
  void Keep(const Inputs& inputs, const SymVector& normal, const SymScalar& offset);
  bool Holds() const { return held_; }

 private:
  // The parts taken next after these in the last run, while no parts were destroyed since
  // (epoch): the runs take them in the same order, so their memory is fetched ahead.
  struct Link {
    const SymLineParts* next = nullptr;
    std::uint64_t epoch = 0;
    Link() = default;
    // A copy is other parts, which no run took yet.
    Link(const Link&) {}
    Link& operator=(const Link&) {
      next = nullptr;
      return *this;
    }
    // Ends every link, this one's among them.
    ~Link();
  };
  // Links the parts taken last to these, then asks the cache for what the next takes read.
  void Taken() const;
  const SymLineParts* Next() const;

  mutable Link link_;
  bool held_ = false;
  Inputs inputs_;
  SymScalar x_;
  SymScalar y_;
  bool unit_ = false;
  SymScalar offset_;
  // The first refresh's steps, replayed by the later ones.
  ZQRealRefreshRecord refresh_;
};
