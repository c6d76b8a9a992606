// The three-point congruence: two segments from a common end (the apex) have the same length.
#pragma once

#include "geometry/solver/gcongruence.h"

// The triangle apex, first_end, second_end has |apex first_end| = |apex second_end|. The apex is
// tied to the vertex by an incidence (the vertex becomes the perpendicular bisector of the two
// ends when the apex is placed last), each end by a distance link of value 0.
class gcongruence3 : public gcongruence {
 public:
  // The ends are the segments' ends that are not the common point.
  gcongruence3(gobject* first_segment, gobject* second_segment, gobject* common);
  ~gcongruence3() override;

  std::int32_t kind() const override;
  // The common point must be an end of both segments, and the other ends distinct from it.
  bool is_insertable() const override;
  void member_query(gobject& relation) override;
  gobject* partner_point(const gobject* point) const override;
  gobject_ptr make_copy(gobject* first, gobject* second, gobject* common) const override;
  bool choose_step(std::unique_ptr<construction>& step, bool create) override;
  std::int32_t step_weight() const override { return 2; }
  std::int32_t link_count() const override { return 3; }
  edge* link(std::int32_t i) const override;
  void set_link(std::int32_t i, edge* e) override;

  // The perpendicular bisector of the two ends; the given fallback's normal when they meet.
  s_line bisector() const;

  gobject_ptr apex;
  gobject_ptr first_end;
  gobject_ptr second_end;
  edge_ptr apex_link;
  edge_ptr first_link;
  edge_ptr second_link;

 protected:
  edge_ptr make_link(std::int32_t i) override;
};
