// Tests of the rewrite rules on the smallest figures that need them: the planner rewrites the
// key relation, and the figure's exact results carry the key's value through the replacement.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymEdgeReplacementRules.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace rewrite_rules_test {

using exact_checks::SameExactly;
using exact_checks::Simplified;
using exact_checks::SymbolNames;

SymScalar Int(int v) {
  return SymScalar(v);
}

SymScalar Real(double v) {
  return SymScalar(ZQReal(v));
}

[[maybe_unused]] double Fresh(SymScalar s) {
  s.Reevaluate();
  return s.Value().value;
}

struct Figure {
  Figure() : measure(engine.Measurements()) {}
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) { return engine.add_point_xy(Real(x), Real(y), true); }
  gobject_ptr LineThrough(double x0, double y0, double x1, double y1) {
    const double a = y1 - y0, b = x0 - x1;
    return engine.add_line(Real(a), Real(b), Real(-(a * x0 + b * y0)), false);
  }
  SymScalar Typed(const wchar_t* text) {
    AlgebraParser parser(1);
    const SymExpression e = parser.Parse(CEString(text), false);
    EXPECT_EQ(parser.ErrorNumber(), 0);
    SymScalar typed = static_cast<const SymExpressionScalar*>(e.Object())->Scalar();
    engine.consolidate_expression(typed);
    return typed;
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // The temporary relations the last plan added.
  std::vector<gobject*> Temporaries() {
    std::vector<gobject*> found;
    engine.objects().for_each([&](gobject& o) {
      if (!o.is_removed() && o.is_temporary()) found.push_back(&o);
    });
    return found;
  }

  // One pass of the rules over the figure as a new plan starts.
  bool Rewrite() {
    engine.reset_plan(true);
    engine.set_holds(engine.hold_free_objects());
    return replacer->apply_rules(engine);
  }
  // The one temporary relation a rewrite added, or null.
  gobject* Replacement() {
    const std::vector<gobject*> t = Temporaries();
    return t.size() == 1 ? t[0] : nullptr;
  }

  SymFigureEngine engine;
  SymMeasurements measure;
  std::unique_ptr<SymbolicEdgeReplacer> replacer = MakeSymbolicEdgeReplacer();
};

gobject* Other(gobject* relation, gobject* end) {
  auto* e = static_cast<edge*>(relation);
  return e->first_end() == end ? e->second_end() : e->first_end();
}

// A distance from a circle's centre to a point on it becomes the circle's radius, whichever way
// round the distance was stored; the key is switched off until the plan is reset.
TEST(RewriteRules, ACentreToCircleDistanceIsTheRadius) {
  for (bool reversed : {false, true}) {
    Figure f;
    const SymScalar r = f.UserVariable(L"r", 3);
    const gobject_ptr M = f.Point(0, 0), Q = f.Point(2, 0.5), P = f.Point(0.5, 2.5);
    const gobject_ptr C = f.engine.add_circle(M.Get(), Q.Get(), false);
    ASSERT_TRUE(f.engine.add_incidence(P.Get(), C.Get()));
    const gobject_ptr key = reversed ? f.engine.add_distance(P.Get(), M.Get(), r)
                                     : f.engine.add_distance(M.Get(), P.Get(), r);
    ASSERT_TRUE(key);
    ASSERT_TRUE(f.Solve());
    ASSERT_TRUE(f.Rewrite()) << reversed;
    const auto* radius = dynamic_cast<const SymRadius*>(f.Replacement());
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->first_end(), C.Get());
    EXPECT_TRUE(SameExactly(radius->Value(), r)) << radius->Value().AsString(6);
    EXPECT_NEAR(C->as_circle().radius.value, 3, 1e-9);
    EXPECT_TRUE(key->is_planned());
    // A reset gives the graph back as it was.
    f.engine.reset_plan(true);
    EXPECT_TRUE(f.Temporaries().empty());
    EXPECT_FALSE(key->is_planned());
    // With a radius of its own the circle takes no second one.
    ASSERT_TRUE(f.engine.add_radius(C.Get(), Int(2)));
    EXPECT_FALSE(f.Rewrite());
    EXPECT_TRUE(f.Temporaries().empty());
    EXPECT_FALSE(key->is_planned());
  }
}

