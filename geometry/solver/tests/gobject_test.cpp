// Tests of graph objects: construction state, counting, constraint counts and edge queries.
#include "geometry/solver/gobject.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/solver/vertex.h"
#include "support/test_graph.h"

namespace {

using testgraph::distance;
using testgraph::incidence;
using testgraph::point;

// No edge besides the one under test.
constexpr std::int32_t gk_none_listed = -1;

// Counts destructions, so that tests can see when the last handle let go.
class counted_vertex : public vertex {
 public:
  explicit counted_vertex(int& deaths) : deaths_(deaths) {}
  ~counted_vertex() override { ++deaths_; }

 private:
  int& deaths_;
};

// An edge of any kind code, for the incident-edge queries.
class kind_edge : public edge {
 public:
  kind_edge(gobject* a, gobject* b, std::int32_t kind) : edge(a, b), kind_(kind) {}
  std::int32_t kind() const override { return kind_; }
  std::int32_t ce_type() const override { return ce_type_of_kind(kind_); }

 private:
  std::int32_t kind_;
};

TEST(GObject, ConstructionState) {
  RefCountPtr<vertex> v(new vertex);
  EXPECT_EQ(v->state(), membership_state::added);
  EXPECT_TRUE(v->is_defined());
  EXPECT_FALSE(v->is_planned());
  EXPECT_EQ(v->degree_weight(), 2);
  EXPECT_EQ(v->word_c(), gobject::c_known | gobject::c_rigid | gobject::c_visible);
  EXPECT_EQ(v->word_d(), 0);
  EXPECT_EQ(v->tag(), -1);
  EXPECT_EQ(v->constraint_count(), 0);
  EXPECT_EQ(v->incident_edges(), nullptr);
  EXPECT_EQ(v->first_edge(), nullptr);
  EXPECT_FALSE(v->is_neighbour(v.Get()));
  CEString name;
  v->name_text(name);
  EXPECT_TRUE(name.empty());

  edge_ptr e(new edge);
  EXPECT_EQ(e->degree_weight(), 1);
  EXPECT_TRUE(e->is_edge());
  EXPECT_FALSE(e->is_vertex());
  EXPECT_EQ(e->state(), membership_state::added);
}

TEST(GObject, CountsAreSixtyFourBitAndTheLastHandleDeletes) {
  static_assert(std::is_same_v<decltype(std::declval<gobject>().ReferenceCount()), std::int64_t>);
  int deaths = 0;
  {
    gobject_ptr v(new counted_vertex(deaths));
    // More handles than a 16-bit count holds.
    std::vector<gobject_ptr> handles(70000, v);
    EXPECT_EQ(v->ReferenceCount(), 70001);
    gob_list list;
    list.append(v);
    handles.clear();
    v.Release();
    EXPECT_EQ(deaths, 0) << "the list still holds it";
    list.clear();
    EXPECT_EQ(deaths, 1);
  }
  EXPECT_EQ(deaths, 1);
}

TEST(GObject, IncidentEdgesKeepTheirEdgesAlive) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  {
    edge_ptr d(new distance(p.Get(), q.Get(), 1));
    d->attach_to_ends();
  }
  ASSERT_NE(p->first_edge(), nullptr);
  EXPECT_EQ(p->first_edge(), q->first_edge());
  EXPECT_EQ(p->first_edge()->ReferenceCount(), 2);
  edge* d = p->first_edge();
  d->detach();
  EXPECT_EQ(p->first_edge(), nullptr);
  EXPECT_EQ(q->first_edge(), nullptr);
}

