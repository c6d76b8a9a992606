// The four-point congruence: two segments without a common end have the same length.
#pragma once

#include "geometry/solver/gcongruence.h"

// Points P1, P2 are the first segment's ends and P3, P4 the second's, each in the segment's own
// order; each point has a distance link of value 0 to the vertex.
class gcongruence4 : public gcongruence {
 public:
  gcongruence4(gobject* first_segment, gobject* second_segment);
  ~gcongruence4() override;

  std::int32_t kind() const override;
  // Four distinct points: segments with a common end make a three-point congruence.
  bool is_insertable() const override;
  void member_query(gobject& relation) override;
  gobject* partner_point(const gobject* point) const override;
  gobject_ptr make_copy(gobject* first, gobject* second, gobject* common) const override;
  bool choose_step(std::unique_ptr<construction>& step, bool create) override;
  std::int32_t step_weight() const override { return 3; }
  std::int32_t link_count() const override { return 4; }
  edge* link(std::int32_t i) const override;
  void set_link(std::int32_t i, edge* e) override;

  // P1 to P4 (i from 0), or null.
  gobject* point(std::int32_t i) const;

  edge_ptr links[4];

 protected:
  edge_ptr make_link(std::int32_t i) override;
};
