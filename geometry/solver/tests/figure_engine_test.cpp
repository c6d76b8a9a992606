// Tests of the engine facade: a new facade, the names it issues for symbols and objects, their
// release and reuse, consolidation, handlers and the lifetime of shared objects.
#include "geometry/solver/figure_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "support/test_graph.h"

namespace {

std::wstring text(const ZQName& name) {
  return name.ToString();
}

SymScalar variable(const ZQName& name) {
  return SymScalar(name, ZQReal(1), false);
}

// Puts the variable straight into the list without asking a name generator, so a generator can
// learn that the name is taken only by looking at the list.
void add_variable(figure_engine& facade, const wchar_t* name) {
  facade.variables().variables().Add(variable(ZQName(CEString(name))));
}

TEST(FigureEngine, ANewFacadeIsEmptyAndNamesItsFirstSymbols) {
  figure_engine facade;
  EXPECT_EQ(facade.objects().count(), 0);
  EXPECT_EQ(facade.variables().objects().count(), 0);
  EXPECT_EQ(facade.variables().variables().Count(), 0);
  EXPECT_EQ(facade.status(), constraint_engine::solved);
  EXPECT_TRUE(facade.variables().needs_solving);
  EXPECT_EQ(facade.name_generator(), &facade.geometry_names());
  EXPECT_EQ(facade.symbol_spaces().count(), 3);
  EXPECT_EQ(facade.geometry_spaces().count(), 8);

  struct Case {
    std::int32_t kind;
    bool restart;
    const wchar_t* want;
  };
  // Rows share one facade and their order matters: the two rows of kind 26 do not restart, so the
  // second goes on from ww0 to ww1. Kinds 7 and 99 yield an empty name rather than an error.
  const Case first[] = {{0, true, L"a"},     {1, true, L"\u03b8"}, {2, true, L"r"},
                        {3, true, L"m[0]"},  {9, true, L"t"},      {26, false, L"ww0"},
                        {26, false, L"ww1"}, {7, true, L""},       {99, true, L""}};
  for (const Case& c : first)
    EXPECT_EQ(text(facade.next_name(c.kind, c.restart)), c.want) << c.kind;

  // Sized before the call, which writes one name into each of the two elements.
  std::vector<ZQName> names(2);
  facade.name_array(4, names);
  EXPECT_EQ(text(names[0]), L"x[0]");
  EXPECT_EQ(text(names[1]), L"y[0]");
}

TEST(FigureEngine, SymbolNamesSkipTheUsersVariablesAndFunctions) {
  figure_engine facade;
  add_variable(facade, L"a");
  EXPECT_EQ(text(facade.next_name(0, true)), L"b");
  // With a to h all in use, the plain letters of this kind are exhausted and naming begins again
  // at a with subscript 0.
  for (const wchar_t* n : {L"b", L"c", L"d", L"e", L"f", L"g", L"h"}) add_variable(facade, n);
  EXPECT_EQ(text(facade.next_name(0, true)), L"a[0]");
  // f and g are taken: forces start at f[0].
  EXPECT_EQ(text(facade.next_name(21, true)), L"f[0]");

  // Functions and variables share one pool of names: a function called t makes kind 9 pass over
  // its first choice and give s.
  facade.variables().functions().Add(
      SymFunction(new SymGenericFunction(ZQName(CEString(L"t")), SymFunction(), false)));
  EXPECT_EQ(text(facade.next_name(9, true)), L"s");

  // Both names of a tuple share the subscript.
  facade.variables().variables().Add(variable(ZQName(CEString(L"y"), CEString(L"0"))));
  // Only y[0] is in use, yet x[0] is passed over too, since a subscript has to be free for both
  // names of the pair.
  std::vector<ZQName> names(2);
  facade.name_array(4, names);
  EXPECT_EQ(text(names[0]), L"x[1]");
  EXPECT_EQ(text(names[1]), L"y[1]");
}

TEST(FigureEngine, TheFacadesOwnSymbolsAreTakenForEveryKindUntilReleased) {
  figure_engine facade;
  SubscriptNameGenerator& z = facade.symbol_names();
  // Asking for a name also takes it, with one reference, so the next request gets z[1] without any
  // variable having been added.
  const ZQName z0 = z.next_free_name();
  EXPECT_EQ(text(z0), L"z[0]");
  EXPECT_TRUE(facade.symbol_spaces().contains(z0));
  EXPECT_EQ(text(z.next_free_name()), L"z[1]");
  // A second reference keeps the name until both are given back.
  EXPECT_TRUE(z.add_reference(z0));
  // The extra reference brings z[0] to two, so this first release leaves one and the name stays
  // taken; the second frees it.
  z.release(z0);
  EXPECT_TRUE(facade.symbol_spaces().contains(z0));
  z.release(z0);
  EXPECT_FALSE(facade.symbol_spaces().contains(z0));
}

TEST(FigureEngine, ObjectNamesAreIssuedInOrderReleasedByPurgingAndReused) {
  figure_engine facade;
  GeometryNameGenerator& names = facade.geometry_names();
  RefCountPtr<testgraph::point> p(new testgraph::point(""));
  RefCountPtr<testgraph::point> q(new testgraph::point(""));
  facade.add_object(p.Get());
  facade.add_object(q.Get());
  facade.register_name(*p, names.name_by_category(name_category::point));
  facade.register_name(*q, names.name_by_category(name_category::point));
  EXPECT_EQ(text(p->name()), L"A");
  EXPECT_EQ(text(q->name()), L"B");
  EXPECT_EQ(facade.objects_by_name().find(L"B"), q.Get());

  // Removing the latest point gives its name back once the removal is purged.
  facade.remove_object(q.Get());
  EXPECT_EQ(facade.objects_by_name().find(L"B"), nullptr);
  facade.begin_alternative();
  EXPECT_EQ(text(names.name_by_category(name_category::point)), L"B");
}

TEST(FigureEngine, ANameGivenByTheUserIsNotHandedOutAgainWhileTheObjectBearsIt) {
  figure_engine facade;
  GeometryNameGenerator& names = facade.geometry_names();
  RefCountPtr<testgraph::point> p(new testgraph::point(""));
  RefCountPtr<testgraph::point> q(new testgraph::point(""));
  facade.register_name(*p, names.name_by_category(name_category::point));
  // This name does not come from the generator, which has issued only A so far. It must find B in
  // use through the registration and go on to C.
  facade.register_name(*q, ZQName(CEString(L"B")));
  EXPECT_EQ(text(names.name_by_category(name_category::point)), L"C");
  // Renamed, the point gives B back, and the lookup follows the new name.
  names.reset();
  facade.register_name(*q, ZQName(CEString(L"Q")));
  EXPECT_EQ(facade.objects_by_name().find(L"B"), nullptr);
  EXPECT_EQ(facade.objects_by_name().find(L"Q"), q.Get());
  EXPECT_EQ(text(names.name_by_category(name_category::point)), L"B");
}

TEST(FigureEngine, ConsolidationMakesEqualNamedVariablesOneInstance) {
  figure_engine facade;
  // The two expressions build their variable a separately, so the nodes can be the same only if
  // consolidation replaces them with one shared instance.
  SymScalar first = variable(ZQName(CEString(L"a"))) + SymScalar(1);
  SymScalar second = variable(ZQName(CEString(L"a"))) * SymScalar(2);
  facade.consolidate_expression(first);
  facade.consolidate_expression(second);
  OrderedSymScalarList in_first, in_second;
  first.CollectVariables(in_first);
  second.CollectVariables(in_second);
  ASSERT_EQ(in_first.Count(), 1);
  ASSERT_EQ(in_second.Count(), 1);
  EXPECT_EQ(in_first.First()->Node(), in_second.First()->Node());
  // Consolidation also made a known to the facade as a variable, so the first free name is now b.
  EXPECT_EQ(text(facade.next_name(0, true)), L"b");
}

struct counting_handler : ZQVariableChangeHandler {
  // The counter belongs to the test and is written from the destructor, so it must outlive the
  // facade that owns the handler; the inner block below sees to that.
  explicit counting_handler(int& deleted) : deleted_(&deleted) {}
  ~counting_handler() override { ++*deleted_; }
  void variables_changed(std::int32_t) override {}
  int* deleted_;
};

TEST(FigureEngine, InstallingAHandlerAgainDeletesTheFirst) {
  int deleted = 0;
  {
    figure_engine facade;
    facade.set_variable_change_handler(std::make_unique<counting_handler>(deleted));
    facade.set_variable_change_handler(std::make_unique<counting_handler>(deleted));
    EXPECT_EQ(deleted, 1);
  }
  EXPECT_EQ(deleted, 2);
}

TEST(FigureEngine, ObjectsHeldOutsideOutliveTheFacadeOutsideEveryList) {
  RefCountPtr<testgraph::point> p(new testgraph::point("P"));
  RefCountPtr<testgraph::point> q(new testgraph::point("Q"));
  {
    figure_engine facade;
    facade.add_object(p.Get());
    facade.add_object(q.Get());
    // The test keeps no handle to this distance. Once the facade is gone, neither point may still
    // list it as an incident edge.
    facade.add_object(new testgraph::distance(p.Get(), q.Get(), 1));
    facade.register_name(*p, ZQName(CEString(L"P")));
  }
  // The list of edges may be null as well as empty; both count as no edges.
  EXPECT_EQ(p->incident_edges() ? p->incident_edges()->count() : 0, 0);
  EXPECT_EQ(q->incident_edges() ? q->incident_edges()->count() : 0, 0);
  EXPECT_EQ(text(p->name()), L"P");
}

// Tells every code, and may call back into the facade's solve as a document would.
struct solving_handler : ZQVariableChangeHandler {
  explicit solving_handler(figure_engine& f) : facade(&f) {}
  // The code is recorded before the nested solve, so a second notification caused by that solve
  // would show up as an extra entry.
  void variables_changed(std::int32_t code) override {
    codes.push_back(code);
    if (nested) nested_results.push_back(facade->solve(false));
  }
  figure_engine* facade;
  bool nested = false;
  std::vector<std::int32_t> codes;
  std::vector<std::int32_t> nested_results;
};

// A vertex that counts the binding calls of a rebinding.
struct binding_probe : testgraph::point {
  binding_probe() : testgraph::point("B") {}
  void RegisterDefinitions(figure_engine&) override { order.push_back('r'); }
  void BindExpression(figure_engine&) override { order.push_back('b'); }
  void UpdateExpressionValue(figure_engine&) override { order.push_back('u'); }
  std::string order;
};

TEST(FigureEngine, UpdatingVariablesRebindsWhenNeededAndTellsTheHandlerWhich) {
  figure_engine facade;
  auto handler = std::make_unique<solving_handler>(facade);
  // The handler is about to move into the facade, so the reference is taken first. It stays valid
  // while the facade keeps this handler.
  solving_handler& seen = *handler;
  facade.set_variable_change_handler(std::move(handler));
  RefCountPtr<binding_probe> probe(new binding_probe);
  facade.add_object(probe.Get());
  struct Case {
    bool needs_solving, rebind_needed, force;
    const char* order;
    std::vector<std::int32_t> codes;
  };
  // A pending solve alone only refreshes values, with code 1. A needed or forced rebinding runs
  // all three calls, registering definitions before binding and binding before updating, with code
  // 2. With nothing pending the handler is not called at all.
  const Case cases[] = {
      {false, false, false, "", {}},
      {true, false, false, "u", {1}},
      {false, true, false, "rbu", {2}},
      {false, false, true, "rbu", {2}},
  };
  for (const Case& c : cases) {
    probe->order.clear();
    seen.codes.clear();
    // Both flags are written for each row, because a new facade starts with needs_solving set and
    // each update leaves both cleared.
    facade.variables().needs_solving = c.needs_solving;
    facade.variables().rebind_needed = c.rebind_needed;
    facade.update_variables(c.force);
    EXPECT_EQ(probe->order, c.order);
    EXPECT_EQ(seen.codes, c.codes) << c.order;
    EXPECT_FALSE(facade.variables().needs_solving);
    EXPECT_FALSE(facade.variables().rebind_needed);
  }
}

TEST(FigureEngine, ASolveFromInsideASolveDoesNothing) {
  figure_engine facade;
  auto handler = std::make_unique<solving_handler>(facade);
  solving_handler& seen = *handler;
  seen.nested = true;
  facade.set_variable_change_handler(std::move(handler));
  RefCountPtr<testgraph::point> p(new testgraph::point("P"));
  facade.add_object(p.Get());
  facade.variables().needs_solving = true;
  // The outer solve calls the handler, which calls solve again. The inner call must return at once
  // with the current status; if it notified the handler too, the two would call each other without
  // end.
  EXPECT_EQ(facade.solve(false), constraint_engine::solved);
  // The nested call came while the outer one was busy, and did not reach the handler again.
  EXPECT_EQ(seen.nested_results, std::vector<std::int32_t>{constraint_engine::solved});
  EXPECT_EQ(seen.codes, std::vector<std::int32_t>{1});
  EXPECT_FALSE(facade.variables().solve_busy);
  EXPECT_FALSE(facade.is_dirty());
}

TEST(FigureEngine, ASolveClosesAnOpenTrialAndClearsTheTrialResultWithoutOne) {
  figure_engine facade;
  RefCountPtr<testgraph::point> p(new testgraph::point("P"));
  RefCountPtr<testgraph::point> q(new testgraph::point("Q"));
  facade.add_object(p.Get());
  facade.add_object(q.Get());
  facade.add_object(new testgraph::distance(p.Get(), q.Get(), 1));
  ASSERT_EQ(facade.solve(false), constraint_engine::solved);
  // Set by hand with no trial open, to show that a solve drops a leftover result even when there
  // is no trial to close.
  facade.variables().trial_result = true;
  EXPECT_EQ(facade.solve(true), constraint_engine::solved);
  EXPECT_FALSE(facade.variables().trial_result);

  ASSERT_TRUE(facade.enter_trial());
  EXPECT_EQ(facade.solve(true), constraint_engine::solved);
  EXPECT_FALSE(facade.trial_open());
  EXPECT_FALSE(facade.is_dirty());
  EXPECT_FALSE(facade.variables().solve_busy);
}

}  // namespace

