// Tests of the known values between graph objects: distances read from relations, the chord
// direction, stored computed distances, congruence copies, recorded directions and distances,
// and angles from known sides and heights.
#include "geometry/symbolic/SymKnownValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gincidence.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymDirectionBetweenPoints.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/KnownValueFigure.h"

namespace {

using knownfigure::Figure;
using knownfigure::Symbol;

double KnownValuesValue(const SymScalar& s) {
  return s.Value().value;
}

// The difference of two angles brought into (-pi, pi].
double AngleGap(double a, double b) {
  return std::remainder(a - b, 2 * M_PI);
}

class KnownValues : public ::testing::Test {
 protected:
  figure_engine engine;
  SymVariableContext context{&engine.symbol_spaces()};
  Figure figure;
  SymKnownValues known{context, figure};
};

// The comparison of relation values answers as the simplification of their difference does:
// floating constants equal, an ulp or less than the node tolerance apart (same), at it or beyond
// (different), at several scales and signs; integers, symbols and sums alike.
TEST(KnownValuesSameValue, AnswersAsTheSimplifiedDifference) {
  auto simplified = [](const SymScalar& x, const SymScalar& y) {
    try {
      return (x - y).RationalSimplify().IsZero();
    } catch (const AlgebraException&) {
      return false;
    }
  };
  std::vector<std::pair<SymScalar, SymScalar>> pairs;
  std::mt19937 random(80);
  std::uniform_real_distribution<double> near(-2e-8, 2e-8);
  for (double base : {0.0, 1e-9, 1e-6, 0.32276345567674536, 1.0, 2.0 * std::sqrt(2.0), 1e3, 1e6}) {
    for (double sign : {1.0, -1.0}) {
      const double a = sign * base;
      for (double b : {a, std::nextafter(a, 1e300), a + 5e-15, a + 0.5e-8, a - 0.999e-8, a + 1e-8,
                       a - 1.001e-8, a + 3e-8, a * 1.001 + 1e-3, -a})
        pairs.emplace_back(SymScalar(ZQReal(a)), SymScalar(ZQReal(b)));
      for (int k = 0; k < 20; ++k)
        pairs.emplace_back(SymScalar(ZQReal(a)), SymScalar(ZQReal(a + near(random))));
    }
  }
  const SymScalar r = Symbol(2.5), q = Symbol(2.5);
  pairs.emplace_back(r, r);
  pairs.emplace_back(r, q);
  pairs.emplace_back(SymScalar(3), SymScalar(ZQReal(3.0)));
  pairs.emplace_back(SymScalar(3), SymScalar(3));
  pairs.emplace_back(SymScalar(ZQReal(2.5)), r);
  pairs.emplace_back(r + SymScalar(1), SymScalar(1) + r);
  int same = 0;
  for (const auto& [x, y] : pairs) {
    const bool want = simplified(x, y);
    same += want ? 1 : 0;
    EXPECT_EQ(SymKnownValues::SameValue(x, y), want)
        << std::wstring(x.Node()->PrintLinear(17)) << " vs "
        << std::wstring(y.Node()->PrintLinear(17));
  }
  // Both answers occur.
  EXPECT_GT(same, 0);
  EXPECT_LT(same, static_cast<int>(pairs.size()));
}

TEST_F(KnownValues, RelationsReadAsDistancesToCentres) {
  const SymScalar unset(ZQReal(12345));
  struct Case {
    const char* what;
    gobject *a, *b;
    double want;
  };
  auto* circle = figure.Circle(1, 1, 2.5);
  auto* on = figure.Point(1, 3.5);
  figure.Incidence(on, circle);
  auto* outer1 = figure.Circle(0, 10, 2);
  auto* outer2 = figure.Circle(5, 10, 3);
  figure.Tangency(outer1, outer2);
  auto* inner1 = figure.Circle(0, 20, 3);
  auto* inner2 = figure.Circle(2, 20, 5);
  figure.Tangency(inner1, inner2);
  auto* axis = figure.Line(0, 2, 0);  // y = 0, normal up
  auto* above = figure.Circle(7, 2, 2);
  auto* below = figure.Circle(-7, -2, 2);
  figure.Tangency(above, axis);
  figure.Tangency(axis, below);
  // A distance relation whose sign disagrees with the side of the point.
  auto* low = figure.Point(3, -4);
  figure.Distance(low, axis, Symbol(4));
  auto* far = figure.Point(30, 0);
  figure.Distance(far, axis, Symbol(1.5));
  auto* p = figure.Point(3, 30);
  figure.Distance(static_cast<gcircle*>(circle)->centre.Get(), p, Symbol(29.0));
  const Case cases[] = {
      {"point on a circle: the radius", on, circle, 2.5},
      {"outer tangency: r1 + r2", outer1, outer2, 5},
      {"outer tangency, other order", outer2, outer1, 5},
      {"inner tangency: larger minus smaller", inner1, inner2, 2},
      {"inner tangency, other order", inner2, inner1, 2},
      {"circle above the line: +r", above, axis, 2},
      {"circle below the line: -r", below, axis, -2},
      {"line first, circle below: -r", axis, below, -2},
      {"point below the line: the value turned to its side", low, axis, -4},
      {"point on the line side of zero keeps the value", far, axis, 1.5},
      {"a circle through its centre's relation", circle, p, 29},
  };
  for (const Case& c : cases) {
    SymScalar out = unset;
    ASSERT_TRUE(known.FindKnownDistance(c.a, c.b, out)) << c.what;
    EXPECT_NEAR(KnownValuesValue(out), c.want, 1e-12) << c.what;
  }
  SymScalar out = unset;
  EXPECT_FALSE(known.FindKnownDistance(p, figure.Point(0, 0), out));
  EXPECT_EQ(KnownValuesValue(out), 12345);
}

TEST_F(KnownValues, DistanceBetweenByKinds) {
  auto* a = figure.Point(1, 2);
  auto* b = figure.Point(4, 6);
  auto* line = figure.Line(3, 4, -5);
  auto* circle = figure.Circle(10, 2, 3);
  EXPECT_NEAR(KnownValuesValue(known.DistanceBetween(a, b)), 5, 1e-12);
  EXPECT_NEAR(KnownValuesValue(known.DistanceBetween(b, line)), (12 + 24 - 5) / 5.0, 1e-12);
  EXPECT_NEAR(KnownValuesValue(known.DistanceBetween(line, b)), (12 + 24 - 5) / 5.0, 1e-12);
  EXPECT_NEAR(KnownValuesValue(known.DistanceBetween(a, circle)), 6, 1e-12);
  EXPECT_NEAR(KnownValuesValue(known.DistanceBetween(circle, line)), (30 + 8 - 5) / 5.0 - 3, 1e-12);
  // A segment measures as its line: the centre (10, 2) from the line through (1, 2) and (4, 6).
  auto* segment = figure.Segment(a, b);
  EXPECT_NEAR(std::fabs(KnownValuesValue(known.DistanceBetween(segment, circle->centre.Get()))),
              36 / 5.0, 1e-12);
  // A vector object is no measured kind.
  const gobject_ptr vector(new gvector(a, b));
  EXPECT_TRUE(known.DistanceBetween(a, vector.Get()).IsZero());
  EXPECT_TRUE(known.DistanceBetween(vector.Get(), circle).IsZero());
}

// Two points on one circle whose radius directions are known: the chord between them.
TEST_F(KnownValues, ChordDirectionOfTwoPointsOnACircle) {
  struct Case {
    double ta, tb;
  };
  for (const Case& c : {Case{0.3, 2.0}, Case{2.0, 0.3}, Case{-2.5, 2.8}, Case{5.9, 0.1}}) {
    Figure f;
    SymKnownValues k(context, f);
    auto* circle = f.Circle(2, -1, 3);
    gobject* m = circle->centre.Get();
    auto* a = f.Point(2 + 3 * std::cos(c.ta), -1 + 3 * std::sin(c.ta));
    auto* b = f.Point(2 + 3 * std::cos(c.tb), -1 + 3 * std::sin(c.tb));
    f.Incidence(a, circle);
    f.Incidence(b, circle);
    f.StoreDirection(m, a, Symbol(c.ta));
    f.StoreDirection(m, b, Symbol(c.tb));
    const double want = std::atan2(b->position().y.value - a->position().y.value,
                                   b->position().x.value - a->position().x.value);
    SymScalar out;
    ASSERT_TRUE(k.FindKnownValue(a, b, out)) << c.ta << " " << c.tb;
    EXPECT_NEAR(AngleGap(KnownValuesValue(out), want), 0, 1e-12) << c.ta << " " << c.tb;
    ASSERT_TRUE(k.FindKnownValue(b, a, out));
    EXPECT_NEAR(AngleGap(KnownValuesValue(out), want + M_PI), 0, 1e-12) << c.ta << " " << c.tb;
  }
}

// Two points at one known distance from a third: the chord of the isosceles triangle.
TEST_F(KnownValues, ChordDirectionOfAnIsoscelesTriangle) {
  auto* m = figure.Point(-1, 1);
  auto* a = figure.Point(-1 + 2 * std::cos(0.7), 1 + 2 * std::sin(0.7));
  auto* b = figure.Point(-1 + 2 * std::cos(2.9), 1 + 2 * std::sin(2.9));
  const SymScalar side = Symbol(2);
  figure.Distance(a, m, side);
  figure.Distance(m, b, (side * SymScalar(3)) / SymScalar(3));  // equal once simplified
  figure.StoreDirection(m, a, Symbol(0.7));
  figure.StoreDirection(m, b, Symbol(2.9));
  SymScalar out;
  ASSERT_TRUE(known.FindKnownValue(a, b, out));
  EXPECT_NEAR(
      AngleGap(KnownValuesValue(out), std::atan2(b->position().y.value - a->position().y.value,
                                                 b->position().x.value - a->position().x.value)),
      0, 1e-12);
  // Unequal distances give no chord.
  auto* c = figure.Point(-1 + 3 * std::cos(-1.0), 1 + 3 * std::sin(-1.0));
  figure.Distance(m, c, Symbol(3));
  figure.StoreDirection(m, c, Symbol(-1.0));
  EXPECT_FALSE(known.FindKnownValue(a, c, out));
}

// From the centre to a point on the circle: the known radius to another point mirrored in the
// chord between the two, on a circle or by two equal distances.
TEST_F(KnownValues, RadiusDirectionFromAChord) {
  struct Case {
    double tb, tr;
    bool byDistances;
  };
  for (const Case& c : {Case{1.0, 2.5, false}, Case{-2.0, 0.4, false}, Case{3.0, -3.0, true},
                        Case{0.2, 1.9, true}}) {
    Figure f;
    SymKnownValues k(context, f);
    auto* circle = f.Circle(1, 2, 1.5);
    gobject* centre = circle->centre.Get();
    auto* b = f.Point(1 + 1.5 * std::cos(c.tb), 2 + 1.5 * std::sin(c.tb));
    auto* r = f.Point(1 + 1.5 * std::cos(c.tr), 2 + 1.5 * std::sin(c.tr));
    if (c.byDistances) {
      const SymScalar radius = Symbol(1.5);
      f.Distance(b, centre, radius);
      f.Distance(centre, r, radius);
    } else {
      f.Incidence(b, circle);
      f.Incidence(r, circle);
    }
    f.StoreDirection(centre, r, Symbol(c.tr));
    f.StoreDirection(r, b,
                     Symbol(std::atan2(b->position().y.value - r->position().y.value,
                                       b->position().x.value - r->position().x.value)));
    SymScalar out;
    ASSERT_TRUE(k.FindKnownValue(centre, b, out)) << c.tb;
    EXPECT_NEAR(AngleGap(KnownValuesValue(out), c.tb), 0, 1e-12) << c.tb << " " << c.tr;
  }
}

TEST_F(KnownValues, StoredDirectionsReadBackwards) {
  auto* a = figure.Point(0, 0);
  auto* b = figure.Point(1, 1);
  figure.StoreDirection(b, a, Symbol(1.25 * M_PI));
  SymScalar out;
  ASSERT_TRUE(known.KnownDirectionBetween(a, b, out));
  EXPECT_NEAR(AngleGap(KnownValuesValue(out), M_PI / 4), 0, 1e-12);
  auto* l1 = figure.Line(1, 0, 0);
  auto* l2 = figure.Line(0, 1, 0);
  figure.StoreDirection(l2, l1, Symbol(0.5));
  ASSERT_TRUE(known.KnownDirectionBetween(l1, l2, out));
  EXPECT_NEAR(KnownValuesValue(out), -0.5, 1e-12);
  // From known coordinates: the direction is made once and stored, by its record call; the
  // lookups alone make nothing.
  auto* p = figure.Point(1, 0);
  auto* q = figure.Point(1, 2);
  figure.StoreCoordinates(p, SymPoint(Symbol(1), Symbol(0)));
  figure.StoreCoordinates(q, SymPoint(Symbol(1), Symbol(2)));
  EXPECT_FALSE(known.KnownDirectionBetween(p, q, out));
  EXPECT_FALSE(known.FindKnownValue(p, q, out));
  EXPECT_FALSE(figure.FindDirectionRelation(p, q));
  ASSERT_TRUE(known.RecordCoordinateDirection(p, q, out));
  EXPECT_NEAR(KnownValuesValue(out), M_PI / 2, 1e-12);
  EXPECT_TRUE(figure.FindDirectionRelation(p, q));
  ASSERT_TRUE(known.KnownDirectionBetween(p, q, out));
  EXPECT_NEAR(KnownValuesValue(out), M_PI / 2, 1e-12);
  EXPECT_FALSE(known.RecordCoordinateDirection(p, figure.Point(3, 3), out)) << "no coordinates";
}

TEST_F(KnownValues, AComputedDistanceIsStoredOnce) {
  auto* a = figure.Point(1, 1);
  auto* b = figure.Point(4, 5);
  bool found = true;
  // Not placed in this run: a named value, nothing stored even when recorded.
  const SymScalar unplaced = known.PointPointDistance(a, b, found);
  EXPECT_NEAR(KnownValuesValue(unplaced), 5, 1e-12);
  EXPECT_FALSE(found);
  known.RecordPointPointDistance(a, b, unplaced);
  EXPECT_EQ(figure.StoredDistances(), 0);
  a->set_a(gobject::a_run_context_mark, true);
  b->set_a(gobject::a_run_context_mark, true);
  const SymScalar first = known.PointPointDistance(a, b, found);
  EXPECT_FALSE(found);
  EXPECT_NEAR(KnownValuesValue(first), 5, 1e-12);
  EXPECT_EQ(figure.StoredDistances(), 0) << "the lookup stores nothing";
  known.RecordPointPointDistance(a, b, first);
  EXPECT_EQ(figure.StoredDistances(), 1);
  const SymScalar again = known.PointPointDistance(b, a, found);
  EXPECT_TRUE(found);
  EXPECT_NEAR(KnownValuesValue(again), 5, 1e-12);
  EXPECT_EQ(figure.StoredDistances(), 1);
  // Two circles: the distance of their centres, stored between the centre points.
  auto* c1 = figure.Circle(0, 0, 1);
  auto* c2 = figure.Circle(6, 8, 2);
  c1->centre->set_a(gobject::a_run_context_mark, true);
  c2->centre->set_a(gobject::a_run_context_mark, true);
  const SymScalar centres = known.PointPointDistance(c1, c2, found);
  EXPECT_NEAR(KnownValuesValue(centres), 10, 1e-12);
  known.RecordPointPointDistance(c1, c2, centres);
  EXPECT_EQ(figure.StoredDistances(), 2);
  EXPECT_TRUE(figure.FindDistanceRelation(c1->centre.Get(), c2->centre.Get()));
  // A point and a line, signed by the side.
  auto* line = figure.Line(0, -1, 2);  // y = 2, normal down
  line->set_a(gobject::a_run_context_mark, true);
  const SymScalar side = known.PointLineDistance(a, line, found);
  EXPECT_NEAR(KnownValuesValue(side), 1, 1e-12);
  known.RecordPointLineDistance(a, line, side);
  EXPECT_NEAR(KnownValuesValue(known.PointLineDistance(a, line, found)), 1, 1e-12);
  EXPECT_TRUE(found);
  EXPECT_EQ(figure.StoredDistances(), 3);
}

// Triangles Q R S with their three sides as distance relations, in both orientations.
struct Triangle {
  double qx, qy, rx, ry, sx, sy;
};
const Triangle kTriangles[] = {
    {0, 0, 4, 0, 1, 3}, {0, 0, 4, 0, -2, 3}, {1, 1, -3, 2, 2, -4}, {5, 5, 5.5, 9, 9, 4.5}};

double InteriorAngle(const Triangle& t) {
  const double ux = t.rx - t.qx, uy = t.ry - t.qy, vx = t.sx - t.qx, vy = t.sy - t.qy;
  return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

// The angle at Q turning Q->R onto Q->S, anticlockwise positive.
double DirectedAngle(gobject* q, gobject* r, gobject* s) {
  const double ux = r->position().x.value - q->position().x.value;
  const double uy = r->position().y.value - q->position().y.value;
  const double vx = s->position().x.value - q->position().x.value;
  const double vy = s->position().y.value - q->position().y.value;
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

TEST_F(KnownValues, AngleFromSidesFollowsTheFigure) {
  for (const Triangle& t : kTriangles)
    for (double mirror : {1.0, -1.0}) {
      Figure f;
      SymKnownValues k(context, f);
      auto* q = f.Point(t.qx, mirror * t.qy);
      auto* r = f.Point(t.rx, mirror * t.ry);
      auto* s = f.Point(t.sx, mirror * t.sy);
      auto length = [](gobject* x, gobject* y) {
        return std::hypot(x->position().x.value - y->position().x.value,
                          x->position().y.value - y->position().y.value);
      };
      const double a = length(q, r), b = length(q, s), c = length(r, s);
      f.Distance(q, r, Symbol(a));
      f.Distance(s, q, Symbol(b));
      f.Distance(r, s, Symbol(c));
      auto* first = f.Segment(q, r);
      auto* second = f.Segment(q, s);
      SymScalar out;
      ASSERT_TRUE(k.AngleFromSides(first, second, out));
      const double law = std::acos((a * a + b * b - c * c) / (2 * a * b));
      EXPECT_NEAR(law, InteriorAngle(t), 1e-12);
      // The law of cosines' angle, turning from the first segment to the second as drawn.
      EXPECT_NEAR(AngleGap(KnownValuesValue(out), DirectedAngle(q, r, s)), 0, 1e-9)
          << t.qx << "," << t.qy << " mirror " << mirror;
      // The mirror image turns the other way.
      if (mirror < 0) continue;
      Figure g;
      SymKnownValues km(context, g);
      auto* q2 = g.Point(t.qx, -t.qy);
      auto* r2 = g.Point(t.rx, -t.ry);
      auto* s2 = g.Point(t.sx, -t.sy);
      g.Distance(q2, r2, Symbol(a));
      g.Distance(q2, s2, Symbol(b));
      g.Distance(r2, s2, Symbol(c));
      SymScalar mirrored;
      ASSERT_TRUE(km.AngleFromSides(g.Segment(q2, r2), g.Segment(q2, s2), mirrored));
      EXPECT_NEAR(AngleGap(KnownValuesValue(mirrored), -KnownValuesValue(out)), 0, 1e-9);
    }
  // A missing side: no angle.
  auto* q = figure.Point(0, 0);
  auto* r = figure.Point(1, 0);
  auto* s = figure.Point(0, 1);
  figure.Distance(q, r, Symbol(1));
  figure.Distance(q, s, Symbol(1));
  SymScalar out;
  EXPECT_FALSE(known.AngleFromSides(figure.Segment(q, r), figure.Segment(q, s), out));
  // Segments without a common end: no angle.
  EXPECT_FALSE(
      known.AngleFromSides(figure.Segment(q, r), figure.Segment(s, figure.Point(5, 5)), out));
}

TEST_F(KnownValues, AngleFromHeightAcuteAndObtuse) {
  for (const Triangle& t : kTriangles)
    for (double size : {1e-6, 1.0, 1e5}) {
      Figure f;
      SymKnownValues k(context, f);
      auto* q = f.Point(size * t.qx, size * t.qy);
      auto* r = f.Point(size * t.rx, size * t.ry);
      auto* s = f.Point(size * t.sx, size * t.sy);
      auto* first = f.Segment(q, r);
      auto* second = f.Segment(q, s);
      const double e = size * std::hypot(t.rx - t.qx, t.ry - t.qy);
      const s_line base = second->as_line();
      const double h = signed_distance(r->position(), base).value /
                       std::hypot(base.normal.x.value, base.normal.y.value);
      f.Distance(q, r, Symbol(e));
      f.Distance(r, second, Symbol(h));
      SymScalar out;
      ASSERT_TRUE(k.AngleFromHeightEither(first, second, out));
      // asin gives the acute angle; an obtuse corner takes the supplement, then the turn.
      EXPECT_NEAR(AngleGap(KnownValuesValue(out), DirectedAngle(q, r, s)), 0, 1e-9)
          << t.qx << "," << t.qy << " size " << size;
    }
}

TEST_F(KnownValues, RecordedDirections) {
  // The chord of two points on a circle is recorded once, from a to b.
  auto* circle = figure.Circle(0, 0, 2);
  auto* a = figure.Point(2, 0);
  auto* b = figure.Point(0, 2);
  figure.Incidence(a, circle);
  figure.Incidence(b, circle);
  figure.StoreDirection(circle->centre.Get(), a, Symbol(0));
  figure.StoreDirection(circle->centre.Get(), b, Symbol(M_PI / 2));
  known.RecordDirection(a, b);
  const edge* chord = figure.FindDirectionRelation(a, b);
  ASSERT_TRUE(chord);
  EXPECT_NEAR(AngleGap(KnownValuesValue(SymEdge::ValueOfRelation(chord)), 0.75 * M_PI), 0, 1e-12);
  // Tangent lines with polar normals either way round: the direction from the centre to the
  // point of contact.
  for (double turn : {M_PI / 2, -M_PI / 2}) {
    Figure f;
    SymKnownValues k(context, f);
    auto* c = f.Circle(0, 0, 2);
    auto* line = f.Line(0, std::sin(turn), -2 * std::sin(turn));
    line->SetLine(SymLine(SymVector(std::make_unique<SymPolarVector>(SymScalar(1), Symbol(turn))),
                          Symbol(-2 * std::sin(turn))));
    auto* contact = f.Point(0, 2);
    f.Tangency(c, line);
    k.RecordTangentNormalDirection(contact, c, line);
    const edge* stored = f.FindDirectionRelation(c->centre.Get(), contact);
    ASSERT_TRUE(stored) << turn;
    EXPECT_NEAR(AngleGap(KnownValuesValue(SymEdge::ValueOfRelation(stored)), M_PI / 2), 0, 1e-12)
        << turn;
  }
}

// The same lookups over the context's own relations: the engine's objects, which outlive it,
// and the relations the context stores.
class KnownValuesInTheContext : public ::testing::Test {
 protected:
  gobject* Add(gobject* o) {
    outliving.push_back(gobject_ptr(o));
    engine.add_object(o);
    return o;
  }
  gobject* Point(double x, double y) { return Add(new knownfigure::TwinPoint(s_point(x, y))); }

  std::vector<gobject_ptr> outliving;
  figure_engine engine;
  SymVariableContext& context = SymVariableContext::InstallOn(engine);
  SymKnownValues known{context};
};

// The engine's incidences and the stored distances and directions.
TEST_F(KnownValuesInTheContext, StoreAndFindThroughTheContext) {
  gobject* m = Point(1, 1);
  gobject* a = Point(4, 5);
  gobject* b = Point(-4, 1);
  gobject* circle = Add(new knownfigure::TwinCircle(m, a));
  engine.add_object(new gincidence(b, circle));
  // The radius point's own incidence: the radius, 5.
  SymScalar out;
  ASSERT_TRUE(known.FindKnownDistance(b, circle, out));
  EXPECT_NEAR(KnownValuesValue(out), 5, 1e-12);
  // A distance computed between placed points is stored once, in the context.
  a->set_a(gobject::a_run_context_mark, true);
  b->set_a(gobject::a_run_context_mark, true);
  bool found = true;
  const SymScalar computed = known.PointPointDistance(a, b, found);
  EXPECT_NEAR(KnownValuesValue(computed), std::hypot(8, 4), 1e-12);
  EXPECT_FALSE(found);
  known.RecordPointPointDistance(a, b, computed);
  const int stored = context.Relations().count();
  EXPECT_NEAR(KnownValuesValue(known.PointPointDistance(b, a, found)), std::hypot(8, 4), 1e-12);
  EXPECT_TRUE(found);
  EXPECT_EQ(context.Relations().count(), stored);
  // Directions from the centre stored by the context give the chord from a to b.
  context.RecordKnownDirection(m, a, Symbol(std::atan2(4, 3)));
  context.RecordKnownDirection(m, b, Symbol(M_PI));
  ASSERT_TRUE(known.FindKnownValue(a, b, out));
  EXPECT_NEAR(AngleGap(KnownValuesValue(out), std::atan2(-4, -8)), 0, 1e-12);
}

// The lookups read the context and store nothing in it; the record calls store, each once.
TEST_F(KnownValuesInTheContext, LookupsLeaveTheContextAsItWas) {
  gobject* p = Point(1, 0);
  gobject* q = Point(1, 2);
  gobject* r = Point(4, 4);
  for (gobject* o : {p, q, r}) o->set_a(gobject::a_run_context_mark, true);
  context.AddCoordinatesRelation(p, SymVector(Symbol(1), Symbol(0), false));
  context.AddCoordinatesRelation(q, SymVector(Symbol(1), Symbol(2), false));
  const int before = context.Relations().count();

  SymScalar out;
  SymPoint coordinates;
  bool found = true;
  EXPECT_FALSE(known.KnownDirectionBetween(p, q, out));
  EXPECT_FALSE(known.FindKnownValue(p, q, out));
  EXPECT_FALSE(known.FindKnownDistance(p, r, out));
  const SymScalar d = known.PointPointDistance(p, r, found);
  EXPECT_FALSE(found);
  EXPECT_FALSE(context.FindDistanceRelation(p, r));
  EXPECT_FALSE(context.FindDirectionRelation(p, q));
  EXPECT_TRUE(context.FindKnownCoordinates(q, coordinates));
  EXPECT_EQ(context.Relations().count(), before);

  ASSERT_TRUE(known.RecordCoordinateDirection(p, q, out));
  EXPECT_NEAR(KnownValuesValue(out), M_PI / 2, 1e-12);
  known.RecordPointPointDistance(p, r, d);
  EXPECT_EQ(context.Relations().count(), before + 2);
  ASSERT_TRUE(known.FindKnownValue(p, q, out));
  EXPECT_NEAR(KnownValuesValue(out), M_PI / 2, 1e-12);
  ASSERT_TRUE(known.FindKnownDistance(r, p, out));
  EXPECT_NEAR(KnownValuesValue(out), 5, 1e-12);
  EXPECT_EQ(context.Relations().count(), before + 2);
}

double Dist(gobject* p, gobject* q) {
  return std::hypot(p->position().x.value - q->position().x.value,
                    p->position().y.value - q->position().y.value);
}

double Direction(gobject* from, gobject* to) {
  return std::atan2(to->position().y.value - from->position().y.value,
                    to->position().x.value - from->position().x.value);
}

// A congruence |AB| = |AC| with a free apex A, and |PQ| = |RS| with Q free, solved by the
// engine; X and Y are unrelated held points.
class CongruenceCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    a = solved.Point(0.3, 2.4, false);
    b = solved.Point(0, 0);
    c = solved.Point(2, 1);
    k3 = solved.Congruence3(solved.Segment(a, b), solved.Segment(a, c), a);
    p = solved.Point(4, 0);
    q = solved.Point(5, 2, false);
    k4 = solved.Congruence4(solved.Segment(p, q),
                            solved.Segment(solved.Point(-2, -1), solved.Point(-1, -3)));
    x = solved.Point(3, 4);
    y = solved.Point(-3, 1);
    ASSERT_TRUE(solved.Solve());
    ASSERT_NEAR(Dist(a, b), Dist(a, c), 1e-9);
    ASSERT_NEAR(Dist(p, q), std::hypot(1.0, 2.0), 1e-9);
  }

  knownfigure::SolvedFigure solved;
  figure_engine engine;
  SymVariableContext context{&engine.symbol_spaces()};
  Figure store;
  SymKnownValues known{context, store};
  gobject *a, *b, *c, *p, *q, *x, *y;
  SymGCongruence3* k3;
  SymGCongruence4* k4;
};

TEST_F(CongruenceCopies, DistancesAcrossACopy) {
  // The three-point copy stands for its apex, the four-point one for the point it was placed at.
  EXPECT_EQ(SymKnownValues::StandIn(k3), a);
  gobject* anchor = SymKnownValues::StandIn(k4);
  ASSERT_NE(anchor, k4) << "the four-point copy was placed at one of its points";
  EXPECT_NEAR(Dist(anchor, k4), 0, 1e-12);
  EXPECT_EQ(SymKnownValues::StandIn(b), b);
  EXPECT_EQ(SymKnownValues::StandIn(nullptr), nullptr);

  // A relation of the apex is found from the copy, either way round.
  store.Distance(a, x, Symbol(7.5));
  bool found = false;
  EXPECT_NEAR(KnownValuesValue(known.PointPointDistance(k3, x, found)), 7.5, 1e-12);
  EXPECT_TRUE(found);
  EXPECT_NEAR(KnownValuesValue(known.PointPointDistance(x, k3, found)), 7.5, 1e-12);
  EXPECT_TRUE(found);

  // Computed across the copies from the copied points, stored between them, found next time.
  for (gobject* o : {a, anchor, y}) o->set_a(gobject::a_run_context_mark, true);
  struct Case {
    gobject* copy;
    gobject* copied;
  };
  int stored = 0;
  for (const Case& k : {Case{k3, a}, Case{k4, anchor}}) {
    EXPECT_NEAR(KnownValuesValue(known.DistanceBetween(k.copy, y)), Dist(k.copied, y), 1e-12);
    const SymScalar computed = known.PointPointDistance(k.copy, y, found);
    EXPECT_NEAR(KnownValuesValue(computed), Dist(k.copied, y), 1e-12);
    EXPECT_FALSE(found);
    known.RecordPointPointDistance(k.copy, y, computed);
    EXPECT_EQ(store.StoredDistances(), ++stored);
    EXPECT_TRUE(store.FindDistanceRelation(k.copied, y)) << "joins the copied point";
    EXPECT_NEAR(KnownValuesValue(known.PointPointDistance(y, k.copy, found)), Dist(k.copied, y),
                1e-12);
    EXPECT_TRUE(found);
    EXPECT_EQ(store.StoredDistances(), stored);
  }
  // From a line: the signed distance of the apex.
  auto* line = store.Line(0, 1, -5);  // y = 5
  EXPECT_NEAR(std::fabs(KnownValuesValue(known.DistanceBetween(k3, line))),
              5 - a->position().y.value, 1e-12);
  EXPECT_NEAR(std::fabs(KnownValuesValue(known.PointLineDistance(k3, line, found))),
              5 - a->position().y.value, 1e-12);
  EXPECT_FALSE(found);
}

// The two ends of a congruence: the chord between them from the directions out of the apex, or
// out of the copy itself.
TEST_F(CongruenceCopies, ChordOfTheCongruenceEnds) {
  for (bool fromCopy : {false, true}) {
    Figure f;
    SymKnownValues k(context, f);
    gobject* m = fromCopy ? static_cast<gobject*>(k3) : a;
    f.StoreDirection(m, b, Symbol(Direction(a, b)));
    f.StoreDirection(m, c, Symbol(Direction(a, c)));
    SymScalar out;
    ASSERT_TRUE(k.FindKnownValue(b, c, out)) << fromCopy;
    EXPECT_NEAR(AngleGap(KnownValuesValue(out), Direction(b, c)), 0, 1e-12) << fromCopy;
    ASSERT_TRUE(k.FindKnownValue(c, b, out)) << fromCopy;
    EXPECT_NEAR(AngleGap(KnownValuesValue(out), Direction(c, b)), 0, 1e-12) << fromCopy;
  }
  // One radius direction is not enough.
  store.StoreDirection(a, b, Symbol(Direction(a, b)));
  SymScalar out;
  EXPECT_FALSE(known.FindKnownValue(b, c, out));
}

// From the apex to each end, recorded once: the second radius mirrors the first in the chord.
TEST_F(CongruenceCopies, RecordedDirectionsFromTheApex) {
  store.StoreDirection(a, c, Symbol(Direction(a, c)));
  store.StoreDirection(c, b, Symbol(Direction(c, b)));
  for (int round = 0; round < 2; ++round) {
    known.RecordCongruenceDirections(k3);
    EXPECT_EQ(store.StoredDirections(), 1) << round;
  }
  const edge* recorded = store.FindDirectionRelation(a, b);
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->first_end(), a);
  EXPECT_NEAR(AngleGap(KnownValuesValue(SymEdge::ValueOfRelation(recorded)), Direction(a, b)), 0,
              1e-12);
  // Nothing to record from a four-point congruence or from no congruence.
  for (gobject* o : {static_cast<gobject*>(k4), b, static_cast<gobject*>(nullptr)})
    known.RecordCongruenceDirections(o);
  EXPECT_EQ(store.StoredDirections(), 1);
}

