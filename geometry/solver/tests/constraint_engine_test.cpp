// Tests of the constraint engine: insertion, plans and their order, solving, routes out of a
// stuck planning, fixed-vertex sets, the frame and the trial state.
#include "geometry/solver/constraint_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geometry/solver/ConstraintManagerList.h"
#include "geometry/solver/edge_replacer.h"
#include "geometry/solver/fixed_vertex_finder.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gtangency.h"
#include "geometry/solver/symbolic_context.h"
#include "geometry/solver/transform_event_handler.h"
#include "support/test_graph.h"

namespace {

using testgraph::distance;
using testgraph::incidence;
using testgraph::pin;
using testgraph::plan_of;
using testgraph::planned_step;
using testgraph::point;
using testgraph::step_on_two_circles;
using testgraph::tangency;
using Plan = std::vector<planned_step>;

// Holds a figure's objects and adds them to an engine in the order they are made. Every case
// runs with the indexed held-start search and with the literal one.
class Figure : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { engine.set_literal_planning(GetParam()); }
  void TearDown() override {
    step_on_two_circles::first_flag = 0;
    step_on_two_circles::second_flag = 0;
  }

  point* add_point(const char* name, s_point p, bool held = true) {
    points_.emplace_back(new point(name, p, held));
    EXPECT_TRUE(engine.add_object(points_.back().Get()));
    return points_.back().Get();
  }
  template <class E, class... Args>
  E* add_edge(Args... args) {
    RefCountPtr<E> e(new E(args...));
    if (!engine.add_object(e.Get())) return nullptr;
    edges_.emplace_back(e.Get());
    return e.Get();
  }
  distance* add_distance(point* a, point* b, double d) { return add_edge<distance>(a, b, d); }
  // A distance that holds at the points' current places.
  distance* add_measured(point* a, point* b) {
    return add_distance(a, b, ::distance(a->position(), b->position()).value);
  }
  Plan plan() const { return plan_of(*engine.current_plan()); }

  // Four points joined by all six distances, measured where they are: one constraint too many
  // for any point to be placed, yet consistent.
  std::vector<point*> add_complete_four(bool held) {
    std::vector<point*> p = {
        add_point("P", s_point(0, 0), held), add_point("Q", s_point(4, 0), held),
        add_point("R", s_point(4, 3), held), add_point("S", s_point(1, 2), held)};
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) add_measured(p[i], p[j]);
    return p;
  }

  static double gap(const point* a, const point* b, double d) {
    return std::fabs(::distance(a->position(), b->position()).value - d) / d;
  }

  constraint_engine engine;

 private:
  std::vector<RefCountPtr<point>> points_;
  std::vector<edge_ptr> edges_;
};

TEST_P(Figure, ASingleFreePointStaysWhereItIs) {
  point* p = add_point("P", s_point(2, 3));
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(plan(), (Plan{{"P", "stays"}}));
  EXPECT_EQ(p->position().x.value, 2);
  EXPECT_EQ(p->position().y.value, 3);
  EXPECT_FALSE(engine.is_dirty());
}

TEST_P(Figure, TwoPointsAndADistance) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(3, 4));
  add_distance(p, q, 5);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  // P is released first, so it is placed last, from Q.
  EXPECT_EQ(plan(), (Plan{{"Q", "stays"}, {"P", "on circle"}}));
  EXPECT_LT(gap(p, q, 5), 1e-12);
}

TEST_P(Figure, ATriangleIsPlacedFromItsFreestCorner) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(4, 0));
  point* r = add_point("R", s_point(1, 3));
  add_distance(p, q, 4);
  add_distance(q, r, 3);
  add_distance(r, p, 3.5);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(plan(), (Plan{{"R", "stays"}, {"Q", "on circle"}, {"P", "on two circles"}}));
  EXPECT_LT(gap(p, q, 4), 1e-12);
  EXPECT_LT(gap(q, r, 3), 1e-12);
  EXPECT_LT(gap(r, p, 3.5), 1e-12);
  EXPECT_GT(p->position().y.value, -1) << "P stays on its side of QR";

  // A clean engine only runs its plan: moving R drags the triangle along.
  construction_list* before = engine.current_plan();
  r->place(s_point(100, 100));
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(engine.current_plan(), before);
  EXPECT_LT(gap(p, q, 4), 1e-12);
  EXPECT_LT(gap(q, r, 3), 1e-12);
}

TEST_P(Figure, AnImpossibleStepLeavesItsTargetUndefinedWithoutFailing) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(5, 0));
  point* r = add_point("R", s_point(5, 1));
  point* s = add_point("S", s_point(6, 6));
  add_distance(p, q, 5.5);
  add_distance(r, p, 1);  // too short: the circles about S and R that hold P do not meet
  add_distance(r, q, 1);
  add_measured(s, r);
  add_measured(s, p);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(
      plan(),
      (Plan{{"S", "stays"}, {"R", "on circle"}, {"P", "on two circles"}, {"Q", "on two circles"}}));
  EXPECT_TRUE(s->is_defined());
  EXPECT_TRUE(r->is_defined());
  EXPECT_FALSE(p->is_defined());
  EXPECT_FALSE(p->is_known());
  EXPECT_FALSE(q->is_defined()) << "placed from P";

  // Once the circles meet, the dependent part comes back.
  engine.remove_object(engine.find_edge_between(r, p, ce_distance));
  add_distance(r, p, 5);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_TRUE(p->is_defined());
  EXPECT_TRUE(q->is_defined());
  EXPECT_LT(gap(r, p, 5), 1e-12);
  EXPECT_LT(gap(p, q, 5.5), 1e-12);
}

TEST_P(Figure, AnOverDeterminedFigureFailsAndKeepsItsPreviousPlan) {
  std::vector<point*> p = {add_point("P", s_point(0, 0)), add_point("Q", s_point(4, 0)),
                           add_point("R", s_point(4, 3)), add_point("S", s_point(1, 2))};
  add_measured(p[0], p[1]);
  add_measured(p[1], p[2]);
  add_measured(p[2], p[0]);
  add_measured(p[3], p[0]);
  add_measured(p[3], p[1]);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  construction_list* good = engine.current_plan();
  const Plan good_plan = plan();

  add_measured(p[3], p[2]);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::failed);
  EXPECT_EQ(engine.status(), constraint_engine::failed);
  EXPECT_EQ(engine.current_plan(), good);
  EXPECT_EQ(plan(), good_plan);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::failed) << "until the graph changes";

  // The kept plan still places the figure.
  p[2]->place(s_point(40, 30));
  engine.run_constructions(true);
  EXPECT_LT(gap(p[0], p[1], 4), 1e-12);
  EXPECT_LT(gap(p[3], p[0], std::sqrt(5.0)), 1e-12);
}

