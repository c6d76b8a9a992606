// Tests of the symbolic incidence and tangency relations: which adds and member links build
// them, that they keep their class when copied, and that figures solve with them as they did
// with the numeric relations.
#include "geometry/symbolic/SymIncidence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGCongruence3.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymTangency.h"

namespace {

SymScalar IncidenceNumber(double v) {
  return SymScalar(ZQReal(v));
}

double IncidenceFresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

struct IncidenceFigure {
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(IncidenceNumber(x), IncidenceNumber(y), false);
  }
  // The line a x + b y + c = 0.
  gobject_ptr Line(double a, double b, double c) {
    return engine.add_line(IncidenceNumber(a), IncidenceNumber(b), IncidenceNumber(c), false);
  }
  SymFigureEngine engine;
};

bool IsSymbolicIncidence(const gobject* o) {
  return o && o->kind() == gk_incidence && dynamic_cast<const SymIncidence*>(o);
}

bool IsSymbolicTangency(const gobject* o) {
  return o && o->kind() == gk_tangency && dynamic_cast<const SymTangency*>(o);
}

TEST(SymIncidence, TheFacadesAddsBuildTheSymbolicRelations) {
  IncidenceFigure f;
  const gobject_ptr p = f.Point(1, 1), q = f.Point(4, 1), r = f.Point(6, 1);
  const gobject_ptr line = f.Line(0, 1, -1);
  const gobject_ptr segment = f.engine.add_segment(q.Get(), r.Get(), false);
  const gobject_ptr c1 = f.engine.add_circle(f.Point(0, 5).Get(), f.Point(1, 5).Get(), false);
  const gobject_ptr c2 = f.engine.add_circle(f.Point(9, 5).Get(), f.Point(10, 5).Get(), false);
  gobject_ptr ellipse(new gellipse());
  f.engine.add_object(ellipse.Get());
  struct Case {
    const char* what;
    std::function<gobject_ptr()> add;
    std::function<bool(const gobject*)> expected;
  };
  const Case cases[] = {
      {"point on line", [&] { return f.engine.add_incidence(p.Get(), line.Get()); },
       IsSymbolicIncidence},
      {"line then point", [&] { return f.engine.add_incidence(segment.Get(), p.Get()); },
       IsSymbolicIncidence},
      {"point on circle", [&] { return f.engine.add_incidence(q.Get(), c1.Get()); },
       IsSymbolicIncidence},
      {"two circles", [&] { return f.engine.add_tangency(c1.Get(), c2.Get()); },
       IsSymbolicTangency},
      {"line and circle", [&] { return f.engine.add_tangency(line.Get(), c2.Get()); },
       IsSymbolicTangency},
      // A conic's tangency keeps its own kind.
      {"line and conic", [&] { return f.engine.add_tangency(line.Get(), ellipse.Get()); },
       [](const gobject* o) {
         return o && o->kind() == gk_ellipse_tangency && !dynamic_cast<const SymEdge*>(o);
       }},
  };
  for (const Case& c : cases) {
    const gobject_ptr made = c.add();
    ASSERT_TRUE(made) << c.what;
    EXPECT_TRUE(c.expected(made.Get())) << c.what;
    if (const auto* value = dynamic_cast<const SymEdge*>(made.Get())) {
      EXPECT_TRUE(value->Value().IsZero()) << c.what;
      EXPECT_TRUE(SymEdge::ValueOfRelation(made.Get()).IsZero()) << c.what;
      // Copied onto other ends, the relation stays of its class.
      const auto& e = static_cast<const edge&>(*made);
      const edge_ptr copy = e.make_like(r.Get(), e.second_end());
      EXPECT_TRUE(c.expected(copy.Get())) << c.what;
      EXPECT_EQ(copy->first_end(), r.Get()) << c.what;
    }
  }
}

