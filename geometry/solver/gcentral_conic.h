// The central conic vertex: a conic recomputed from its two foci and a point on it, or a
// parabola from its vertex and focus.
#pragma once

#include <cstdint>

#include "geometry/solver/edge.h"
#include "geometry/solver/gellipse.h"

// The numeric vertex is placed only as a free conic, an image or by a relation that owns it
// (the choice of the conic vertex); the symbolic twin places it from its points. Its foci and
// its point are tied to it by the edges that attach makes.
class gcentral_conic : public gellipse {
 public:
  // Foci f1, f2 and a point on the conic; an ellipse or a hyperbola.
  gcentral_conic(gobject* f1, gobject* f2, gobject* on, conic_type t);
  // The parabola with this vertex object and focus point.
  gcentral_conic(gobject* vertex_object, gobject* focus);
  ~gcentral_conic() override;

  std::int32_t kind() const override;
  bool propagate_removal() override;
  bool mark_parts_for_removal() override;
  void keep_ends() override;
  void detach() override;
  void keep_parts() override;
  gobject* clone_into(gob_list& target) override;
  void attach(constraint_engine& engine) override;
  void mark_parts_flag_derived() override;
  bool is_defined_by(const gobject& o) const override;
  void forget_clone() override;
  bool has_parabola_focus(const edge& e) const override;
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

  virtual gobject_ptr make_twin(gobject* m1, gobject* m2, gobject* m3) const;
  // The conic again from its points, keeping its orientation (and a parabola its equation's
  // scale) when the points moved.
  void refresh_from_points();

  gobject_ptr member1, member2, member3;
  edge_ptr focus_edge1, focus_edge2, on_curve_edge;
  conic_type type;

 private:
  bool has_on_curve_point() const { return type != conic_type::parabola; }
};