TEST_P(Figure, InsertionRefusesDuplicatesOfAClassBetweenTheSameEnds) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(1, 0));
  EXPECT_NE(add_distance(p, q, 1), nullptr);
  EXPECT_EQ(add_distance(q, p, 2), nullptr) << "the ends in either order";
  EXPECT_EQ(add_edge<incidence>(p, q), nullptr) << "the same class";
  EXPECT_NE(add_edge<distance>(p, add_point("R", s_point(2, 0)), 1.0), nullptr);
  EXPECT_FALSE(engine.add_object(nullptr));
  EXPECT_FALSE(engine.add_object(engine.find_edge_between(p, q, ce_distance)))
      << "an edge already in the engine";
  EXPECT_EQ(engine.objects().count(), 5);
}

// The lookup reads the ends' own edges, which may still hold edges the engine dropped.
TEST_P(Figure, InsertionAcceptsAClassBetweenTheSameEndsOnceItsEdgeLeft) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(1, 0));
  ASSERT_TRUE(engine.enter_trial());
  ASSERT_NE(add_distance(p, q, 1), nullptr);
  EXPECT_NE(engine.find_edge_between(q, p, ce_distance), nullptr);
  ASSERT_TRUE(engine.leave_trial());
  EXPECT_EQ(engine.find_edge_between(p, q, ce_distance), nullptr) << "added in the left trial";
  distance* kept = add_distance(q, p, 1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(engine.find_edge_between(p, q, ce_distance), kept);
  EXPECT_EQ(engine.find_edge_between(p, q, ce_angle), nullptr) << "another class";
  engine.remove_object(kept);
  EXPECT_EQ(engine.find_edge_between(p, q, ce_distance), nullptr) << "removed";
  EXPECT_NE(add_distance(p, q, 2), nullptr);
}

// A clear detaches everything at once: a hub that every distance shares and the points at
// their far ends keep no edge of the engine's, an edge between two of them that never entered
// the engine stays, and the engine's references all go.
TEST_P(Figure, AClearLeavesNoEndWithTheEnginesEdgesAndKeepsAnEdgeFromOutside) {
  RefCountPtr<point> hub(new point("H", s_point(0, 0), true));
  ASSERT_TRUE(engine.add_object(hub.Get()));
  std::vector<RefCountPtr<point>> rim;
  std::vector<edge_ptr> spokes;
  for (int i = 0; i < 40; ++i) {
    rim.emplace_back(new point(("R" + std::to_string(i)).c_str(), s_point(i, 1), true));
    // Every third far end stays out of the engine: its spoke goes in all the same.
    if (i % 3 != 0) ASSERT_TRUE(engine.add_object(rim.back().Get()));
    spokes.emplace_back(new distance(hub.Get(), rim.back().Get(), 1.0 + i));
    ASSERT_TRUE(engine.add_object(spokes.back().Get()));
  }
  // Two far ends left out, tied in another engine.
  constraint_engine other;
  const edge_ptr outside(new distance(rim[0].Get(), rim[3].Get(), 3.0));
  ASSERT_TRUE(other.add_object(rim[0].Get()) && other.add_object(rim[3].Get()));
  ASSERT_TRUE(other.add_object(outside.Get()));
  engine.clear_engine();
  EXPECT_EQ(engine.objects().count(), 0);
  EXPECT_TRUE(!hub->incident_edges() || hub->incident_edges()->count() == 0);
  EXPECT_EQ(hub->ReferenceCount(), 1);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const std::int32_t kept = (i == 0 || i == 3) ? 1 : 0;
    ASSERT_TRUE(kept == 0 || rim[i]->incident_edges()) << i;
    EXPECT_EQ(rim[i]->incident_edges() ? rim[i]->incident_edges()->count() : 0, kept) << i;
    EXPECT_EQ(rim[i]->ReferenceCount(), 1 + kept) << i;
    EXPECT_EQ(spokes[i]->ReferenceCount(), 1) << i;
  }
  EXPECT_EQ(rim[0]->find_edge(rim[3].Get(), gk_distance), outside.Get());
  other.clear_engine();
}

TEST_P(Figure, ReplacingAnEdgeSwapsItEverywhere) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(3, 4));
  distance* old_edge = add_distance(p, q, 5);
  RefCountPtr<distance> new_edge(new distance(p, q, 7));
  ASSERT_TRUE(engine.solve_pass() == constraint_engine::solved);
  gobject_ptr handed_back = engine.replace_edge(old_edge, new_edge.Get());
  EXPECT_EQ(handed_back.Get(), old_edge);
  EXPECT_EQ(p->first_edge(), new_edge.Get());
  EXPECT_EQ(q->first_edge(), new_edge.Get());
  EXPECT_EQ(engine.objects().index_of(new_edge.Get()), 2);
  EXPECT_EQ(engine.objects().index_of(old_edge), -1);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_LT(gap(p, q, 7), 1e-12);
}

TEST_P(Figure, HeldStartsPreferTangencyPoints) {
  point* a = add_point("A", s_point(0, 5));
  point* x = add_point("X", s_point(0, 0));
  point* y = add_point("Y", s_point(1, 0));
  point* t = add_point("T", s_point(0, 1));
  add_measured(a, x);
  add_edge<tangency>(x, y);
  add_measured(t, x);
  add_measured(t, y);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  // T is released before A although A comes first.
  EXPECT_EQ(
      plan(),
      (Plan{{"Y", "stays"}, {"X", "on circle"}, {"A", "on circle"}, {"T", "on two circles"}}));
}

