// Tests of the central-conic steps: conics through points and from foci, at several scales.
#include "geometry/solver/construct_central_conic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/numeric/conic_kernels.h"
#include "support/figure_points.h"

namespace {

using figpts::at;
using figpts::length;
using figpts::place;
using figpts::relation;
using figpts::scales;

using point_ptr = RefCountPtr<gpoint>;
using relation_ptr = RefCountPtr<relation>;

// Whether p lies on the conic, relative to the figure's size.
bool on_conic(const s_ellipse& e, const s_point& p, double size) {
  // The projection of a point that already lies on the conic is the point itself, so the distance
  // moved measures the error. The bound grows with size: 1e-7 at size 1 and 1e-4 at size 1000, so
  // one test body serves small and large figures.
  return length(e.project(p) - p) <= 1e-7 * size;
}

bool same_point(const s_point& a, const s_point& b, double size) {
  return length(a - b) <= 1e-7 * size;
}

// An ellipse with semi-axes 3 and 2 (scaled), placed turned and off the origin.
s_ellipse scaled_ellipse(double s) {
  // The arguments are the centre, the end of the first axis, the end of the second axis and the
  // type. All three points go through place, so they turn and shift together and the axes stay
  // perpendicular.
  return s_ellipse(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse);
}

// Holds the target conic together with the points and relations attached to it. The steps are
// built from raw pointers taken from these members, so each fixture is declared before its step
// and outlives it.
struct conic_fixture {
  explicit conic_fixture(const s_ellipse& current) : target(new gellipse(current)) {}

  // Adds a point and its relation to the target, so points[i] and relations[i] belong together.
  // On-curve points leave integer at its default, while focus points pass 0 or 1 to say which
  // special point they stand for.
  relation_ptr on(const s_point& p, std::int32_t integer = 127) {
    points.push_back(at(p));
    // The point is stored in the vector first, because the relation takes a raw pointer to it.
    relations.emplace_back(new relation(points.back().Get(), target.Get(), integer));
    // Returned as a counted pointer by value, so a handle kept by a test survives a later call
    // that makes the vector reallocate.
    return relations.back();
  }

