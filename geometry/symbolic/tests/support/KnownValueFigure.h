// A small figure of graph objects with symbolic records, a relation store over it, and figures
// with congruences solved by the engine, for the known-value lookups.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGCongruence3.h"
#include "geometry/symbolic/SymGCongruence4.h"
#include "geometry/symbolic/SymKnownValues.h"

namespace knownfigure {

// Symbols carrying the numeric values, one fresh name per call.
SymScalar Symbol(double value);

class TwinPoint : public gpoint, public SymGCirc {
 public:
  explicit TwinPoint(const s_point& p);
};

// A circle about a centre point through a point on it; its radius is a symbol of its own.
class TwinCircle : public gcircle, public SymGCirc {
 public:
  TwinCircle(gobject* centre_object, gobject* on);
};

class TwinLine : public gline, public SymGBasicLine {
 public:
  explicit TwinLine(const s_line& l);
};

class TwinSegment : public gsegment, public SymGBasicLine {
 public:
  TwinSegment(gobject* first, gobject* second);
};

// An edge carrying an exact value: the stored direction relations.
class ValueEdge : public edge, public SymEdge {
 public:
  ValueEdge(gobject* first, gobject* second, std::int32_t kind, const SymScalar& value)
      : edge(first, second), kind_(kind), value_(value) {}
  std::int32_t kind() const override { return kind_; }
  SymScalar Value() const override { return value_; }

 private:
  std::int32_t kind_;
  SymScalar value_;
};

// Owns the objects; edges are attached to their ends and detached before the ends go.
class Figure : public SymKnownValues::Relations {
 public:
  ~Figure() override;

  TwinPoint* Point(double x, double y);
  TwinCircle* Circle(double cx, double cy, double r);
  TwinLine* Line(double a, double b, double c);
  TwinSegment* Segment(gobject* first, gobject* second);
  // Engine relations, attached to their ends.
  edge* Incidence(gobject* a, gobject* b);
  edge* Tangency(gobject* a, gobject* b);
  edge* Distance(gobject* a, gobject* b, const SymScalar& value);
  // A direction relation stored by the derivation.
  void StoreDirection(gobject* a, gobject* b, const SymScalar& value);
  void StoreCoordinates(gobject* p, const SymPoint& value);

  edge* FindDistanceRelation(gobject* a, gobject* b) override;
  edge* FindDirectionRelation(gobject* a, gobject* b) override;
  void AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value) override;
  void AddDirectionRelation(gobject* a, gobject* b, const SymScalar& value) override;
  void AddOrientedDirectionRelation(gobject* a, gobject* b, const SymScalar& value,
                                    const ZQReal& angle) override;
  bool KnownCoordinates(gobject* p, SymPoint& out) override;

  int StoredDistances() const { return storedDistances_; }
  // Directions the lookups stored, oriented or not.
  int StoredDirections() const { return storedDirections_; }

 private:
  edge* Attach(edge* e);

  std::vector<gobject_ptr> objects_;
  std::vector<edge_ptr> attached_;
  std::vector<edge_ptr> stored_;
  std::vector<std::pair<gobject*, SymPoint>> coordinates_;
  int storedDistances_ = 0;
  int storedDirections_ = 0;
};

// Twin points, segments and congruences in an engine, solved numerically; after a solve every
// point's symbols are renewed from its solved position, so exact and numeric values agree.
class SolvedFigure {
 public:
  // Held points stay; free ones are moved by the solve.
  TwinPoint* Point(double x, double y, bool held = true);
  TwinSegment* Segment(gobject* first, gobject* second);
  SymGCongruence3* Congruence3(gobject* first, gobject* second, gobject* common);
  SymGCongruence4* Congruence4(gobject* first, gobject* second);
  bool Solve();

  figure_engine engine;

 private:
  template <class T>
  T* Add(T* o) {
    kept_.emplace_back(o);
    engine.add_object(o);
    return o;
  }

  std::vector<gobject_ptr> kept_;
  std::vector<TwinPoint*> points_;
};

}  // namespace knownfigure