// The planner looks for tangency points only once a tangency has been seen in an incident-edge
// list. One that comes in by replacing an edge must count: checked in a process of its own, so
// that no other test's tangency has been seen first.
TEST(HeldStartSearchDeathTest, ATangencyComingInByReplacementMakesTangencyPoints) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto run = [] {
    bool alike = false;
    {
      constraint_engine engine;
      std::vector<RefCountPtr<point>> points;
      std::vector<edge_ptr> edges;
      for (auto [name, at] : {std::pair{"A", s_point(0, 5)}, std::pair{"X", s_point(0, 0)},
                              std::pair{"Y", s_point(1, 0)}, std::pair{"T", s_point(0, 1)}}) {
        points.emplace_back(new point(name, at, true));
        engine.add_object(points.back().Get());
      }
      auto measured = [&](int a, int b) {
        point* pa = points[static_cast<std::size_t>(a)].Get();
        point* pb = points[static_cast<std::size_t>(b)].Get();
        edges.emplace_back(new distance(pa, pb, ::distance(pa->position(), pb->position()).value));
        engine.add_object(edges.back().Get());
      };
      measured(0, 1);
      measured(1, 2);
      measured(3, 1);
      measured(3, 2);
      edge_ptr joined(new tangency(points[1].Get(), points[2].Get()));
      engine.replace_edge(edges[1].Get(), joined.Get());
      engine.solve_pass();
      // As HeldStartsPreferTangencyPoints: T is released before A.
      alike = plan_of(*engine.current_plan()) ==
              Plan{{"Y", "stays"}, {"X", "on circle"}, {"A", "on circle"}, {"T", "on two circles"}};
    }
    std::exit(alike ? 0 : 1);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST_P(Figure, FreeObjectsAreHeldOnlyWhenTheEngineSaysSo) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(3, 4));
  add_distance(p, q, 5);
  engine.set_hold_free_objects(false);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_FALSE(p->is_held());
  // Unheld, the last point in the list is queued first and placed from the other one.
  EXPECT_EQ(plan(), (Plan{{"P", "stays"}, {"Q", "on circle"}}));
}

// Records frame changes.
class frame_log : public transform_event_handler {
 public:
  explicit frame_log(std::vector<transform>& log) : log_(log) {}
  void frame_changed(const transform& t) override { log_.push_back(t); }

 private:
  std::vector<transform>& log_;
};

TEST_P(Figure, TheFirstDistanceScalesTheFigureAboutItsAnchor) {
  std::vector<transform> frames;
  engine.set_transform_event_handler(std::make_unique<frame_log>(frames));
  struct Case {
    double scale;
  };
  point* p = add_point("P", s_point(1, 1));
  point* q = add_point("Q", s_point(4, 5));
  point* r = add_point("R", s_point(1, 11));
  add_distance(p, q, 50);
  ASSERT_EQ(frames.size(), 1u);
  // Scaled by 10 about P, the first point: the distance holds without solving.
  EXPECT_NEAR(p->position().x.value, 1, 1e-12);
  EXPECT_NEAR(q->position().x.value, 31, 1e-12);
  EXPECT_NEAR(q->position().y.value, 41, 1e-12);
  EXPECT_NEAR(r->position().y.value, 101, 1e-12);
  EXPECT_LT(gap(p, q, 50), 1e-12);

  add_distance(q, r, 1);
  EXPECT_EQ(frames.size(), 1u) << "a metric exists already";
  EXPECT_NEAR(r->position().y.value, 101, 1e-12);
}

// The insertion remembers the metric it found; once that one left the figure or holds no size,
// the next distance is the first again and scales the figure.
TEST_P(Figure, TheFirstDistanceAfterTheOnlyMetricLeftScalesAgain) {
  // Each way out answers what took the metric's place (none when nothing did).
  using Leave = std::function<edge_ptr(constraint_engine&, distance*, point*, point*)>;
  const auto replaced_by = [](double d) -> Leave {
    return [d](constraint_engine& e, distance* old_edge, point* a, point* b) {
      edge_ptr made(new distance(a, b, d));
      e.replace_edge(old_edge, made.Get());
      return made;
    };
  };
  struct Case {
    const char* name;
    Leave leave;
    bool scales;
  };
  const Case cases[] = {
      {"kept", [](constraint_engine&, distance*, point*, point*) { return edge_ptr(); }, false},
      {"removed",
       [](constraint_engine& e, distance* d, point*, point*) {
         e.remove_object(d);
         return edge_ptr();
       },
       true},
      // Purged, the engine held its last reference: the metric remembered is gone.
      {"removed and purged",
       [](constraint_engine& e, distance* d, point*, point*) {
         e.remove_object(d);
         e.objects().purge_removed(nullptr);
         return edge_ptr();
       },
       true},
      {"replaced by none", replaced_by(0), true},
      {"replaced by another", replaced_by(7), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    constraint_engine fresh;
    fresh.set_literal_planning(GetParam());
    std::vector<transform> frames;
    fresh.set_transform_event_handler(std::make_unique<frame_log>(frames));
    RefCountPtr<point> p(new point("P", s_point(1, 1), true));
    RefCountPtr<point> q(new point("Q", s_point(4, 5), true));
    RefCountPtr<point> r(new point("R", s_point(1, 11), true));
    for (point* o : {p.Get(), q.Get(), r.Get()}) ASSERT_TRUE(fresh.add_object(o));
    // Held by the engine alone, as a document's relation is once its item went.
    distance* first = new distance(p.Get(), q.Get(), 50);
    ASSERT_TRUE(fresh.add_object(first));
    ASSERT_EQ(frames.size(), 1u);
    // Asked once while it is the only metric, so that it is the one remembered.
    RefCountPtr<distance> next(new distance(q.Get(), r.Get(), 1));
    EXPECT_FALSE(fresh.insertion_may_move_frame(next.Get()));
    const edge_ptr instead = c.leave(fresh, first, p.Get(), q.Get());
    EXPECT_EQ(fresh.insertion_may_move_frame(next.Get()), c.scales);
    ASSERT_TRUE(fresh.add_object(next.Get()));
    EXPECT_EQ(frames.size(), c.scales ? 2u : 1u);
  }
}

TEST_P(Figure, APositionConstraintLimitsScaling) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(3, 4));
  p->set_d(gobject::d_fixed, true);
  point* r = add_point("R", s_point(9, 9));
  r->set_d(gobject::d_fixed, true);
  add_distance(p, q, 10);
  EXPECT_NEAR(q->position().x.value, 3, 1e-12) << "two fixed points: no scaling";
}