TEST_F(CongruenceCopies, RecordedDistancesOnce) {
  for (int round = 0; round < 2; ++round) {
    known.RecordCongruenceDistances(k3);
    EXPECT_EQ(store.StoredDistances(), 2) << round;
  }
  for (gobject* end : {b, c}) {
    SymScalar out;
    ASSERT_TRUE(known.FindKnownDistance(a, end, out));
    EXPECT_NEAR(KnownValuesValue(out), Dist(a, end), 1e-12);
  }
  for (gobject* o : {static_cast<gobject*>(k4), b, static_cast<gobject*>(nullptr)})
    known.RecordCongruenceDistances(o);
  EXPECT_EQ(store.StoredDistances(), 2);
  // Across a copy, between the copied point and the other, in either order.
  known.RecordKnownDistance(k3, y);
  known.RecordKnownDistance(y, a);
  known.RecordKnownDistance(k3, a);
  EXPECT_EQ(store.StoredDistances(), 3);
  const edge* stored = store.FindDistanceRelation(a, y);
  ASSERT_TRUE(stored);
  EXPECT_NEAR(KnownValuesValue(SymEdge::ValueOfRelation(stored)), Dist(a, y), 1e-12);
  // Circles: between the centres, once whichever circle comes first.
  auto* c1 = store.Circle(1, 1, 1);
  auto* c2 = store.Circle(4, 5, 2);
  known.RecordKnownDistance(c1, c2);
  known.RecordKnownDistance(c2, c1);
  known.RecordKnownDistance(c1, c2->centre.Get());
  EXPECT_EQ(store.StoredDistances(), 4);
  stored = store.FindDistanceRelation(c1->centre.Get(), c2->centre.Get());
  ASSERT_TRUE(stored);
  EXPECT_NEAR(KnownValuesValue(SymEdge::ValueOfRelation(stored)), 5, 1e-12);
}