// A rule that matches but stores no replacement has not fired: nothing takes the key's place,
// so the key stays on.
TEST(RewriteRules, AMatchWithoutAReplacementLeavesTheKeyOn) {
  struct matches_only : sym_replace_dist_between_center_and_circumference_point {
    bool make_replacement() override { return true; }
  };
  Figure f;
  const gobject_ptr M = f.Point(0, 0), Q = f.Point(2, 0.5), P = f.Point(0.5, 2.5);
  const gobject_ptr C = f.engine.add_circle(M.Get(), Q.Get(), false);
  ASSERT_TRUE(f.engine.add_incidence(P.Get(), C.Get()));
  const gobject_ptr key = f.engine.add_distance(M.Get(), P.Get(), Int(3));
  std::vector<std::unique_ptr<edge_replacement_rule>> rules;
  rules.push_back(std::make_unique<matches_only>());
  f.replacer = std::make_unique<SymbolicEdgeReplacer>(std::move(rules));
  f.engine.reset_plan(true);
  f.engine.set_holds(f.engine.hold_free_objects());
  const std::int32_t countM = M->constraint_count(), countP = P->constraint_count();
  EXPECT_FALSE(f.replacer->apply_rules(f.engine));
  EXPECT_FALSE(key->is_planned());
  EXPECT_TRUE(f.Temporaries().empty());
  EXPECT_EQ(M->constraint_count(), countM);
  EXPECT_EQ(P->constraint_count(), countP);
}

// Three points on a line: the distance from the first to the third by their order along it.
TEST(RewriteRules, ThreePointsOnALineAddUpByTheirOrder) {
  struct Case {
    double b, c;  // positions along the line, A at 0
    int sign_ab;  // AC = sign_ab * AB + sign_bc * BC
    int sign_bc;
  } cases[] = {{2, 5, 1, 1}, {5, 2, 1, -1}, {2, -3, -1, 1}};
  for (const Case& k : cases) {
    Figure f;
    const SymScalar a = f.UserVariable(L"a", std::fabs(k.b)),
                    b = f.UserVariable(L"b", std::fabs(k.c - k.b));
    const gobject_ptr L = f.LineThrough(0, 0, 1, 0);
    const gobject_ptr A = f.Point(0, 0), B = f.Point(k.b, 0), C = f.Point(k.c, 0);
    for (const gobject_ptr& p : {A, B, C}) ASSERT_TRUE(f.engine.add_incidence(p.Get(), L.Get()));
    ASSERT_TRUE(f.engine.add_distance(A.Get(), B.Get(), a));
    ASSERT_TRUE(f.engine.add_distance(B.Get(), C.Get(), b));
    ASSERT_TRUE(f.Rewrite()) << k.b << " " << k.c;
    const auto* d = dynamic_cast<const SymDistance*>(f.Replacement());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Other(const_cast<SymDistance*>(d), A.Get()), C.Get());
    const SymScalar want = Int(k.sign_ab) * a + Int(k.sign_bc) * b;
    EXPECT_TRUE(SameExactly(d->Value(), want)) << d->Value().AsString(6);
    EXPECT_NEAR(Fresh(d->Value()), std::fabs(k.c), 1e-12);
  }
}

// Angles from one line to two others give the angle between those two: the replacement holds
// in the solved figure and carries only the two given angles. A sum above a turn is brought back
// once; a sum of exactly a turn stays a turn.
TEST(RewriteRules, TwoAnglesFromOneLineGiveTheAngleBetweenTheOthers) {
  struct Case {
    double first, second;
  } cases[] = {{0.7, 1.1}, {2.5, 3.0}, {1.2, 0.4}, {0.9, 0.9}};
  for (const Case& k : cases) {
    Figure f;
    const SymScalar alpha = f.UserVariable(L"alpha", k.first);
    const SymScalar beta = f.UserVariable(L"beta", k.second);
    const gobject_ptr l1 = f.LineThrough(0, 0, 1, 0.1), l2 = f.LineThrough(0, 1, 1, 2),
                      l3 = f.LineThrough(0, 2, 1, 4);
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l3.Get(), beta, false));
    ASSERT_TRUE(f.Solve());
    ASSERT_TRUE(f.Rewrite());
    auto* angle = dynamic_cast<SymAngle*>(f.Replacement());
    ASSERT_NE(angle, nullptr);
    EXPECT_TRUE(angle->is_satisfied(ZQReal(1e-9))) << k.first << " " << k.second;
    EXPECT_EQ(SymbolNames(Simplified(angle->Value())), (std::set<std::wstring>{L"alpha", L"beta"}));
    const double got = Fresh(angle->Value());
    EXPECT_GT(got, 0) << k.first << " " << k.second;
    EXPECT_LE(got, 2 * M_PI) << k.first << " " << k.second;
  }
}