TEST_P(Figure, TheFirstConstantPositionMovesTheFigure) {
  std::vector<transform> frames;
  engine.set_transform_event_handler(std::make_unique<frame_log>(frames));
  point* p = add_point("P", s_point(1, 1));
  point* q = add_point("Q", s_point(2, 3));
  add_edge<pin>(p, s_point(-4, 5));
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_NEAR(p->position().x.value, -4, 1e-12);
  EXPECT_NEAR(q->position().x.value, -3, 1e-12);
  EXPECT_NEAR(q->position().y.value, 7, 1e-12);
  EXPECT_TRUE(engine.transform_changed());

  add_edge<pin>(q, s_point(100, 100));
  EXPECT_EQ(frames.size(), 1u) << "a position is pinned already";
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(plan(), (Plan{{"Q", "at pin"}, {"P", "at pin"}}));
  EXPECT_NEAR(q->position().x.value, 100, 1e-12);
}

TEST_P(Figure, TrialStateKeepsTheObjectsPlanAndStatus) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(3, 4));
  add_distance(p, q, 5);
  ASSERT_EQ(engine.solve_pass(), constraint_engine::solved);
  construction_list* kept = engine.current_plan();

  EXPECT_FALSE(engine.leave_trial());
  ASSERT_TRUE(engine.enter_trial());
  EXPECT_FALSE(engine.enter_trial());
  EXPECT_TRUE(engine.current_plan()->is_empty());

  // Dragging P: it moves to the end of the list and is held there.
  engine.move_to_end_and_hold(p);
  EXPECT_EQ(engine.objects().index_of(p), 2);
  EXPECT_TRUE(engine.is_dirty());
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(plan(), (Plan{{"P", "stays"}, {"Q", "on circle"}}));

  ASSERT_TRUE(engine.leave_trial());
  EXPECT_FALSE(engine.trial_open());
  EXPECT_EQ(engine.current_plan(), kept);
  EXPECT_EQ(plan(), (Plan{{"Q", "stays"}, {"P", "on circle"}}));
  EXPECT_EQ(engine.objects().index_of(p), 0) << "the list as it was when the trial opened";
}

TEST_P(Figure, MovingToTheEndReleasesHoldsOfEverythingButPoints) {
  point* p = add_point("P", s_point(0, 0));
  point* q = add_point("Q", s_point(1, 0));
  distance* d = add_distance(p, q, 1);
  d->set_d(gobject::d_held, true);
  p->set_d(gobject::d_fixed, true);
  p->set_d(gobject::d_held, false);
  engine.move_to_end_and_hold(p);
  EXPECT_FALSE(d->is_held());
  EXPECT_TRUE(q->is_held());
  EXPECT_FALSE(p->is_held()) << "a fixed object is not held";
}

// A rewrite rule that takes one edge out of the graph the first time it is asked.
class drop_edge_rule : public edge_replacer {
 public:
  explicit drop_edge_rule(edge* e, int& calls) : e_(e), calls_(calls) {}
  bool apply_rules(constraint_engine&) override {
    ++calls_;
    if (e_->is_removed()) return false;
    e_->set_state(membership_state::removed);
    for (gobject* end : {e_->first_end(), e_->second_end()})
      end->adjust_constraint_count(-e_->degree_weight());
    return true;
  }

 private:
  edge* e_;
  int& calls_;
};

TEST_P(Figure, RewriteRulesAreAskedWhenThePlannerIsStuck) {
  std::vector<point*> p = add_complete_four(false);
  int calls = 0;
  edge* pq = p[0]->find_edge(p[1], gk_distance);
  engine.set_edge_replacer(std::make_unique<drop_edge_rule>(pq, calls));
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  // Asked once when stuck, and once more when the queue runs dry with everything planned.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(pq->is_removed());
  EXPECT_EQ(
      plan(),
      (Plan{{"P", "stays"}, {"S", "on circle"}, {"R", "on two circles"}, {"Q", "on two circles"}}));
}

TEST_P(Figure, ReleasableConstraintsAreSetAsideSoftestFirst) {
  std::vector<point*> p = add_complete_four(false);
  edge* qr = p[1]->find_edge(p[2], gk_distance);
  edge* rs = p[2]->find_edge(p[3], gk_distance);
  for (edge* e : {qr, rs}) e->set_a(gobject::a_releasable, true);
  qr->set_hardness(1);
  rs->set_hardness(5);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_TRUE(qr->has_a(gobject::a_released));
  EXPECT_FALSE(rs->has_a(gobject::a_released));
  EXPECT_EQ(engine.current_plan()->count(), 4);
}

// A manager that takes over one edge of the vertex it accepts, and queues it on commit.
class edge_taking_manager : public constraint_manager {
 public:
  explicit edge_taking_manager(gobject* accept, edge* take) : accept_(accept), take_(take) {}
  bool offer(gobject& v) override {
    offers.push_back(&v);
    if (&v != accept_) return false;
    move(true);
    return true;
  }
  void cancel_offer() override {
    if (taken_) move(false);
  }
  void commit_offer(constraint_engine& engine) override {
    if (taken_) engine.try_queue(accept_, true);
  }
  void reset_offers() override { taken_ = false; }

  std::vector<gobject*> offers;

 private:
  void move(bool take) {
    taken_ = take;
    take_->set_a(a_planned, take);
    for (gobject* end : {take_->first_end(), take_->second_end()})
      end->adjust_constraint_count(take ? -take_->degree_weight() : take_->degree_weight());
  }

  gobject* accept_;
  edge* take_;
  bool taken_ = false;
};

TEST_P(Figure, ConstraintManagersMayTakeOverAConstraint) {
  std::vector<point*> p = add_complete_four(false);
  RefCountPtr<edge_taking_manager> manager(
      new edge_taking_manager(p[2], p[2]->find_edge(p[3], gk_distance)));
  engine.managers().append(manager.Get());
  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_EQ(manager->offers, (std::vector<gobject*>{p[0], p[1], p[2]})) << "in list order";
  EXPECT_EQ(plan().back(), (planned_step{"R", "on two circles"}));
}

