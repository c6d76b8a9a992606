// The app generator's test of a driving quantity: a bare variable, in radians, or in degrees
// for angles and directions in the program's degree mode.
#include "export/appui/znAppletGeneratorVisitor.h"

#include <gtest/gtest.h>

#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/SymScalarArithmetic.h"

namespace {

class VariableQuantityTest : public QuantityFigure {
 protected:
  static bool Ask(const gobject_ptr& edge, bool& inDegrees) {
    inDegrees = true;
    return znAppletGeneratorVisitor::IsVariableQuantity(edge.Get(), inDegrees);
  }

  DefaultsTable defaults_;
};

TEST_F(VariableQuantityTest, ABareVariableDrivesAndAnythingElseDoesNot) {
  const SymScalar a = UserVariable(L"a", 2), b = UserVariable(L"b", 0.5);
  const auto p = Point(0, 0), q = Point(2, 0), r = Point(0, 3), t = Point(5, 1), u = Point(1, 6);
  const auto pq = Segment(p, q), pr = Segment(p, r), qt = Segment(q, t), ru = Segment(r, u);
  const auto circle = Engine().add_circle(p->GetGeometry().Get(), r->GetGeometry().Get(), false);
  struct Case {
    const char* what;
    gobject_ptr edge;
    bool variable;
    bool inDegrees;
  };
  SetAngleMode(0);
  const std::vector<Case> radians = {
      {"distance a", Engine().add_distance(p->GetGeometry().Get(), q->GetGeometry().Get(), a), true,
       false},
      {"radius 2 a", Engine().add_radius(circle.Get(), SymScalar(ZQReal(2)) * a), false, false},
      {"angle b", Engine().add_angle(pq->GetGeometry().Get(), pr->GetGeometry().Get(), b, false),
       true, false},
      {"a point", q->GetGeometry(), false, false},
      {"nothing", gobject_ptr(), false, false},
  };
  for (const Case& c : radians) {
    bool inDegrees = true;
    ASSERT_TRUE(c.what[0] == 'n' || c.edge) << c.what;
    EXPECT_EQ(Ask(c.edge, inDegrees), c.variable) << c.what;
    EXPECT_EQ(inDegrees, c.inDegrees) << c.what;
  }
  // In degree mode an angle given as b degrees holds b pi / 180 and is judged in degrees; a
  // distance is not an angle and stays as it is.
  SetAngleMode(1);
  ASSERT_EQ(GetAngleMode(), 1);
  const std::vector<Case> degrees = {
      {"angle b degrees",
       Engine().add_angle(qt->GetGeometry().Get(), ru->GetGeometry().Get(), b, true), true, true},
      {"angle b radians",
       Engine().add_angle(pq->GetGeometry().Get(), qt->GetGeometry().Get(), b, false), false, true},
      {"direction b degrees", Engine().add_direction(ru->GetGeometry().Get(), b, true), true, true},
      {"distance a", radians[0].edge, true, false},
  };
  for (const Case& c : degrees) {
    bool inDegrees = false;
    ASSERT_TRUE(c.edge) << c.what;
    EXPECT_EQ(Ask(c.edge, inDegrees), c.variable) << c.what;
    EXPECT_EQ(inDegrees, c.inDegrees) << c.what;
  }
}

}  // namespace