TEST(GObject, RecountAddsEdgeWeightsAndTwoForAHold) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  RefCountPtr<point> r(new point("R"));
  edge_ptr d1(new distance(p.Get(), q.Get(), 1));
  edge_ptr d2(new distance(p.Get(), r.Get(), 1));
  edge_ptr removed(new distance(p.Get(), r.Get(), 2));
  for (const edge_ptr& e : {d1, d2, removed}) e->attach_to_ends();
  removed->set_state(membership_state::removed);

  p->recount();
  EXPECT_EQ(p->constraint_count(), 4) << "two distances and the hold";
  p->set_d(gobject::d_held, false);
  p->recount();
  EXPECT_EQ(p->constraint_count(), 2);
  p->set_d(gobject::d_fixed, true);
  p->recount();
  EXPECT_EQ(p->constraint_count(), 4) << "a fixed object counts like a held one";

  // Planning state goes back with reset; the count is recomputed.
  p->set_a(gobject::a_planned | gobject::a_queued | gobject::a_context_mark, true);
  p->adjust_constraint_count(-3);
  p->reset();
  EXPECT_FALSE(p->is_planned());
  EXPECT_FALSE(p->is_queued());
  EXPECT_FALSE(p->has_a(gobject::a_context_mark));
  EXPECT_EQ(p->constraint_count(), 4);
}

// The count a reset keeps of an object's edges against a fresh walk of them, after each way an
// edge's weight or removal, or an incident-edge list, can change between two resets.
TEST(GObject, AKeptEdgeCountAgreesWithAWalkAfterEveryChange) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  RefCountPtr<point> r(new point("R"));
  edge_ptr pq(new distance(p.Get(), q.Get(), 1));
  edge_ptr pr(new distance(p.Get(), r.Get(), 1));
  edge_ptr qr(new distance(q.Get(), r.Get(), 1));
  for (const edge_ptr& e : {pq, pr, qr}) e->attach_to_ends();
  edge_ptr extra(new distance(p.Get(), q.Get(), 2));
  edge_ptr spare(new distance(q.Get(), r.Get(), 3));

  struct change {
    const char* name;
    std::function<void()> apply;
    // P's, Q's and R's counts after it, holds included.
    std::int32_t p, q, r;
  };
  const std::vector<change> changes = {
      {"nothing", [] {}, 4, 4, 4},
      {"an edge's weight", [&] { pq->set_degree_weight(3); }, 6, 6, 4},
      {"a vertex's weight", [&] { p->set_degree_weight(0); }, 6, 6, 4},
      {"an edge removed", [&] { pr->set_state(membership_state::removed); }, 5, 6, 3},
      {"the edge back", [&] { pr->set_state(membership_state::added); }, 6, 6, 4},
      {"an edge's words: weight",
       [&] {
         qr->set_words(
             static_cast<std::uint16_t>((qr->word_a() & ~gobject::a_weight_mask) | (2u << 2)),
             qr->word_b(), qr->word_c(), qr->word_d());
       },
       6, 7, 5},
      {"an edge's words: removed",
       [&] {
         const auto b = static_cast<std::uint16_t>(
             (qr->word_b() & ~7u) | static_cast<std::uint16_t>(membership_state::removed));
         qr->set_words(qr->word_a(), b, qr->word_c(), qr->word_d());
       },
       6, 5, 3},
      {"an edge attached", [&] { extra->attach_to_ends(); }, 7, 6, 3},
      {"an edge detached", [&] { extra->detach(); }, 6, 5, 3},
      {"an edge replaced in a list", [&] { r->incident_edges()->replace(qr.Get(), spare.Get()); },
       6, 5, 4},
      {"a hold released", [&] { q->set_d(gobject::d_held, false); }, 6, 3, 4},
  };
  for (const change& c : changes) {
    SCOPED_TRACE(c.name);
    // Kept from before the change where the count allows.
    for (point* v : {p.Get(), q.Get(), r.Get()}) v->recount();
    c.apply();
    std::vector<std::int32_t> kept;
    for (point* v : {p.Get(), q.Get(), r.Get()}) {
      v->recount();
      kept.push_back(v->constraint_count());
      v->forget_edge_units();
      v->recount();
      EXPECT_EQ(kept.back(), v->constraint_count()) << "by a walk";
    }
    EXPECT_EQ(kept, (std::vector<std::int32_t>{c.p, c.q, c.r}));
  }
}