// A symbolic context stand-in that logs the engine's calls and answers scripted flags, with a
// finder that pins one vertex by one of its relations.
class stand_in_context : public symbolic_context {
 public:
  class finder : public fixed_vertex_finder {
   public:
    explicit finder(stand_in_context& owner) : owner_(owner) {}
    fixed_vertex_ptr find(gobject& v) override {
      for (const auto& pinned : owner_.pins)
        if (pinned.v == &v)
          return std::make_unique<fixed_vertex>(pinned.kind, pinned.v, pinned.relation);
      return nullptr;
    }
    bool two_coordinates_compatible(const fixed_vertex&, const fixed_vertex&,
                                    constraint_engine&) override {
      return owner_.compatible;
    }
    bool coordinates_line_equation_compatible(const fixed_vertex&, const fixed_vertex&,
                                              constraint_engine&) override {
      return owner_.compatible;
    }
    bool line_equation_direction_compatible(const fixed_vertex&, const fixed_vertex&,
                                            constraint_engine&) override {
      return owner_.compatible;
    }
    bool two_line_equations_compatible(const fixed_vertex&, const fixed_vertex&,
                                       constraint_engine&) override {
      return owner_.compatible;
    }

   private:
    stand_in_context& owner_;
  };

  struct pinned_vertex {
    fixed_vertex::Kind kind;
    gobject* v;
    edge* relation;
  };

  void restart() override { log.push_back("restart"); }
  void clear_pending() override { log.push_back("clear pending"); }
  void clear_second_list() override { log.push_back("clear second"); }
  void prepare_values() override {
    log.push_back("prepare values");
    for (int i = 0; i < 4; ++i) flags[i] = flags_after_run[i];
  }
  void set_run_flag() override { log.push_back("run"); }
  bool alternative_flag(int i) const override { return flags[i]; }
  void clear_alternative_flags() override {
    log.push_back("clear flags");
    for (bool& f : flags) f = false;
  }
  void clear_further_flags() override { log.push_back("clear further"); }
  std::unique_ptr<fixed_vertex_finder> make_fixed_vertex_finder() override {
    return std::make_unique<finder>(*this);
  }

  std::vector<pinned_vertex> pins;
  bool compatible = true;
  bool flags[4] = {false, false, false, false};
  bool flags_after_run[4] = {false, false, false, false};
  std::vector<std::string> log;
};

TEST_P(Figure, WithoutAContextNoFixedVertexSetIsTried) {
  add_complete_four(false);
  EXPECT_EQ(engine.solve_pass(), constraint_engine::failed);
  EXPECT_FALSE(engine.fixed_mode());
}

TEST_P(Figure, AFixedVertexSetRestartsThePlanWithTheVertexPinned) {
  std::vector<point*> p = add_complete_four(false);
  stand_in_context context;
  engine.set_context(&context);
  context.pins = {{fixed_vertex::direction, p[0], p[0]->find_edge(p[1], gk_distance)}};
  context.flags_after_run[1] = true;
  step_on_two_circles::second_flag = 1;

  EXPECT_EQ(engine.solve_pass(), constraint_engine::solved);
  EXPECT_TRUE(engine.fixed_mode());
  ASSERT_NE(engine.current_fixed_set(), nullptr);
  EXPECT_FALSE(engine.is_fixed_by_set(p[0])) << "a rotation set holds no vertex";
  EXPECT_EQ(
      plan(),
      (Plan{{"P", "stays"}, {"S", "on circle"}, {"R", "on two circles"}, {"Q", "on two circles"}}));
  EXPECT_EQ(context.log, (std::vector<std::string>{
                             "restart", "clear flags", "clear pending", "restart", "prepare values",
                             "run", "clear further", "clear flags", "clear pending", "restart",
                             "clear second", "run", "clear further"}));
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) EXPECT_TRUE(p[i]->find_edge(p[j], gk_distance)) << i << j;
}

TEST_P(Figure, TheFinalCheckJudgesAFixedPlanByItsStepsFlags) {
  struct Case {
    fixed_vertex::Kind kind;
    std::uint8_t first, second;
    std::int32_t status;
  };
  // A rotation set fails only the second check, a translation set only the first.
  const Case cases[] = {
      {fixed_vertex::direction, 0, 0, constraint_engine::failed},
      {fixed_vertex::direction, 0, 1, constraint_engine::solved},
      {fixed_vertex::coordinates, 0, 1, constraint_engine::failed},
      {fixed_vertex::coordinates, 1, 0, constraint_engine::solved},
  };
  for (const auto& c : cases) {
    constraint_engine fresh;
    std::vector<RefCountPtr<point>> pts;
    for (s_point at : {s_point(0, 0), s_point(4, 0), s_point(4, 3), s_point(1, 2)}) {
      pts.emplace_back(new point("V", at, false));
      fresh.add_object(pts.back().Get());
    }
    std::vector<edge_ptr> edges;
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) {
        edges.emplace_back(new distance(pts[i].Get(), pts[j].Get(),
                                        ::distance(pts[i]->position(), pts[j]->position()).value));
        fresh.add_object(edges.back().Get());
      }
    stand_in_context context;
    fresh.set_context(&context);
    context.pins = {{c.kind, pts[0].Get(), edges[0].Get()}};
    step_on_two_circles::first_flag = c.first;
    step_on_two_circles::second_flag = c.second;
    EXPECT_EQ(fresh.replan(false), c.status) << c.kind << " " << int(c.first) << int(c.second);
    EXPECT_EQ(fresh.is_fixed_by_set(pts[0].Get()), c.kind == fixed_vertex::coordinates);
  }
}

TEST_P(Figure, AFailedAlternativeRestoresTheValuesAndLeavesFixedMode) {
  std::vector<point*> p = add_complete_four(false);
  // Displaced, so that the run moves the points.
  p[1]->place(s_point(40, 7));
  p[3]->place(s_point(-3, 9));
  stand_in_context context;
  engine.set_context(&context);
  context.pins = {{fixed_vertex::direction, p[0], p[0]->find_edge(p[1], gk_distance)}};
  step_on_two_circles::second_flag = 1;
  // The run leaves the second alternative flag clear: a rotation set fails.

  EXPECT_EQ(engine.solve_pass(), constraint_engine::failed);
  EXPECT_EQ(engine.status(), constraint_engine::failed);
  EXPECT_FALSE(engine.fixed_mode());
  EXPECT_EQ(p[1]->position().x.value, 40);
  EXPECT_EQ(p[1]->position().y.value, 7);
  EXPECT_EQ(p[3]->position().x.value, -3);
  EXPECT_EQ(engine.alternative_phase(), 2);
}

