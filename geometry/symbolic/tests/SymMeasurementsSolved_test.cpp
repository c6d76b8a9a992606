// Tests of the measurements on figures added through the facade and solved: the angle of a
// triangle given by symbolic sides and the other exact answers, each judged after full
// simplification, by the symbols it holds, and by its value at other numbers for them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using exact_checks::SameExactly;
using exact_checks::Simplified;
using exact_checks::SymbolNames;
using exact_checks::ValueWith;

double Fresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

double LawOfCosines(double a, double b, double c) {
  return std::acos((b * b + c * c - a * a) / (2 * b * c));
}

SymScalar MeasurementsSolvedInt(int v) {
  return SymScalar(v);
}

// A facade with its measurements; one per figure.
struct Figure {
  Figure() : measure(engine.Measurements()) {}

  // A user variable, entered in the variable engine as the document enters it.
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  gobject_ptr Segment(const gobject_ptr& p, const gobject_ptr& q) {
    return engine.add_segment(p.Get(), q.Get(), false);
  }
  bool Distance(const gobject_ptr& p, const gobject_ptr& q, const SymScalar& value) {
    return static_cast<bool>(engine.add_distance(p.Get(), q.Get(), value));
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // Typed text whose user variables are the variable engine's own.
  SymScalar Typed(const std::wstring& text) {
    AlgebraParser parser(1);
    const SymExpression e = parser.Parse(CEString(text.c_str()), false);
    EXPECT_EQ(parser.ErrorNumber(), 0);
    SymScalar typed = static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
    engine.consolidate_expression(typed);
    return typed;
  }

  SymFigureEngine engine;
  SymMeasurements measure;
};

// The angle from AB to AC of the numeric construction of the triangle with those sides, drawn
// as the exact one is: B at the origin, C along x, A above (or below) BC, slightly off.
double ConstructedAngle(double a, double b, double c, double above, int sa, int sb) {
  Figure f;
  const double cosB = (a * a + c * c - b * b) / (2 * a * c);
  const double ax = c * cosB + 0.05, ay = above * (c * std::sqrt(1 - cosB * cosB) - 0.05);
  const gobject_ptr B = f.Point(0, 0), C = f.Point(a + 0.1, 0.1), A = f.Point(ax, ay);
  const gobject_ptr AB = f.Segment(A, B), AC = f.Segment(A, C);
  const SymScalar sides[3] = {SymScalar(ZQReal(a)), SymScalar(ZQReal(b)), SymScalar(ZQReal(c))};
  EXPECT_TRUE(f.Distance(B, C, sides[0]) && f.Distance(A, C, sides[1]) &&
              f.Distance(A, B, sides[2]) && f.Solve());
  return f.measure.numeric_angle(AB.Get(), AC.Get(), sa, sb, false).value;
}

// A triangle ABC with BC = a, AC = b, AB = c given by user variables; the angle from AB to AC
// for every side choice, with A on either side of BC.
TEST(SolvedMeasurements, TheAngleOfATriangleGivenBySymbolicSides) {
  const double la = 6, lb = 5, lc = 4;
  const double numericA = LawOfCosines(la, lb, lc);
  const std::set<std::wstring> names = {L"a", L"b", L"c"};
  for (double above : {1.0, -1.0}) {
    Figure f;
    const SymScalar a = f.UserVariable(L"a", la), b = f.UserVariable(L"b", lb),
                    c = f.UserVariable(L"c", lc);
    // Drawn roughly: B at the origin, C along x, A above (or below) BC.
    const gobject_ptr B = f.Point(0, 0), C = f.Point(6.2, 0.1), A = f.Point(0.7, above * 3.8);
    const gobject_ptr AB = f.Segment(A, B), AC = f.Segment(A, C);
    ASSERT_TRUE(f.Distance(B, C, a));
    ASSERT_TRUE(f.Distance(A, C, b));
    ASSERT_TRUE(f.Distance(A, B, c));
    ASSERT_TRUE(f.Solve());
    const SymScalar law = acos(((b * b + c * c) - a * a) / ((MeasurementsSolvedInt(2) * b) * c));
    for (int sa = -1; sa <= 1; ++sa) {
      for (int sb = -1; sb <= 1; ++sb) {
        const SymScalar got = f.measure.symbolic_angle(AB.Get(), AC.Get(), sa, sb, false);
        const double numeric = f.measure.numeric_angle(AB.Get(), AC.Get(), sa, sb, false).value;
        EXPECT_NEAR(Fresh(got), numeric, 1e-9) << sa << " " << sb << " above " << above;
        const bool interior = std::fabs(numeric - numericA) < 1e-9;
        ASSERT_TRUE(interior || std::fabs(numeric - (M_PI - numericA)) < 1e-9) << numeric;
        EXPECT_TRUE(SameExactly(got, interior ? law : Pi() - law)) << got.AsString(6);
        EXPECT_EQ(SymbolNames(Simplified(got)), names) << got.AsString(6);
        for (auto [x, y, z] :
             {std::tuple(5.0, 6.0, 7.0), std::tuple(2.0, 3.0, 4.0), std::tuple(10.0, 7.0, 5.0)}) {
          const double want = LawOfCosines(x, y, z);
          const double there = ValueWith(got, {{L"a", x}, {L"b", y}, {L"c", z}});
          EXPECT_NEAR(there, interior ? want : M_PI - want, 1e-9);
          EXPECT_NEAR(there, ConstructedAngle(x, y, z, above, sa, sb), 1e-9)
              << x << " " << y << " " << z << " sides " << sa << " " << sb;
        }
      }
    }
  }
}

TEST(SolvedMeasurements, TwoPointsAtADistanceAreThatFarApart) {
  Figure f;
  const SymScalar d = f.UserVariable(L"d", 2.5);
  const gobject_ptr p = f.Point(1, 1), q = f.Point(3, 2);
  ASSERT_TRUE(f.Distance(p, q, d));
  ASSERT_TRUE(f.Solve());
  for (const SymScalar& got : {f.measure.symbolic_distance(p.Get(), q.Get()),
                               f.measure.symbolic_distance(q.Get(), p.Get())})
    EXPECT_TRUE(SameExactly(got, d)) << got.AsString(6);
  EXPECT_NEAR(f.measure.numeric_distance(p.Get(), q.Get()).value, 2.5, 1e-9);
}

// Sides 3, 4 and 5: the angles at the corners are exactly pi/2, acos(4/5) and acos(3/5).
TEST(SolvedMeasurements, TheThreeFourFiveTriangle) {
  Figure f;
  const gobject_ptr A = f.Point(0, 0), B = f.Point(3.5, 0.2), C = f.Point(0.3, 3.2);
  const gobject_ptr AB = f.Segment(A, B), AC = f.Segment(A, C), BC = f.Segment(B, C);
  ASSERT_TRUE(f.Distance(A, B, MeasurementsSolvedInt(4)));
  ASSERT_TRUE(f.Distance(A, C, MeasurementsSolvedInt(3)));
  ASSERT_TRUE(f.Distance(B, C, MeasurementsSolvedInt(5)));
  ASSERT_TRUE(f.Solve());
  struct Corner {
    gobject_ptr first, second;
    SymScalar want;
  };
  const Corner corners[] = {{AB, AC, Pi() / MeasurementsSolvedInt(2)},
                            {AB, BC, acos(MeasurementsSolvedInt(4) / MeasurementsSolvedInt(5))},
                            {AC, BC, acos(MeasurementsSolvedInt(3) / MeasurementsSolvedInt(5))}};
  for (const Corner& k : corners) {
    const SymScalar got = f.measure.symbolic_angle(k.first.Get(), k.second.Get(), 0, 0, false);
    const double numeric =
        f.measure.numeric_angle(k.first.Get(), k.second.Get(), 0, 0, false).value;
    EXPECT_NEAR(Fresh(got), numeric, 1e-9);
    const bool interior = std::fabs(numeric - Fresh(k.want)) < 1e-9;
    EXPECT_TRUE(SameExactly(got, interior ? k.want : Pi() - k.want)) << got.AsString(6);
  }
}

// The height of the triangle on side a.
double Height(double a, double b, double c) {
  return std::sqrt((a + b + c) * (-a + b + c) * (a - b + c) * (a + b - c)) / (2 * a);
}

TEST(SolvedMeasurements, TheDistanceFromACornerToTheFarSide) {
  const double la = 6, lb = 5, lc = 4;
  for (double above : {1.0, -1.0}) {
    Figure f;
    const SymScalar a = f.UserVariable(L"a", la), b = f.UserVariable(L"b", lb),
                    c = f.UserVariable(L"c", lc);
    const gobject_ptr B = f.Point(0, 0), C = f.Point(6.2, 0.1), A = f.Point(0.7, above * 3.8);
    const gobject_ptr BC = f.Segment(B, C);
    ASSERT_TRUE(f.Distance(B, C, a));
    ASSERT_TRUE(f.Distance(A, C, b));
    ASSERT_TRUE(f.Distance(A, B, c));
    ASSERT_TRUE(f.Solve());
    const SymScalar got = f.measure.symbolic_distance(BC.Get(), A.Get());
    EXPECT_NEAR(Fresh(got), f.measure.numeric_distance(A.Get(), BC.Get()).value, 1e-9);
    EXPECT_NEAR(Fresh(got), Height(la, lb, lc), 1e-9);
    const std::set<std::wstring> held = SymbolNames(Simplified(got));
    for (const std::wstring& name : held)
      EXPECT_TRUE(name == L"a" || name == L"b" || name == L"c") << got.AsString(6);
    for (auto [x, y, z] : {std::tuple(5.0, 6.0, 7.0), std::tuple(2.0, 3.0, 4.0)})
      EXPECT_NEAR(ValueWith(got, {{L"a", x}, {L"b", y}, {L"c", z}}), Height(x, y, z), 1e-9);
  }
}

// The point where x + y = s meets x - y = t is ((s + t)/2, (s - t)/2).
TEST(SolvedMeasurements, ThePointOnTwoLinesGivenByEquations) {
  Figure f;
  f.UserVariable(L"s", 5);
  f.UserVariable(L"t", 1);
  const gobject_ptr l1 = f.engine.add_line(MeasurementsSolvedInt(1), MeasurementsSolvedInt(2),
                                           MeasurementsSolvedInt(-4), false);
  const gobject_ptr l2 = f.engine.add_line(MeasurementsSolvedInt(2), MeasurementsSolvedInt(-1),
                                           MeasurementsSolvedInt(-1), false);
  const gobject_ptr p = f.Point(2.5, 1.5);
  ASSERT_TRUE(f.engine.add_line_equation(l1.Get(), f.Typed(L"x+y=s")));
  ASSERT_TRUE(f.engine.add_line_equation(l2.Get(), f.Typed(L"x-y=t")));
  ASSERT_TRUE(f.engine.add_incidence(p.Get(), l1.Get()));
  ASSERT_TRUE(f.engine.add_incidence(p.Get(), l2.Get()));
  ASSERT_TRUE(f.Solve());
  SymScalar x, y;
  f.measure.symbolic_coordinates(p.Get(), x, y);
  const SymScalar s = f.Typed(L"s"), t = f.Typed(L"t");
  EXPECT_TRUE(SameExactly(x, (s + t) / MeasurementsSolvedInt(2))) << x.AsString(6);
  EXPECT_TRUE(SameExactly(y, (s - t) / MeasurementsSolvedInt(2))) << y.AsString(6);
  EXPECT_NEAR(ValueWith(x, {{L"s", 7}, {L"t", -3}}), 2, 1e-9);
  EXPECT_NEAR(ValueWith(y, {{L"s", 7}, {L"t", -3}}), 5, 1e-9);
}

// A line at the angle alpha to a free line: the angle measured between them is alpha (or its
// supplement, as the side choices pick).
TEST(SolvedMeasurements, ALineAtAGivenAngleToAFreeLine) {
  Figure f;
  const SymScalar alpha = f.UserVariable(L"alpha", 0.6);
  const gobject_ptr l1 = f.engine.add_line(MeasurementsSolvedInt(1), MeasurementsSolvedInt(3),
                                           MeasurementsSolvedInt(-2), false);
  const gobject_ptr l2 = f.engine.add_line(MeasurementsSolvedInt(2), MeasurementsSolvedInt(-1),
                                           MeasurementsSolvedInt(1), false);
  ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
  ASSERT_TRUE(f.Solve());
  for (int sa = -1; sa <= 1; ++sa) {
    for (int sb = -1; sb <= 1; ++sb) {
      const SymScalar got = f.measure.symbolic_angle(l1.Get(), l2.Get(), sa, sb, false);
      const double numeric = f.measure.numeric_angle(l1.Get(), l2.Get(), sa, sb, false).value;
      EXPECT_NEAR(Fresh(got), numeric, 1e-9);
      const bool same = std::fabs(numeric - 0.6) < 1e-9;
      ASSERT_TRUE(same || std::fabs(numeric - (M_PI - 0.6)) < 1e-9) << numeric;
      EXPECT_TRUE(SameExactly(got, same ? alpha : Pi() - alpha)) << got.AsString(6);
    }
  }
}

// A line given by its equation is placed absolutely: distances to it evaluate to those of the
// figure and keep the symbols of the points' places.
TEST(SolvedMeasurements, DistancesToALineGivenByItsEquation) {
  Figure f;
  f.UserVariable(L"s", 5);
  const SymScalar d = f.UserVariable(L"d", 2);
  const gobject_ptr line = f.engine.add_line(MeasurementsSolvedInt(1), MeasurementsSolvedInt(2),
                                             MeasurementsSolvedInt(-4), false);
  const gobject_ptr p = f.Point(4.5, 3.5), q = f.Point(1, 1);
  ASSERT_TRUE(f.engine.add_line_equation(line.Get(), f.Typed(L"x+y=s")));
  ASSERT_TRUE(f.Distance(p, q, d));
  ASSERT_TRUE(f.Solve());
  for (const gobject_ptr& point : {p, q}) {
    const SymScalar got = f.measure.symbolic_distance(point.Get(), line.Get());
    EXPECT_NEAR(Fresh(got), f.measure.numeric_distance(point.Get(), line.Get()).value, 1e-9)
        << got.AsString(6);
    EXPECT_GT(SymbolNames(Simplified(got)).size(), 1u) << got.AsString(6);
  }
}

// Every measurement leaves the frame as it found it: on random triangles a random sequence of
// coordinates, directions, slopes, angles and distances, each exact value evaluated afresh
// against the numeric figure, whatever came before it.
TEST(SolvedMeasurements, EachMeasurementLeavesTheFrameAsItFoundIt) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> jitter(-0.05, 0.05);
  for (int round = 0; round < 6; ++round) {
    Figure f;
    const double la = 6, lb = 5, lc = 4;
    const SymScalar a = f.UserVariable(L"a", la), b = f.UserVariable(L"b", lb);
    // The triangle of the sides, drawn slightly off: B near the origin, C along x.
    const double cosB = (la * la + lc * lc - lb * lb) / (2 * la * lc);
    const gobject_ptr B = f.Point(0.02 + jitter(random), -0.03 + jitter(random));
    const gobject_ptr C = f.Point(la + jitter(random), 0.04 + jitter(random));
    const gobject_ptr A = f.Point(lc * cosB + jitter(random), lc * std::sqrt(1 - cosB * cosB));
    const gobject_ptr AB = f.Segment(A, B), AC = f.Segment(A, C), BC = f.Segment(B, C);
    ASSERT_TRUE(f.Distance(B, C, a) && f.Distance(A, C, b) &&
                f.Distance(A, B, MeasurementsSolvedInt(4)));
    ASSERT_TRUE(f.Solve());
    // The solve's own angle symbols are the exact pass's, not a measurement's.
    f.engine.ensure_exact();
    SymVariableContext& context = f.engine.Context();
    const std::int32_t angleSymbols = context.AngleSymbols().Count();
    const gobject_ptr points[3] = {A, B, C};
    const gobject_ptr sides[3] = {AB, AC, BC};
    std::uniform_int_distribution<int> pick(0, 2), kind(0, 4);
    for (int step = 0; step < 12; ++step) {
      const int k = kind(random);
      const gobject_ptr& p = points[pick(random)];
      const gobject_ptr& s1 = sides[pick(random)];
      const gobject_ptr& s2 = sides[pick(random)];
      switch (k) {
        case 0: {
          SymScalar x, y;
          f.measure.symbolic_coordinates(p.Get(), x, y);
          EXPECT_NEAR(Fresh(x), p->position().x.value, 1e-9) << step;
          EXPECT_NEAR(Fresh(y), p->position().y.value, 1e-9) << step;
          break;
        }
        case 1: {
          const double got = Fresh(f.measure.symbolic_direction(s1.Get(), false));
          const double want = f.measure.numeric_direction(s1.Get(), false).value;
          EXPECT_NEAR(std::cos(got), std::cos(want), 1e-9) << step;
          EXPECT_NEAR(std::sin(got), std::sin(want), 1e-9) << step;
          EXPECT_GE(got, -1e-12);
          EXPECT_LT(got, 2 * M_PI + 1e-12);
          break;
        }
        case 2: {
          const double got = Fresh(f.measure.symbolic_slope(s1.Get()));
          const double want = std::tan(f.measure.numeric_direction(s1.Get(), false).value);
          EXPECT_NEAR(got, want, 1e-8 * (1 + std::fabs(want))) << step;
          break;
        }
        case 3: {
          if (s1.Get() == s2.Get()) break;
          const double got = Fresh(f.measure.symbolic_angle(s1.Get(), s2.Get(), 0, 0, false));
          EXPECT_NEAR(got, f.measure.numeric_angle(s1.Get(), s2.Get(), 0, 0, false).value, 1e-9)
              << step;
          break;
        }
        default: {
          const gobject_ptr& q = points[pick(random)];
          if (p.Get() == q.Get()) break;
          EXPECT_NEAR(Fresh(f.measure.symbolic_distance(p.Get(), q.Get())),
                      f.measure.numeric_distance(p.Get(), q.Get()).value, 1e-9)
              << step;
        }
      }
      EXPECT_EQ(context.AngleSymbols().Count(), angleSymbols);
    }
  }
}

