// Tests of the graph-object visitor: each kind's hook, its fall back to its family's hook and
// then to the catch-all.
#include "geometry/solver/gobjectVisitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/vertex.h"

namespace gobjectVisitor_test {

namespace {

// A vertex reporting any code, as a test figure's stand-in for a kind does.
class coded_vertex : public vertex {
 public:
  explicit coded_vertex(std::int32_t code) : code_(code) {}
  std::int32_t kind() const override { return code_; }

 private:
  std::int32_t code_;
};

// Overrides the hook of points and the family hook of circles only.
struct recorder : gobjectVisitor {
  std::vector<std::string> seen;
  void visit_point(gobject&) override { seen.push_back("point"); }
  void visit_round_family(gobject&) override { seen.push_back("round"); }
  void visit(gobject&) override { seen.push_back("any"); }
};

TEST(GObjectVisitor, AHookNotOverriddenReachesItsFamilyThenTheCatchAll) {
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> q(new gpoint(s_point(1, 0)));
  RefCountPtr<gcircle> circle(new gcircle(p.Get(), q.Get()));
  RefCountPtr<gbasic_circle> basic(new gbasic_circle(s_circle(s_point(0, 0), ZQReal(1))));
  RefCountPtr<gline> line(new gline(s_line(0, 1, 0)));
  RefCountPtr<vertex> abstract(new vertex);
  RefCountPtr<coded_vertex> stand_in(new coded_vertex(gk_point));
  RefCountPtr<coded_vertex> unlisted(new coded_vertex(3));
  const struct {
    gobject* object;
    const char* want;
  } cases[] = {{p.Get(), "point"},     {circle.Get(), "round"}, {basic.Get(), "round"},
               {line.Get(), "any"},    {abstract.Get(), "any"}, {stand_in.Get(), "point"},
               {unlisted.Get(), "any"}};
  for (const auto& c : cases) {
    recorder r;
    c.object->Accept(r);
    ASSERT_EQ(r.seen.size(), 1u) << c.object->kind();
    EXPECT_EQ(r.seen[0], c.want) << c.object->kind();
  }
}

// Records the family hook each object arrives at.
struct family_recorder : gobjectVisitor {
  std::vector<graph_family> seen;
#define QUIRELLE_RECORD_FAMILY(family)              \
  void visit_##family##_family(gobject&) override { \
    seen.push_back(graph_family::family);           \
  }
  QUIRELLE_GRAPH_FAMILIES(QUIRELLE_RECORD_FAMILY)
#undef QUIRELLE_RECORD_FAMILY
  void visit(gobject&) override {
    ADD_FAILURE() << "a listed kind skipped its family";
  }
};

TEST(GObjectVisitor, EveryListedKindFallsBackToItsFamily) {
  const std::int32_t codes[] = {
#define QUIRELLE_KIND_CODE(kind, code, cls, family, ce, sc, category) code,
      QUIRELLE_GRAPH_KINDS(QUIRELLE_KIND_CODE)
#undef QUIRELLE_KIND_CODE
  };
  for (std::int32_t code : codes) {
    RefCountPtr<coded_vertex> o(new coded_vertex(code));
    family_recorder r;
    o->Accept(r);
    ASSERT_EQ(r.seen.size(), 1u) << code;
    EXPECT_EQ(r.seen[0], family_of_kind(code)) << code;
  }
}

}  // namespace

}  // namespace gobjectVisitor_test
