// Tests of the facade's measurements on figures built directly: distances by kind and argument
// order, angles for every side choice against their numeric read-out, directions, slopes,
// coordinates and radii, each judged by exact values re-evaluated from the tree.
#include "geometry/symbolic/SymMeasurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReadFile.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymGVector.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"
#include "geometry/symbolic/tests/support/StepFigure.h"

namespace {

using exact_checks::SameExactly;
using exact_checks::SymbolNames;
using exact_checks::ValueWith;
using step_figure::StepFigure;
using step_figure::Var;

// The tree evaluated afresh, so a cache set by hand cannot pass for the value.
double Fresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

class Measurements : public StepFigure {
 protected:
  Measurements() : measure(engine, *context) {}

  gobject_ptr ExactPoint(int x, int y) {
    gobject_ptr p(new SymGPoint(&formulas, SymPoint(SymScalar(x), SymScalar(y))));
    engine.add_object(p.Get());
    return p;
  }
  // a x + b y + c = 0 with integer coefficients, exactly.
  gobject_ptr IntLine(int a, int b, int c) {
    return ExactLine(SymLine(SymScalar(a), SymScalar(b), SymScalar(c), false));
  }
  // A circle about (x, y) whose exact radius is r.
  gobject_ptr ExactCircle(int x, int y, int r) {
    gobject_ptr c = Circle(x, y, r);
    SymBasicGeomObj::ForObject(c.Get())->SetCircle(
        SymCircle(SymScalar(x), SymScalar(y), SymScalar(r)));
    return c;
  }
  // The vector from tail to head, its record the line along it as its step leaves it.
  gobject_ptr Vector(const gobject_ptr& tail, const gobject_ptr& head) {
    gobject_ptr v(new SymGVector(&formulas, tail.Get(), head.Get()));
    engine.add_object(v.Get());
    const SymPoint t = Exact(tail), h = Exact(head);
    const SymVector d = h - t;
    // The normal is the direction turned a quarter turn anticlockwise.
    SymBasicGeomObj::ForObject(v.Get())->SetLine(SymLine(SymVector(-d.GetY(), d.GetX(), false), t));
    return v;
  }