// Records what the facade tells of objects that leave, holding nothing.
class LeavingRecorder : public ZQObjectCreationHandler {
 public:
  void object_left(gobject& object) override { left.push_back(&object); }
  void object_created(const gobject_ptr&, const gobject_ptr&) override {}
  std::vector<const gobject*> left;
};

// Keeps addresses in the order of the visit. They are not counted references, so the tests hold
// the objects themselves, and a second listing needs a new recorder because the old entries stay.
class ListRecorder : public FindObjectVisitor {
 public:
  void visit(gobject& object) override { seen.push_back(&object); }
  std::vector<const gobject*> seen;
};

TEST(FigureEngine, RemovingAnObjectTellsTheHandlerOfEachDependentAndCommitsTheRest) {
  figure_engine facade;
  GeometryNameGenerator& names = facade.geometry_names();
  RefCountPtr<testgraph::point> p(new testgraph::point(""));
  RefCountPtr<testgraph::point> q(new testgraph::point(""));
  RefCountPtr<testgraph::point> r(new testgraph::point(""));
  // The three distances form a triangle, so removing q must take pq and qr along while pr, which
  // does not touch q, stays.
  RefCountPtr<testgraph::distance> pq(new testgraph::distance(p.Get(), q.Get(), 1));
  RefCountPtr<testgraph::distance> qr(new testgraph::distance(q.Get(), r.Get(), 2));
  RefCountPtr<testgraph::distance> pr(new testgraph::distance(p.Get(), r.Get(), 2));
  for (gobject* o : std::initializer_list<gobject*>{p.Get(), q.Get(), r.Get()}) {
    facade.add_object(o);
    facade.register_name(*o, names.name_by_category(name_category::point));
  }
  for (gobject* o : std::initializer_list<gobject*>{pq.Get(), qr.Get(), pr.Get()})
    facade.add_object(o);

  ListRecorder before;
  facade.find_objects(before);
  EXPECT_EQ(before.seen,
            (std::vector<const gobject*>{p.Get(), q.Get(), r.Get(), pq.Get(), qr.Get(), pr.Get()}));

  LeavingRecorder handler;
  // Adding objects may have left this set; clearing it makes the true value below the work of the
  // removal.
  facade.variables().rebind_needed = false;
  facade.remove_object(q.Get(), &handler, false);
  // The removed point is reported first and its dependents follow. Three of six objects remain: p,
  // r and pr.
  EXPECT_EQ(handler.left, (std::vector<const gobject*>{q.Get(), pq.Get(), qr.Get()}));
  EXPECT_TRUE(facade.variables().rebind_needed);
  EXPECT_EQ(facade.objects().count(), 3);
  EXPECT_EQ(facade.objects_by_name().find(L"B"), nullptr);
  facade.objects().for_each([](gobject& o) { EXPECT_EQ(o.state(), membership_state::committed); });
  // The removed point's name is free again.
  names.reset();
  EXPECT_EQ(text(names.name_by_category(name_category::point)), L"B");

  // Flagged objects go together; the flags are the selection.
  facade.flag_object(*p);
  facade.delete_selected(&handler, false);
  // Deleting p takes the last distance with it, reported after the point, so only r is left.
  EXPECT_EQ(handler.left.back(), pr.Get());
  EXPECT_EQ(facade.objects().count(), 1);

  ListRecorder after;
  facade.find_objects(after);
  EXPECT_EQ(after.seen, (std::vector<const gobject*>{r.Get()}));
}