// A distance the user gave is kept: only the other end's is recorded, in the context itself.
TEST_F(CongruenceCopies, AGivenDistanceIsKeptInTheContext) {
  SymVariableContext& own = SymVariableContext::InstallOn(solved.engine);
  SymKnownValues k(own);
  solved.engine.add_object(new SymDistance(a, b, Symbol(9), true));
  const int before = own.Relations().count();
  k.RecordCongruenceDistances(k3);
  k.RecordCongruenceDistances(k3);
  EXPECT_EQ(own.Relations().count(), before + 1);
  SymScalar out;
  ASSERT_TRUE(k.FindKnownDistance(a, b, out));
  EXPECT_NEAR(KnownValuesValue(out), 9, 1e-12);
  ASSERT_TRUE(k.FindKnownDistance(c, a, out));
  EXPECT_NEAR(KnownValuesValue(out), Dist(a, c), 1e-12);
}

// The context's relations with every object open to the direction searches: what the searches
// find and record when nothing is passed by.
class SearchingEverything : public SymKnownValues::Relations {
 public:
  explicit SearchingEverything(SymVariableContext& context) : context_(context) {}
  edge* FindDistanceRelation(gobject* a, gobject* b) override {
    return dynamic_cast<edge*>(context_.FindDistanceRelation(a, b));
  }
  edge* FindDirectionRelation(gobject* a, gobject* b) override {
    return dynamic_cast<edge*>(context_.FindDirectionRelation(a, b));
  }
  void AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value) override {
    context_.AddDistanceRelation(a, b, value);
  }
  void AddDirectionRelation(gobject* a, gobject* b, const SymScalar& value) override {
    context_.RecordKnownDirection(a, b, value);
  }
  void AddOrientedDirectionRelation(gobject* a, gobject* b, const SymScalar& value,
                                    const ZQReal& angle) override {
    context_.RecordOrientedDirection(a, b, value, angle);
  }
  bool KnownCoordinates(gobject* p, SymPoint& out) override {
    const auto* found =
        dynamic_cast<const SymCoordinates*>(context_.FindKnownRelation(ce_coordinates, p, nullptr));
    if (!found) return false;
    out = SymPoint(found->Coordinates().GetX(), found->Coordinates().GetY());
    return true;
  }

 private:
  SymVariableContext& context_;
};

