// Tests of the rules the point, circle and line steps share.
#include "geometry/solver/relation_rules.h"

#include <gtest/gtest.h>

#include "engine/core/RefCountObject.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gpoint.h"
#include "support/test_graph.h"

namespace {

// Two placed points are never inside each other, wherever they lie; an object of the point
// kind that is no placed point keeps the unit circle's radius, so near ones are.
TEST(RelationRules, TheSideOfTwoPointsIsTheRuleForTwoCircles) {
  struct row {
    const char* name;
    bool placed;
    s_point a, b;
    int side;
  };
  const row rows[] = {
      {"placed, apart", true, s_point(0, 0), s_point(3, 4), -1},
      {"placed, coincident", true, s_point(2, 2), s_point(2, 2), -1},
      {"placed, a hair apart", true, s_point(1, 1), s_point(1, 1 + 1e-9), -1},
      {"kind only, within the unit radius", false, s_point(0, 0), s_point(0.5, 0), 1},
      {"kind only, coincident", false, s_point(1, 1), s_point(1, 1), 1},
      {"kind only, apart", false, s_point(0, 0), s_point(2, 0), -1},
  };
  for (const row& r : rows) {
    RefCountPtr<gobject> a, b;
    if (r.placed) {
      a = RefCountPtr<gobject>(new gpoint(r.a));
      b = RefCountPtr<gobject>(new gpoint(r.b));
    } else {
      a = RefCountPtr<gobject>(new testgraph::point("A", r.a));
      b = RefCountPtr<gobject>(new testgraph::point("B", r.b));
    }
    RefCountPtr<gdistance> d(new gdistance(a.Get(), b.Get(), ZQReal(1)));
    EXPECT_EQ(relation_rules::edge_side(*d), r.side) << r.name;
  }
}

}  // namespace