TEST(GObject, OtherEndAndEdgeQueries) {
  RefCountPtr<point> p(new point("P"));
  RefCountPtr<point> q(new point("Q"));
  RefCountPtr<point> stranger(new point("S"));
  edge_ptr on_curve(new kind_edge(p.Get(), q.Get(), gk_animation));
  edge_ptr d(new distance(p.Get(), stranger.Get(), 1));
  edge_ptr lone(new kind_edge(p.Get(), nullptr, gk_coordinates));
  for (const edge_ptr& e : {on_curve, d, lone}) e->attach_to_ends();

  EXPECT_EQ(d->other_end(p.Get()), stranger.Get());
  EXPECT_EQ(d->other_end(stranger.Get()), p.Get());
  EXPECT_EQ(d->other_end(q.Get()), p.Get()) << "an unrelated object gives the first end";
  EXPECT_EQ(lone->other_end(p.Get()), nullptr);

  EXPECT_TRUE(p->lies_on(q.Get())) << "animation";
  EXPECT_FALSE(p->lies_on(stranger.Get())) << "distance";
  EXPECT_TRUE(p->is_neighbour(stranger.Get()));
  EXPECT_EQ(p->edge_to(stranger.Get()), d.Get());
  EXPECT_EQ(p->find_edge(stranger.Get(), gk_distance), d.Get());
  EXPECT_EQ(p->find_edge(stranger.Get(), gk_incidence), nullptr);
  EXPECT_EQ(p->find_edge_by_class(ce_coordinates), lone.Get());
  EXPECT_EQ(p->neighbour_of_kind(gk_point), stranger.Get()) << "first in class order";

  d->set_a(gobject::a_planned, true);
  EXPECT_TRUE(p->is_neighbour(stranger.Get()));
  EXPECT_FALSE(p->is_open_neighbour(stranger.Get()));
  int open = 0;
  for (edge* e = p->first_open_edge(); e; e = p->next_open_edge()) ++open;
  EXPECT_EQ(open, 2);
}

// The kind searches skip the walk for a kind the vertex never listed: every way an edge comes
// into an incident-edge list must count, and a kind sharing the skip's bit must still be told
// apart by the walk.
TEST(GObject, KindSearchesFindAnEdgeHoweverItCameIn) {
  struct query_case {
    const char* what;
    std::int32_t kind;
    bool by_replacement;
    // Also listed at P, to Q, before the edge under test.
    std::int32_t other_kind;
  };
  const query_case cases[] = {
      {"concentric, added", gk_concentric, false, gk_none_listed},
      {"concentric, by replacement", gk_concentric, true, gk_none_listed},
      {"tangency, by replacement", gk_tangency, true, gk_none_listed},
      {"incidence, by replacement", gk_incidence, true, gk_none_listed},
      {"angle, added after a distance", gk_angle, false, gk_distance},
      // envelope (23) and concentric (55) share a bit.
      {"concentric, after an envelope to R", gk_concentric, true, gk_envelope},
      {"envelope, after a concentric to R", gk_envelope, false, gk_concentric},
  };
  for (const query_case& x : cases) {
    constraint_engine engine;
    RefCountPtr<point> p(new point("P"));
    RefCountPtr<point> q(new point("Q"));
    RefCountPtr<point> r(new point("R"));
    for (gobject* o : {p.Get(), q.Get(), r.Get()}) engine.add_object(o);
    edge_ptr other;
    if (x.other_kind != gk_none_listed) {
      other = edge_ptr(new kind_edge(p.Get(), r.Get(), x.other_kind));
      engine.add_object(other.Get());
    }
    // None of the kind yet: asked before and after, as the step choices ask.
    EXPECT_EQ(p->find_edge(q.Get(), x.kind), nullptr) << x.what;
    edge_ptr found(new kind_edge(p.Get(), q.Get(), x.kind));
    if (x.by_replacement) {
      edge_ptr d(new distance(p.Get(), q.Get(), 1));
      engine.add_object(d.Get());
      engine.replace_edge(d.Get(), found.Get());
    } else {
      engine.add_object(found.Get());
    }
    EXPECT_EQ(p->find_edge(q.Get(), x.kind), found.Get()) << x.what;
    EXPECT_EQ(q->find_edge(p.Get(), x.kind), found.Get()) << x.what << ", from the other end";
    EXPECT_EQ(p->find_edge(r.Get(), x.kind), nullptr) << x.what << ", another far end";
    if (other) {
      EXPECT_EQ(p->find_edge(r.Get(), x.other_kind), other.Get()) << x.what;
    }
    EXPECT_EQ(r->find_edge(p.Get(), x.kind), nullptr) << x.what << ", a kind R never had";
    if (x.kind == gk_concentric) {
      EXPECT_TRUE(relation_rules::same_or_concentric(p.Get(), q.Get())) << x.what;
      EXPECT_FALSE(relation_rules::same_or_concentric(r.Get(), q.Get())) << x.what;
    }
    if (x.kind == gk_tangency) {
      EXPECT_TRUE(p->is_tangent(q.Get())) << x.what;
    }
    if (x.kind == gk_incidence) {
      EXPECT_TRUE(q->is_incident(p.Get())) << x.what;
    }
    engine.clear_engine();
  }
}