// One figure in an engine with its context, its points in the order they are asked about.
struct SearchedFigure {
  gobject* Add(gobject* o) {
    outliving.push_back(gobject_ptr(o));
    engine.add_object(o);
    return o;
  }
  gobject* Point(double x, double y) {
    points.push_back(Add(new knownfigure::TwinPoint(s_point(x * scale, y * scale))));
    return points.back();
  }
  // A point on the circle at the angle, joined to it by an incidence.
  gobject* On(gobject* circle, double angle) {
    const s_point c = circle->as_circle().centre;
    const double r = circle->as_circle().radius.value;
    gobject* p =
        Point((c.x.value + r * std::cos(angle)) / scale, (c.y.value + r * std::sin(angle)) / scale);
    engine.add_object(new gincidence(p, circle));
    return p;
  }
  void Coordinates(gobject* p) {
    context.AddCoordinatesRelation(
        p, SymVector(Symbol(p->position().x.value), Symbol(p->position().y.value), false));
  }
  SymScalar DirectionValue(gobject* from, gobject* to) const { return Symbol(Direction(from, to)); }

  double scale = 1;
  std::vector<gobject_ptr> outliving;
  figure_engine engine;
  SymVariableContext& context = SymVariableContext::InstallOn(engine);
  std::vector<gobject*> points;
};