  gellipse_ptr target;
  std::vector<point_ptr> points;
  std::vector<relation_ptr> relations;
};

TEST(CentralConicSteps, FivePointsGiveTheConicThroughThem) {
  for (double s : scales()) {
    const s_ellipse truth = scaled_ellipse(s);
    // The target starts as a default conic, so a correct result can come only from the five points
    // and not from a shape that was already there.
    conic_fixture f{s_ellipse()};
    std::vector<s_point> ps;
    for (double t : {0.1, 1.3, 2.0, 3.7, 5.1}) {
      int status = 0;
      ps.push_back(truth.point_at(ZQReal(t), status));
      f.on(ps.back());
    }
    auto& r = f.relations;
    construct_central_conic_oncurve5 step(f.target.Get(), r[0].Get(), r[1].Get(), r[2].Get(),
                                          r[3].Get(), r[4].Get());
    // Prepare comes first, then the readiness check, then compute. The check is an ASSERT because
    // the expectations below mean nothing if the step cannot run.
    step.prepare();
    ASSERT_TRUE(step.inputs_ready());
    step.compute();
    EXPECT_TRUE(f.target->is_defined() && f.target->is_known());
    const s_ellipse& e = f.target->ellipse;
    EXPECT_EQ(e.type, conic_type::ellipse) << s;
    // Only the centre is compared directly. The axis ends may come back swapped or on the opposite
    // side and still describe the same ellipse, so the shape is checked through the five points
    // instead.
    EXPECT_TRUE(same_point(s_point(e.p0), truth.p0, s)) << s;
    for (const s_point& p : ps) EXPECT_TRUE(on_conic(e, p, s)) << s;
  }
}

TEST(CentralConicSteps, FewerPointsKeepWhatTheCurrentConicHas) {
  for (double s : scales()) {
    const s_ellipse old = scaled_ellipse(s);
    int status = 0;
    // Four points of another ellipse: the new conic passes through them.
    const s_ellipse moved(place(s, 0.2, 0.1), place(s, 3.3, 0.1), place(s, 0.2, 1.9),
                          conic_type::ellipse);
    {
      conic_fixture f{old};
      std::vector<s_point> ps;
      // Four points leave a whole family of conics, so the checks ask only that the result is
      // defined and passes through them, not that it equals moved.
      for (double t : {0.3, 1.9, 3.0, 4.4}) ps.push_back(moved.point_at(ZQReal(t), status));
      for (const s_point& p : ps) f.on(p);
      auto& r = f.relations;
      construct_central_conic_oncurve4 step(f.target.Get(), r[0].Get(), r[1].Get(), r[2].Get(),
                                            r[3].Get());
      step.compute();
      ASSERT_TRUE(f.target->is_defined()) << s;
      for (const s_point& p : ps) EXPECT_TRUE(on_conic(f.target->ellipse, p, s)) << s;
      // A conic has five degrees of freedom and four points take four of them, which agrees with
      // the weight of 1 expected once the target is cleared.
      step.clear_target();
      EXPECT_EQ(f.target->degree_weight(), 1);
    }
    // Three and two points: the centre stays.
    {
      conic_fixture f{old};
      // Shares the old centre but has semi-axes 4 and 2.5. With the centre fixed a conic has three
      // degrees of freedom left, so three of its points are enough to determine it.
      const s_ellipse bigger(old.p0, place(s, 4, 0), place(s, 0, 2.5), conic_type::ellipse);
      std::vector<s_point> ps;
      for (double t : {0.4, 2.1, 4.0}) ps.push_back(bigger.point_at(ZQReal(t), status));
      for (const s_point& p : ps) f.on(p);
      auto& r = f.relations;
      construct_central_conic_oncurve3 step(f.target.Get(), r[0].Get(), r[1].Get(), r[2].Get());
      step.compute();
      ASSERT_TRUE(f.target->is_defined()) << s;
      EXPECT_TRUE(same_point(s_point(f.target->ellipse.p0), old.p0, s)) << s;
      for (const s_point& p : ps) EXPECT_TRUE(on_conic(f.target->ellipse, p, s)) << s;
    }
    {
      conic_fixture f{old};
      // Both points can be met with the old centre, for instance by x²/13 + 3y²/13 = 1 in figure
      // units: 12.25/13 + 0.75/13 = 1 and 1/13 + 12/13 = 1. Two points and a centre still leave
      // one freedom, so the axes are not checked.
      const s_point p1 = place(s, 3.5, 0.5), p2 = place(s, -1, 2);
      f.on(p1);
      f.on(p2);
      construct_central_conic_oncurve2 step(f.target.Get(), f.relations[0].Get(),
                                            f.relations[1].Get());
      step.compute();
      ASSERT_TRUE(f.target->is_defined()) << s;
      const s_ellipse& e = f.target->ellipse;
      EXPECT_TRUE(same_point(s_point(e.p0), old.p0, s)) << s;
      EXPECT_TRUE(on_conic(e, p1, s) && on_conic(e, p2, s)) << s;
    }
  }
}

TEST(CentralConicSteps, FociAndAPointGiveTheConicOfThoseFoci) {
  for (double s : scales()) {
    // The last argument of the focus steps picks the conic: 0 builds an ellipse and 1 a hyperbola
    // here, and the parabola tests pass 2.
    for (std::int32_t kind : {0, 1}) {
      // The point suits both kinds. Its distances to the foci are about 3.91 and 2.69, so the
      // ellipse has semi-axis 3.30, more than the half focal distance 2, and the hyperbola has
      // 0.61, less than 2.
      const s_point f1 = place(s, -2, 0), f2 = place(s, 2, 0), p = place(s, 1, 2.5);
      // Swaps the indices while the points and the argument order stay the same, so the order of
      // the resulting foci has to follow the index stored in the relation.
      for (std::int32_t first_index : {0, 1}) {
        conic_fixture f{s_ellipse()};
        auto on = f.on(p);
        auto e1 = f.on(f1, first_index);
        auto e2 = f.on(f2, 1 - first_index);
        construct_central_conic_oncurve_focus_focus step(f.target.Get(), on.Get(), e1.Get(),
                                                         e2.Get(), kind);
        ASSERT_TRUE(step.verify());
        step.compute();
        const s_ellipse& e = f.target->ellipse;
        EXPECT_EQ(e.type, kind == 0 ? conic_type::ellipse : conic_type::hyperbola);
        EXPECT_TRUE(on_conic(e, p, s)) << s;
        auto [g1, g2] = e.foci();
        // The relation of index 0 names the first focus.
        const s_point want1 = first_index == 0 ? f1 : f2;
        const s_point want2 = first_index == 0 ? f2 : f1;
        EXPECT_TRUE(same_point(g1, want1, s) && same_point(g2, want2, s)) << s << " " << kind;
      }
    }
  }
}

TEST(CentralConicSteps, DraggingOneFocusKeepsTheOther) {
  for (double s : scales()) {
    const s_ellipse old = scaled_ellipse(s);
    auto [g1, g2] = old.foci();
    const s_point p = place(s, 0.5, 2.2);
    // The given focus replaces the one of its index, with a point on the curve.
    for (std::int32_t index : {0, 1}) {
      conic_fixture f{old};
      // Subtracting the placed origin turns a placed point into a displacement: the shift cancels,
      // while the turn and the scale remain. Adding place(...) directly would count the shift
      // twice.
      const s_point moved = index == 0 ? s_point(g1 + (place(s, 0.3, 0.2) - place(s, 0, 0)))
                                       : s_point(g2 + (place(s, 0.1, -0.3) - place(s, 0, 0)));
      auto on = f.on(p);
      auto foc = f.on(moved, index);
      construct_central_conic_oncurve_focus step(f.target.Get(), on.Get(), foc.Get(), 0);
      step.compute();
      ASSERT_TRUE(f.target->is_defined());
      auto [h1, h2] = f.target->ellipse.foci();
      EXPECT_TRUE(on_conic(f.target->ellipse, p, s)) << s;
      // The moved focus must come back in the slot of its index, and the untouched one in the
      // other slot, so dragging does not swap the two.
      EXPECT_TRUE(same_point(index == 0 ? h1 : h2, moved, s)) << s << " " << index;
      EXPECT_TRUE(same_point(index == 0 ? h2 : h1, index == 0 ? g2 : g1, s)) << s;
    }
    // Foci only: the nearer focus follows, the farther one and the minor semi-axis stay.
    {
      conic_fixture f{old};
      const s_point moved = g1 + (place(s, 0.4, 0.1) - place(s, 0, 0));
      // The relation says index 1 although the point lies about 0.41 from the first focus, with
      // the foci about 4.47 apart. Nearness, not the index, has to choose which focus moves.
      auto foc = f.on(moved, 1);
      construct_central_conic_focus step(f.target.Get(), foc.Get(), 0);
      step.compute();
      const s_ellipse& e = f.target->ellipse;
      auto [h1, h2] = e.foci();
      // Either order of the resulting foci is accepted here, since the index given does not match
      // the focus that was moved.
      const bool kept_second = same_point(h1, g2, s) || same_point(h2, g2, s);
      const bool moved_first = same_point(h1, moved, s) || same_point(h2, moved, s);
      EXPECT_TRUE(kept_second && moved_first) << s;
      EXPECT_NEAR(e.minor_semi_axis().value, old.minor_semi_axis().value, 1e-9 * s);
    }
    {
      conic_fixture f{old};
      const s_point n1 = place(s, -1, 0.5), n2 = place(s, 1.5, 0.5);
      // The indices run against the argument order: n2 carries 0 and must become the first focus.
      // The foci are 2.5 apart and the minor semi-axis stays 2, so the major one becomes sqrt(4 +
      // 1.5625), about 2.36.
      auto a = f.on(n1, 1);
      auto b = f.on(n2, 0);
      construct_central_conic_focus_focus step(f.target.Get(), a.Get(), b.Get(), 0);
      step.compute();
      const s_ellipse& e = f.target->ellipse;
      auto [h1, h2] = e.foci();
      EXPECT_TRUE(same_point(h1, n2, s) && same_point(h2, n1, s)) << s;
      EXPECT_NEAR(e.minor_semi_axis().value, old.minor_semi_axis().value, 1e-9 * s);
    }
    // One point: both foci stay.
    {
      conic_fixture f{old};
      // With both foci kept, half the sum of the distances from q to them gives the new major
      // semi-axis: about (6.32 + 2.03) / 2 = 4.17 instead of 3.
      const s_point q = place(s, 4, 1);
      auto on = f.on(q);
      construct_central_conic_oncurve step(f.target.Get(), on.Get(), 0);
      ASSERT_TRUE(step.inputs_ready());
      step.compute();
      auto [h1, h2] = f.target->ellipse.foci();
      EXPECT_TRUE(same_point(h1, g1, s) && same_point(h2, g2, s)) << s;
      EXPECT_TRUE(on_conic(f.target->ellipse, q, s)) << s;
    }
  }
}

// Focal length of a parabola: distance from its vertex to its focus.
double focal_length(const s_ellipse& e) {
  // For a parabola get_points gives the focus first and the vertex second, the same order in which
  // parabola_from_points takes them.
  auto [focus, vertex] = e.get_points();
  return length(focus - vertex);
}

TEST(CentralConicSteps, ParabolaThroughAPointWithItsFocusKeepsTheAxis) {
  for (double s : scales()) {
    const s_point focus = place(s, 0, 1), vertex = place(s, 0, 0);
    const s_ellipse old = parabola_from_points(focus, vertex);
    const s_vector u = figpts::place(s, 0, -1) - place(s, 0, 0);  // focus to vertex, length s
    const s_vector side = place(s, 1, 0) - place(s, 0, 0);
    struct row {
      const char* what;
      s_point p;
      // A value of 0 means that no focal length is stated for the row; the loop then relies on the
      // focus and directrix check alone.
      double focal;  // in units of s
    };
    // The expected focal length is half of the distance from the focus to the point plus the
    // point's offset along u. The latus rectum end gives (2 + 0) / 2 = 1, the axis point (2 + 2) /
    // 2 = 2, and the general point (sqrt(10) + 1) / 2, about 2.08.
    const double r = 2;
    const row rows[] = {
        {"latus rectum end", s_point(focus + ZQReal(r) * side), r / 2},
        {"on the axis, vertex side", s_point(focus + ZQReal(r) * u), r},
        {"general point", s_point(focus + ZQReal(3) * side + ZQReal(1) * u), 0},
    };
    for (const row& c : rows) {
      conic_fixture f{old};
      auto on = f.on(c.p);
      auto foc = f.on(focus, 1);
      construct_central_conic_oncurve_focus step(f.target.Get(), on.Get(), foc.Get(), 2);
      step.compute();
      ASSERT_TRUE(f.target->is_defined()) << c.what << " " << s;
      const s_ellipse& e = f.target->ellipse;
      auto [new_focus, new_vertex] = e.get_points();
      EXPECT_TRUE(same_point(new_focus, focus, s)) << c.what;
      // The axis keeps its direction.
      EXPECT_NEAR(cross(new_vertex - new_focus, u).value, 0, 1e-9 * s * s) << c.what;
      // The cross product alone would also accept a parabola opening the opposite way. The
      // positive dot product keeps the vertex on its old side of the focus.
      EXPECT_GT(dot(new_vertex - new_focus, u).value, 0) << c.what;
      if (c.focal > 0) {
        EXPECT_NEAR(focal_length(e), c.focal * s, 1e-9 * s) << c.what;
      }
      // Equal distances to the focus and to the directrix.
      const double to_focus = length(c.p - new_focus);
      // Dividing by s makes u a unit vector, so the dot product below is a true distance.
      const s_vector uu = s_vector(u.x.value / s, u.y.value / s);
      // The directrix lies as far beyond the vertex as the focus lies before it, hence twice the
      // focal length from the focus. One point on it is enough, because only the component along
      // the axis is measured.
      const s_point directrix_foot = new_focus + ZQReal(2 * focal_length(e)) * uu;
      const double to_directrix = std::fabs(dot(directrix_foot - c.p, uu).value);
      EXPECT_NEAR(to_focus, to_directrix, 1e-9 * s) << c.what << " " << s;
    }
    // The same rule when only the point is known: the focus and the axis stay.
    conic_fixture f{old};
    const s_point q = focus + ZQReal(2.5) * side + ZQReal(0.5) * u;
    auto on = f.on(q);
    construct_central_conic_oncurve step(f.target.Get(), on.Get(), 2);
    step.compute();
    ASSERT_TRUE(f.target->is_defined());
    EXPECT_TRUE(same_point(f.target->ellipse.get_points().first, focus, s));
    EXPECT_TRUE(on_conic(f.target->ellipse, q, s)) << s;
  }
}

TEST(CentralConicSteps, ParabolaThroughAPointWithItsVertex) {
  for (double s : scales()) {
    const s_point focus = place(s, 0, 1), vertex = place(s, 0, 0);
    const s_ellipse old = parabola_from_points(focus, vertex);
    const s_point new_vertex = place(s, 0.5, -0.5);
    // The new axis runs from the given vertex towards the old focus.
    const s_vector axis = focus - new_vertex;
    // Scales the axis to length s, so the rows can give their offsets in figure units.
    const double k = s / length(axis);
    const s_vector up = axis * ZQReal(k);
    const s_vector side(-up.y, up.x);
    struct row {
      const char* what;
      s_point p;
      bool placed;
    };
    // In the frame of side and up the parabola is x² = 4fy. The point (2, 1) gives f = 1, and (-1,
    // -3) gives f = -1/12, which opens the other way. On the axis x = 0 forces f = 0, on the
    // tangent y = 0 allows no finite f, and at the vertex any f fits.
    const row rows[] = {
        {"general point", s_point(new_vertex + ZQReal(2) * side + ZQReal(1) * up), true},
        {"on the other side", s_point(new_vertex + ZQReal(-1) * side + ZQReal(-3) * up), true},
        {"on the axis", s_point(new_vertex + ZQReal(2) * up), false},
        {"on the vertex tangent", s_point(new_vertex + ZQReal(2) * side), false},
        {"at the vertex", new_vertex, false},
    };
    for (const row& c : rows) {
      conic_fixture f{old};
      auto on = f.on(c.p);
      auto foc = f.on(new_vertex, 0);
      construct_central_conic_oncurve_focus step(f.target.Get(), on.Get(), foc.Get(), 2);
      // Both flags are raised beforehand, so in the failing rows a cleared flag can only come from
      // the step itself.
      f.target->set_a(gobject::a_defined, true);
      f.target->set_c(gobject::c_known, true);
      EXPECT_EQ(step.verify(), c.placed) << c.what;
      step.compute();
      EXPECT_EQ(f.target->is_defined(), c.placed) << c.what << " " << s;
      EXPECT_EQ(f.target->is_known(), c.placed) << c.what;
      // A failed conic step leaves the run bookkeeping alone.
      EXPECT_TRUE(step.valid()) << c.what;
      if (!c.placed) continue;
      const s_ellipse& e = f.target->ellipse;
      auto [nf, nv] = e.get_points();
      EXPECT_TRUE(same_point(nv, new_vertex, s)) << c.what;
      EXPECT_TRUE(on_conic(e, c.p, s)) << c.what << " " << s;
      // Only the direction of the line is checked, without a sign, because the point on the other
      // side puts the new focus on the opposite side of the vertex.
      EXPECT_NEAR(cross(nf - nv, up).value, 0, 1e-9 * s * s) << c.what;
    }
  }
}

TEST(CentralConicSteps, ParabolaFociSteps) {
  const double s = 1e3;
  const s_point focus = place(s, 0, 1), vertex = place(s, 0, 0);
  const s_ellipse old = parabola_from_points(focus, vertex);
  const s_point n = place(s, 2, 2);
  for (std::int32_t index : {0, 1}) {
    conic_fixture f{old};
    auto foc = f.on(n, index);
    construct_central_conic_focus step(f.target.Get(), foc.Get(), 2);
    step.compute();
    auto [nf, nv] = f.target->ellipse.get_points();
    // Index 0 names the vertex, index 1 the focus; the other point stays.
    EXPECT_TRUE(same_point(index == 0 ? nv : nf, n, s)) << index;
    EXPECT_TRUE(same_point(index == 0 ? nf : nv, index == 0 ? focus : vertex, s)) << index;
  }
  conic_fixture f{old};
  // With both points given nothing of the old parabola remains: n has index 0 and becomes the
  // vertex, while the old focus is given again with index 1.
  auto a = f.on(n, 0);
  auto b = f.on(focus, 1);
  construct_central_conic_focus_focus step(f.target.Get(), a.Get(), b.Get(), 2);
  step.compute();
  auto [nf, nv] = f.target->ellipse.get_points();
  EXPECT_TRUE(same_point(nf, focus, s) && same_point(nv, n, s));
}

TEST(CentralConicSteps, UndefinedInputsAndIndeterminateConics) {
  const s_ellipse old = scaled_ellipse(1);
  conic_fixture f{old};
  // The point is sqrt(10) from both foci, so the difference of the distances, which sets the real
  // axis of a hyperbola, is zero.
  auto on = f.on(place(1, 0, 3));
  auto a = f.on(place(1, -1, 0), 0);
  auto b = f.on(place(1, 1, 0), 1);
  construct_central_conic_oncurve_focus_focus step(f.target.Get(), on.Get(), a.Get(), b.Get(), 1);
  EXPECT_TRUE(step.inputs_ready());
  // points[1] belongs to the first focus relation. The relation stays defined, so readiness has to
  // look through it at the point itself.
  f.points[1]->set_a(gobject::a_defined, false);
  EXPECT_FALSE(step.inputs_ready());
  f.points[1]->set_a(gobject::a_defined, true);
  // A hyperbola of these foci through a point as far from both has no real axis: the conic
  // is left undefined (and unknown) instead of being stored as defined.
  f.target->set_a(gobject::a_defined, true);
  f.target->set_c(gobject::c_known, true);
  s_ellipse built;
  // The build goes into a local conic and reports failure by a nonzero result, so the target can
  // be compared with old afterwards.
  EXPECT_NE(step.build(built), 0);
  EXPECT_FALSE(step.verify());
  step.compute();
  EXPECT_FALSE(f.target->is_defined());
  EXPECT_FALSE(f.target->is_known());
  EXPECT_TRUE(f.target->ellipse.approx_equal(old, ZQReal(1e-12)));
  // The same foci with a point off the bisector give the hyperbola again.
  f.points[0]->set_point_value(place(1, 0.5, 3));
  // The same step object runs again after its failure. The distances are now about 3.35 and 3.04,
  // so half their difference, 0.16, is below the half focal distance 1 and a hyperbola exists.
  step.compute();
  EXPECT_TRUE(f.target->is_defined() && f.target->is_known());
  EXPECT_EQ(f.target->ellipse.type, conic_type::hyperbola);
  // The on-curve step also needs its relation defined.
  conic_fixture g{old};
  auto r = g.on(place(1, 4, 0));
  construct_central_conic_oncurve one(g.target.Get(), r.Get(), 0);
  EXPECT_TRUE(one.inputs_ready());
  // Here the flag is cleared on the relation while its point stays defined, the reverse of the
  // case above.
  r->set_a(gobject::a_defined, false);
  EXPECT_FALSE(one.inputs_ready());
}

}  // namespace
