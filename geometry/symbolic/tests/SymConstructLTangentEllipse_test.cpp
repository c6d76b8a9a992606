// Tests of the lines placed touching a conic: the tangent formula's worked cases and generated
// conics judged by the line-conic discriminant, and tangents with a free direction, a direction,
// an angle and through a point solved through the facade, tangent to the conic of moved points.
#include "geometry/symbolic/SymConstructLTangentEllipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/conic_kernels.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;
using TangentValues = std::map<std::wstring, double>;

void TangentSix(SymScalar (&k)[6], double a, double b, double c, double d, double e, double f) {
  const double v[6] = {a, b, c, d, e, f};
  for (int i = 0; i < 6; ++i) k[i] = SymScalar(ZQReal(v[i]));
}

void TangentHeldSix(SymScalar (&k)[6], const s_ellipse& c) {
  const double v[6] = {c.A.value, c.B.value, c.C.value, c.D.value, c.E.value, c.F.value};
  const wchar_t* names[6] = {L"k0", L"k1", L"k2", L"k3", L"k4", L"k5"};
  for (int i = 0; i < 6; ++i) k[i] = Var(names[i], v[i]);
}

SymLine TangentOf(const SymScalar (&k)[6], bool parabola, const SymScalar& x, const SymScalar& y,
                  int branch, int& failure) {
  return SymFormula(nullptr).TangentLineWithNormal(k, parabola, x, y, branch, failure);
}

// The unit circle with normal (1, 0) gives x + 1 = 0 and x - 1 = 0; y = x² with normal
// (2t, -1) gives the constant -t²; the normal (1, 0) along the parabola's axis and a horizontal
// normal of x² - y² = 1 have no tangent.
TEST(SymConstructLTangentEllipse, TangentFormulaWorkedCases) {
  SymScalar circle[6];
  TangentSix(circle, 1, 1, 0, 0, 0, -1);
  for (const int branch : {1, -1}) {
    int failure = 0;
    const SymLine l = TangentOf(circle, false, SymScalar(1), SymScalar(0), branch, failure);
    EXPECT_EQ(failure, 0);
    EXPECT_TRUE(exact_checks::SameExactly(l.C(), SymScalar(branch)));
  }
  SymScalar parabola[6];
  TangentSix(parabola, 1, 0, 0, 0, -0.5, 0);
  const SymScalar t = Var(L"t", 0.7);
  int failure = 0;
  const SymLine l = TangentOf(parabola, true, SymScalar(2) * t, SymScalar(-1), 1, failure);
  EXPECT_EQ(failure, 0);
  EXPECT_TRUE(exact_checks::SameExactly(l.C(), -(t * t)));
  TangentOf(parabola, true, SymScalar(1), SymScalar(0), 1, failure);
  EXPECT_EQ(failure, 1);
  SymScalar hyperbola[6];
  TangentSix(hyperbola, 1, -1, 0, 0, 0, -1);
  TangentOf(hyperbola, false, SymScalar(0), SymScalar(1), 1, failure);
  EXPECT_EQ(failure, 1);
}

// How far the line n·x + c = 0 is from touching the conic: the discriminant of the conic along
// the line, relative to the size of its terms (0 for a tangent, negative for a line that misses).
double TangentDiscriminant(const s_ellipse& q, double nx, double ny, double c) {
  const double nn = nx * nx + ny * ny;
  const double x0 = -c * nx / nn, y0 = -c * ny / nn;
  const double dx = -ny, dy = nx;
  auto form = [&](double ax, double ay, double bx, double by) {
    return q.A.value * ax * bx + q.B.value * ay * by + q.C.value * (ax * by + ay * bx);
  };
  const double alpha = form(dx, dy, dx, dy);
  const double beta = form(x0, y0, dx, dy) + q.D.value * dx + q.E.value * dy;
  const double gamma = form(x0, y0, x0, y0) + 2 * (q.D.value * x0 + q.E.value * y0) + q.F.value;
  return (beta * beta - alpha * gamma) / (beta * beta + std::fabs(alpha * gamma) + 1e-300);
}