TEST(SymIncidence, MemberLinksOfTheTwinsAreSymbolic) {
  IncidenceFigure f;
  const gobject_ptr a = f.Point(0, 0), b = f.Point(3, 0), c = f.Point(0, 3);
  const gobject_ptr ab = f.engine.add_segment(a.Get(), b.Get(), false);
  const gobject_ptr ac = f.engine.add_segment(a.Get(), c.Get(), false);
  const gobject_ptr v = f.engine.add_vector(b.Get(), c.Get(), false);
  const gobject_ptr circle = f.engine.add_circle(a.Get(), b.Get(), false);
  const gobject_ptr congruence = f.engine.add_congruence(ab.Get(), ac.Get());
  ASSERT_TRUE(ab && v && circle && congruence);
  for (const gobject_ptr& s : {ab, v}) {
    const auto& two_ends = static_cast<const gsegment&>(*s);
    EXPECT_TRUE(IsSymbolicIncidence(two_ends.incidence1.Get()));
    EXPECT_TRUE(IsSymbolicIncidence(two_ends.incidence2.Get()));
  }
  EXPECT_TRUE(IsSymbolicIncidence(static_cast<const SymGCircle&>(*circle).incidence_edge.Get()));
  EXPECT_TRUE(
      IsSymbolicIncidence(static_cast<const SymGCongruence3&>(*congruence).apex_link.Get()));
}

// The same figure with the numeric relations inserted by hand and with the facade's symbolic
// ones solves to the same places, and the exact coordinates read the numeric ones.
TEST(SymIncidence, FiguresSolveAsWithTheNumericRelations) {
  for (double s : {0.01, 1.0, 37.5}) {
    std::vector<s_point> places[2];
    for (bool symbolic : {false, true}) {
      IncidenceFigure f;
      // A circle of radius 3 s about O, a point P on it and on the line y = 2 s, a segment TU
      // tangent to it, a point X on that segment and on y = 2 s.
      const gobject_ptr o = f.Point(0, 0);
      const gobject_ptr circle = f.engine.add_circle(o.Get(), f.Point(3 * s, 0).Get(), false);
      ASSERT_TRUE(f.engine.add_radius(circle.Get(), IncidenceNumber(3 * s)));
      const gobject_ptr level = f.Line(0, 1, -2 * s);
      const gobject_ptr p = f.Point(2.1 * s, 2.1 * s);
      const gobject_ptr t = f.Point(6 * s, 4 * s);
      const gobject_ptr u = f.Point(3 * s, 5 * s);
      const gobject_ptr tangent = f.engine.add_segment(t.Get(), u.Get(), false);
      const gobject_ptr x = f.Point(4 * s, 2.2 * s);
      const std::pair<gobject*, gobject*> on[] = {{p.Get(), circle.Get()},
                                                  {p.Get(), level.Get()},
                                                  {x.Get(), level.Get()},
                                                  {x.Get(), tangent.Get()}};
      for (auto [point, carrier] : on) {
        if (symbolic) {
          ASSERT_TRUE(f.engine.add_incidence(point, carrier));
        } else {
          gobject_ptr plain(new gincidence(point, carrier));
          ASSERT_TRUE(f.engine.add_object(plain.Get()));
        }
      }
      if (symbolic) {
        ASSERT_TRUE(f.engine.add_tangency(tangent.Get(), circle.Get()));
      } else {
        gobject_ptr plain(new gtangency(tangent.Get(), circle.Get()));
        ASSERT_TRUE(f.engine.add_object(plain.Get()));
      }
      ASSERT_EQ(f.engine.solve(false), constraint_engine::solved) << symbolic << " " << s;
      const s_point c = o->position();
      const s_line y2 = level->as_line(), l = tangent->as_line();
      EXPECT_NEAR((p->position() - c).length().value, 3 * s, 1e-9 * s);
      EXPECT_NEAR(signed_distance(p->position(), y2).value, 0, 1e-9 * s);
      EXPECT_NEAR(signed_distance(x->position(), y2).value, 0, 1e-9 * s);
      EXPECT_NEAR(signed_distance(x->position(), l).value, 0, 1e-9 * s);
      EXPECT_NEAR(std::fabs(signed_distance(c, l).value), 3 * s, 1e-9 * s);
      SymMeasurements measure = f.engine.Measurements();
      for (const gobject_ptr& point : {o, p, t, u, x}) {
        places[symbolic].push_back(point->position());
        SymScalar ex, ey;
        measure.symbolic_coordinates(point.Get(), ex, ey);
        EXPECT_NEAR(IncidenceFresh(ex), point->position().x.value, 1e-9 * s) << symbolic;
        EXPECT_NEAR(IncidenceFresh(ey), point->position().y.value, 1e-9 * s) << symbolic;
      }
    }
    ASSERT_EQ(places[0].size(), places[1].size());
    for (std::size_t i = 0; i < places[0].size(); ++i)
      EXPECT_LE((places[0][i] - places[1][i]).length().value, 1e-12 * s) << i;
  }
}

}  // namespace
