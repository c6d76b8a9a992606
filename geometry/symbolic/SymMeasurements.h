// The facade's measurements of a figure: exact distances, angles, directions, slopes,
// coordinates and radii from the symbolic records, and their numeric read-outs.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

class figure_engine;
class gobject;
class SymRememberedMeasurements;
class SymVariableContext;

// Every measurement starts with the frame's bindings cleared; an exact one binds the frame only
// when its value cannot depend on where the frame lies, and ends private (a detached copy that
// shares no node with the figure) and normalised with its intermediate variables evaluated; a
// value too deep to copy measures as an error node (type code 46). A pair of objects no formula
// fits, or a missing object, measures 0. With remembered results, a measurement built as before
// over the same formula nodes hands back its earlier result with current numbers.
class SymMeasurements {
 public:
  SymMeasurements(figure_engine& engine, SymVariableContext& context,
                  SymRememberedMeasurements* remembered = nullptr);

  // Arguments are ordered by kind code first, so a point comes before a line and a circle before
  // a point. Point to line is unsigned; point to circle is negative inside.
  SymScalar symbolic_distance(gobject* a, gobject* b);
  // From the first line-like object to the second, oriented by the side choices, in [0, pi]
  // (or degrees).
  SymScalar symbolic_angle(gobject* a, gobject* b, int sa, int sb, bool in_degrees);
  // In [0, 2 pi) (or degrees): the angle of (b, -a) for the object's line a x + b y + c = 0.
  SymScalar symbolic_direction(gobject* o, bool in_degrees);
  SymScalar symbolic_slope(gobject* o);
  // A point's coordinates or a vector's components; x and y are left alone for other kinds.
  void symbolic_coordinates(gobject* o, SymScalar& x, SymScalar& y);
  SymScalar symbolic_radius(gobject* circle);
  // Of a circle, a curvilinear polygon or an n-gon.
  SymScalar symbolic_perimeter(gobject* o);
  // Of an arc only: a curve approximation that follows its curve exactly.
  SymScalar symbolic_arc_length(gobject* o);
  // Of a circle, a curvilinear polygon, a central conic or an n-gon; never negative.
  SymScalar symbolic_area(gobject* o);

  ZQReal numeric_distance(gobject* a, gobject* b);
  ZQReal numeric_angle(gobject* a, gobject* b, int sa, int sb, bool in_degrees);
  ZQReal numeric_direction(gobject* o, bool in_degrees);
  ZQReal numeric_radius(gobject* circle);
  // The current values of the exact ones.
  ZQReal numeric_perimeter(gobject* o);
  ZQReal numeric_arc_length(gobject* o);
  ZQReal numeric_area(gobject* o);

  // The side choices' orientation: negated when the sense is clockwise, a half turn added when
  // both sides are chosen alike.
  SymScalar orient_angle(const SymScalar& angle, gobject* a, gobject* b, int sa, int sb) const;
  ZQReal orient_angle_numeric(const ZQReal& angle, gobject* a, gobject* b, int sa, int sb) const;

 private:
  // Whether the result may have the frame bound: neither object is a frame object, and one
  // carrying an equation (or, for angles, a direction) is held by the fixed-vertex set.
  bool frame_may_bind(gobject* a, gobject* b, bool for_angle) const;
  void bind_frame(const SymScalar& result);
  // The result made private and normalised; an error node when it cannot be made private.
  SymScalar finish(const SymScalar& result);

  figure_engine& engine_;
  SymVariableContext& context_;
  SymRememberedMeasurements* remembered_;
};