TEST_P(Figure, ConflictingFixedVerticesChooseNoSet) {
  struct Case {
    const char* name;
    std::vector<fixed_vertex::Kind> kinds;
    bool compatible;
    bool chosen;
  };
  const Case cases[] = {
      {"one coordinates", {fixed_vertex::coordinates}, true, true},
      {"three coordinates",
       {fixed_vertex::coordinates, fixed_vertex::coordinates, fixed_vertex::coordinates},
       true,
       false},
      {"two directions", {fixed_vertex::direction, fixed_vertex::direction}, true, false},
      {"an unused vertex", {fixed_vertex::unused}, true, false},
      {"line and direction, incompatible",
       {fixed_vertex::line_equation, fixed_vertex::direction},
       false,
       false},
      {"two lines and a direction",
       {fixed_vertex::line_equation, fixed_vertex::line_equation, fixed_vertex::direction},
       false,
       true},
  };
  for (const auto& c : cases) {
    constraint_engine fresh;
    stand_in_context context;
    fresh.set_context(&context);
    context.compatible = c.compatible;
    // Fixed points that one relation too many keeps from being placed; the relations lead
    // out of the engine, so only pinning them by a set lets the planning finish.
    RefCountPtr<point> outside(new point("outside", s_point(0, 0), false));
    std::vector<RefCountPtr<point>> pts;
    std::vector<edge_ptr> edges;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      pts.emplace_back(new point("V", s_point(double(i + 1), 1.0), false));
      pts.back()->set_d(gobject::d_fixed, true);
      fresh.add_object(pts.back().Get());
      edges.emplace_back(new incidence(pts.back().Get(), outside.Get()));
      edges.back()->attach_to_ends();
      context.pins.push_back({c.kinds[i], pts.back().Get(), edges.back().Get()});
    }
    fresh.replan(false);
    EXPECT_EQ(fresh.current_fixed_set() != nullptr, c.chosen) << c.name;
    EXPECT_EQ(fresh.fixed_mode(), c.chosen) << c.name;
    for (const edge_ptr& e : edges) e->detach();
  }
}

// The test-only kinds and the figure's own, for the same generated strips.
struct TestKinds {
  using Point = point;
  static Point* make_point(const std::string& name, s_point at, bool held) {
    return new point(name.c_str(), at, held);
  }
  static edge* make_distance(Point* a, Point* b, double d) { return new distance(a, b, d); }
  static edge* make_tangency(Point* a, Point* b) { return new tangency(a, b); }
};

struct FigureKinds {
  using Point = gpoint;
  static Point* make_point(const std::string& name, s_point at, bool held) {
    auto* p = new gpoint(at);
    p->set_name(ZQName(WidenAscii(name.c_str())));
    p->set_d(gobject::d_held | gobject::d_holdable, held);
    return p;
  }
  static edge* make_distance(Point* a, Point* b, double d) {
    return new gdistance(a, b, ZQReal(d));
  }
  static edge* make_tangency(Point* a, Point* b) { return new gtangency(a, b); }
};

// A strip of points, each at measured distances from the two before it, made from a seed:
// shuffled insertion, some points free of holds or moved off their distances, some spare
// distances and tangencies (which over-determine the strip or make tangency points), so that
// releases fail and succeed later.
template <class Kinds>
struct Strip {
  using Point = typename Kinds::Point;

  // An empty engine, for figures made elsewhere.
  explicit Strip(bool literal) { engine.set_literal_planning(literal); }
  Strip(std::uint32_t seed, int n, bool literal) {
    engine.set_literal_planning(literal);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::bernoulli_distribution sometimes(0.15);
    for (int i = 0; i < n; ++i) {
      const s_point at(i + jitter(rng), (i % 2 ? 1 : -1) * (0.8 + jitter(rng)));
      points.emplace_back(Kinds::make_point("P" + std::to_string(i), at, !sometimes(rng)));
    }
    std::vector<edge_ptr> pending;
    auto measured = [&](int a, int b) {
      Point* pa = points[static_cast<std::size_t>(a)].Get();
      Point* pb = points[static_cast<std::size_t>(b)].Get();
      pending.emplace_back(
          Kinds::make_distance(pa, pb, ::distance(pa->position(), pb->position()).value));
    };
    for (int k = 2; k < n; ++k) {
      measured(k, k - 1);
      measured(k, k - 2);
    }
    std::uniform_int_distribution<int> any(0, n - 1);
    for (int extra = 0; extra < n / 8; ++extra) {
      const int a = any(rng);
      const int b = any(rng);
      if (a == b) continue;
      if (sometimes(rng))
        pending.emplace_back(Kinds::make_tangency(points[static_cast<std::size_t>(a)].Get(),
                                                  points[static_cast<std::size_t>(b)].Get()));
      else if (sometimes(rng))
        measured(a, b);
    }
    // Points first in a shuffled order, then the edges in another.
    std::vector<gobject*> order;
    for (auto& p : points) order.push_back(p.Get());
    std::shuffle(order.begin(), order.end(), rng);
    std::shuffle(pending.begin(), pending.end(), rng);
    for (auto& e : pending) order.push_back(e.Get());
    for (gobject* o : order)
      if (engine.add_object(o)) kept.emplace_back(o);
    // Off their distances, the points fail the steps' verification.
    for (auto& p : points)
      if (sometimes(rng)) p->drag_to(s_vector(0.5, 0.25));
    engine.set_hold_free_objects(!sometimes(rng));
  }

  // The plan the loop makes from the current holds, failed or not.
  Plan raw_plan() {
    engine.reset_plan(true);
    engine.set_holds(engine.hold_free_objects());
    engine.reset_with_new_plan(true);
    status = engine.plan(true, false);
    return plan_of(*engine.current_plan());
  }

  std::vector<RefCountPtr<Point>> points;
  std::vector<gobject_ptr> kept;
  constraint_engine engine;
  std::int32_t status = 0;
};

