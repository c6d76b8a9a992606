// Tests of the member links and the on-curve, animation and count edges: classes, weights,
// values and what is copied into another engine.
#include "geometry/solver/gon_curve.h"

#include <gtest/gtest.h>

#include "geometry/solver/gdependency.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gtangency.h"
#include "support/figure.h"

namespace {

TEST(MemberLinks, ClassesAndWeightsOrderTheIncidentLists) {
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gpoint> q(new gpoint(s_point(1, 0)));
  struct row {
    edge_ptr e;
    std::int32_t ce;
    std::int32_t weight;
  };
  const row rows[] = {
      {edge_ptr(new gdependency(p.Get(), q.Get())), ce_dependency, 2},
      {edge_ptr(new gconic_focus(p.Get(), q.Get(), 1)), ce_conic_focus, 2},
      {edge_ptr(new gngon_center(p.Get(), q.Get())), ce_ngon_center, 2},
      {edge_ptr(new gngon_point(p.Get(), q.Get(), 3)), ce_ngon_point, 2},
      {edge_ptr(new gcurve_approximation_point(p.Get(), q.Get(), 2)), ce_curve_approximation_point,
       1},
      {edge_ptr(new gon_curve(p.Get(), q.Get(), 127)), ce_on_curve, 1},
      {edge_ptr(new gellipse_tangency(p.Get(), q.Get())), ce_ellipse_tangency, 1},
      {edge_ptr(new gellipse_equation(p.Get(), s_ellipse())), ce_equation, 5},
  };
  for (const row& r : rows) {
    EXPECT_EQ(r.e->ce_type(), r.ce) << r.e->kind();
    EXPECT_EQ(r.e->degree_weight(), r.weight) << r.e->kind();
    EXPECT_FALSE(r.e->is_nonzero()) << r.e->kind();
  }
  EXPECT_EQ(rows[6].e->make_like(p.Get(), q.Get())->kind(), gk_tangency);
  EXPECT_FALSE(rows[5].e->is_satisfied(ZQReal(1)));
}

TEST(Animation, RangesAndParameters) {
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gline> l(new gline(s_line(0, 1, 0)));
  RefCountPtr<ganimation> a(new ganimation(p.Get(), l.Get(), ZQReal(0.5), ZQReal(0), ZQReal(1)));
  EXPECT_EQ(a->projection, 127);
  EXPECT_EQ(a->number().value, 0.5) << "where the curve reads the parameter";
  EXPECT_TRUE(a->set_range(L"5", L"2000000"));
  EXPECT_EQ(a->range_end().value, 1) << "an end of 1e6 or more is ignored";
  EXPECT_TRUE(a->set_range(L"-3", L"3"));
  EXPECT_EQ(a->range_start().value, -3);
  EXPECT_EQ(a->range_end().value, 3);
  gob_list target;
  EXPECT_EQ(a->clone_into(target), nullptr) << "never copied into another engine";
}

TEST(Count, KeepsTheIntegerPart) {
  RefCountPtr<gpoint> p(new gpoint(s_point(0, 0)));
  RefCountPtr<gcount> c(new gcount(p.Get(), 1));
  c->set_value(ZQReal(2.7));
  EXPECT_EQ(c->count(), 2);
  c->set_value(ZQReal(-0.5));
  EXPECT_EQ(c->count(), -1);
  // Numbers without a 32-bit integer part keep the count.
  for (double huge : {1e20, -1e20, 3e9}) {
    c->set_value(ZQReal(huge));
    EXPECT_EQ(c->count(), -1) << huge;
  }
  EXPECT_EQ(c->make_like(p.Get(), nullptr), edge_ptr()) << "counts are not copied";
}

}  // namespace