// A direction of one line and the angle from it to another: the other's direction, which the
// solved figure has, in the two given values only.
TEST(RewriteRules, ADirectionCarriesOverAnAngle) {
  for (auto [d, a] : {std::pair(0.3, 0.7), std::pair(5.9, 1.2), std::pair(2.0, 4.0)}) {
    Figure f;
    const SymScalar delta = f.UserVariable(L"delta", d), alpha = f.UserVariable(L"alpha", a);
    const gobject_ptr l1 = f.LineThrough(0, 0, 1, 0.3), l2 = f.LineThrough(0, 1, 1, 2);
    ASSERT_TRUE(f.engine.add_direction(l1.Get(), delta, false));
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), alpha, false));
    ASSERT_TRUE(f.Solve());
    ASSERT_TRUE(f.Rewrite());
    const auto* direction = dynamic_cast<const SymDirection*>(f.Replacement());
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(direction->first_end(), l2.Get());
    const double got = Fresh(direction->Value());
    const s_vector n = l2->as_line().normal;
    // Along the solved line: perpendicular to its normal.
    EXPECT_NEAR(std::cos(got) * n.x.value + std::sin(got) * n.y.value, 0, 1e-9) << d << " " << a;
    EXPECT_GT(got, 0);
    EXPECT_LE(got, 2 * M_PI);
    EXPECT_EQ(SymbolNames(Simplified(direction->Value())),
              (std::set<std::wstring>{L"delta", L"alpha"}));
  }
}

// An angle to a line that another line meets at two points: the same angle to the other line.
TEST(RewriteRules, AnAngleToALineMeetingAnotherTwice) {
  Figure f;
  const SymScalar alpha = f.UserVariable(L"alpha", 0.8);
  const gobject_ptr A = f.Point(0, 0), B = f.Point(3, 1);
  const gobject_ptr l1 = f.LineThrough(0, 0, 3, 1), l2 = f.LineThrough(0.1, 0, 3, 1.1),
                    l3 = f.LineThrough(0, 2, 1, 4);
  for (const gobject_ptr& p : {A, B})
    for (const gobject_ptr& l : {l1, l2}) ASSERT_TRUE(f.engine.add_incidence(p.Get(), l.Get()));
  ASSERT_TRUE(f.engine.add_angle(l1.Get(), l3.Get(), alpha, false));
  ASSERT_TRUE(f.Solve());
  ASSERT_TRUE(f.Rewrite());
  auto* angle = dynamic_cast<SymAngle*>(f.Replacement());
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->first_end(), l2.Get());
  EXPECT_EQ(angle->second_end(), l3.Get());
  EXPECT_TRUE(angle->is_satisfied(ZQReal(1e-9)));
  EXPECT_EQ(SymbolNames(Simplified(angle->Value())), (std::set<std::wstring>{L"alpha"}));
}

// The right-angle test reads the exact value: pi/2 and 3 pi/2 are right, a number near pi/2
// whose difference does not vanish is not.
TEST(RewriteRules, TheRightAngleTestIsExact) {
  struct Case {
    SymScalar value;
    bool right;
  } cases[] = {{Pi() / Int(2), true},
               {(Int(3) * Pi()) / Int(2), true},
               {Real(1.5707963267948966), false},
               {Pi() / Int(3), false},
               {Pi(), false}};
  for (const Case& k : cases) {
    Figure f;
    const gobject_ptr l1 = f.LineThrough(0, 0, 1, 0), l2 = f.LineThrough(0, 0, 0, 1);
    ASSERT_TRUE(f.engine.add_angle(l1.Get(), l2.Get(), k.value, false));
    EXPECT_EQ(IsExactRightAngle(l1.Get(), l2.Get()), k.right) << k.value.AsString(6);
  }
}

// A quadrilateral with three right corners: a side's length is the opposite side's; with only
// two right corners nothing is rewritten.
TEST(RewriteRules, ARectangleHasEqualOppositeSides) {
  for (int rights : {3, 2}) {
    Figure f;
    const SymScalar w = f.UserVariable(L"w", 4);
    const gobject_ptr P[4] = {f.Point(0, 0), f.Point(4, 0.2), f.Point(4.1, 3), f.Point(-0.1, 3.1)};
    gobject_ptr L[4];
    for (int i = 0; i < 4; ++i)
      L[i] = f.engine.add_segment(P[i].Get(), P[(i + 1) % 4].Get(), false);
    for (int i = 0; i < rights; ++i)
      ASSERT_TRUE(f.engine.add_perpendicular(L[i].Get(), L[i + 1].Get()));
    ASSERT_TRUE(f.engine.add_distance(P[0].Get(), P[1].Get(), w));
    const bool fired = f.Rewrite();
    if (rights == 2) {
      EXPECT_FALSE(fired);
      continue;
    }
    ASSERT_TRUE(fired);
    const auto* d = dynamic_cast<const SymDistance*>(f.Replacement());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(SameExactly(d->Value(), w));
    EXPECT_EQ(Other(const_cast<SymDistance*>(d), P[2].Get()), P[3].Get());
  }
}

