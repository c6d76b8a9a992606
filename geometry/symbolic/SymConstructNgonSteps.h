// The symbolic steps that place a regular polygon from its corners or centre, and a corner of
// one as a point.
#pragma once

#include <memory>

#include "geometry/solver/construct_ngon.h"
#include "geometry/symbolic/SymConstructionStep.h"

class SymGNgon;

// The polygon steps write exact values into the polygon's own centre and first-vertex points
// and mark those two determined; the polygon itself registers nothing (its relations carry no
// value to make known).
template <class Numeric>
class SymNgonStep : public SymConstructionStep<Numeric> {
 public:
  using SymConstructionStep<Numeric>::SymConstructionStep;
  void after_compute() override {}

 protected:
  SymGNgon* Polygon() const;
  // Stores the two points after the numeric step placed the polygon; nothing when it did not.
  void StorePolygon(const SymPoint& centre, const SymPoint& first_vertex);
};

// Two corners i and j: the centre where the chord subtends 2π(j - i)/n, then corner 0.
class SymConstructNgonPP : public SymNgonStep<construct_ngon_p_p> {
 public:
  SymConstructNgonPP(SymFormula* formulas, gngon* ngon, edge* corner1, edge* corner2)
      : SymNgonStep(formulas, ngon, corner1, corner2), relation1_(corner1), relation2_(corner2) {}
  void compute() override;

 private:
  edge_ptr relation1_, relation2_;
};

// One corner k: corner 0 is the point turned about the centre by 2πk/n. A centre the polygon
// places itself (its relation still open) takes fresh symbols where it stands.
class SymConstructNgonP : public SymNgonStep<construct_ngon_p> {
 public:
  SymConstructNgonP(SymFormula* formulas, gngon* ngon, edge* corner, bool free_centre)
      : SymNgonStep(formulas, ngon, corner), relation_(corner), free_centre_(free_centre) {}
  void compute() override;

 private:
  edge_ptr relation_;
  bool free_centre_;
};

// The centre and a corner k.
class SymConstructNgonCenterP : public SymNgonStep<construct_ngon_center_p> {
 public:
  SymConstructNgonCenterP(SymFormula* formulas, gngon* ngon, edge* centre, edge* corner)
      : SymNgonStep(formulas, ngon, centre, corner), centre_(centre), corner_(corner) {}
  void compute() override;

 private:
  edge_ptr centre_, corner_;
};

// The centre alone: corner 0 takes fresh symbols where it stands.
class SymConstructNgonCenter : public SymNgonStep<construct_ngon_center> {
 public:
  SymConstructNgonCenter(SymFormula* formulas, gngon* ngon, edge* centre)
      : SymNgonStep(formulas, ngon, centre), centre_(centre) {}
  void compute() override;

 private:
  edge_ptr centre_;
};

// The centre and the line of one side: the side's end is where the apothem turned by half the
// central angle meets the line, turned back to corner 0; the circumradius, the apothem over
// cos(π/n), is recorded as the known distance of corner 0 from the centre.
class SymConstructNgonCenterSide : public SymNgonStep<construct_ngon_center_side> {
 public:
  SymConstructNgonCenterSide(SymFormula* formulas, gngon* ngon, edge* centre, edge* side)
      : SymNgonStep(formulas, ngon, centre, side), centre_(centre), side_(side) {}
  void compute() override;

 private:
  edge_ptr centre_, side_;
};

// Corner k of a placed polygon: corner 0 turned about the centre by -2πk/n. When the polygon's
// centre or first vertex holds no exact value of this run (the polygon was not placed by an exact
// step), the point's record takes its numbers instead.
class SymConstructCNgonSpecialPoint : public SymConstructionStep<construct_c_ngon_special_point> {
 public:
  SymConstructCNgonSpecialPoint(SymFormula* formulas, gobject* target, edge* corner, bool skip_flag)
      : SymConstructionStep(formulas, target, corner, skip_flag),
        relation_(corner),
        skip_flag_(skip_flag) {}
  void compute() override;
  void after_compute() override {}

 private:
  edge_ptr relation_;
  bool skip_flag_;
};

// The polygon's own centre placed by the polygon: the exact value the polygon's step wrote, else
// its numbers.
class SymNgonCentreConstruction : public null_construction {
 public:
  using null_construction::null_construction;
  void compute() override;
};

// The step a symbolic polygon is placed by; false where none applies.
bool ChooseSymbolicNgonConstruction(SymGNgon& ngon, SymFormula* owner,
                                    std::unique_ptr<construction>& step, bool create);
