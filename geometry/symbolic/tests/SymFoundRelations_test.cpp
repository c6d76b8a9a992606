// Tests of the context's kept relation look-ups: after every kind of change to the engine's
// edges, a kept answer is the one a fresh search of the ends' lists gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymEdgeReplacementRules.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Builds one figure, three points on a line with a distance between neighbours and a fourth point
// apart, and takes it through a solve, a pass of the replacement rules, a plan reset, an added
// distance and two kinds of removal. After each change the helper compares, pair by pair, the
// relations the context finds with keeping on and with it off. The steps share one engine and
// build on each other, so their order matters: answers kept in one step are what the next could
// wrongly return.
struct RelationsFigure {
  SymScalar UserVariable(const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }
  gobject_ptr Point(double x, double y) {
    return engine.add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), true);
  }
  bool Solve() { return engine.solve(false) == constraint_engine::solved; }
  // One pass of the rules as a new plan starts: the collinear distances add a temporary one.
  bool Rewrite() {
    engine.reset_plan(true);
    engine.set_holds(engine.hold_free_objects());
    return replacer->apply_rules(engine);
  }
  gobject* Temporary() {
    // Stays null when no live temporary exists, which the test uses to check that a plan reset
    // took it away.
    gobject* found = nullptr;
    engine.objects().for_each([&](gobject& o) {
      if (!o.is_removed() && o.is_temporary()) found = &o;
    });
    return found;
  }

  SymFigureEngine engine;
  std::unique_ptr<SymbolicEdgeReplacer> replacer = MakeSymbolicEdgeReplacer();
};

// Asks every ordered pair twice with keeping on (the second ask finds the first's answer), then
// once with it off, and expects one answer.
void ExpectKeptAnswersAreFresh(SymVariableContext& names, const std::vector<gobject*>& points) {
  // Ordered pairs put both (a, b) and (b, a) to the test; five objects give twenty pairs.
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (i == j) continue;
      SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
      gobject* const a = points[i];
      gobject* const b = points[j];
      // Turned on again for each pair, because the previous pair ended with keeping off.
      names.SetKeepsFoundRelations(true);
      const gobject* distance = names.FindDistanceRelation(a, b);
      const gobject* direction = names.FindDirectionRelation(a, b);
      EXPECT_EQ(names.FindDistanceRelation(a, b), distance);
      EXPECT_EQ(names.FindDirectionRelation(a, b), direction);
      names.SetKeepsFoundRelations(false);
      EXPECT_EQ(names.FindDistanceRelation(a, b), distance);
      EXPECT_EQ(names.FindDirectionRelation(a, b), direction);
    }
  }
  // Leaves keeping on, so the look-ups the test makes itself after this call go through kept
  // answers too.
  names.SetKeepsFoundRelations(true);
}

TEST(FoundRelations, AKeptAnswerFollowsEveryChangeToTheEdges) {
  RelationsFigure f;
  // 2 and 3 match the drawn lengths of AB and BC, while 3.5 differs from the drawn AD, sqrt(1 + 9)
  // or about 3.16.
  const SymScalar a = f.UserVariable(L"a", 2), b = f.UserVariable(L"b", 3),
                  c = f.UserVariable(L"c", 3.5);
  const gobject_ptr L = f.engine.add_line(SymScalar(0), SymScalar(1), SymScalar(0), false);
  const gobject_ptr A = f.Point(0, 0), B = f.Point(2, 0), C = f.Point(5, 0), D = f.Point(1, 3);
  for (const gobject_ptr& p : {A, B, C}) ASSERT_TRUE(f.engine.add_incidence(p.Get(), L.Get()));
  const gobject_ptr ab = f.engine.add_distance(A.Get(), B.Get(), a);
  const gobject_ptr bc = f.engine.add_distance(B.Get(), C.Get(), b);
  ASSERT_TRUE(ab && bc);
  SymVariableContext& names = f.engine.Context();
  const std::vector<gobject*> points = {A.Get(), B.Get(), C.Get(), D.Get(), L.Get()};

  ASSERT_TRUE(f.Solve());
  SCOPED_TRACE("solved");
  ExpectKeptAnswersAreFresh(names, points);
  EXPECT_EQ(names.FindDistanceRelation(B.Get(), A.Get()), ab.Get());
  // No distance between A and C has been given, so this records whatever the search finds before
  // the rules run, for comparison once their temporary is gone.
  const gobject* before = names.FindDistanceRelation(A.Get(), C.Get());

  {
    SCOPED_TRACE("a temporary distance from the rules");
    // A, B and C are collinear with AB = 2 and BC = 3, so the rules add a temporary distance
    // between A and C.
    ASSERT_TRUE(f.Rewrite());
    gobject* temporary = f.Temporary();
    ASSERT_NE(temporary, nullptr);
    ExpectKeptAnswersAreFresh(names, points);
    EXPECT_EQ(names.FindDistanceRelation(C.Get(), A.Get()), temporary);
  }
  {
    SCOPED_TRACE("the temporary gone with the plan");
    f.engine.reset_plan(true);
    ASSERT_EQ(f.Temporary(), nullptr);
    ExpectKeptAnswersAreFresh(names, points);
    EXPECT_EQ(names.FindDistanceRelation(A.Get(), C.Get()), before);
  }
  gobject_ptr ad;
  {
    SCOPED_TRACE("a distance added");
    // The pair A, D was already asked about in the earlier steps, so an answer kept from then must
    // give way to the new distance.
    ad = f.engine.add_distance(A.Get(), D.Get(), c);
    ASSERT_TRUE(ad);
    ExpectKeptAnswersAreFresh(names, points);
    EXPECT_EQ(names.FindDistanceRelation(D.Get(), A.Get()), ad.Get());
  }
  {
    SCOPED_TRACE("solved again");
    ASSERT_TRUE(f.Solve());
    ExpectKeptAnswersAreFresh(names, points);
  }
  {
    SCOPED_TRACE("the distance removed");
    f.engine.remove_object(ad.Get(), nullptr, true);
    ExpectKeptAnswersAreFresh(names, points);
    // Compares with the removed object rather than with null, so another relation between the two
    // points would still be accepted.
    EXPECT_NE(names.FindDistanceRelation(A.Get(), D.Get()), ad.Get());
  }
  {
    // Marked outside the engine's removal, which leaves its edge lists as they were.
    SCOPED_TRACE("a distance marked removed");
    bc->set_state(membership_state::removed);
    ExpectKeptAnswersAreFresh(names, points);
    EXPECT_NE(names.FindDistanceRelation(B.Get(), C.Get()), bc.Get());
  }
}

}  // namespace