// A length given to one of two congruent segments is the other's; a distance between points of
// different segments is no side and is not carried over.
TEST(RewriteRules, ACongruenceCarriesALengthToTheOtherSegment) {
  for (bool across : {false, true}) {
    Figure f;
    const SymScalar w = f.UserVariable(L"w", 3);
    const gobject_ptr A = f.Point(0, 0), B = f.Point(3, 0.2), C = f.Point(1, 2),
                      D = f.Point(1.4, 4.9);
    const gobject_ptr AB = f.engine.add_segment(A.Get(), B.Get(), false);
    const gobject_ptr CD = f.engine.add_segment(C.Get(), D.Get(), false);
    ASSERT_TRUE(f.engine.add_congruence(AB.Get(), CD.Get()));
    ASSERT_TRUE(across ? f.engine.add_distance(A.Get(), C.Get(), w)
                       : f.engine.add_distance(B.Get(), A.Get(), w));
    const bool fired = f.Rewrite();
    if (across) {
      EXPECT_FALSE(fired);
      EXPECT_TRUE(f.Temporaries().empty());
      continue;
    }
    ASSERT_TRUE(fired);
    const auto* d = dynamic_cast<const SymDistance*>(f.Replacement());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(SameExactly(d->Value(), w)) << d->Value().AsString(6);
    EXPECT_EQ(Other(const_cast<SymDistance*>(d), C.Get()), D.Get());
  }
}

// Two corners of an n-gon on a line: when they are neighbours in the stored order the line
// becomes the n-gon's side through them, with the switched-off incidence's corner first. The
// incidence is taken whichever way round it was stored, and a reset gives the graph back.
TEST(RewriteRules, TwoNeighbouringNgonCornersOnALineMakeItASide) {
  struct Case {
    std::int32_t i, j;  // corner indices of P and of Q
    bool reversed;      // the incidences stored line first
    bool fires;
  } cases[] = {{1, 2, false, true},
               {2, 3, true, true},
               {3, 2, false, true},
               {0, 3, false, false},
               {1, 3, true, false}};
  for (const Case& k : cases) {
    Figure f;
    const gobject_ptr C = f.Point(0, 0), K = f.Point(2, 0);
    const gobject_ptr N =
        f.engine.add_regular_polygon_with_count(C.Get(), K.Get(), Int(4), 0, 3, false);
    ASSERT_TRUE(N);
    const gobject_ptr P = f.Point(0.1, 2), Q = f.Point(-2, 0.1);
    const gobject_ptr L = f.LineThrough(0.1, 2, -2, 0.1);
    ASSERT_TRUE(f.engine.add_ngon_vertex_edge(P.Get(), N.Get(), k.i));
    ASSERT_TRUE(f.engine.add_ngon_vertex_edge(Q.Get(), N.Get(), k.j));
    // The facade stores an incidence point first; one stored the other way needs the crossed
    // binding of the key.
    const auto on = [&](const gobject_ptr& point) {
      if (!k.reversed) return f.engine.add_incidence(point.Get(), L.Get());
      gobject_ptr e(new gincidence(L.Get(), point.Get()));
      f.engine.insert_object(e.Get());
      return e;
    };
    const gobject_ptr onP = on(P), onQ = on(Q);
    ASSERT_TRUE(onP && onQ);
    // As a solve starts a plan: the free flags set again, then the plan's own reset.
    const auto restart = [&f] {
      f.engine.reset_plan(true);
      f.engine.set_holds(f.engine.hold_free_objects());
      f.engine.reset_plan(true);
    };
    restart();
    std::vector<std::int32_t> before;
    for (const gobject_ptr& o : {P, Q, L, N}) before.push_back(o->constraint_count());
    const bool fired = f.replacer->apply_rules(f.engine);
    ASSERT_EQ(fired, k.fires) << k.i << " " << k.j;
    if (fired) {
      auto* side = dynamic_cast<gngon_side*>(f.Replacement());
      ASSERT_NE(side, nullptr);
      EXPECT_EQ(side->first_end(), L.Get());
      EXPECT_EQ(side->second_end(), N.Get());
      EXPECT_EQ(side->degree_weight(), 2);
      // The corner whose incidence was switched off comes first.
      const bool p_off = onP->is_planned();
      EXPECT_NE(p_off, onQ->is_planned());
      EXPECT_EQ(side->first_index, p_off ? k.i : k.j);
      EXPECT_EQ(side->second_index, p_off ? k.j : k.i);
      // A copy between other ends keeps the corners and the weight.
      const edge_ptr copy = side->make_like(Q.Get(), P.Get());
      const auto* copied = dynamic_cast<const gngon_side*>(copy.Get());
      ASSERT_NE(copied, nullptr);
      EXPECT_EQ(copied->first_end(), Q.Get());
      EXPECT_EQ(copied->first_index, side->first_index);
      EXPECT_EQ(copied->second_index, side->second_index);
      EXPECT_EQ(copied->degree_weight(), 2);
    } else {
      EXPECT_TRUE(f.Temporaries().empty());
    }
    restart();
    EXPECT_TRUE(f.Temporaries().empty());
    EXPECT_FALSE(onP->is_planned());
    EXPECT_FALSE(onQ->is_planned());
    std::vector<std::int32_t> after;
    for (const gobject_ptr& o : {P, Q, L, N}) after.push_back(o->constraint_count());
    EXPECT_EQ(after, before) << k.i << " " << k.j;
  }
}