TEST(GObject, AsGraphVertexAnswersForVerticesOnly) {
  RefCountPtr<point> p(new point("P"));
  edge_ptr e(new edge);
  const gobject* none = nullptr;
  EXPECT_EQ(as_graph_vertex(p.Get()), p.Get());
  EXPECT_EQ(as_graph_vertex(e.Get()), nullptr);
  EXPECT_EQ(as_graph_vertex(none), nullptr);
}

// A straight stand-in for the parallel test.
class straight : public vertex {
 public:
  std::int32_t kind() const override { return gk_line; }
  std::int32_t ce_type() const override { return ce_straight; }
  bool is_linear() const override { return true; }
};

TEST(GObject, ParallelByTwoSharedIncidentPoints) {
  RefCountPtr<straight> l(new straight);
  RefCountPtr<straight> m(new straight);
  std::vector<RefCountPtr<point>> points;
  std::vector<edge_ptr> edges;
  auto join = [&](gobject* a, gobject* b) {
    edges.emplace_back(new incidence(a, b));
    edges.back()->attach_to_ends();
  };
  for (const char* name : {"A", "B"}) {
    points.emplace_back(new point(name));
    join(l.Get(), points.back().Get());
    EXPECT_EQ(l->parallel_by_constraint(m.Get()), false);
    join(points.back().Get(), m.Get());
  }
  EXPECT_TRUE(l->parallel_by_constraint(m.Get()));
  RefCountPtr<point> p(new point("P"));
  EXPECT_FALSE(p->parallel_by_constraint(m.Get())) << "a point is not straight";
}

TEST(GObject, FlagsTravelWithSavedValuesAndDisplayCopies) {
  RefCountPtr<point> p(new point("P"));
  p->set_c(gobject::c_flagged, true);
  p->save_flags();
  p->set_c(gobject::c_flagged, false);
  p->set_d(gobject::d_held, false);
  p->swap_saved();
  EXPECT_TRUE(p->is_flagged());
  EXPECT_TRUE(p->is_held());
  p->swap_saved();
  EXPECT_FALSE(p->is_flagged());

  RefCountPtr<point> q(new point("Q"));
  p->set_c(gobject::c_display | gobject::c_display_field, true);
  p->set_c(gobject::c_visible | gobject::c_known, false);
  q->copy_flags(*p);
  EXPECT_TRUE(q->has_c(gobject::c_display | gobject::c_display_field));
  EXPECT_FALSE(q->has_c(gobject::c_visible));
  EXPECT_TRUE(q->is_known()) << "only the display bits are copied";
}

TEST(GObject, AcceptVisitsThroughTheCatchAll) {
  struct recorder : gobjectVisitor {
    std::vector<gobject*> seen;
    void visit(gobject& o) override { seen.push_back(&o); }
  } visitor;
  RefCountPtr<point> p(new point("P"));
  p->Accept(visitor);
  ASSERT_EQ(visitor.seen.size(), 1u);
  EXPECT_EQ(visitor.seen[0], p.Get());
}

}  // namespace
