// The angle facts of two points on one object.
#include "geometry/symbolic/IncidenceBasedConstraintCreator.h"

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/angle_constraint_engine.h"

void CircleIncidenceConstraintCreator::create(angle_constraint_engine& engine, gobject& owner,
                                              gobject* p, gobject* q) {
  if (const gcircle* c = As<gcircle>(&owner)) engine.add_isosceles(c->centre.Get(), p, q);
}

void LineIncidenceConstraintCreator::create(angle_constraint_engine& engine, gobject& owner,
                                            gobject* p, gobject* q) {
  if (AELine* line = engine.line_vertex(&owner))
    engine.add_same_direction(engine.segment(p, q), line, 1);
}

void NgonIncidenceConstraintCreator::create(angle_constraint_engine& engine, gobject& owner,
                                            gobject* p, gobject* q) {
  if (const gngon* n = As<gngon>(&owner)) engine.add_isosceles(n->centre.Get(), p, q);
}
