// Line vertices: a line value with an orientation (the side its normal points to).
#pragma once

#include "geometry/solver/gbasic_geomobj.h"

class gline : public gbasic_geomobj {
 public:
  // The x-axis.
  gline();
  // Normalised.
  explicit gline(const s_line& l);
  ~gline() override;

  std::int32_t kind() const override;
  bool same_kind(const gobject& other) const override;
  std::int32_t ce_type() const override;
  gobject* clone_into(gob_list& target) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  bool is_linear() const override { return true; }
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  bool crosses_region(const s_region& r) const override;
  void mark_parts_flag_derived() override;
  s_point point_at(ZQReal t) const override;
  s_point nearest_point(const s_point& q, int& flag) const override;
  bool coincides_with(const gobject& other) const override;

  // Operations lines add.
  // The foot of the reference point on the line.
  virtual s_point anchor_point() const;
  virtual s_line defining_line() const { return as_line(); }
  // The unit normal turned a quarter turn clockwise.
  virtual s_vector direction_vector() const;
  virtual gobject_ptr make_line_copy() const;

  s_point reference_point = s_point(0, 0);

 protected:
  // The point of the line nearest the origin and the unit direction along it.
  void frame_of(s_point& foot, s_vector& along) const;
};

gline* as_gline(gobject* o);
const gline* as_gline(const gobject* o);