// The searches pass by objects with no direction and no coordinates known; over figures where
// chords, radii and recorded coordinate directions are found (or recorded and then not found),
// at three scales, every pair asked either way finds the same values and leaves the same
// relations as searching everything does.
TEST(KnownValueSearches, PassingObjectsByFindsAndRecordsWhatSearchingEverythingDoes) {
  struct Case {
    const char* name;
    void (*build)(SearchedFigure&);
    bool finds, records;
  };
  const Case cases[] = {
      {"chord, radii stored in the context",
       [](SearchedFigure& f) {
         gobject* m = f.Point(1, -2);
         gobject* circle = f.Add(new knownfigure::TwinCircle(m, f.Point(4, 2)));
         gobject* b = f.On(circle, 0.4);
         gobject* c = f.On(circle, 2.9);
         f.On(circle, -1.7);
         f.context.RecordKnownDirection(m, b, f.DirectionValue(m, b));
         f.context.RecordKnownDirection(m, c, f.DirectionValue(m, c));
       },
       true, false},
      {"chord, radii given in the engine",
       [](SearchedFigure& f) {
         gobject* m = f.Point(0, 0);
         gobject* circle = f.Add(new knownfigure::TwinCircle(m, f.Point(0, 3)));
         gobject* b = f.On(circle, -0.8);
         gobject* c = f.On(circle, 2.2);
         f.Add(new SymDirectionBetweenPoints(m, b, f.DirectionValue(m, b)));
         f.Add(new SymDirectionBetweenPoints(c, m, f.DirectionValue(c, m)));
       },
       true, false},
      {"isosceles by equal numeric distances, radius from the chord",
       [](SearchedFigure& f) {
         gobject* m = f.Point(-1, 1);
         gobject* a = f.Point(-1 + 2 * std::cos(0.7), 1 + 2 * std::sin(0.7));
         gobject* b = f.Point(-1 + 2 * std::cos(2.9), 1 + 2 * std::sin(2.9));
         gobject* c = f.Point(3, -2);
         const SymScalar side(ZQReal(2 * f.scale));
         f.Add(new SymDistance(m, a, side, true));
         f.Add(new SymDistance(b, m, SymScalar(ZQReal(2 * f.scale)), true));
         f.Add(new SymDistance(m, c, SymScalar(ZQReal(Dist(m, c))), true));
         f.context.RecordKnownDirection(m, a, f.DirectionValue(m, a));
         f.context.RecordKnownDirection(a, b, f.DirectionValue(a, b));
       },
       true, false},
      {"coordinates at one end of a chord only",
       [](SearchedFigure& f) {
         gobject* m = f.Point(2, 1);
         gobject* circle = f.Add(new knownfigure::TwinCircle(m, f.Point(2, 4)));
         gobject* a = f.On(circle, 1.1);
         f.On(circle, -2.4);
         gobject* c = f.On(circle, 0.2);
         f.Coordinates(m);
         f.Coordinates(a);
         f.Coordinates(c);
       },
       true, true},
      {"a radius recorded from coordinates, its chord unknown",
       [](SearchedFigure& f) {
         gobject* m = f.Point(0, 0);
         gobject* r = f.Point(2, 0);
         gobject* b = f.Point(0, -2);
         f.Point(5, 5);
         const SymScalar radius(ZQReal(2 * f.scale));
         f.Add(new SymDistance(m, r, radius, true));
         f.Add(new SymDistance(b, m, radius, true));
         f.Coordinates(m);
         f.Coordinates(r);
       },
       true, true},
      {"a strip with nothing known",
       [](SearchedFigure& f) {
         for (int i = 0; i < 6; ++i) f.Point(i, i % 2);
         for (std::size_t i = 2; i < f.points.size(); ++i)
           for (std::size_t j : {i - 2, i - 1}) {
             gobject* p = f.points[i];
             gobject* q = f.points[j];
             f.Add(new SymDistance(p, q, SymScalar(ZQReal(Dist(p, q))), true));
             f.Add(new knownfigure::TwinSegment(p, q));
           }
       },
       false, false},
  };
  for (const Case& c : cases)
    for (double scale : {0.01, 1.0, 300.0}) {
      SearchedFigure passing, searching;
      passing.scale = searching.scale = scale;
      c.build(passing);
      c.build(searching);
      ASSERT_EQ(passing.points.size(), searching.points.size());
      SymKnownValues known(passing.context);
      SearchingEverything everything(searching.context);
      SymKnownValues all(searching.context, everything);
      const int before = searching.context.Relations().count();
      int found = 0;
      for (bool recording : {false, true})
        for (std::size_t i = 0; i < passing.points.size(); ++i)
          for (std::size_t j = 0; j < passing.points.size(); ++j) {
            if (i == j) continue;
            gobject* p = passing.points[i];
            gobject* q = passing.points[j];
            gobject* sp = searching.points[i];
            gobject* sq = searching.points[j];
            SymScalar x, y;
            const bool got =
                recording ? known.FindOrRecordKnownValue(p, q, x) : known.FindKnownValue(p, q, x);
            const bool want =
                recording ? all.FindOrRecordKnownValue(sp, sq, y) : all.FindKnownValue(sp, sq, y);
            const auto where = ::testing::Message() << c.name << " at " << scale << ", points " << i
                                                    << " to " << j << ", " << recording;
            ASSERT_EQ(got, want) << where;
            if (got) {
              ++found;
              EXPECT_NEAR(KnownValuesValue(x), KnownValuesValue(y), 1e-12) << where;
            }
            ASSERT_EQ(passing.context.Relations().count(), searching.context.Relations().count())
                << where;
          }
      EXPECT_EQ(found > 0, c.finds) << c.name << " at " << scale;
      EXPECT_EQ(searching.context.Relations().count() > before, c.records)
          << c.name << " at " << scale;
    }
}