// A strip of points, each at user-variable distances from the two before it: every point's
// derivation runs through all earlier ones, so the measured tree is as deep as the strip is long
// (at 600 points, far deeper than the object stream nests).
struct LongStrip {
  explicit LongStrip(int n) {
    for (int i = 0; i < n; ++i) points.push_back(f.Point(i, i % 2 ? 0.9 : 0));
    for (int k = 2; k < n; ++k) {
      for (int back : {1, 2}) {
        const gobject_ptr& p = points[static_cast<std::size_t>(k)];
        const gobject_ptr& q = points[static_cast<std::size_t>(k - back)];
        const std::wstring name = L"d" + std::to_wstring(k) + L"_" + std::to_wstring(back);
        f.Distance(p, q,
                   f.UserVariable(name.c_str(), ::distance(p->position(), q->position()).value));
      }
    }
  }
  Figure f;
  std::vector<gobject_ptr> points;
};

TEST(SolvedMeasurements, ADistanceAcrossALongStripIsExactNotAnError) {
  for (int n : {10, 600}) {
    LongStrip strip(n);
    ASSERT_TRUE(strip.f.Solve()) << n;
    const SymScalar got =
        strip.f.measure.symbolic_distance(strip.points.front().Get(), strip.points.back().Get());
    ASSERT_TRUE(got.Node()) << n;
    EXPECT_NE(got.Node()->TypeCode(), CodeOf(NodeKind::Error)) << n;
    EXPECT_NEAR(
        Fresh(got),
        strip.f.measure.numeric_distance(strip.points.front().Get(), strip.points.back().Get())
            .value,
        1e-9)
        << n;
  }
}

}  // namespace
