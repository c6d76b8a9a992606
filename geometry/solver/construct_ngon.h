// Steps that place a regular n-gon from its corners, centre or side, and a corner of an n-gon.
#pragma once

#include <cstdint>

#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/relation_index.h"

// The steps write the n-gon's own centre and corner-0 points. An n-gon without corners, or
// whose corners would all fall on its centre, is left undefined; a step that places it marks it
// defined and known again, so that an n-gon skipped in one run comes back in the next.
class ngon_construction : public construction {
 public:
  void clear_target() override { ngon_->set_degree_weight(0); }
  gobject_ptr target() const override { return ngon_; }

 protected:
  explicit ngon_construction(gngon* ngon) : ngon_(ngon) {}

  // Writes centre and corner 0, or skips when they give no polygon.
  void place(const s_point& centre, const s_point& corner0);
  gngon& ngon() const { return *ngon_; }
  std::int32_t count() const { return ngon_->corner_count; }

 private:
  gngon_ptr ngon_;
};

// Two corners with their indices: the centre lies where the chord subtends their central angle.
class construct_ngon_p_p : public ngon_construction {
 public:
  construct_ngon_p_p(gngon* ngon, edge* corner1, edge* corner2);
  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

 private:
  edge_ptr relation1_, relation2_;
  gobject_ptr point1_, point2_;
  std::int32_t index1_ = 0, index2_ = 0;
};

// One corner: the n-gon turns about its current centre so that corner i lies on the point.
class construct_ngon_p : public ngon_construction {
 public:
  construct_ngon_p(gngon* ngon, edge* corner);
  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

 private:
  edge_ptr relation_;
  gobject_ptr point_;
  std::int32_t index_ = 0;
};

// The centre and one corner.
class construct_ngon_center_p : public ngon_construction {
 public:
  construct_ngon_center_p(gngon* ngon, edge* centre, edge* corner);
  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

 private:
  edge_ptr centre_relation_, corner_relation_;
  gobject_ptr centre_point_, corner_point_;
  std::int32_t index_ = 0;
};

// The centre and the line of one side, with the side's two corner indices.
class construct_ngon_center_side : public ngon_construction {
 public:
  construct_ngon_center_side(gngon* ngon, edge* centre, edge* side);
  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

 private:
  edge_ptr centre_relation_, side_relation_;
  gobject_ptr centre_point_, side_;
  std::int32_t index1_ = 0, index2_ = 0;
};

// The centre alone: corner 0 stays.
class construct_ngon_center : public ngon_construction {
 public:
  construct_ngon_center(gngon* ngon, edge* centre);
  bool inputs_ready() const override;
  void compute() override;
  void prepare() override;

 private:
  edge_ptr centre_relation_;
  gobject_ptr centre_point_;
};

// A point at corner i of a placed n-gon.
class construct_c_ngon_special_point : public construction {
 public:
  construct_c_ngon_special_point(gobject* target, edge* corner, bool skip_flag = false);
  bool inputs_ready() const override;
  void compute() override;
  void clear_target() override { target_->set_degree_weight(0); }
  void prepare() override;
  gobject_ptr target() const override { return target_; }

 private:
  std::uint8_t skip_flag_;
  edge_ptr relation_;
  gobject_ptr ngon_;
  gobject_ptr target_;
};

// The index an n-gon corner relation carries; a side relation carries its two corners' indices
// (a relation of no class of its own: the first as its index, the second as its number).
inline std::int32_t corner_index(const edge& relation) {
  return relation_index(relation);
}
inline std::int32_t second_corner_index(const edge& relation) {
  if (const auto* side = dynamic_cast<const gngon_side*>(&relation)) return side->second_index;
  return static_cast<std::int32_t>(relation.number().value);
}