template <class Kinds>
void expect_alike_plans(std::uint32_t seeds, int shortest = 3, int step = 9) {
  int failed = 0;
  for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
    const int n = shortest + static_cast<int>(seed % 7) * step;
    Strip<Kinds> indexed(seed, n, false);
    Strip<Kinds> literal(seed, n, true);
    EXPECT_EQ(indexed.raw_plan(), literal.raw_plan()) << "seed " << seed;
    EXPECT_EQ(indexed.status, literal.status) << "seed " << seed;
    failed += literal.status != constraint_engine::solved;

    // A drag: the trial state, one point moved to the end and held, a pass, back, a pass.
    const std::size_t dragged = seed % static_cast<std::uint32_t>(n);
    for (Strip<Kinds>* s : {&indexed, &literal}) {
      s->engine.set_dirty();
      ASSERT_TRUE(s->engine.enter_trial());
      s->engine.move_to_end_and_hold(s->points[dragged].Get());
      s->status = s->engine.solve_pass();
    }
    EXPECT_EQ(plan_of(*indexed.engine.current_plan()), plan_of(*literal.engine.current_plan()))
        << "seed " << seed << " dragging P" << dragged;
    EXPECT_EQ(indexed.status, literal.status) << "seed " << seed;
    for (Strip<Kinds>* s : {&indexed, &literal}) {
      ASSERT_TRUE(s->engine.leave_trial());
      s->engine.set_dirty();
      s->status = s->engine.solve_pass();
    }
    EXPECT_EQ(plan_of(*indexed.engine.current_plan()), plan_of(*literal.engine.current_plan()))
        << "seed " << seed << " after the drag";
    EXPECT_EQ(indexed.status, literal.status) << "seed " << seed;
  }
  // The spare constraints must over-determine some strips, or the failing routes go untested.
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, static_cast<int>(seeds));
}

TEST(HeldStartSearch, PlansGeneratedStripsAsTheLiteralSearchDoes) {
  expect_alike_plans<TestKinds>(60);
}

TEST(HeldStartSearch, PlansGeneratedStripsOfPointsAndDistancesAsTheLiteralSearchDoes) {
  expect_alike_plans<FigureKinds>(60);
}

// Strips of 61 to 241 points: the index keeps its positions in words of 64.
TEST(HeldStartSearch, PlansLongGeneratedStripsAsTheLiteralSearchDoes) {
  expect_alike_plans<TestKinds>(14, 61, 30);
}

// A rule that rewrites around unplanned relations only: the first open tangency of the list
// leaves the graph.
class drop_open_tangency_rule : public edge_replacer {
 public:
  bool apply_rules(constraint_engine& engine) override {
    for (gob_cursor walk = engine.objects().cursor();
         gobject* o = gob_list::first_unlocked(walk);) {
      if (o->is_planned() || o->kind() != gk_tangency) continue;
      auto* e = static_cast<edge*>(o);
      e->set_state(membership_state::removed);
      for (gobject* end : {e->first_end(), e->second_end()})
        end->adjust_constraint_count(-e->degree_weight());
      return true;
    }
    return false;
  }
  bool rewrites_open_relations_only() const override { return true; }
};

// A chain of four-bar loops: each point tied to the one before, every third to the one three
// back, so the loops keep a freedom that the holds take.
template <class Kinds>
void make_linkage(Strip<Kinds>& s, std::uint32_t seed, int n) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> jitter(-0.2, 0.2);
  std::bernoulli_distribution sometimes(0.2);
  std::vector<gobject*> order;
  for (int i = 0; i < n; ++i) {
    const s_point at(i * 0.7 + jitter(rng), (i % 3 == 1 ? 1.1 : 0.0) + jitter(rng));
    s.points.emplace_back(Kinds::make_point("L" + std::to_string(i), at, !sometimes(rng)));
    order.push_back(s.points.back().Get());
  }
  auto tie = [&](int a, int b) {
    auto* pa = s.points[static_cast<std::size_t>(a)].Get();
    auto* pb = s.points[static_cast<std::size_t>(b)].Get();
    order.push_back(Kinds::make_distance(pa, pb, ::distance(pa->position(), pb->position()).value));
  };
  for (int i = 1; i < n; ++i) {
    tie(i, i - 1);
    if (i % 3 == 0) tie(i, i - 3);
    if (sometimes(rng) && i >= 2)
      order.push_back(Kinds::make_tangency(s.points[static_cast<std::size_t>(i)].Get(),
                                           s.points[static_cast<std::size_t>(i - 2)].Get()));
  }
  std::shuffle(order.begin() + n, order.end(), rng);
  for (gobject* o : order)
    if (s.engine.add_object(o)) s.kept.emplace_back(o);
}

// Twin engines through one sequence of drags and changes: one plans as written, the other with
// the cheaper bookkeeping; after every pass both have the same plan, status, holds and places.
template <class Kinds>
struct DragTwins {
  DragTwins(std::uint32_t seed, int n, bool linkage, bool rules)
      : shortcut(linkage ? Strip<Kinds>(false) : Strip<Kinds>(seed, n, false)),
        literal(linkage ? Strip<Kinds>(true) : Strip<Kinds>(seed, n, true)) {
    for (Strip<Kinds>* s : both()) {
      if (linkage) make_linkage(*s, seed, n);
      if (rules) s->engine.set_edge_replacer(std::make_unique<drop_open_tangency_rule>());
    }
  }
  std::vector<Strip<Kinds>*> both() { return {&shortcut, &literal}; }

  void expect_alike(const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(shortcut.status, literal.status);
    EXPECT_EQ(plan_of(*shortcut.engine.current_plan()), plan_of(*literal.engine.current_plan()));
    ASSERT_EQ(shortcut.points.size(), literal.points.size());
    for (std::size_t i = 0; i < shortcut.points.size(); ++i) {
      const gobject& a = *shortcut.points[i];
      const gobject& b = *literal.points[i];
      EXPECT_EQ(a.position().x.value, b.position().x.value) << "point " << i;
      EXPECT_EQ(a.position().y.value, b.position().y.value) << "point " << i;
      EXPECT_EQ(a.is_held(), b.is_held()) << "point " << i;
      EXPECT_EQ(a.is_removed(), b.is_removed()) << "point " << i;
    }
  }
  // The pass a changed figure gets.
  void pass(const std::string& where) {
    for (Strip<Kinds>* s : both()) {
      s->engine.set_dirty();
      s->status = s->engine.solve_pass();
    }
    expect_alike(where);
  }
  // One drag event as the figure's solve runs it: the trial with the point held last, a pass,
  // back to the figure, a pass with the plan it had, and a pass planned again.
  void drag(std::size_t i, s_vector by, const std::string& where) {
    if (shortcut.points[i]->is_removed()) return;
    for (Strip<Kinds>* s : both()) {
      s->points[i]->drag_to(by);
      s->engine.set_dirty();
      ASSERT_TRUE(s->engine.enter_trial());
      s->engine.move_to_end_and_hold(s->points[i].Get());
      s->status = s->engine.solve_pass();
    }
    expect_alike(where + " in the trial");
    for (Strip<Kinds>* s : both()) {
      ASSERT_TRUE(s->engine.leave_trial());
      s->status = s->engine.solve_pass();
    }
    expect_alike(where + " back");
    pass(where + " planned again");
  }