// A square about a centre anchored at (0, 0) with two neighbouring corners on the line x = 2:
// nothing places a corner from the line alone, so the line becomes the square's side and the
// square is placed from its centre and that side. Its corners are (2, 2), (2, -2), (-2, -2) and
// (-2, 2) in turn from the first corner on the line, and their exact places evaluate there.
// Corners 3 and 0 are neighbours only across the wrap-around, which the rule does not take.
TEST(RewriteRules, ASquareAboutAnAnchoredCentreWithASideOnAnEquationLine) {
  for (const std::int32_t first : {0, 1, 2, 3}) {
    Figure f;
    const gobject_ptr C = f.Point(0.1, -0.2), K = f.Point(1.9, 2.1);
    const gobject_ptr L = f.LineThrough(2.1, -2, 1.9, 2);
    ASSERT_TRUE(f.engine.add_line_equation(L.Get(), f.Typed(L"x=2")));
    ASSERT_TRUE(f.engine.add_coordinate(C.Get(), Int(0), Int(0)));
    const gobject_ptr N = f.engine.add_regular_polygon(C.Get(), K.Get(), Int(4));
    auto* square = dynamic_cast<SymGNgon*>(N.Get());
    ASSERT_NE(square, nullptr);
    gobject* corners[4];
    for (std::int32_t i = 0; i < 4; ++i) corners[i] = square->VertexPoint(i);
    ASSERT_TRUE(f.engine.add_incidence(corners[first], L.Get()));
    ASSERT_TRUE(f.engine.add_incidence(corners[(first + 1) % 4], L.Get()));
    const bool solved = f.Solve();
    const std::vector<gobject*> added = f.Temporaries();
    if (first == 3) {
      for (gobject* o : added) EXPECT_NE(o->kind(), gk_ngon_side);
      continue;
    }
    ASSERT_TRUE(solved) << first;
    ASSERT_EQ(added.size(), 1u) << first;
    ASSERT_EQ(added[0]->kind(), gk_ngon_side) << first;
    const s_point want[4] = {s_point(2, 2), s_point(2, -2), s_point(-2, -2), s_point(-2, 2)};
    for (std::int32_t k = 0; k < 4; ++k) {
      gobject* corner = corners[(first + k) % 4];
      EXPECT_NEAR(corner->position().x.value, want[k].x.value, 1e-9) << first << " " << k;
      EXPECT_NEAR(corner->position().y.value, want[k].y.value, 1e-9) << first << " " << k;
      SymScalar x, y;
      f.measure.symbolic_coordinates(corner, x, y);
      EXPECT_NEAR(Fresh(x), want[k].x.value, 1e-9) << first << " " << k << " " << x.AsString(6);
      EXPECT_NEAR(Fresh(y), want[k].y.value, 1e-9) << first << " " << k << " " << y.AsString(6);
    }
  }
}

}  // namespace rewrite_rules_test
