// Tests of the angle facts a figure implies beyond its given angles: tangencies, tangent pairs,
// congruences, transforms and regular polygons, each on a small solved figure, chased to the
// exact angle between two of its lines and judged against the figure's own turn.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/TransformedObjectCreationHandler.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/angle_constraint_engine.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace implied_facts_test {

using exact_checks::Simplified;
using exact_checks::SymbolNames;

using Names = std::set<std::wstring>;

double Evaluated(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

// Keeps the images a transform makes, in the order made.
class ImageKeeper : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr& owner, const gobject_ptr& created) override {
    sources.push_back(owner);
    images.push_back(created);
  }
  gobject_ptr ImageOf(const gobject_ptr& source) const {
    for (std::size_t i = 0; i < sources.size(); ++i)
      if (sources[i] == source) return images[i];
    return gobject_ptr();
  }
  std::vector<gobject_ptr> sources, images;
};

struct Figure {
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  // The line with normal angle a: cos(a) x + sin(a) y + c = 0.
  gobject_ptr Line(double a, double c) {
    return engine.add_line(SymScalar(ZQReal(std::cos(a))), SymScalar(ZQReal(std::sin(a))),
                           SymScalar(ZQReal(c)), false);
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
  }
  gobject_ptr Segment(const gobject_ptr& p, const gobject_ptr& q) {
    return engine.add_segment(p.Get(), q.Get(), false);
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  bool Chase(const gobject_ptr& a, const gobject_ptr& b, SymScalar& out) {
    angle_constraint_engine angles(engine.Context());
    angles.build(engine);
    return angles.angle_between(a.Get(), b.Get(), out);
  }
  // The flagged objects' images under the transform, kept in the keeper.
  void Map(const gobject_ptr& transform, const std::vector<gobject_ptr>& objects,
           ImageKeeper& keeper) {
    engine.clear_flags();
    for (const gobject_ptr& o : objects) engine.flag_object(*o);
    engine.transform_flagged(*transform, &keeper);
    engine.clear_flags();
  }

  SymFigureEngine engine;
};

// The chased value is the turn from a's normal to b's in the solved figure, exactly.
void ExpectTurn(const SymScalar& got, const gobject_ptr& a, const gobject_ptr& b) {
  const s_vector na = a->as_line().normal, nb = b->as_line().normal;
  const double want = std::atan2(nb.y.value, nb.x.value) - std::atan2(na.y.value, na.x.value);
  EXPECT_NEAR(std::cos(Evaluated(got)), std::cos(want), 1e-9) << got.AsString(6);
  EXPECT_NEAR(std::sin(Evaluated(got)), std::sin(want), 1e-9) << got.AsString(6);
}

// The radius to the point where a line touches a circle runs along the line's normal; only a
// tangency stored line first says so.
TEST(ImpliedAngleFacts, TheRadiusToThePointOfTangency) {
  for (bool line_first : {true, false}) {
    Figure f;
    const gobject_ptr o = f.Point(0.3, -0.2),
                      t = f.Point(0.3 + 2 * std::cos(0.7), -0.2 + 2 * std::sin(0.7));
    const gobject_ptr circle = f.engine.add_circle(o.Get(), t.Get(), false);
    const gobject_ptr line = f.Line(0.75, -2.1);
    ASSERT_TRUE(line_first ? f.engine.add_tangency(line.Get(), circle.Get())
                           : f.engine.add_tangency(circle.Get(), line.Get()));
    ASSERT_TRUE(f.engine.add_incidence(t.Get(), line.Get()));
    const gobject_ptr radius = f.Segment(o, t);
    ASSERT_TRUE(f.Solve());
    SymScalar got;
    ASSERT_EQ(f.Chase(line, radius, got), line_first);
    if (!line_first) continue;
    EXPECT_TRUE(SymbolNames(Simplified(got)).empty()) << got.AsString(6);
    ExpectTurn(got, line, radius);
  }
}

// Two tangents at a given angle meeting at X: XO bisects them, so the angle from either to XO
// holds the given angle alone.
TEST(ImpliedAngleFacts, TheLineFromTheMeetingOfTwoTangentsToTheCentre) {
  for (double alpha : {0.8, 1.9}) {
    Figure f;
    const SymScalar given = f.UserVariable(L"alpha", alpha);
    const gobject_ptr o = f.Point(0, 0), a = f.Point(1.5, 0);
    const gobject_ptr circle = f.engine.add_circle(o.Get(), a.Get(), false);
    const gobject_ptr l1 = f.Line(0.2, -1.5), l2 = f.Line(0.2 + alpha, -1.5);
    ASSERT_TRUE(f.engine.add_tangency(l1.Get(), circle.Get()));
    ASSERT_TRUE(f.engine.add_tangency(l2.Get(), circle.Get()));
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), given, false));
    const double r = 1.5 / std::cos(alpha / 2);
    const gobject_ptr x = f.Point(r * std::cos(0.2 + alpha / 2), r * std::sin(0.2 + alpha / 2));
    ASSERT_TRUE(f.engine.add_incidence(x.Get(), l1.Get()));
    ASSERT_TRUE(f.engine.add_incidence(x.Get(), l2.Get()));
    const gobject_ptr xo = f.Segment(x, o);
    ASSERT_TRUE(f.Solve());
    for (const gobject_ptr& tangent : {l1, l2}) {
      SymScalar got;
      ASSERT_TRUE(f.Chase(tangent, xo, got));
      EXPECT_EQ(SymbolNames(Simplified(got)), Names{L"alpha"}) << got.AsString(6);
      ExpectTurn(got, tangent, xo);
    }
  }
}

