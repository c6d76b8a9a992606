// An arc's ends follow a circle that a user variable resizes, whether the user sets the variable
// or the solve finds it from a relation added later: the solve succeeds, both ends and the arc
// lie on the new circle, and the ends' exact forms evaluate to the places drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/EvaluationStamp.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/tests/support/TestVariable.h"

namespace sym_arc_on_resized_circle_test {

double Gap(const s_point& p, const s_point& q) {
  return std::hypot(p.x.value - q.x.value, p.y.value - q.y.value);
}

// A circle whose size a drives, at a scale; centre and radius tell the circle a gives.
struct ResizedCircle {
  explicit ResizedCircle(double s) : scale(s) {}
  SymScalar Number(double v) const { return SymScalar(ZQReal(v * scale)); }
  gobject_ptr Point(double x, double y) { return engine.add_point_xy(Number(x), Number(y), true); }
  gobject_ptr Fixed(double x, double y) {
    const gobject_ptr p = Point(x, y);
    EXPECT_TRUE(engine.add_coordinate(p.Get(), Number(x), Number(y)));
    return p;
  }
  void Set(double value) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, a);
    values.set_value(0, ZQReal(value));
    values.set_flag(0, 0);
    engine.set_variable_values(values);
  }

  double scale;
  SymFigureEngine engine;
  SymScalar a = symbolic_test::Var(L"a", 3);
  gobject_ptr circle;
  // The circle's centre and radius at a value of a, in figure units.
  s_point (*centre)(double a) = nullptr;
  double (*radius)(double a) = nullptr;
};

// About the origin through B = (a, 0), B held by its coordinates.
void ThroughDrivenPoint(ResizedCircle& f) {
  const gobject_ptr centre = f.Fixed(0, 0), through = f.Point(3, 0.2);
  ASSERT_TRUE(f.engine.add_coordinate(through.Get(), f.a * f.Number(1), SymScalar(0)));
  f.circle = f.engine.add_circle(centre.Get(), through.Get(), true);
  f.centre = [](double) { return s_point(0, 0); };
  f.radius = [](double a) { return a; };
}

// About (1, 1) with the radius a.
void ByRadius(ResizedCircle& f) {
  const gobject_ptr centre = f.Fixed(1, 1), through = f.Point(4, 1);
  f.circle = f.engine.add_circle(centre.Get(), through.Get(), true);
  ASSERT_TRUE(f.engine.add_radius(f.circle.Get(), f.a * f.Number(1)));
  f.centre = [](double) { return s_point(1, 1); };
  f.radius = [](double a) { return a; };
}

// Through (-1, 0), (1, 0) and (0, a): the centre (0, (a² - 1) / 2a), the radius (a² + 1) / 2a.
void ByThreePoints(ResizedCircle& f) {
  const gobject_ptr left = f.Fixed(-1, 0), right = f.Fixed(1, 0), top = f.Point(0, 3);
  ASSERT_TRUE(f.engine.add_coordinate(top.Get(), SymScalar(0), f.a * f.Number(1)));
  const gobject_ptr centre = f.Point(0, 1.3);
  f.circle = f.engine.add_circle(centre.Get(), top.Get(), true);
  ASSERT_TRUE(f.engine.add_incidence(left.Get(), f.circle.Get()));
  ASSERT_TRUE(f.engine.add_incidence(right.Get(), f.circle.Get()));
  f.centre = [](double a) { return s_point(0, (a * a - 1) / (2 * a)); };
  f.radius = [](double a) { return (a * a + 1) / (2 * a); };
}

struct CarrierCase {
  const char* what;
  void (*build)(ResizedCircle&);
};

const CarrierCase kCarriers[] = {
    {"a circle through a point a drives", ThroughDrivenPoint},
    {"a circle of radius a", ByRadius},
    {"a circle through three points, one driven by a", ByThreePoints},
};

// How a changes: set by the user, or found by the solve from a point added at (a / 2, 5).
enum class Change { set, solved_from_point };

struct ChangeCase {
  const char* what;
  Change change;
};

const ChangeCase kChanges[] = {
    {"a set", Change::set},
    {"a solved from a new point's coordinates", Change::solved_from_point},
};

// A coordinate as its exact tree gives it now, not as a cached number holds it.
double Evaluated(const SymScalar& exact) {
  EvaluationStamp::Advance();
  return exact.Node()->CurrentValue().value;
}

// The ends made as the document makes an arc's: points at two parameters of the circle, each
// put on it, then tied to the arc as its first and last control points.
TEST(ArcOnResizedCircle, TheEndsFollowTheCircle) {
  for (const CarrierCase& c : kCarriers) {
    for (const ChangeCase& change : kChanges) {
      for (const double scale : {1e-2, 1.0, 1e3}) {
        SCOPED_TRACE(std::string(c.what) + ", " + change.what + ", at " + std::to_string(scale));
        ResizedCircle f(scale);
        f.engine.variables().variables().Add(f.a);
        c.build(f);
        ASSERT_TRUE(f.circle);
        ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
        gobject_ptr ends[2];
        for (int i = 0; i < 2; ++i) {
          const s_point at = f.circle->point_at(ZQReal(i == 0 ? 0.4 : 1.3));
          ends[i] = f.engine.add_point_xy(SymScalar(at.x), SymScalar(at.y), true);
          ASSERT_TRUE(f.engine.add_incidence(ends[i].Get(), f.circle.Get()));
        }
        const gobject_ptr arc = f.engine.add_arc(f.circle.Get());
        ASSERT_TRUE(arc);
        f.engine.add_curve_point(arc.Get(), ends[0].Get(), 0);
        f.engine.add_curve_point(arc.Get(), ends[1].Get(), -1);
        ASSERT_EQ(f.engine.solve(false), constraint_engine::solved);
        for (const double value : {2.8, 3.5}) {
          SCOPED_TRACE(value);
          if (change.change == Change::set) {
            f.Set(value);
            EXPECT_EQ(f.engine.status(), constraint_engine::solved);
          } else {
            const gobject_ptr m = f.Point(value / 2, 5);
            ASSERT_TRUE(f.engine.add_coordinate(m.Get(), f.a * f.Number(0.5), f.Number(5)));
            EXPECT_EQ(f.engine.solve(false), constraint_engine::solved);
          }
          const s_point centre = f.centre(value);
          const s_point at(centre.x.value * scale, centre.y.value * scale);
          const double r = f.radius(value) * scale;
          const auto off = [&](const s_point& p) { return std::fabs(Gap(p, at) - r); };
          for (const gobject_ptr& end : ends) {
            const s_point p = end->position();
            EXPECT_LT(off(p), 1e-9 * r) << p.x.value << ", " << p.y.value;
            const SymBasicGeomObj* exact = SymBasicGeomObj::ForObject(end.Get());
            ASSERT_TRUE(exact);
            const SymPoint e = exact->SymbolicPoint();
            const s_point ev(Evaluated(e.GetX()), Evaluated(e.GetY()));
            EXPECT_LT(Gap(p, ev), 1e-9 * r) << ev.x.value << ", " << ev.y.value;
          }
          // The arc's own middle point, which its drawing and a sector's side follow.
          const auto* approximation = dynamic_cast<const gcurve_approximation*>(arc.Get());
          ASSERT_TRUE(approximation);
          const s_point middle = approximation->control_point(1);
          EXPECT_LT(off(middle), 1e-9 * r) << middle.x.value << ", " << middle.y.value;
        }
      }
    }
  }
}

}  // namespace sym_arc_on_resized_circle_test
