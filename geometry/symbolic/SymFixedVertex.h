// The exact side of fixed vertices: what a point, direction or line anchored to the page implies
// for the frame the figure is derived in.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/fixed_vertex.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

class SymTransform;
class SymVariableContext;
class transform;

// The planner's fixed vertex switches the anchoring relation off and on (apply and abandon);
// the kinds below add the frame they imply. Missing pieces give neutral answers: (0, 0) for a
// translation, 0 for an angle.
class SymFixedVertex : public fixed_vertex {
 public:
  SymFixedVertex(Kind k, gobject* v, edge* relation) : fixed_vertex(k, v, relation) {}

  // The translation that brings the anchor where it belongs once the figure is turned by r.
  virtual SymVector translation_under(SymVariableContext& context, const SymTransform& r);
  // The same with the context's own frame angle.
  virtual SymVector translation(SymVariableContext& context);
  virtual s_vector numeric_translation_under(const transform& t);
  virtual s_vector numeric_translation(SymVariableContext& context);
  // How far the figure must turn for the anchor's direction to hold.
  virtual SymScalar frame_angle();

  // The vertex's exact line and point from its symbolic record; the origin or the zero line
  // when it has none.
  SymLine symbolic_line() const;
  SymPoint symbolic_point() const;
  // The line the relation prescribes, oriented like the vertex's numeric line.
  SymLine prescribed_line() const;
  // The direction angle of the direction the relation prescribes.
  SymScalar prescribed_direction_angle() const;
  // The prescribed direction vector: (1, slope) turned along the relation's numeric direction,
  // the unit vector at the angle (a half turn more when reversed), a vector difference's vector.
  SymVector prescribed_direction() const;
  // The turn from the figure's segment between the two anchored points to the prescribed one.
  SymScalar rotation_between_coordinates(const SymFixedVertex& other) const;
  // The translation that takes the figure's meeting point of the two anchored lines, turned by
  // r, to the prescribed meeting point (the origin when both lines are axes).
  SymVector intersection_translation(SymVariableContext& context, const SymFixedVertex& other,
                                     const SymTransform& r) const;
};

class coordinates_fixed_vertex : public SymFixedVertex {
 public:
  coordinates_fixed_vertex(gobject* v, edge* relation) : SymFixedVertex(coordinates, v, relation) {}
  SymVector translation_under(SymVariableContext& context, const SymTransform& r) override;
  SymVector translation(SymVariableContext& context) override;
  s_vector numeric_translation_under(const transform& t) override;
  s_vector numeric_translation(SymVariableContext& context) override;
  SymPoint prescribed_coordinates() const;
};

class direction_fixed_vertex : public SymFixedVertex {
 public:
  direction_fixed_vertex(gobject* v, edge* relation) : SymFixedVertex(direction, v, relation) {}
  SymScalar frame_angle() override;
};

class line_equation_fixed_vertex : public SymFixedVertex {
 public:
  line_equation_fixed_vertex(gobject* v, edge* relation)
      : SymFixedVertex(line_equation, v, relation) {}
  SymScalar frame_angle() override;
};

// A vertex anchored by a relation no set can use: it keeps the planner from choosing one.
class unused_fixed_vertex : public SymFixedVertex {
 public:
  explicit unused_fixed_vertex(gobject* v) : SymFixedVertex(unused, v, nullptr) {}
};