// Congruent segments from a common end make an isosceles triangle: its base angle follows from
// the apex angle.
TEST(ImpliedAngleFacts, AThreePointCongruenceIsAnIsoscelesTriangle) {
  for (double alpha : {0.6, 2.3}) {
    Figure f;
    const SymScalar given = f.UserVariable(L"alpha", alpha);
    const gobject_ptr apex = f.Point(0.2, -0.1);
    const gobject_ptr b = f.Point(0.2 + 3 * std::cos(0.4), -0.1 + 3 * std::sin(0.4));
    const gobject_ptr c =
        f.Point(0.2 + 3 * std::cos(0.4 + alpha), -0.1 + 3 * std::sin(0.4 + alpha));
    const gobject_ptr ab = f.Segment(apex, b), ac = f.Segment(apex, c), bc = f.Segment(b, c);
    ASSERT_TRUE(f.engine.add_congruence(ab.Get(), ac.Get()));
    ASSERT_TRUE(f.engine.add_angle(ab.Get(), ac.Get(), given, false));
    ASSERT_TRUE(f.Solve());
    SymScalar got;
    ASSERT_TRUE(f.Chase(ab, bc, got));
    EXPECT_EQ(SymbolNames(Simplified(got)), Names{L"alpha"}) << got.AsString(6);
    ExpectTurn(got, ab, bc);
  }
}

// Opposite sides of a parallelogram declared congruent both ways are parallel; one congruence
// alone says nothing of their directions.
TEST(ImpliedAngleFacts, AParallelogramOfCongruencesHasParallelSides) {
  for (double s : {0.01, 1.0, 40.0}) {
    for (bool both : {true, false}) {
      Figure f;
      const gobject_ptr a = f.Point(0, 0), b = f.Point(3 * s, 0.5 * s), c = f.Point(s, 2 * s),
                        d = f.Point(4 * s, 2.5 * s);
      const gobject_ptr ab = f.Segment(a, b), cd = f.Segment(c, d), bd = f.Segment(b, d),
                        ca = f.Segment(c, a);
      ASSERT_TRUE(f.engine.add_congruence(ab.Get(), cd.Get()));
      if (both) {
        ASSERT_TRUE(f.engine.add_congruence(bd.Get(), ca.Get()));
      }
      ASSERT_TRUE(f.Solve());
      SymScalar got;
      ASSERT_EQ(f.Chase(ab, cd, got), both) << s;
      if (!both) continue;
      EXPECT_TRUE(SymbolNames(Simplified(got)).empty()) << got.AsString(6);
      ExpectTurn(got, ab, cd);
    }
  }
}