TEST(FigureEngine, FindObjectsShowsRemovedObjectsStillInTheList) {
  figure_engine facade;
  RefCountPtr<testgraph::point> p(new testgraph::point(""));
  RefCountPtr<testgraph::point> q(new testgraph::point(""));
  facade.add_object(p.Get());
  facade.add_object(q.Get());
  // Marked removed but not purged yet.
  facade.constraint_engine::remove_object(p.Get());
  ListRecorder seen;
  facade.find_objects(seen);
  EXPECT_EQ(seen.seen, (std::vector<const gobject*>{p.Get(), q.Get()}));
}

// A drag moves the chosen points; circles and segments through them take their numbers from
// their points again before any solve, the others keep theirs.
TEST(FigureEngine, ShapesThroughDraggedPointsFollowThemBeforeAnySolve) {
  figure_engine facade;
  auto point_at = [&](double x, double y) {
    RefCountPtr<gpoint> p(new gpoint(s_point(x, y)));
    facade.add_object(p.Get());
    return p;
  };
  const RefCountPtr<gpoint> a = point_at(0, 0), b = point_at(4, 0), d = point_at(10, 10),
                            e = point_at(13, 14);
  struct shape {
    const char* what;
    gobject_ptr object;
    // For a circle the first point is the centre and the second lies on it; for a segment they are
    // the two ends. The handles a, b, d and e keep these pointers valid.
    const gpoint* first;
    const gpoint* second;
  };
  auto circle = [&](const char* what, gpoint* centre, gpoint* on) {
    gobject_ptr c(new gcircle(centre, on));
    facade.add_object(c.Get());
    return shape{what, c, centre, on};
  };
  auto segment = [&](const char* what, gpoint* from, gpoint* to) {
    gobject_ptr s(new gsegment(from, to));
    facade.add_object(s.Get());
    return shape{what, s, from, to};
  };
  const shape shapes[] = {
      circle("circle about the dragged point", a.Get(), b.Get()),
      circle("circle through the dragged point", d.Get(), a.Get()),
      circle("circle of other points", d.Get(), e.Get()),
      segment("segment from the dragged point", a.Get(), b.Get()),
      segment("segment to the dragged point", b.Get(), a.Get()),
      segment("segment of other points", d.Get(), e.Get()),
  };
  facade.flag_object(*a);
  // Only a is flagged and goes to (1, 2). The circle about it shrinks from radius 4 to √13, about
  // 3.61, and the circle through it from √200 to √145, while the one from d to e keeps its radius
  // of 5.
  ASSERT_TRUE(facade.translate_flagged(ZQReal(1), ZQReal(2)));
  EXPECT_NEAR(a->position().x.value, 1, 1e-12);
  EXPECT_NEAR(a->position().y.value, 2, 1e-12);
  for (const shape& x : shapes) {
    const s_point p = x.first->position(), q = x.second->position();
    if (Is<gcircle>(x.object)) {
      const s_circle c = x.object->as_circle();
      EXPECT_NEAR(distance(c.centre, p).value, 0, 1e-9) << x.what;
      // The radius may carry a sign, so its size is what is compared with the distance of the two
      // points.
      EXPECT_NEAR(std::fabs(c.radius.value), distance(p, q).value, 1e-9) << x.what;
    } else {
      const s_line l = x.object->as_line();
      // Both ends must satisfy the line's equation. Through (1, 2) and (4, 0) it is 2x + 3y - 8 =
      // 0 up to a factor; the line from before the move, y = 0, would miss (1, 2).
      for (const s_point& end : {p, q})
        EXPECT_NEAR((dot(l.normal, end - s_point(0, 0)) + l.c).value, 0, 1e-9) << x.what;
    }
  }
}

TEST(FigureEngine, TheBannerNamesTheVersionOnTheFirstOfThreeLines) {
  const std::wstring text = figure_engine::banner();
  const std::size_t first = text.find(L'\n');
  // Must stop the test on failure: without a line break the substring below would be the whole
  // text, and the version would pass wherever it stood.
  ASSERT_NE(first, std::wstring::npos);
  EXPECT_NE(text.substr(0, first).find(L" v2.5.56"), std::wstring::npos);
  // Two breaks make three lines, so the last line has no break after it.
  EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 2);
}
