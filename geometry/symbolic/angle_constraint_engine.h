// The angle sub-engine: a short-lived constraint engine whose vertices are the direction angles
// of a figure's line-like objects and of segments between its points, and whose relations are
// the angle facts the figure implies; chasing them gives exact angles where the places have no
// closed form.
#pragma once

#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/vertex.h"

class IncidenceBasedConstraintCreator;
class SymVariableContext;
class TransformBasedConstraintCreator;
class gcongruence4;
class angle_constraint_engine;

// A direction angle: its exact value, starting as the numeric one; the steps replace it.
class AEVertex : public vertex {
 public:
  explicit AEVertex(angle_constraint_engine& engine) : engine_(engine) {}
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  const SymScalar& angle() const { return value_; }
  void set_angle(const SymScalar& v) { value_ = v; }
  SymScalar difference(const AEVertex& other) const { return value_ - other.value_; }
  angle_constraint_engine& engine() const { return engine_; }

 protected:
  SymScalar value_;

 private:
  angle_constraint_engine& engine_;
};

// The angle of a line-like object's normal (a, b).
class AELine : public AEVertex {
 public:
  AELine(angle_constraint_engine& engine, gobject* line);
  std::int32_t kind() const override;
  s_vector direction() const override;
  gobject* line() const { return line_.Get(); }

 private:
  gobject_ptr line_;
};

// The direction from one point to another.
class AESegment : public AEVertex {
 public:
  AESegment(angle_constraint_engine& engine, gobject* first, gobject* second);
  std::int32_t kind() const override;
  s_vector direction() const override;
  bool joins(const gobject* p, const gobject* q) const;
  gobject* first() const { return first_.Get(); }

 private:
  gobject_ptr first_;
  gobject_ptr second_;
};

// Two directions parallel (mode 0, up to a half turn) or perpendicular (mode 1).
class AESameDirection : public edge {
 public:
  AESameDirection(gobject* a, gobject* b, std::int32_t how) : edge(a, b), mode(how) {}
  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  std::int32_t mode;
};

// An isosceles triangle's fact on the directions of its sides: twice the base's angle is the sum of
// the legs' up to half turns. Joined to the three sides by dependency edges that weigh 1 each;
// with one side claimed it places that side from the other two, the figure choosing among the
// quarter turns.
class AEIsosceles : public vertex {
 public:
  AEIsosceles(AEVertex* leg1, AEVertex* leg2, AEVertex* base);
  std::int32_t kind() const override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  void attach_to(angle_constraint_engine& engine);
  AEVertex* member(int i) const { return static_cast<AEVertex*>(members_[i].Get()); }
  const edge_ptr& dependency(int i) const { return dependencies_[i]; }

 private:
  gobject_ptr members_[3];
  edge_ptr dependencies_[3];
};

// An angle bisector's fact: twice the bisector's angle is the sum of the two lines' up to half
// turns, the same shape as the isosceles one.
class AEBisector : public AEIsosceles {
 public:
  using AEIsosceles::AEIsosceles;
  std::int32_t kind() const override;
};

// Lives on the measurement's stack for one query; the document engine is only read, and the
// fresh angle symbols its null steps draw give their names back when it ends.
class angle_constraint_engine : public constraint_engine {
 public:
  explicit angle_constraint_engine(SymVariableContext& context);
  ~angle_constraint_engine() override;

  // The angle facts of the figure: line vertices, the given angles and directions, points on
  // circles and lines, tangencies, congruences, equal distances, transforms, tangent pairs,
  // regular polygons and derived objects.
  void build(constraint_engine& document);
  // direction(second) - direction(first) when angle chasing derives it from the given values
  // alone; false otherwise.
  bool angle_between(gobject* first, gobject* second, SymScalar& out);

  AELine* line_vertex(const gobject* object) const;
  AESegment* find_segment(gobject* p, gobject* q) const;
  AESegment* segment(gobject* p, gobject* q);
  void add_same_direction(gobject* a, gobject* b, std::int32_t mode);
  // A given angle from a to b with the half-turn and orientation bits.
  void add_angle(gobject* a, gobject* b, const SymScalar& value, bool half_turn, bool sense);

  // The bisector's direction halves the turn from a to b, up to half turns.
  void add_bisector(gobject* a, gobject* b, gobject* bisector);
  // Two points far enough apart for the segment between them to have a direction.
  static bool has_direction(const gobject* p, const gobject* q);
  // Whether the segment starts elsewhere than at start.
  static bool runs_backwards(const AESegment* s, const gobject* start) {
    return s->first() != start;
  }
  // The creator on each unordered pair of points joined to the owner by relations of the kind,
  // in incident-relation order.
  void for_incident_pairs(gobject& owner, IncidenceBasedConstraintCreator& creator,
                          std::int32_t kind);
  // A point and its image under one transform.
  struct image_pair {
    gobject* preimage;
    gobject* image;
  };
  // The creator on each unordered pair of image pairs, preimages first.
  void for_image_pairs(const std::vector<image_pair>& pairs,
                       TransformBasedConstraintCreator& creator);
  // Numerically parallel segments whose other two sides are declared congruent too.
  bool is_parallelogram(const gcongruence4& congruence) const;

  // Sides equal from the apex to b and to c; false when the triangle is already known.
  bool add_isosceles(gobject* apex, gobject* b, gobject* c);
  std::int32_t isosceles_count() const { return static_cast<std::int32_t>(isosceles_.size()); }
  std::int32_t bisector_count() const { return bisectors_; }

  // A fresh symbol for an angle no fact determines.
  SymScalar fresh_symbol(const ZQReal& value);
  const SymScalarList& fresh_symbols() const { return fresh_; }
  SymVariableContext& context() const { return context_; }

  // Nothing is rewritten: the facts are the figure's own.
  gobject* apply_rules() override { return nullptr; }

 private:
  void insert(const gobject_ptr& object);
  void add_incidence_facts(constraint_engine& document);
  void add_tangency_facts(constraint_engine& document);
  void add_congruence_facts(constraint_engine& document);
  void add_transform_facts(constraint_engine& document);
  void add_tangent_pair_facts(constraint_engine& document);
  void add_ngon_facts(constraint_engine& document);
  void add_equal_distance_facts(constraint_engine& document);
  void add_derived_facts(constraint_engine& document);

  SymVariableContext& context_;
  SymScalarList fresh_;
  std::vector<ZQName> freshNames_;
  std::vector<gobject_ptr> kept_;
  std::vector<AEIsosceles*> isosceles_;
  // Lookups, so that a figure of many points does not walk the sub-engine for each fact.
  std::unordered_map<const gobject*, AELine*> lines_;
  std::map<std::pair<const gobject*, const gobject*>, AESegment*> segments_;
  std::map<std::tuple<const gobject*, const gobject*, const gobject*>, AEIsosceles*> triangles_;
  std::int32_t bisectors_ = 0;
};
