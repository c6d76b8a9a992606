// Relation vertices of derived objects: midpoints, proportional points, bisectors and tangents.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ZQReal.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gmember_vertex.h"

// A relation of three members joined to it by dependency edges. Peeled with two of them still
// open, it places the member behind the consumed edge from the other two.
class gderived_relation : public gmember_vertex {
 public:
  using gmember_vertex::gmember_vertex;
  ~gderived_relation() override;

  std::int32_t step_class() const override;
  void detach() override;
  void attach(constraint_engine& engine) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  edge_ptr dependency1, dependency2, dependency3;

 protected:
  // The step placing member 3, 2 or 1 (which = 3, 2, 1).
  virtual std::unique_ptr<construction> make_step(int which) = 0;
  // Creates a missing member before the edges are made.
  virtual void complete_members(constraint_engine&) {}
  // Adds the dependency edges in order.
  virtual void attach_dependencies(constraint_engine& engine);
};

class gmidpoint : public gderived_relation {
 public:
  using gderived_relation::gderived_relation;
  std::int32_t kind() const override;

  // When p or q is the midpoint and the other a member or on that line, the line through the
  // two ends; the relations in seen are not asked again.
  gobject* line_of_ends(const gobject* p, const gobject* q,
                        std::vector<const gobject*>& seen) const;

 protected:
  std::unique_ptr<construction> make_step(int which) override;
  gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const override {
    return new gmidpoint(m1, m2, m3);
  }
};

class gproportionalpoint : public gmidpoint {
 public:
  gproportionalpoint(gobject* m1, gobject* m2, gobject* m3, ZQReal r)
      : gmidpoint(m1, m2, m3), ratio(r) {}
  std::int32_t kind() const override;

  ZQReal ratio = ZQReal(0);

 protected:
  std::unique_ptr<construction> make_step(int which) override;
  gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const override {
    return new gproportionalpoint(m1, m2, m3, ratio);
  }
};

class gperpendicular_bisector : public gderived_relation {
 public:
  gperpendicular_bisector(gobject* a, gobject* b, gobject* line = nullptr)
      : gderived_relation(a, b, line) {}
  std::int32_t kind() const override;

 protected:
  std::unique_ptr<construction> make_step(int which) override;
  gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const override {
    return new gperpendicular_bisector(m1, m2, m3);
  }
  void complete_members(constraint_engine& engine) override;
};

class gangle_bisector : public gderived_relation {
 public:
  gangle_bisector(gobject* a, gobject* b, std::int32_t s1, std::int32_t s2, gobject* line = nullptr)
      : gderived_relation(a, b, line), side1(s1), side2(s2) {}
  std::int32_t kind() const override;

  std::int32_t side1, side2;

 protected:
  std::unique_ptr<construction> make_step(int which) override;
  gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const override {
    return new gangle_bisector(m1, m2, side1, side2, m3);
  }
  void complete_members(constraint_engine& engine) override;
};

// Curve and point of contact point at the relation; only the tangent line hangs behind it.
class gcurve_tangent : public gderived_relation {
 public:
  using gderived_relation::gderived_relation;
  std::int32_t kind() const override;
  bool propagate_removal() override;
  void propagate_flag_derived() override;

 protected:
  std::unique_ptr<construction> make_step(int which) override;
  gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const override {
    return new gcurve_tangent(m1, m2, m3);
  }
  void attach_dependencies(constraint_engine& engine) override;
};