double TangentConstantAt(const SymLine& l) {
  return l.C().Value().value / std::hypot(l.A().Value().value, l.B().Value().value);
}

// Generated ellipses, hyperbolas and parabolas at three scales and normals in every direction:
// each branch's line touches the conic, and the two branches are the two tangents, one on each
// side of the centre.
TEST(SymConstructLTangentEllipse, TangentsTouchGeneratedConics) {
  std::mt19937 random(141);
  std::uniform_real_distribution<double> u(-3, 3), turn(0, 2 * M_PI);
  int touched = 0;
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (int round = 0; round < 30; ++round) {
      const int kind = round % 3;
      const s_point f1(u(random) * scale, u(random) * scale);
      const s_point f2(u(random) * scale, u(random) * scale);
      const s_point p(u(random) * scale, u(random) * scale);
      const s_ellipse c =
          kind == 2 ? parabola_from_points(f1, f2)
                    : conic_from_foci_and_point(
                          f1, f2, p, kind == 1 ? conic_type::hyperbola : conic_type::ellipse);
      // Held in variables: a tiny constant coefficient would be folded to 0.
      SymScalar k[6];
      TangentHeldSix(k, c);
      const double angle = turn(random);
      const SymScalar x(ZQReal(std::cos(angle))), y(ZQReal(std::sin(angle)));
      double constants[2];
      int failures = 0;
      for (const int branch : {1, -1}) {
        int failure = 0;
        const SymLine l = TangentOf(k, kind == 2, x, y, branch, failure);
        failures += failure;
        if (failure) continue;
        constants[branch > 0 ? 0 : 1] = TangentConstantAt(l);
        EXPECT_NEAR(TangentDiscriminant(c, std::cos(angle), std::sin(angle), l.C().Value().value),
                    0, 1e-7)
            << "kind " << kind << " scale " << scale;
      }
      if (failures) continue;
      ++touched;
      if (kind != 2) {
        const double centre = -(std::cos(angle) * c.p0.x.value + std::sin(angle) * c.p0.y.value);
        EXPECT_LT((constants[0] - centre) * (constants[1] - centre), 0) << kind;
      }
    }
  }
  EXPECT_GT(touched, 60);
}

struct TangentFigure {
  SymFigureEngine e;
  TangentValues s;
  gobject_ptr conic;

  gobject_ptr Held(const wchar_t* x, const wchar_t* y) {
    const gobject_ptr p = e.add_point_xy(SymScalar(ZQReal(s[x])), SymScalar(ZQReal(s[y])), false);
    e.add_coordinate(p.Get(), Var(x, s[x]), Var(y, s[y]));
    return p;
  }
  // A parabola by its vertex (a, b) and focus (c, d).
  void Conic(conic_type type) {
    const gobject_ptr f1 = Held(L"a", L"b"), f2 = Held(L"c", L"d");
    if (type == conic_type::parabola) {
      conic = e.add_parabola(f1.Get(), f2.Get(), false);
      return;
    }
    const gobject_ptr on = Held(L"p", L"q");
    conic = e.add_central_conic(f1.Get(), f2.Get(), on.Get(), type, false);
  }
  s_ellipse NumericConic(const TangentValues& m, conic_type type) const {
    if (type == conic_type::parabola)
      return parabola_from_points(s_point(m.at(L"c"), m.at(L"d")), s_point(m.at(L"a"), m.at(L"b")));
    return conic_from_foci_and_point(s_point(m.at(L"a"), m.at(L"b")),
                                     s_point(m.at(L"c"), m.at(L"d")),
                                     s_point(m.at(L"p"), m.at(L"q")), type);
  }
};