  Strip<Kinds> shortcut;
  Strip<Kinds> literal;
};

enum class figure_change { none, distance_in_and_out, another_held, point_removed };

struct drag_case {
  std::uint32_t seed;
  int n;
  bool linkage;
  bool rules;
  std::vector<figure_change> between;
};

template <class Kinds>
void expect_alike_drags(const drag_case& c) {
  const std::string name = std::string(c.linkage ? "linkage" : "strip") + " seed " +
                           std::to_string(c.seed) + (c.rules ? " with rules" : "");
  SCOPED_TRACE(name);
  DragTwins<Kinds> twins(c.seed, c.n, c.linkage, c.rules);
  twins.pass("first solve");
  std::mt19937 rng(c.seed * 7 + 1);
  std::uniform_real_distribution<double> step(-0.05, 0.05);
  const std::size_t count = twins.shortcut.points.size();
  const std::size_t dragged = c.seed % count;
  int drags = 0;
  for (figure_change change : c.between) {
    // Three drags of one point with the same holds, then the change.
    for (int k = 0; k < 3; ++k, ++drags)
      twins.drag(dragged, s_vector(step(rng), step(rng)), "drag " + std::to_string(drags));
    const std::size_t a = (dragged + 2) % count;
    const std::size_t b = (dragged + count / 2) % count;
    switch (change) {
      case figure_change::none: break;
      case figure_change::distance_in_and_out: {
        std::vector<edge_ptr> added;
        for (Strip<Kinds>* s : twins.both()) {
          auto* pa = s->points[a].Get();
          auto* pb = s->points[b].Get();
          added.emplace_back(
              Kinds::make_distance(pa, pb, ::distance(pa->position(), pb->position()).value));
          s->engine.add_object(added.back().Get());
        }
        twins.pass("distance added");
        for (std::size_t i = 0; i < 2; ++i) twins.both()[i]->engine.remove_object(added[i].Get());
        twins.pass("distance removed");
        break;
      }
      case figure_change::another_held:
        for (Strip<Kinds>* s : twins.both()) s->engine.hold_at_end(s->points[a].Get());
        twins.pass("another held");
        twins.drag(a, s_vector(step(rng), step(rng)), "the other point dragged");
        break;
      case figure_change::point_removed:
        if (a == dragged) break;
        for (Strip<Kinds>* s : twins.both()) s->engine.remove_object(s->points[a].Get());
        twins.pass("point removed");
        break;
    }
  }
  for (int k = 0; k < 2; ++k, ++drags)
    twins.drag(dragged, s_vector(step(rng), step(rng)), "drag " + std::to_string(drags));
}

TEST(DragPlanning, DragsWithFigureChangesPlanAsTheLiteralPlannerDoes) {
  using C = figure_change;
  const std::vector<C> all = {C::none, C::distance_in_and_out, C::another_held, C::point_removed};
  const std::vector<drag_case> cases = {
      {3, 12, false, false, all},
      {5, 21, false, true, all},
      {8, 30, false, true, all},
      {11, 39, false, false, {C::point_removed, C::another_held}},
      {4, 13, true, false, all},
      {6, 19, true, true, all},
      {9, 25, true, true, {C::distance_in_and_out, C::point_removed}},
      {12, 70, false, true, all},
      {14, 67, true, true, all},
  };
  for (const drag_case& c : cases) {
    expect_alike_drags<TestKinds>(c);
    expect_alike_drags<FigureKinds>(c);
  }
}

INSTANTIATE_TEST_SUITE_P(HeldStartSearches, Figure, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Literal" : "Indexed";
                         });

}  // namespace

namespace {

// Moving several objects at once ends as moving them one after another does: the same list
// order and the same holds, with a fixed object and non-points among them.
TEST(MoveToEndAndHoldAll, EndsAsOneByOne) {
  struct Built {
    constraint_engine engine;
    std::vector<gobject_ptr> objects;
  };
  auto build = [](Built& b) {
    for (int i = 0; i < 5; ++i) {
      b.objects.emplace_back(new gpoint(s_point(i, i % 2)));
      b.engine.add_object(b.objects.back().Get());
    }
    for (int i = 1; i < 5; ++i) {
      gobject* p = b.objects[static_cast<std::size_t>(i)].Get();
      gobject* q = b.objects[static_cast<std::size_t>(i - 1)].Get();
      b.objects.emplace_back(new gdistance(p, q, ::distance(p->position(), q->position())));
      b.engine.add_object(b.objects.back().Get());
    }
    b.objects[2]->set_d(gobject::d_fixed, true);
    for (const gobject_ptr& o : b.objects) o->set_d(gobject::d_held, true);
  };
  for (const std::vector<int>& chosen :
       {std::vector<int>{1, 5, 2, 6}, std::vector<int>{6, 5}, std::vector<int>{0, 3, 7}}) {
    Built one, all;
    build(one);
    build(all);
    std::vector<gobject*> moved;
    for (int i : chosen) {
      one.engine.move_to_end_and_hold(one.objects[static_cast<std::size_t>(i)].Get());
      moved.push_back(all.objects[static_cast<std::size_t>(i)].Get());
    }
    all.engine.move_to_end_and_hold_all(moved);
    for (std::size_t i = 0; i < one.objects.size(); ++i) {
      EXPECT_EQ(one.objects[i]->is_held(), all.objects[i]->is_held()) << i;
      EXPECT_EQ(one.engine.objects().index_of(one.objects[i].Get()),
                all.engine.objects().index_of(all.objects[i].Get()))
          << i;
    }
  }
}

}  // namespace
