// The congruence vertex base: a relation vertex that keeps two segments at the same length.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/solver/edge.h"
#include "geometry/solver/gbasic_geomobj.h"

// The vertex is joined to the segment ends by link relations, so the peeling planner treats it
// like an object: once exactly one link is consumed (its point is placed last), the congruence's
// step turns the other segment's length into the value of that link and moves the vertex onto
// the point's partner. Its value means nothing between solves.
class gcongruence : public gbasic_geomobj {
 public:
  gcongruence(gobject* first_segment, gobject* second_segment);
  ~gcongruence() override;

  bool is_known() const override;
  // Only over two segments; a kind's own shape rules are added by the kinds.
  bool is_insertable() const override;
  std::int32_t ce_type() const override;
  // Leaves with either segment.
  bool propagate_removal() override;
  void propagate_flag_derived() override;
  void detach() override;
  void mark_dependent() override;
  gobject* clone_into(gob_list& target) override;
  // The link relations are made in field order and each goes to the front of the object list.
  void attach(constraint_engine& engine) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  // Operations congruences add.
  gobject* first_segment() const { return first_segment_.Get(); }
  gobject* second_segment() const { return second_segment_.Get(); }
  // The vertex the congruence pairs with the given one of its points; null for others.
  virtual gobject* partner_point(const gobject* point) const = 0;
  // A congruence of the same kind over two segments; common is their shared end (three points).
  virtual gobject_ptr make_copy(gobject* first, gobject* second, gobject* common) const = 0;
  // The step for the one point whose link is consumed.
  virtual bool choose_step(std::unique_ptr<construction>& step, bool create) = 0;
  // The open weight at which exactly one link is consumed.
  virtual std::int32_t step_weight() const = 0;
  // The links in field order; empty handles before attach.
  virtual std::int32_t link_count() const = 0;
  virtual edge* link(std::int32_t i) const = 0;
  virtual void set_link(std::int32_t i, edge* e) = 0;

  // The point value at the anchor's place; the anchor is remembered uncounted.
  void place_at(const gobject& anchor);
  // The line value; no anchor.
  void place_on(const s_line& l);
  // The point at which the point value was last placed; null after a line value.
  const gobject* anchor_member() const { return anchor_; }

 protected:
  // The link's place in field order, or -1.
  std::int32_t link_index(const gobject* relation) const;
  // The segment's ends, or null when it is no segment.
  static gobject* end_of(const gobject* segment, int which);
  // A new link from the point to this vertex.
  virtual edge_ptr make_link(std::int32_t i) = 0;

 private:
  gobject_ptr first_segment_;
  gobject_ptr second_segment_;
  const gobject* anchor_ = nullptr;
};

// The congruence vertex of a graph object, or null.
gcongruence* as_gcongruence(gobject* o);
const gcongruence* as_gcongruence(const gobject* o);