  SymMeasurements measure;
};

struct CircleCase {
  int px, py;
  double want;
};

TEST_F(Measurements, PointToCircleIsNegativeInsideInEitherOrder) {
  const CircleCase cases[] = {{5, 0, 3}, {1, 0, -1}, {0, -7, 5}};
  const gobject_ptr circle = ExactCircle(0, 0, 2);
  for (const auto& c : cases) {
    const gobject_ptr p = ExactPoint(c.px, c.py);
    EXPECT_NEAR(Fresh(measure.symbolic_distance(circle.Get(), p.Get())), c.want, 1e-12) << c.px;
    EXPECT_NEAR(Fresh(measure.symbolic_distance(p.Get(), circle.Get())), c.want, 1e-12) << c.px;
    EXPECT_NEAR(measure.numeric_distance(p.Get(), circle.Get()).value, c.want, 1e-12) << c.px;
    EXPECT_NEAR(measure.numeric_distance(circle.Get(), p.Get()).value, c.want, 1e-12) << c.px;
  }
}

struct LineCase {
  int a, b, c;  // a x + b y + c = 0
  int px, py;
  double want;
};

TEST_F(Measurements, PointToLineIsUnsignedInEitherOrder) {
  const LineCase cases[] = {
      {0, 1, -1, 0, -2, 3},  // below a line whose normal points up
      {0, 1, -1, 4, 5, 4},
      {3, 4, 0, 3, 4, 5},  // a normal of length 5
      {-3, -4, 0, 3, 4, 5},
  };
  for (const auto& c : cases) {
    const gobject_ptr l = IntLine(c.a, c.b, c.c);
    const gobject_ptr p = ExactPoint(c.px, c.py);
    const SymScalar pl = measure.symbolic_distance(p.Get(), l.Get());
    const SymScalar lp = measure.symbolic_distance(l.Get(), p.Get());
    EXPECT_NEAR(Fresh(pl), c.want, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(Fresh(lp), c.want, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(measure.numeric_distance(l.Get(), p.Get()).value, c.want, 1e-12);
  }
}

TEST_F(Measurements, KnownDistancesAreReusedAndComeOutPositive) {
  const gobject_ptr p = ExactPoint(0, -2);
  const gobject_ptr q = ExactPoint(3, 2);
  const gobject_ptr l = IntLine(0, 1, -1);
  // The relation is stored without a sign; the point lies on the negative side.
  const SymScalar d = Var(L"d", 3), e = Var(L"e", 5);
  Relation<SymDistance>(p.Get(), l.Get(), d, true);
  Relation<SymDistance>(p.Get(), q.Get(), e, true);
  for (const SymScalar& got :
       {measure.symbolic_distance(p.Get(), l.Get()), measure.symbolic_distance(l.Get(), p.Get())}) {
    EXPECT_TRUE(SameExactly(got, d)) << got.AsString(6);
  }
  const SymScalar pq = measure.symbolic_distance(q.Get(), p.Get());
  EXPECT_TRUE(SameExactly(pq, e)) << pq.AsString(6);
}

// A measurement shares no node with the figure, so it may go to another thread. A value deeper
// than the object stream nests is still copied and exact; one deeper than the normalising walk
// follows is an error rather than the figure's own tree or an escaping exception.
TEST_F(Measurements, ResultsAreDetachedFromTheFigureOrAreAnError) {
  const gobject_ptr p = ExactPoint(0, 0), q = ExactPoint(3, 4);
  const SymScalar e = Var(L"e", 5);
  Relation<SymDistance>(p.Get(), q.Get(), e * e, true);
  const SymScalar got = measure.symbolic_distance(p.Get(), q.Get());
  OrderedSymScalarList variables;
  got.CollectDeepVariables(variables, true);
  ASSERT_EQ(variables.Count(), 1) << got.AsString(6);
  EXPECT_NE(variables.ItemAt(0).Node(), e.Node());

  int row = 1;
  for (const int steps : {ZQReadFile::kMaxObjectDepth + 100, 4 * WalkDepthGuard::kMaxWalkDepth}) {
    const gobject_ptr r = ExactPoint(0, row), s = ExactPoint(1, row++);
    SymScalar deep = e;
    for (int i = 0; i < steps; ++i) deep = deep - e;
    Relation<SymDistance>(r.Get(), s.Get(), deep, true);
    SymScalar measured = measure.symbolic_distance(r.Get(), s.Get());
    if (steps > WalkDepthGuard::kMaxWalkDepth) {
      EXPECT_EQ(measured.Node()->TypeCode(), CodeOf(NodeKind::Error)) << steps;
      continue;
    }
    ASSERT_NE(measured.Node()->TypeCode(), CodeOf(NodeKind::Error)) << steps;
    measured.Reevaluate();
    EXPECT_DOUBLE_EQ(measured.Value().value, 5.0 * (1 - steps)) << steps;
  }
}

// Known values reach the circle's centre; the measurement is still to the circle line, as the
// numeric one is.
TEST_F(Measurements, KnownCentreDistancesMeasureToTheCircleLine) {
  const gobject_ptr m = ExactPoint(0, 0), on = ExactPoint(0, 2);
  gobject_ptr circle(new SymGCircle(&formulas, m.Get(), on.Get()));
  engine.add_object(circle.Get());
  const gobject_ptr p = ExactPoint(2, 0), q = ExactPoint(3, 4);
  Relation<gincidence>(p.Get(), circle.Get());
  const SymScalar d = Var(L"d", 5);
  Relation<SymDistance>(m.Get(), q.Get(), d, true);
  const SymScalar onCircle = measure.symbolic_distance(circle.Get(), p.Get());
  EXPECT_TRUE(SameExactly(onCircle, SymScalar(0))) << onCircle.AsString(6);
  EXPECT_NEAR(measure.numeric_distance(circle.Get(), p.Get()).value, 0, 1e-12);
  const SymScalar outside = measure.symbolic_distance(q.Get(), circle.Get());
  EXPECT_TRUE(SameExactly(outside, d - SymScalar(2))) << outside.AsString(6);
  EXPECT_NEAR(measure.numeric_distance(circle.Get(), q.Get()).value, 3, 1e-12);
}

TEST_F(Measurements, PairsWithoutAFormulaMeasureZero) {
  const gobject_ptr l1 = IntLine(0, 1, -1), l2 = IntLine(1, 0, 0);
  const gobject_ptr c = ExactCircle(0, 0, 1);
  EXPECT_TRUE(measure.symbolic_distance(l1.Get(), l2.Get()).IsZero());
  EXPECT_TRUE(measure.symbolic_distance(l1.Get(), c.Get()).IsZero());
  EXPECT_TRUE(measure.symbolic_distance(nullptr, c.Get()).IsZero());
  EXPECT_EQ(measure.numeric_distance(l1.Get(), c.Get()).value, 0);
  EXPECT_TRUE(measure.symbolic_angle(l1.Get(), c.Get(), 0, 0, false).IsZero());
}

TEST_F(Measurements, PerpendicularLinesMeetAtAQuarterTurnForEverySideChoice) {
  const gobject_ptr l1 = IntLine(1, 0, -2), l2 = IntLine(0, 1, 3);
  const gobject_ptr oblique1 = IntLine(1, 1, 0), oblique2 = IntLine(1, -1, 4);
  for (int sa = -1; sa <= 1; ++sa) {
    for (int sb = -1; sb <= 1; ++sb) {
      for (auto [a, b] : {std::pair(l1, l2), std::pair(l2, l1), std::pair(oblique1, oblique2)}) {
        const SymScalar got = measure.symbolic_angle(a.Get(), b.Get(), sa, sb, false);
        EXPECT_NEAR(Fresh(got), M_PI / 2, 1e-12) << sa << " " << sb;
        EXPECT_TRUE(SameExactly(got, Pi() / SymScalar(2))) << got.AsString(6);
        EXPECT_NEAR(measure.numeric_angle(a.Get(), b.Get(), sa, sb, false).value, M_PI / 2, 1e-12);
        EXPECT_NEAR(Fresh(measure.symbolic_angle(a.Get(), b.Get(), sa, sb, true)), 90, 1e-10);
      }
    }
  }
}

TEST_F(Measurements, VectorsTurnFromTheFirstToTheSecond) {
  // (1, 0) to (0, -1): 3 pi/2, flipped to -3 pi/2 by the clockwise sense, then pi/2.
  const gobject_ptr o = ExactPoint(0, 0), x = ExactPoint(1, 0), down = ExactPoint(0, -1);
  const gobject_ptr u = Vector(o, x), v = Vector(o, down);
  EXPECT_NEAR(measure.numeric_angle(u.Get(), v.Get(), 0, 0, false).value, M_PI / 2, 1e-12);
  EXPECT_NEAR(Fresh(measure.symbolic_angle(u.Get(), v.Get(), 0, 0, false)), M_PI / 2, 1e-12);
}

struct SideCase {
  int sa, sb;
  bool half_turn;
};

TEST_F(Measurements, LikeSidesAddAHalfTurnBeforeTheSense) {
  const SideCase cases[] = {{1, 1, true}, {-1, -1, true}, {1, -1, false}, {0, 1, false}};
  // From the x axis to a line rising at 30 degrees: anticlockwise.
  const gobject_ptr a = IntLine(0, 1, 0);
  const gobject_ptr b =
      ExactLine(SymLine(-sin(Pi() / SymScalar(6)), cos(Pi() / SymScalar(6)), SymScalar(0), false));
  const double theta = 0.25;
  for (const auto& c : cases) {
    const double want = (c.half_turn ? -theta : theta) + (c.half_turn ? M_PI : 0);
    const ZQReal n = measure.orient_angle_numeric(ZQReal(theta), a.Get(), b.Get(), c.sa, c.sb);
    const SymScalar s =
        measure.orient_angle(SymScalar(ZQReal(theta)), a.Get(), b.Get(), c.sa, c.sb);
    EXPECT_NEAR(n.value, want, 1e-12) << c.sa << " " << c.sb;
    EXPECT_NEAR(Fresh(s), want, 1e-12) << c.sa << " " << c.sb;
    // The measured angle, whichever of the two angles the sides pick, is the numeric one.
    EXPECT_NEAR(Fresh(measure.symbolic_angle(a.Get(), b.Get(), c.sa, c.sb, false)),
                measure.numeric_angle(a.Get(), b.Get(), c.sa, c.sb, false).value, 1e-12);
  }
}

struct DirectionCase {
  int a, b;  // a x + b y = 0
  double want;
  double slope;
};

// Parallel lines, one normal a multiple of the other, rounded or not, either way round: the
// angle is the 0 or pi of the numeric measure, for every side choice.
TEST_F(Measurements, ParallelLinesMeetAtTheNumericAngleForEverySideChoice) {
  for (const auto& [a, b, k] : {std::tuple(-0.7, 0.3, 3.0), std::tuple(-0.1, 0.7, 1.7),
                                std::tuple(-0.7, 0.3, -3.0), std::tuple(1.0, 2.0, 1.0)}) {
    const gobject_ptr first =
        ExactLine(SymLine(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)), SymScalar(0), false));
    const gobject_ptr second =
        ExactLine(SymLine(SymScalar(ZQReal(k * a)), SymScalar(ZQReal(k * b)), SymScalar(1), false));
    for (int sa = -1; sa <= 1; sa += 2) {
      for (int sb = -1; sb <= 1; sb += 2) {
        const double got = Fresh(measure.symbolic_angle(first.Get(), second.Get(), sa, sb, false));
        EXPECT_NEAR(got, measure.numeric_angle(first.Get(), second.Get(), sa, sb, false).value,
                    1e-12)
            << a << ", " << b << " times " << k << " sides " << sa << ", " << sb;
      }
    }
  }
}

TEST_F(Measurements, DirectionsAndSlopesOfALineHeldEitherWay) {
  const DirectionCase cases[] = {{-1, 1, M_PI / 4, 1},
                                 {1, -1, 5 * M_PI / 4, 1},
                                 {0, 1, 0, 0},
                                 {0, -1, M_PI, 0},
                                 {1, 2, 2 * M_PI - std::atan(0.5), -0.5}};
  for (const auto& c : cases) {
    const gobject_ptr l = IntLine(c.a, c.b, 0);
    EXPECT_NEAR(Fresh(measure.symbolic_direction(l.Get(), false)), c.want, 1e-12) << c.a;
    EXPECT_NEAR(Fresh(measure.symbolic_direction(l.Get(), true)), c.want * 180 / M_PI, 1e-10);
    EXPECT_NEAR(measure.numeric_direction(l.Get(), false).value, c.want, 1e-12) << c.a;
    EXPECT_NEAR(measure.numeric_direction(l.Get(), true).value, c.want * 180 / M_PI, 1e-10);
    const SymScalar slope = measure.symbolic_slope(l.Get());
    EXPECT_NEAR(Fresh(slope), c.slope, 1e-12) << c.a;
  }
  // Exactly pi/4 and a slope of exactly 1.
  const gobject_ptr l = IntLine(-1, 1, 0);
  const SymScalar quarter = measure.symbolic_direction(l.Get(), false);
  EXPECT_TRUE(SameExactly(quarter, Pi() / SymScalar(4))) << quarter.AsString(6);
  EXPECT_TRUE(SameExactly(measure.symbolic_slope(l.Get()), SymScalar(1)));
}

// A line whose direction is given keeps the given value, as an angle or as a slope.
TEST_F(Measurements, GivenDirectionsAreTheMeasuredOnes) {
  const gobject_ptr angled = IntLine(-1, 2, 0), sloped = IntLine(-3, 1, 0);
  const SymScalar alpha = Var(L"alpha", std::atan(0.5)), m = Var(L"m", 3);
  Relation<SymDirection>(angled.Get(), AngleValue(alpha, 0));
  Relation<SymDirection>(sloped.Get(), m, s_vector(1 / std::sqrt(10.0), 3 / std::sqrt(10.0)));
  EXPECT_TRUE(SameExactly(measure.symbolic_direction(angled.Get(), false), alpha));
  EXPECT_TRUE(SameExactly(measure.symbolic_direction(angled.Get(), true), RadiansToDegrees(alpha)));
  EXPECT_TRUE(SameExactly(measure.symbolic_slope(sloped.Get()), m));
  // Each form answers only its own measurement; the other is read off the line.
  EXPECT_NEAR(Fresh(measure.symbolic_slope(angled.Get())), 0.5, 1e-12);
  EXPECT_NEAR(Fresh(measure.symbolic_direction(sloped.Get(), false)), std::atan(3.0), 1e-12);
}

// A vertical line has no finite slope and a vector of no length no direction; both are still
// measured, and the reduction leaves an angle that cannot be told as it is.
TEST_F(Measurements, DegenerateMeasurementsAreReturnedNotRaised) {
  const gobject_ptr vertical = IntLine(1, 0, -2);
  const SymScalar slope = measure.symbolic_slope(vertical.Get());
  EXPECT_FALSE(slope.Value().IsFinite() && std::isfinite(slope.Value().value)) << slope.AsString(6);
  EXPECT_NEAR(Fresh(measure.symbolic_direction(vertical.Get(), false)), 3 * M_PI / 2, 1e-12);
  const gobject_ptr p = ExactPoint(1, 1), q = ExactPoint(1, 1), r = ExactPoint(3, 1);
  const gobject_ptr none = Vector(p, q), along = Vector(p, r);
  const ZQReal numeric = measure.numeric_angle(none.Get(), along.Get(), 0, 0, false);
  EXPECT_TRUE(!numeric.IsFinite() || (numeric.value >= 0 && numeric.value <= M_PI))
      << numeric.value;
  EXPECT_NO_THROW(measure.symbolic_angle(none.Get(), along.Get(), 0, 0, false));
  EXPECT_NO_THROW(measure.symbolic_direction(none.Get(), true));
}

TEST_F(Measurements, CoordinatesOfPointsAndVectors) {
  const gobject_ptr p = ExactPoint(1, 2), q = ExactPoint(4, 6);
  const gobject_ptr v = Vector(p, q);
  SymScalar x, y;
  measure.symbolic_coordinates(v.Get(), x, y);
  EXPECT_TRUE(SameExactly(x, SymScalar(3))) << x.AsString(6);
  EXPECT_TRUE(SameExactly(y, SymScalar(4))) << y.AsString(6);
  measure.symbolic_coordinates(p.Get(), x, y);
  EXPECT_TRUE(SameExactly(x, SymScalar(1)));
  EXPECT_TRUE(SameExactly(y, SymScalar(2)));
  // Any other kind leaves what the caller passed.
  const gobject_ptr l = IntLine(1, 0, 0);
  x = SymScalar(7);
  y = SymScalar(8);
  measure.symbolic_coordinates(l.Get(), x, y);
  EXPECT_NEAR(Fresh(x), 7, 0);
  EXPECT_NEAR(Fresh(y), 8, 0);
}

TEST_F(Measurements, RadiusOfACircleExactlyAndNumerically) {
  const gobject_ptr c = ExactCircle(1, -1, 4);
  EXPECT_TRUE(SameExactly(measure.symbolic_radius(c.Get()), SymScalar(4)));
  EXPECT_NEAR(measure.numeric_radius(c.Get()).value, 4, 1e-12);
  EXPECT_TRUE(measure.symbolic_radius(ExactPoint(0, 0).Get()).IsZero());
}

// The interior angle at the corner opposite side a, by the law of cosines.
double LawOfCosines(double a, double b, double c) {
  return std::acos((b * b + c * c - a * a) / (2 * b * c));
}

struct MeasuredTriangle {
  double ax, ay, bx, by, cx, cy;
};

const MeasuredTriangle kMeasuredTriangles[] = {
    {0, 0, 4, 0, 1, 3},       // acute
    {0.5, 1, 6, 2, -3, 4},    // obtuse at A
    {0, 0, 10, 0, 9.5, 0.3},  // thin
    {1e3, 2e3, 4e3, 2e3, 1.5e3, 6e3},
};

// Through A: AB and AC, with the three sides known as symbols, the angle at A for every side
// choice, with A on either side of BC. No angle is right: there the interior angle and its
// supplement agree in number, and the figure cannot tell which one the expression is.
TEST_F(Measurements, AngleAtACornerFromThreeKnownSides) {
  const std::set<std::wstring> sides = {L"a", L"b", L"c"};
  for (const MeasuredTriangle& t : kMeasuredTriangles) {
    for (double mirror : {1.0, -1.0}) {
      const gobject_ptr A = Point(t.ax, mirror * t.ay), B = Point(t.bx, mirror * t.by),
                        C = Point(t.cx, mirror * t.cy);
      const double la = distance(B->position(), C->position()).value;
      const double lb = distance(A->position(), C->position()).value;
      const double lc = distance(A->position(), B->position()).value;
      const SymScalar a = Var(L"a", la), b = Var(L"b", lb), c = Var(L"c", lc);
      Relation<SymDistance>(B.Get(), C.Get(), a, true);
      Relation<SymDistance>(A.Get(), C.Get(), b, true);
      Relation<SymDistance>(A.Get(), B.Get(), c, true);
      gobject_ptr AB(new SymGSegment(&formulas, A.Get(), B.Get()));
      gobject_ptr AC(new SymGSegment(&formulas, A.Get(), C.Get()));
      engine.add_object(AB.Get());
      engine.add_object(AC.Get());
      const SymScalar law = acos(((b * b + c * c) - a * a) / ((SymScalar(2) * b) * c));
      for (int sa = -1; sa <= 1; ++sa) {
        for (int sb = -1; sb <= 1; ++sb) {
          const SymScalar got = measure.symbolic_angle(AB.Get(), AC.Get(), sa, sb, false);
          const double numeric = measure.numeric_angle(AB.Get(), AC.Get(), sa, sb, false).value;
          EXPECT_NEAR(Fresh(got), numeric, 1e-9) << t.ax << " mirror " << mirror;
          // The side choices pick the angle at A or its supplement.
          const bool interior = std::fabs(numeric - LawOfCosines(la, lb, lc)) < 1e-9;
          EXPECT_TRUE(SameExactly(got, interior ? law : Pi() - law)) << got.AsString(6);
          EXPECT_EQ(SymbolNames(got), sides) << got.AsString(6);
          for (auto [x, y, z] : {std::tuple(5.0, 6.0, 7.0), std::tuple(2.0, 3.0, 4.0)}) {
            const double want = LawOfCosines(x, y, z);
            EXPECT_NEAR(ValueWith(got, {{L"a", x}, {L"b", y}, {L"c", z}}),
                        interior ? want : M_PI - want, 1e-9);
          }
        }
      }
    }
  }
}

struct CornerCase {
  int corner;  // 0 at A, 1 at B, 2 at C
  SymScalar want;
};

// A(0, 0), B(4, 0), C(0, 3) with the integer sides 4, 3 and 5 known: exactly pi/2, acos(4/5),
// acos(3/5).
TEST_F(Measurements, TheThreeFourFiveTriangleExactly) {
  const gobject_ptr A = ExactPoint(0, 0), B = ExactPoint(4, 0), C = ExactPoint(0, 3);
  Relation<SymDistance>(A.Get(), B.Get(), SymScalar(4), true);
  Relation<SymDistance>(A.Get(), C.Get(), SymScalar(3), true);
  Relation<SymDistance>(B.Get(), C.Get(), SymScalar(5), true);
  const gobject_ptr corners[3][2] = {{A, B}, {B, C}, {C, A}};
  const SymScalar want[3] = {Pi() / SymScalar(2), acos(SymScalar(4) / SymScalar(5)),
                             acos(SymScalar(3) / SymScalar(5))};
  for (int i = 0; i < 3; ++i) {
    const gobject_ptr& q = corners[i][0];
    gobject_ptr first(new SymGSegment(&formulas, q.Get(), corners[(i + 1) % 3][0].Get()));
    gobject_ptr second(new SymGSegment(&formulas, q.Get(), corners[(i + 2) % 3][0].Get()));
    engine.add_object(first.Get());
    engine.add_object(second.Get());
    const SymScalar got = measure.symbolic_angle(first.Get(), second.Get(), 0, 0, false);
    const double numeric = measure.numeric_angle(first.Get(), second.Get(), 0, 0, false).value;
    const bool interior = std::fabs(numeric - Fresh(want[i])) < 1e-9;
    EXPECT_TRUE(SameExactly(got, interior ? want[i] : Pi() - want[i]))
        << i << ": " << got.AsString(6);
  }
}

}  // namespace