// The exact line's coefficients at the values m.
void TangentLineAt(const SymLine& l, const TangentValues& m, double& a, double& b, double& c) {
  a = exact_checks::ValueWith(l.A(), m);
  b = exact_checks::ValueWith(l.B(), m);
  c = exact_checks::ValueWith(l.C(), m);
}

enum class TangentCondition { Free, Direction, Angle, ThroughPoint, ThroughPointOnConic };

// A line touching an ellipse, a hyperbola (foci and a point) or a parabola (vertex and focus)
// held in user variables, with no other condition, a direction, an angle to a held line, a held
// point on it, or a point of the conic on it: solved,
// the line touches the conic on the side it was drawn; at moved values of every variable the
// exact line touches the moved conic and meets its other condition.
TEST(SymConstructLTangentEllipse, SolvedTangentsFollowTheConicExactly) {
  std::mt19937 random(1141);
  std::uniform_real_distribution<double> shift(-0.05, 0.05);
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (const conic_type type :
         {conic_type::ellipse, conic_type::hyperbola, conic_type::parabola}) {
      for (const TangentCondition condition :
           {TangentCondition::Free, TangentCondition::Direction, TangentCondition::Angle,
            TangentCondition::ThroughPoint, TangentCondition::ThroughPointOnConic}) {
        const bool ellipse = type == conic_type::ellipse;
        TangentFigure t;
        t.s = {{L"a", -2},
               {L"b", 0.25},
               {L"c", 2},
               {L"d", -0.25},
               {L"p", ellipse ? 0.5 : 1.5},
               {L"q", ellipse ? 2.5 : 0.75},
               {L"g", 0.5},
               {L"h", 6},
               {L"m", 0.7},
               {L"n", 9}};
        for (auto& [name, value] : t.s) value *= scale;
        t.Conic(type);
        ASSERT_TRUE(t.conic);
        // Drawn above the conic, leaning a little; the hyperbola's upper branch is met by a line
        // steep enough.
        const double slope = ellipse ? 0.2 : 2.5;
        const gobject_ptr line = t.e.add_line(SymScalar(ZQReal(-slope)), SymScalar(1),
                                              SymScalar(ZQReal(-5 * scale)), false);
        gobject_ptr through, reference, onConic;
        // Turned either way from the nearly upright reference line, a line is steeper than the
        // hyperbola's asymptotes, so that it has tangents of that direction.
        const double turn = 0.3;
        const SymScalar angle = Var(L"w", turn);
        switch (condition) {
          case TangentCondition::Free: break;
          case TangentCondition::Direction:
            t.e.add_direction(line.Get(), SymScalar(ZQReal(std::atan(slope))), false);
            break;
          case TangentCondition::Angle: {
            const gobject_ptr r1 = t.Held(L"g", L"h"), r2 = t.Held(L"m", L"n");
            reference = t.e.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false);
            t.e.add_incidence(r1.Get(), reference.Get());
            t.e.add_incidence(r2.Get(), reference.Get());
            t.s[L"w"] = turn;
            t.e.add_angle(line.Get(), reference.Get(), angle, false);
            break;
          }
          case TangentCondition::ThroughPoint:
            through = t.Held(L"g", L"h");
            t.e.add_incidence(through.Get(), line.Get());
            break;
          case TangentCondition::ThroughPointOnConic: {
            const double x = type == conic_type::hyperbola ? 3 : 0.5;
            const double y = type == conic_type::ellipse ? 2.5 : 3;
            onConic =
                t.e.add_point_xy(SymScalar(ZQReal(x * scale)), SymScalar(ZQReal(y * scale)), false);
            t.e.add_incidence(onConic.Get(), t.conic.Get());
            t.e.add_incidence(onConic.Get(), line.Get());
            break;
          }
        }
        ASSERT_TRUE(t.e.add_tangency(line.Get(), t.conic.Get()));
        const char* what[] = {"free", "direction", "angle", "through point", "through its point"};
        const std::string label = std::string(what[static_cast<int>(condition)]) + " " +
                                  std::to_string(static_cast<int>(type)) + " scale " +
                                  std::to_string(scale);
        ASSERT_EQ(t.e.solve(false), constraint_engine::solved) << label;
        const s_line solved = line->as_line();
        const s_ellipse drawn = t.NumericConic(t.s, type);
        EXPECT_NEAR(TangentDiscriminant(drawn, solved.normal.x.value, solved.normal.y.value,
                                        solved.c.value),
                    0, 1e-7)
            << label;
        // Above the centre, where the line was drawn (the tangent at a point of the conic is
        // where that point is).
        if (condition != TangentCondition::Angle &&
            condition != TangentCondition::ThroughPointOnConic && type != conic_type::parabola) {
          EXPECT_GT(-solved.c.value / solved.normal.y.value, drawn.p0.y.value) << label;
        }
        const SymLine exact = SymBasicGeomObj::ForObject(line.Get())->SymbolicLine();
        for (int round = 0; round < 3; ++round) {
          TangentValues m = t.s;
          for (auto& [name, value] : m) value += shift(random) * (name == L"w" ? 1 : scale);
          double a, b, c;
          TangentLineAt(exact, m, a, b, c);
          EXPECT_NEAR(TangentDiscriminant(t.NumericConic(m, type), a, b, c), 0, 1e-7) << label;
          const double norm = std::hypot(a, b);
          if (condition == TangentCondition::Direction) {
            EXPECT_NEAR(std::fabs(a * 1 + b * slope) / (norm * std::hypot(1, slope)), 0, 1e-9);
          }
          if (condition == TangentCondition::ThroughPoint) {
            EXPECT_NEAR((a * m[L"g"] + b * m[L"h"] + c) / (norm * scale), 0, 1e-9) << label;
          }
          if (condition == TangentCondition::ThroughPointOnConic) {
            const SymPoint p = SymBasicGeomObj::ForObject(onConic.Get())->SymbolicPoint();
            const double px = exact_checks::ValueWith(p.GetX(), m);
            const double py = exact_checks::ValueWith(p.GetY(), m);
            EXPECT_NEAR((a * px + b * py + c) / (norm * scale), 0, 1e-9) << label;
          }
          if (condition == TangentCondition::Angle) {
            // The reference line through (g, h) and (m, n) turned by the angle w.
            const double rx = m[L"m"] - m[L"g"], ry = m[L"n"] - m[L"h"];
            const double between = std::atan2(rx * a + ry * b, -ry * a + rx * b);
            EXPECT_NEAR(std::cos(2 * between), std::cos(2 * m[L"w"]), 1e-9) << label;
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

// From a held point outside an ellipse, a line drawn near either tangent settles on that tangent
// and keeps to it at moved values: the exact line passes the moved point and touches the moved
// conic on the same side of the point's reference line.
TEST(SymConstructLTangentEllipse, TangentThroughPointKeepsItsTouchingPoint) {
  std::mt19937 random(2141);
  std::uniform_real_distribution<double> shift(-0.05, 0.05);
  for (const double scale : {0.01, 1.0, 37.5}) {
    for (const int which : {0, 1}) {
      TangentFigure t;
      t.s = {{L"a", -2},  {L"b", 0.25}, {L"c", 2}, {L"d", -0.25},
             {L"p", 0.5}, {L"q", 2.5},  {L"g", 1}, {L"h", 6}};
      for (auto& [name, value] : t.s) value *= scale;
      t.Conic(conic_type::ellipse);
      const s_ellipse drawn = t.NumericConic(t.s, conic_type::ellipse);
      const s_point at(t.s[L"g"], t.s[L"h"]);
      // The polar of the point meets the conic at the two touching points.
      const double px = at.x.value, py = at.y.value;
      const double pa = drawn.A.value * px + drawn.C.value * py + drawn.D.value;
      const double pb = drawn.C.value * px + drawn.B.value * py + drawn.E.value;
      const double pc = drawn.D.value * px + drawn.E.value * py + drawn.F.value;
      s_point touch[2];
      solve_status status{};
      ASSERT_EQ(
          intersect_conic_line(drawn.to_quadratic_form(), pa, pb, pc, touch[0], touch[1], status),
          2);
      const s_point goal = touch[which];
      const s_line want(s_vector(-(goal.y - at.y), goal.x - at.x), at);
      // Drawn a little turned from the tangent it should settle on.
      s_line start = want;
      start.normal = s_vector(start.normal.x + 0.05 * start.normal.length(), start.normal.y);
      start.c = -dot(start.normal, at);
      const gobject_ptr through = t.Held(L"g", L"h");
      const gobject_ptr line = t.e.add_line(SymScalar(start.normal.x), SymScalar(start.normal.y),
                                            SymScalar(start.c), false);
      t.e.add_incidence(through.Get(), line.Get());
      t.e.add_tangency(line.Get(), t.conic.Get());
      ASSERT_EQ(t.e.solve(false), constraint_engine::solved);
      s_line got = line->as_line();
      if (dot(got.normal, want.normal) < ZQReal(0)) got = got.reversed();
      const double norm = want.normal.length().value;
      EXPECT_NEAR(got.normal.x.value, want.normal.x.value / norm, 1e-9) << scale << which;
      EXPECT_NEAR(got.normal.y.value, want.normal.y.value / norm, 1e-9) << scale << which;
      int s1 = 0, s2 = 0;
      SymConstructLTangentEllipseTP::ReferenceSigns(drawn, at, want, s1, s2);
      const SymLine exact = SymBasicGeomObj::ForObject(line.Get())->SymbolicLine();
      for (int round = 0; round < 3; ++round) {
        TangentValues m = t.s;
        for (auto& [name, value] : m) value += shift(random) * scale;
        double a, b, c;
        TangentLineAt(exact, m, a, b, c);
        const s_ellipse moved = t.NumericConic(m, conic_type::ellipse);
        EXPECT_NEAR(TangentDiscriminant(moved, a, b, c), 0, 1e-7);
        int c1 = 0, d1 = 0;
        SymConstructLTangentEllipseTP::ReferenceSigns(moved, s_point(m[L"g"], m[L"h"]),
                                                      s_line(a, b, c), c1, d1);
        EXPECT_EQ(c1 * d1, s1 * s2) << "the other tangent, scale " << scale;
      }
    }
  }
}

}  // namespace

namespace {

// Lines the conic has no tangent for reset and stay unplaced: a hyperbola's tangent along a
// direction flatter than its asymptotes, and a tangent through a point inside an ellipse.
TEST(SymConstructLTangentEllipse, NoTangentLeavesTheLineUnplaced) {
  for (const bool through : {false, true}) {
    TangentFigure t;
    t.s = {{L"a", -2},
           {L"b", 0},
           {L"c", 2},
           {L"d", 0},
           {L"p", through ? 0 : 1.5},
           {L"q", through ? 1 : 0.5},
           {L"g", 0.5},
           {L"h", 0.2}};
    t.Conic(through ? conic_type::ellipse : conic_type::hyperbola);
    const gobject_ptr line = t.e.add_line(SymScalar(0), SymScalar(1), SymScalar(-3), false);
    if (through) {
      const gobject_ptr inside = t.Held(L"g", L"h");
      t.e.add_incidence(inside.Get(), line.Get());
    } else {
      t.e.add_direction(line.Get(), SymScalar(0), false);
    }
    ASSERT_TRUE(t.e.add_tangency(line.Get(), t.conic.Get()));
    t.e.solve(false);
    EXPECT_FALSE(line->is_defined()) << through;
    EXPECT_FALSE(SymConstruction::IsDetermined(line.Get())) << through;
  }
}

}  // namespace
