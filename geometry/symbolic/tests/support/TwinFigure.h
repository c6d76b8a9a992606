// Test support for the symbolic twins: a figure engine with its variable context and formula
// library, and makers of point, line, segment, vector and circle twins added to it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymGVector.h"
#include "geometry/symbolic/tests/support/ContextFigure.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace twin_figure {

using symbolic_test::Var;

// The value of e at the cached values of its variables, evaluated afresh.
inline double Eval(SymScalar e) {
  e.Reevaluate();
  return e.Value().value;
}

// An exact integer expression of the value: no real constant in its text.
inline bool IsExactInteger(const SymScalar& e, int v) {
  return Eval(e) == v && e.AsString(15).find(L'.') == std::wstring::npos;
}

class TwinFigure : public context_figure::ContextFigure {
 protected:
  TwinFigure() : formula(context) {}

  template <class T>
  T* Keep(T* o, bool add = true) {
    outliving.emplace_back(o);
    if (add) engine.add_object(o);
    return o;
  }
  SymGPoint* Twin(const SymScalar& x, const SymScalar& y) {
    return Keep(new SymGPoint(&formula, SymPoint(x, y)));
  }
  SymGPoint* Twin(int x, int y) { return Twin(SymScalar(x), SymScalar(y)); }
  SymGSegment* Segment(gobject* a, gobject* b) { return Keep(new SymGSegment(&formula, a, b)); }
  SymGVector* Vector(gobject* a, gobject* b) { return Keep(new SymGVector(&formula, a, b)); }
  SymGCircle* Circle(gobject* c, gobject* p) { return Keep(new SymGCircle(&formula, c, p)); }
  SymGLine* LineTwin(const SymLine& l) { return Keep(new SymGLine(&formula, l)); }

  // The translation by head - tail, defined by a numeric vector between numeric points.
  gtransform* Translation(const s_point& tail, const s_point& head) {
    gpoint* a = Keep(new gpoint(tail));
    gpoint* b = Keep(new gpoint(head));
    gvector* v = Keep(new gvector(a, b));
    gtransform* t = Keep(new gtranslation(head - tail));
    t->update_transform();
    Keep(new gtransform_definition(t, v));
    return t;
  }

  SymFormula formula;
};

}  // namespace twin_figure
