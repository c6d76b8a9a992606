// Vertices that name three members: the derived-object relations and the intersection record.
#pragma once

#include "geometry/solver/vertex.h"

// The members go with the vertex's removal and flags; a member removed from the figure takes
// the vertex with it.
class gmember_vertex : public vertex {
 public:
  gmember_vertex(gobject* m1, gobject* m2, gobject* m3);
  ~gmember_vertex() override;

  bool propagate_removal() override;
  void propagate_flag_derived() override;
  void mark_dependent() override { set_a(a_removal_mark, true); }
  gobject* clone_into(gob_list& target) override;

  // member3 when {a, b} are member1 and member2 in either order; null otherwise.
  gobject* third_member(const gobject* a, const gobject* b) const;
  // Every slot holding old now holds replacement; whether any did.
  bool replace_member(const gobject* old, gobject* replacement);

  gobject_ptr member1, member2, member3;

 protected:
  // A new vertex of the same class on other members.
  virtual gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const = 0;
};

// Two meeting objects and the point where they meet, kept for the symbolic layer: no edges and
// no step of its own.
class gintersection : public gmember_vertex {
 public:
  using gmember_vertex::gmember_vertex;

  std::int32_t kind() const override;
  std::int32_t ce_type() const override;
  std::int32_t step_class() const override;

 protected:
  gmember_vertex* make_like(gobject* m1, gobject* m2, gobject* m3) const override {
    return new gintersection(m1, m2, m3);
  }
};