// A rotation turns every segment and every line through its angle; a translation or a
// dilatation keeps directions; a reflection turns a line by twice its angle to the mirror, and the
// segment from a point to its image runs across the mirror.
TEST(ImpliedAngleFacts, TransformsCarryDirections) {
  {
    Figure f;
    const SymScalar theta = f.UserVariable(L"theta", 0.9);
    const gobject_ptr o = f.Point(0.5, 0.5), a = f.Point(2, 1), b = f.Point(1.5, 3);
    const gobject_ptr ab = f.Segment(a, b), oa = f.Segment(o, a);
    const gobject_ptr t = f.engine.add_rotation(o.Get(), theta);
    ASSERT_TRUE(t);
    ImageKeeper keeper;
    f.Map(t, {a, b, ab}, keeper);
    const gobject_ptr a2 = keeper.ImageOf(a);
    ASSERT_TRUE(a2 && keeper.ImageOf(ab));
    const gobject_ptr oa2 = f.Segment(o, a2);
    const gobject_ptr pair[][2] = {{ab, keeper.ImageOf(ab)}, {oa, oa2}};
    ASSERT_TRUE(f.Solve());
    for (const auto& [from, to] : pair) {
      SymScalar got;
      ASSERT_TRUE(f.Chase(from, to, got));
      EXPECT_EQ(SymbolNames(Simplified(got)), Names{L"theta"}) << got.AsString(6);
      ExpectTurn(got, from, to);
    }
    // The segment between the images of two points, made after the transform, turns too.
    const gobject_ptr a2b2 = f.Segment(a2, keeper.ImageOf(b));
    ASSERT_TRUE(f.Solve());
    SymScalar got;
    ASSERT_TRUE(f.Chase(ab, a2b2, got));
    ExpectTurn(got, ab, a2b2);
  }
  for (bool translation : {true, false}) {
    // A translation keeps directions; a dilatation by a negative factor keeps them up to a
    // half turn.
    Figure f;
    const gobject_ptr p = f.Point(0, 0), q = f.Point(2.5, -1), a = f.Point(2, 1),
                      b = f.Point(1.5, 3);
    const gobject_ptr t =
        translation ? f.engine.add_translation(f.engine.add_vector(p.Get(), q.Get(), false).Get())
                    : f.engine.add_dilatation(p.Get(), SymScalar(-2));
    ASSERT_TRUE(t);
    ImageKeeper keeper;
    f.Map(t, {a, b}, keeper);
    const gobject_ptr ab = f.Segment(a, b), a2b2 = f.Segment(keeper.ImageOf(a), keeper.ImageOf(b));
    ASSERT_TRUE(f.Solve());
    SymScalar got;
    ASSERT_TRUE(f.Chase(ab, a2b2, got));
    EXPECT_TRUE(SymbolNames(Simplified(got)).empty()) << got.AsString(6);
    ExpectTurn(got, ab, a2b2);
  }
  for (double alpha : {0.4, 1.1}) {
    Figure f;
    const SymScalar given = f.UserVariable(L"alpha", alpha);
    const gobject_ptr a = f.Point(2, 1), b = f.Point(1.5, 3);
    const gobject_ptr ab = f.Segment(a, b);
    const s_vector n = ab->as_line().normal;
    const gobject_ptr mirror = f.Line(std::atan2(n.y.value, n.x.value) + alpha, 0.3);
    ASSERT_TRUE(f.engine.add_angle(ab.Get(), mirror.Get(), given, false));
    const gobject_ptr t = f.engine.add_reflection(mirror.Get());
    ASSERT_TRUE(t);
    ImageKeeper keeper;
    f.Map(t, {a, b, ab}, keeper);
    const gobject_ptr a2 = keeper.ImageOf(a);
    const gobject_ptr aa2 = f.Segment(a, a2);
    const gobject_ptr a2b2 = f.Segment(a2, keeper.ImageOf(b));
    ASSERT_TRUE(f.Solve());
    for (const gobject_ptr& image : {keeper.ImageOf(ab), a2b2}) {
      SymScalar got;
      ASSERT_TRUE(f.Chase(ab, image, got));
      EXPECT_EQ(SymbolNames(Simplified(got)), Names{L"alpha"}) << got.AsString(6);
      ExpectTurn(got, ab, image);
    }
    SymScalar across;
    ASSERT_TRUE(f.Chase(mirror, aa2, across));
    EXPECT_TRUE(SymbolNames(Simplified(across)).empty()) << across.AsString(6);
    ExpectTurn(across, mirror, aa2);
  }
}

// The sides of a regular polygon turn by 2π/n from one to the next: no symbol for a number of
// sides, the count alone for a symbolic one.
TEST(ImpliedAngleFacts, TheSidesOfARegularPolygon) {
  for (bool symbolic : {false, true}) {
    for (int n : {5, 7}) {
      Figure f;
      const SymScalar count = symbolic ? f.UserVariable(L"n", n) : SymScalar(n);
      const gobject_ptr o = f.Point(0.4, -0.3), v = f.Point(2.4, 0.2);
      const gobject_ptr g = f.engine.add_regular_polygon(o.Get(), v.Get(), count);
      ASSERT_TRUE(g);
      ASSERT_TRUE(f.Solve());
      const auto& ngon = static_cast<const SymGNgon&>(*g);
      gobject_ptr corners[3];
      for (int i = 0; i < 3; ++i) corners[i] = gobject_ptr(ngon.VertexPoint(i));
      ASSERT_TRUE(corners[0] && corners[1] && corners[2]);
      const gobject_ptr s1 = f.Segment(corners[0], corners[1]),
                        s2 = f.Segment(corners[1], corners[2]);
      ASSERT_TRUE(f.Solve());
      SymScalar got;
      ASSERT_TRUE(f.Chase(s1, s2, got));
      EXPECT_EQ(SymbolNames(Simplified(got)), symbolic ? Names{L"n"} : Names{}) << got.AsString(6);
      ExpectTurn(got, s1, s2);
    }
  }
}

}  // namespace implied_facts_test
