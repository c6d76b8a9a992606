// The angle facts of two points and their images under one transform.
#include "geometry/symbolic/TransformBasedConstraintCreator.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/angle_constraint_engine.h"

void ReflectionBasedConstraintCreator::create(angle_constraint_engine& engine, gobject* a,
                                              gobject* b, gobject* a_image, gobject* b_image) {
  AELine* line = engine.line_vertex(mirror);
  if (!line || !engine.has_direction(a, b) || !engine.has_direction(a_image, b_image)) return;
  engine.add_bisector(engine.segment(a, b), engine.segment(a_image, b_image), line);
}

void TranslationBasedConstraintCreator::create(angle_constraint_engine& engine, gobject* a,
                                               gobject* b, gobject* a_image, gobject* b_image) {
  if (!engine.has_direction(a, b) || !engine.has_direction(a_image, b_image)) return;
  engine.add_same_direction(engine.segment(a, b), engine.segment(a_image, b_image), 0);
}

void RotationBasedConstraintCreator::create(angle_constraint_engine& engine, gobject* a, gobject* b,
                                            gobject* a_image, gobject* b_image) {
  if (!engine.has_direction(a, b) || !engine.has_direction(a_image, b_image)) return;
  AESegment* from = engine.segment(a, b);
  AESegment* to = engine.segment(a_image, b_image);
  // A segment the sub-engine already had may run the other way: half a turn for each.
  const bool flipped = engine.runs_backwards(from, a) != engine.runs_backwards(to, a_image);
  engine.add_angle(from, to, flipped ? angle - Pi() : angle, false, true);
}
