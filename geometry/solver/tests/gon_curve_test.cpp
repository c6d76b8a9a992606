// Tests of the member links and the on-curve, animation and count edges: classes, weights,
// values and what is copied into another engine.
#include "geometry/solver/gon_curve.h"

#include <gtest/gtest.h>

#include "geometry/numeric/conic_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gtangency.h"
#include "support/figure.h"
#include "support/figure_points.h"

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
}

// A point is on a curve when it is its own nearest point there, at every scale and whichever
// relation ties it: on-curve, or an incidence, whose distance measure sees no conic.
TEST(OnCurve, APointIsOnTheCurveWithinTheToleranceOfItsNearestPoint) {
  struct row {
    const char* what;
    s_ellipse conic;
  };
  const row rows[] = {
      {"ellipse", s_ellipse(s_point(1, 2), s_point(4, 2), s_point(1, 4), conic_type::ellipse)},
      {"hyperbola", s_ellipse(s_point(-1, 0), s_point(0, 1), s_point(1, 0), conic_type::hyperbola)},
      {"parabola", parabola_from_points(s_point(0, 1), s_point(0, 0))},
  };
  const s_point queries[] = {s_point(3, 5), s_point(-2, 0.5), s_point(0.3, -4)};
  for (const row& r : rows) {
    for (double s : figpts::scales()) {
      RefCountPtr<gellipse> curve(new gellipse(r.conic));
      curve->apply_transform(transform::uniform_scaling(ZQReal(s)));
      for (const s_point& q : queries) {
        int flag = 0;
        const s_point on = curve->nearest_point(q * ZQReal(s), flag);
        // Off the curve along its normal there, by a millionth of the figure.
        const s_vector normal = numeric_scale::unit(q * ZQReal(s) - on);
        const s_point off = on + normal * ZQReal(1e-6 * s);
        for (const bool incidence : {false, true}) {
          const auto tie = [&](const s_point& at) {
            RefCountPtr<gpoint> p(new gpoint(at));
            const edge_ptr e = incidence ? edge_ptr(new gincidence(p.Get(), curve.Get()))
                                         : edge_ptr(new gon_curve(p.Get(), curve.Get(), 127));
            return e->is_satisfied(ZQReal(1e-9 * s));
          };
          EXPECT_TRUE(tie(on)) << r.what << " " << s << " " << incidence;
          EXPECT_FALSE(tie(off)) << r.what << " " << s << " " << incidence;
        }
      }
      // A point without a place lies on nothing.
      RefCountPtr<gpoint> lost(new gpoint(s_point(ZQReal(ZQReal::Indeterminate), ZQReal(0))));
      EXPECT_FALSE(RefCountPtr<gon_curve>(new gon_curve(lost.Get(), curve.Get(), 127))
                       ->is_satisfied(ZQReal(1e-9 * s)))
          << r.what;
    }
  }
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