// The answer whether an object has a direction or angle edge is kept in its record: after each
// change to the engine's edges, every pair asked twice with keeping on and once with it off finds
// the same value, and one that was known nowhere is found once its edge is added.
TEST(KnownValueSearches, AKeptDirectionEdgeAnswerFollowsEveryChangeToTheEdges) {
  SearchedFigure f;
  for (int i = 0; i < 5; ++i) f.Point(i, i % 2);
  std::vector<gobject*> segments;
  for (std::size_t i = 1; i < f.points.size(); ++i) {
    gobject* p = f.points[i];
    gobject* q = f.points[i - 1];
    f.Add(new SymDistance(p, q, SymScalar(ZQReal(Dist(p, q))), true));
    segments.push_back(f.Add(new knownfigure::TwinSegment(p, q)));
  }
  std::vector<gobject*> asked = f.points;
  asked.insert(asked.end(), segments.begin(), segments.end());
  SymKnownValues known(f.context);
  auto expectKeptAsFresh = [&](const char* stage) -> int {
    SCOPED_TRACE(stage);
    int found = 0;
    for (gobject* a : asked)
      for (gobject* b : asked) {
        if (a == b) continue;
        SymScalar kept, again, fresh;
        f.context.SetKeepsFoundRelations(true);
        const bool got = known.FindKnownValue(a, b, kept);
        EXPECT_EQ(known.FindKnownValue(a, b, again), got);
        f.context.SetKeepsFoundRelations(false);
        EXPECT_EQ(known.FindKnownValue(a, b, fresh), got);
        if (got) {
          EXPECT_EQ(KnownValuesValue(kept), KnownValuesValue(fresh));
        }
        found += got;
      }
    f.context.SetKeepsFoundRelations(true);
    return found;
  };
  EXPECT_EQ(expectKeptAsFresh("none known"), 0);
  gobject_ptr direction(new SymDirectionBetweenPoints(f.points[1], f.points[3],
                                                      f.DirectionValue(f.points[1], f.points[3])));
  f.engine.add_object(direction.Get());
  EXPECT_GT(expectKeptAsFresh("a direction added"), 0);
  gobject_ptr angle(new SymAngle(segments[0], segments[2], AngleValue(Symbol(0.4), 0)));
  f.engine.add_object(angle.Get());
  const int withAngle = expectKeptAsFresh("an angle added");
  f.engine.remove_object(direction.Get(), nullptr, false);
  const int withoutDirection = expectKeptAsFresh("the direction removed");
  EXPECT_LT(withoutDirection, withAngle);
  EXPECT_GT(withoutDirection, 0);
  angle->set_state(membership_state::removed);
  EXPECT_EQ(expectKeptAsFresh("the angle marked removed"), 0);
}

}  // namespace
