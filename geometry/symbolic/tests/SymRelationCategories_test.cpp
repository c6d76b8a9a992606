// Tests of the category codes the symbolic relations give the planner.
#include <gtest/gtest.h>

#include <functional>

#include "geometry/solver/gcircle.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymCircleEquation.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymCount.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymRadius.h"
#include "geometry/symbolic/SymVectorDifference.h"
#include "geometry/symbolic/tests/support/KnownEnds.h"

namespace {

struct Ends {
  RefCountPtr<gpoint> p = known_ends::Point(1, 2);
  RefCountPtr<gpoint> q = known_ends::Point(4, 6);
  RefCountPtr<gline> l = known_ends::Line(0, 1, -1);
  RefCountPtr<gline> m = known_ends::Line(1, 0, 0);
  RefCountPtr<gbasic_circle> c = known_ends::Circle(0, 0, 2);
};

struct CategoryCase {
  const char* what;
  std::function<gobject_ptr(Ends&)> make;
  std::int32_t category;
};

SymScalar Two() {
  return SymScalar(2);
}

const CategoryCase kCategoryCases[] = {
    {"distance",
     [](Ends& e) { return gobject_ptr(new SymDistance(e.p.Get(), e.q.Get(), Two(), true)); },
     ce_distance},
    {"angle",
     [](Ends& e) {
       return gobject_ptr(
           new SymAngle(e.l.Get(), e.m.Get(), AngleValue(Two(), AngleValue::kDegrees)));
     },
     ce_angle},
    {"direction",
     [](Ends& e) { return gobject_ptr(new SymDirection(e.l.Get(), Two(), s_vector(1, 2))); },
     ce_direction},
    {"radius", [](Ends& e) { return gobject_ptr(new SymRadius(e.c.Get(), Two())); }, ce_radius},
    {"vector difference",
     [](Ends& e) {
       return gobject_ptr(
           new SymVectorDifference(e.p.Get(), e.q.Get(), SymVector(Two(), Two(), false)));
     },
     ce_vector_difference},
    {"animation",
     [](Ends& e) { return gobject_ptr(new SymAnimation(e.p.Get(), e.l.Get(), Two())); },
     ce_animation},
    {"coordinates",
     [](Ends& e) {
       return gobject_ptr(new SymCoordinates(e.p.Get(), SymVector(Two(), Two(), false)));
     },
     ce_coordinates},
    {"line equation",
     [](Ends& e) {
       return gobject_ptr(
           new SymLineEquation(e.l.Get(), SymLine(SymScalar(0), SymScalar(1), SymScalar(-1), false),
                               SymScalar(0), false));
     },
     ce_equation},
    {"circle equation",
     [](Ends& e) {
       return gobject_ptr(new SymCircleEquation(
           e.c.Get(), SymCircle(SymScalar(0), SymScalar(0), Two()), SymScalar(0)));
     },
     ce_equation},
    {"count", [](Ends& e) { return gobject_ptr(new SymCount(e.p.Get(), Two(), ZQReal(2))); },
     ce_count},
};

TEST(SymRelationCategories, EachRelationAnswersItsCategory) {
  for (const auto& c : kCategoryCases) {
    Ends ends;
    const gobject_ptr r = c.make(ends);
    EXPECT_EQ(r->ce_type(), c.category) << c.what;
    // No relation here has a second category of its own.
    EXPECT_EQ(r->step_class(), c.category) << c.what;
    auto* e = dynamic_cast<edge*>(r.Get());
    ASSERT_NE(e, nullptr) << c.what;
    e->detach();
  }
}

}  // namespace
