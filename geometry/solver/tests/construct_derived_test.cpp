// Tests of the derived point and line steps, checked against the numeric kernels at several
// scales, and of the relation vertices solved end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/construct_mid_point.h"
#include "geometry/solver/construct_ob_definition.h"
#include "geometry/solver/construct_p_on_curve.h"
#include "geometry/solver/construct_reflection.h"
#include "geometry/solver/construct_transformation_image.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gmember_vertex.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "support/figure.h"
#include "support/figure_points.h"

namespace construct_derived_test {

namespace {

using figpts::at;
using figpts::length;
using figpts::place;
using figpts::scales;

// The tolerance grows with the scale of the figure: at s = 1000 two points may lie 1e-6 apart, at
// s = 0.001 only 1e-12. A fixed tolerance would be too strict for large figures and meaningless
// for tiny ones.
bool near(const s_point& a, const s_point& b, double s) {
  return length(a - b) <= 1e-9 * s;
}

// The line is stored a second time through set_line, so a test starts from an object that has been
// through the setter and not just the constructor. Steps are handed the raw Get() pointer, so keep
// the returned pointer in a variable while a step uses it.
RefCountPtr<gline> line_of(const s_line& l) {
  RefCountPtr<gline> g(new gline(l));
  g->set_line(g->as_line());
  return g;
}

// The last constructor argument picks the unknown. With 1 the step places the midpoint of the
// first two points; with 0 it takes the first as the midpoint and the second as a known end. Ends
// (1, 2) and (-3, 0.5) give the midpoint (-1, 1.25), and 2 * (-1, 1.25) - (1, 2) leads back to
// (-3, 0.5).
TEST(DerivedPointSteps, MidpointsAndSegmentEnds) {
  for (double s : scales()) {
    auto a = at(place(s, 1, 2)), b = at(place(s, -3, 0.5)), m = at(place(s, 0, 0));
    construct_mid_point mid(a.Get(), b.Get(), m.Get(), 1);
    mid.compute();
    EXPECT_TRUE(near(m->position(), interpolate(a->position(), b->position(), ZQReal(0.5)), s));
    // From the midpoint and one end, the other end.
    auto far = at(place(s, 5, 5));
    // This step reads the position that mid.compute() has just stored in m, so it has to come
    // second. The target starts at (5, 5), away from the answer, so a step that moves nothing
    // fails the check.
    construct_mid_point end(m.Get(), a.Get(), far.Get(), 0);
    end.compute();
    EXPECT_TRUE(near(far->position(), b->position(), s));
    EXPECT_TRUE(far->is_defined() && far->is_known());
  }
  // Coincident points: the midpoint is that point, the end is P.
  auto p = at(s_point(2, 3)), q = at(s_point(2, 3)), t = at(s_point(0, 0));
  construct_mid_point same(p.Get(), q.Get(), t.Get(), 1);
  same.compute();
  EXPECT_TRUE(near(t->position(), s_point(2, 3), 1));
  construct_mid_point end(p.Get(), q.Get(), t.Get(), 0);
  end.compute();
  EXPECT_TRUE(near(t->position(), s_point(2, 3), 1));
}

// X divides AB so that X = A + r(B - A), and the mode names the member to solve for: 2 for X, 1
// for B, 0 for A. With r = 0.3, A = (1, 1) and B = (3, -2), X is (1.6, 0.1); solving for B divides
// X - A = (0.6, -0.9) by 0.3 and gets (2, -3), which added to A is B again.
TEST(DerivedPointSteps, ProportionalPointsSolveTheRatioForAnyMember) {
  struct row {
    double r;
    std::int32_t mode;
    bool placed;
  };
  // A ratio of 0 puts X on A whatever B is, so B cannot be recovered; a ratio of 1 does the same
  // to A. The last row shows that a ratio of 1e-9 already counts as zero. Finding X itself works
  // for both 0 and 1, and a ratio outside 0 to 1, such as -2.5, is ordinary input.
  const row rows[] = {{0.3, 2, true}, {0.3, 1, true}, {0.3, 0, true}, {-2.5, 1, true}, {0, 2, true},
                      {1, 2, true},   {0, 1, false},  {1, 0, false},  {1e-9, 1, false}};
  for (const row& c : rows) {
    for (double s : scales()) {
      const s_point A = place(s, 1, 1), B = place(s, 3, -2);
      const s_point X = interpolate(A, B, ZQReal(c.r));
      auto a = at(A), b = at(B), x = at(X);
      // The step is not given the ratio directly, only the relation that holds it. The target
      // below is a separate point, so the relation's own members keep their true positions while
      // the step runs.
      gobject_ptr relation(new gproportionalpoint(a.Get(), b.Get(), x.Get(), ZQReal(c.r)));
      // The fields as the relation fills them for each target.
      gobject* p = c.mode == 2 ? a.Get() : x.Get();
      // The pair (p, q) is (A, B) for mode 2, (X, A) for mode 1 and (X, B) for mode 0: when an end
      // is wanted, X comes first and the known end second.
      gobject* q = c.mode == 2 ? b.Get() : (c.mode == 1 ? a.Get() : b.Get());
      auto target = at(place(s, 9, 9));
      construct_proportional_point step(p, q, target.Get(), relation.Get(), c.mode);
      step.compute();
      // An unsolvable ratio has to show in two places, on the target's defined state and in the
      // step's own validity, and both must agree with the table.
      EXPECT_EQ(target->is_defined(), c.placed) << c.r << " " << c.mode;
      EXPECT_EQ(step.valid(), c.placed);
      if (!c.placed) continue;
      const s_point want = c.mode == 2 ? X : (c.mode == 1 ? B : A);
      EXPECT_TRUE(near(target->position(), want, s)) << c.r << " " << c.mode << " " << s;
    }
  }
}

TEST(DerivedPointSteps, MirrorImagesAndBisectors) {
  for (double s : scales()) {
    const s_line mirror_line = s_line(s_vector(0.6, 0.8), place(s, 1, 1));
    auto mirror = line_of(mirror_line);
    auto p = at(place(s, 3, -1)), image = at(place(s, 0, 0));
    // The arguments run source, mirror, target. The same class handles points here and lines
    // further down, and prepare() is called before compute() in both uses.
    construct_reflection point_step(p.Get(), mirror.Get(), image.Get());
    point_step.prepare();
    point_step.compute();
    EXPECT_TRUE(near(image->position(), reflect_point_in_line(p->position(), mirror_line), s));
    // The mirror line is the perpendicular bisector of a point and its image.
    auto bisector = line_of(s_line(1, 0, 0));
    construct_perpendicular_bisector bis(p.Get(), image.Get(), bisector.Get());
    bis.compute();
    // A bisector's normal may point either way, so the absolute value is taken. (0.6, 0.8) has
    // length 1, which makes a product of 1 mean parallel; together with the distance check on the
    // next line this pins down the whole mirror line.
    EXPECT_NEAR(std::fabs(dot(bisector->as_line().normal, s_vector(0.6, 0.8)).value), 1, 1e-9);
    EXPECT_NEAR(signed_distance(place(s, 1, 1), bisector->as_line()).value, 0, 1e-9 * s);

    // A line's image keeps the orientation of the target's old line, whichever it is.
    const s_line source_line(s_vector(0, 1), place(s, 0, 2));
    const s_line want = transformed(source_line, transform::reflection(mirror_line));
    for (int old_sign : {1, -1}) {
      auto source = line_of(source_line);
      auto target = line_of(old_sign > 0 ? want : want.reversed());
      construct_reflection line_step(source.Get(), mirror.Get(), target.Get());
      // prepare() has to run while the target still holds its old line, because the orientation
      // sign comes from comparing that line with the image. compute() then overwrites the line,
      // and the sign could no longer be read from it.
      line_step.prepare();
      EXPECT_EQ(line_step.orientation_sign(), old_sign);
      EXPECT_FALSE(line_step.ambiguous());
      line_step.compute();
      const s_line got = target->as_line();
      // Multiplying by old_sign turns both passes into one check: for -1 the normals must be
      // opposed, so the raw product is near -1 and the result near 1.
      EXPECT_GT(dot(got.normal, want.normal).value * old_sign, 0.99);
      // Two points of the source line, at -1 and 2 along it, are reflected one by one and must
      // both lie on the computed line. Two distinct points fix a line, so this checks its position
      // without relying on the transform used for want.
      for (double t : {-1.0, 2.0})
        EXPECT_NEAR(
            signed_distance(
                reflect_point_in_line(place(s, 0, 2) + ZQReal(t * s) * s_vector(1, 0), mirror_line),
                got)
                .value,
            0, 1e-9 * s);
    }
    // The old target perpendicular to the image: dot exactly 0 reverses.
    auto source = line_of(s_line(1, 0, 0));
    // The source lies on the mirror x = 0, so its image is x = 0 again with a normal along the
    // x-axis. Against the target's normal (0, 1) the product is exactly 0, the boundary between
    // keeping and reversing.
    auto flat = line_of(s_line(1, 0, 0));
    auto perpendicular = line_of(s_line(0, 1, 0));
    construct_reflection in_flat(source.Get(), flat.Get(), perpendicular.Get());
    in_flat.prepare();
    EXPECT_EQ(in_flat.orientation_sign(), -1);
  }
}

// The first two lines are y = 1 and y = -1 with equal normals; the third is y = 3 with its normal
// turned round. Both kinds of parallel pair, same and opposite direction, have no crossing for a
// bisector to pass through and must be refused.
TEST(DerivedPointSteps, AngleBisectorOfParallelLinesIsUndefined) {
  auto l1 = line_of(s_line(0, 1, -1)), l2 = line_of(s_line(0, 1, 1));
  auto opposite = line_of(s_line(0, -1, 3));
  auto target = line_of(s_line(1, 0, 0));
  // The casts give both entries the type gobject*, which the braced list needs in order to deduce
  // one element type.
  for (gobject* other : {static_cast<gobject*>(l2.Get()), static_cast<gobject*>(opposite.Get())}) {
    construct_angle_bisector_mid_line step(l1.Get(), other, 1, 1, target.Get());
    step.compute();
    EXPECT_FALSE(target->is_defined());
    EXPECT_FALSE(step.valid());
  }
  // The target left undefined by the loop above is used again here, so the first pass also shows
  // that a solvable pair makes an undefined line defined once more.
  for (double s : scales()) {
    const s_line a(s_vector(0, 1), place(s, 0, 0)), b(s_vector(0.8, 0.6), place(s, 0, 0));
    auto g1 = line_of(a), g2 = line_of(b);
    construct_angle_bisector_mid_line step(g1.Get(), g2.Get(), 1, -1, target.Get());
    step.compute();
    ASSERT_TRUE(target->is_defined());
    const s_line want = angle_bisector_line(a, 1, b, -1);
    // The kernel's normal is scaled to unit length first, since a product of 1 stands for parallel
    // only between unit vectors. The sign is ignored because a bisector line is the same line
    // either way round.
    EXPECT_NEAR(std::fabs(dot(target->as_line().normal, numeric_scale::unit(want.normal)).value), 1,
                1e-9);
    EXPECT_NEAR(signed_distance(place(s, 0, 0), target->as_line()).value, 0, 1e-9 * s);
  }
}

TEST(DerivedPointSteps, TransformImagesMatchTheTransform) {
  for (double s : scales()) {
    RefCountPtr<grotation> turn(new grotation(place(s, 1, 0), ZQReal(0.7)));
    // The transform is brought up to date before it is read, and the steps below share this same
    // rotation object, so t and the steps describe one and the same turn.
    turn->update_transform();
    const transform t = turn->get_transform();
    auto p = at(place(s, 2, 3)), image = at(place(s, 0, 0));
    // The last argument gives the direction: 0 maps the given object to its image, 1 maps an image
    // back to its preimage.
    construct_transformation_image forwards(turn.Get(), p.Get(), image.Get(), 0);
    forwards.prepare();
    forwards.compute();
    EXPECT_TRUE(near(image->position(), t.apply(p->position()), s));
    EXPECT_TRUE(image->is_defined() && image->is_known());
    // On the preimage side the step maps back by the inverse.
    auto back = at(place(s, 0, 0));
    // The input is the image the forward step has just placed, so the pair makes a round trip that
    // must end at p.
    construct_transformation_image inverse(turn.Get(), image.Get(), back.Get(), 1);
    inverse.prepare();
    inverse.compute();
    EXPECT_TRUE(near(back->position(), p->position(), s));
    // A line image keeps the target's orientation.
    const s_line l(s_vector(0.6, -0.8), place(s, 0, 1));
    auto source = line_of(l);
    auto target = line_of(transformed(l, t).reversed());
    construct_transformation_image line_step(turn.Get(), source.Get(), target.Get(), 0);
    line_step.prepare();
    // The target was set to the reversed image beforehand, so prepare() has to find the opposite
    // orientation, and the normal after compute() must still point against the plain image.
    EXPECT_EQ(line_step.orientation_sign(), -1);
    line_step.compute();
    EXPECT_LT(dot(target->as_line().normal, transformed(l, t).normal).value, -0.99);
    EXPECT_NEAR(signed_distance(t.apply(place(s, 0, 1)), target->as_line()).value, 0, 1e-9 * s);
    // A conic image.
    RefCountPtr<gellipse> conic(new gellipse(
        s_ellipse(place(s, 0, 0), place(s, 2, 0), place(s, 0, 1), conic_type::ellipse)));
    RefCountPtr<gellipse> conic_image(new gellipse);
    construct_transformation_image conic_step(turn.Get(), conic.Get(), conic_image.Get(), 0);
    conic_step.prepare();
    conic_step.compute();
    const s_point on = t.apply(conic->point_at(ZQReal(1.1)));
    // A point that lies on a conic is its own projection. Turning one point of the source and
    // projecting it onto the image therefore tests the image without comparing axes or
    // coefficients, which may legitimately differ in order or sign.
    EXPECT_TRUE(near(conic_image->project(on), on, s * 10));
    // The centre point of the rotation.
    auto centre = at(place(s, 5, 5));
    construct_p_central_transform centre_step(turn.Get(), centre.Get());
    ASSERT_TRUE(centre_step.inputs_ready());
    centre_step.compute();
    EXPECT_TRUE(near(centre->position(), place(s, 1, 0), s));
  }
}

// The relation demands b - a = (2, -1). From a = (1, 1) the second end becomes (3, 0); after b is
// moved to (7, 7) the first becomes (7, 7) - (2, -1) = (5, 8).
TEST(DerivedPointSteps, VectorDifferences) {
  auto a = at(s_point(1, 1)), b = at(s_point(0, 0));
  RefCountPtr<gvector_difference> d(new gvector_difference(a.Get(), b.Get(), s_vector(2, -1)));
  // The second end is the first plus the vector; the first is the second minus it: both
  // satisfy the relation as it measures itself.
  construct_p_vector_difference to_b(b.Get(), d.Get());
  to_b.compute();
  EXPECT_TRUE(near(b->position(), s_point(3, 0), 1));
  EXPECT_TRUE(d->is_satisfied(ZQReal(1e-12)));
  construct_p_vector_difference to_a(a.Get(), d.Get());
  b->set_point_value(s_point(7, 7));
  to_a.compute();
  EXPECT_TRUE(near(a->position(), s_point(5, 8), 1));
  EXPECT_TRUE(d->is_satisfied(ZQReal(1e-12)));
  // An infinite vector leaves the target undefined; a finite one places it again.
  RefCountPtr<gvector_difference> wild(
      new gvector_difference(a.Get(), b.Get(), s_vector(ZQReal(ZQReal::PlusInfinity), ZQReal(0))));
  construct_p_vector_difference bad(b.Get(), wild.Get());
  bad.compute();
  EXPECT_FALSE(b->is_defined());
  // The earlier step is run again on the finite relation. It shows that being undefined is not
  // permanent: the next successful compute() restores both the defined and the known state.
  to_b.compute();
  EXPECT_TRUE(b->is_defined() && b->is_known());
}

TEST(DerivedPointSteps, PointsOnCurvesAndTangents) {
  for (double s : scales()) {
    RefCountPtr<gellipse> conic(new gellipse(
        s_ellipse(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse)));
    auto p = at(place(s, 4, 1));
    RefCountPtr<figpts::relation> on(
        new figpts::relation(p.Get(), conic.Get(), kNearestProjection));
    construct_p_on_curve step(p.Get(), on.Get());
    ASSERT_TRUE(step.inputs_ready());
    // The fourth component holds the point's curve parameter. The marker -5 is written before the
    // step runs, so the check on previous_value below can tell the old parameter from the new one.
    p->value.c[3] = ZQReal(-5);
    step.prepare();
    step.compute();
    const s_point q = p->position();
    EXPECT_TRUE(near(conic->project(q), q, s));
    // The parameter leads back to the point; the previous value has the old parameter.
    EXPECT_TRUE(near(conic->point_at(p->value.c[3]), q, s));
    // The previous value is mixed on purpose of this check: its coordinates are already those of
    // the new point q, while its parameter is still the old -5.
    EXPECT_EQ(p->previous_value.c[3].value, -5);
    EXPECT_TRUE(near(p->previous_value.as_point(), q, s));
    // Unchanged curve: the point and its parameter stay.
    const double t = p->value.c[3].value;
    // A second run starts from a point that is already on the curve, so projecting again must not
    // make it creep along.
    step.compute();
    EXPECT_NEAR(p->value.c[3].value, t, 1e-9);
    step.clear_target();
    EXPECT_EQ(p->degree_weight(), 1);

    // The tangent there touches the ellipse: perpendicular to the gradient, through the point.
    auto tangent = line_of(s_line(1, 0, 0));
    // The step needs the point to be on the conic already, which is why it follows the projection
    // above.
    construct_curve_tangent touch(conic.Get(), p.Get(), tangent.Get());
    touch.compute();
    const s_line l = tangent->as_line();
    EXPECT_NEAR(signed_distance(q, l).value, 0, 1e-9 * s);
    // Curve points just before and just after the contact must lie on the same side of the line as
    // the centre. A line that cut through the ellipse would leave one of them on the other side
    // and make that product negative. Using products keeps the check independent of the line's
    // orientation.
    for (double dt : {-1e-3, 1e-3})
      EXPECT_GT(signed_distance(conic->point_at(ZQReal(t + dt)), l).value *
                    signed_distance(conic->ellipse.p0, l).value,
                0);
    // On a line the tangent is the line itself.
    auto straight = line_of(s_line(s_vector(0.6, 0.8), place(s, 1, 1)));
    // For a straight carrier the point has no influence: p was placed for the ellipse, with no
    // regard to this line, and the result is still the carrier itself.
    construct_curve_tangent along(straight.Get(), p.Get(), tangent.Get());
    along.compute();
    EXPECT_NEAR(std::fabs(dot(tangent->as_line().normal, s_vector(0.6, 0.8)).value), 1, 1e-9);
    EXPECT_NEAR(signed_distance(place(s, 1, 1), tangent->as_line()).value, 0, 1e-9 * s);
  }
}

TEST(DerivedPointSteps, ProjectionCodesPickWhereOnTheCurveThePointGoes) {
  for (double s : scales()) {
    RefCountPtr<gellipse> conic(new gellipse(
        s_ellipse(place(s, 0, 0), place(s, 3, 0), place(s, 0, 2), conic_type::ellipse)));
    const s_point start = place(s, 4, 1);
    const s_point centre = conic->ellipse.p0;
    // Codes 127 to 131 are handled; 126 and 132 sit just outside the range and must change neither
    // the position nor the parameter marker -5.
    for (std::int32_t code : {126, 127, 128, 129, 130, 131, 132}) {
      auto p = at(start);
      p->value.c[3] = ZQReal(-5);
      RefCountPtr<figpts::relation> on(new figpts::relation(p.Get(), conic.Get(), code));
      construct_p_on_curve step(p.Get(), on.Get());
      step.compute();
      const s_point q = p->position();
      if (code < 127 || code > 131) {
        EXPECT_TRUE(near(q, start, s)) << "code " << code << " leaves the point";
        EXPECT_EQ(p->value.c[3].value, -5);
        continue;
      }
      // On the conic, along the diameter through the point asked from: the point itself, or
      // for 131 the point moved onto the y-axis.
      EXPECT_TRUE(near(conic->project(q), q, s)) << code;
      EXPECT_TRUE(near(conic->point_at(p->value.c[3]), q, s)) << code;
      // For codes 127 to 130 the point goes where the ray from the centre through the start meets
      // the conic. With start (4, 1) and semi-axes 3 and 2 the ray is scaled by 6 / sqrt(73),
      // about 0.702, which gives roughly (2.81, 0.70).
      const s_point from = code == 131 ? s_point(ZQReal(0), start.y) : start;
      const s_vector along = q - centre, towards = from - centre;
      // The cross product is the sine of the angle times both lengths, so dividing by the lengths
      // leaves a limit on the angle alone, the same at every scale.
      EXPECT_LE(std::fabs(cross(along, towards).value), 1e-9 * length(along) * length(towards))
          << code;
      // A zero cross product also fits the opposite end of the diameter; the positive dot product
      // rules that end out.
      EXPECT_GT(dot(along, towards).value, 0) << code;
    }
  }
}

TEST(DerivedPointSteps, AnimationFollowsItsParameter) {
  RefCountPtr<gellipse> conic(
      new gellipse(s_ellipse(s_point(0, 0), s_point(2, 0), s_point(0, 1), conic_type::ellipse)));
  auto p = at(s_point(0, 0));
  RefCountPtr<figpts::relation> animation(new figpts::relation(p.Get(), conic.Get()));
  animation->set_number(ZQReal(0.5));
  construct_p_animation step(p.Get(), animation.Get());
  step.compute();
  EXPECT_TRUE(near(p->position(), conic->point_at(ZQReal(0.5)), 1));
  // The step reads the number from the relation at each compute(), so the same step object follows
  // a later change. A number that is not finite has no place on the curve and leaves the point
  // undefined.
  animation->set_number(ZQReal(ZQReal::PlusInfinity));
  step.compute();
  EXPECT_FALSE(p->is_defined());
}

TEST(DerivedRelations, MidpointAndBisectorSolvedEndToEnd) {
  for (double s : scales()) {
    testfigure::figure f;
    gpoint* a = f.point(place(s, 1, 2));
    gpoint* b = f.point(place(s, -2, 1));
    gpoint* m = f.point(place(s, 5, 5), false);
    f.relation<gmidpoint>(a, b, m);
    // No line is passed in, so the relation has to supply its own as the third member. The
    // assertions below guard the later use of that pointer.
    auto* bisector = f.relation<gperpendicular_bisector>(a, b);
    ASSERT_NE(bisector, nullptr);
    ASSERT_TRUE(bisector->member3);
    ASSERT_EQ(f.solve(), 0);
    // The ends are read after the solve, so the check compares the members with each other and
    // does not assume that the ends stayed where they were drawn.
    EXPECT_TRUE(near(m->position(), interpolate(a->position(), b->position(), ZQReal(0.5)), s));
    const s_line l = bisector->member3->as_line();
    EXPECT_NEAR(signed_distance(m->position(), l).value, 0, 1e-9 * s);
    EXPECT_NEAR(std::fabs(dot(l.normal, numeric_scale::unit(b->position() - a->position())).value),
                1, 1e-9);
  }
}

// Each of the three edges counts 2 units. A step exists only at 4 units, when one edge is consumed
// and the other two members can determine the third.
TEST(DerivedRelations, AStepOnlyWithTwoDependenciesOpen) {
  testfigure::figure f;
  gpoint* a = f.point(s_point(0, 0));
  gpoint* b = f.point(s_point(2, 0));
  gpoint* m = f.point(s_point(5, 5), false);
  auto* mid = f.relation<gmidpoint>(a, b, m);
  ASSERT_NE(mid, nullptr);
  mid->recount();
  std::unique_ptr<construction> step;
  // All three open (6 units) or two consumed (2 units): no step.
  EXPECT_EQ(mid->constraint_count(), 6);
  EXPECT_FALSE(mid->choose_construction(step, false));
  mid->adjust_constraint_count(-4);
  EXPECT_FALSE(mid->choose_construction(step, false));
  // The midpoint's edge consumed: the midpoint from the ends; an end's: the end from the others.
  mid->adjust_constraint_count(2);
  // The count is now 6 - 4 + 2 = 4. It says that one edge is consumed but not which; the planned
  // bit on the edge says that, and the member at that edge becomes the step's target.
  mid->dependency3->set_a(gobject::a_planned, true);
  ASSERT_TRUE(mid->choose_construction(step, true));
  EXPECT_EQ(step->target().Get(), m);
  // The old bit is cleared before the next is set, because a count of 4 stands for a single
  // consumed edge.
  mid->dependency3->set_a(gobject::a_planned, false);
  mid->dependency2->set_a(gobject::a_planned, true);
  ASSERT_TRUE(mid->choose_construction(step, true));
  EXPECT_EQ(step->target().Get(), b);
  // With m at (5, 5) and a at (0, 0) the end is 2 * (5, 5) - (0, 0) = (10, 10). Choosing the step
  // moved nothing; b changes only here.
  step->compute();
  EXPECT_TRUE(near(b->position(), s_point(10, 10), 1));
  step.reset();
  // A bisector with its line already given makes no new line.
  gline* l = f.line(s_line(1, 0, -1));
  auto* bis = f.relation<gperpendicular_bisector>(a, b, l);
  EXPECT_EQ(bis->member3.Get(), l);
}

TEST(DerivedRelations, AnIntersectionRecordGoesWithItsMembersAndHasNoStep) {
  auto l = line_of(s_line(0, 1, 0));
  auto m = line_of(s_line(1, 0, 0));
  auto p = at(s_point(0, 0));
  RefCountPtr<gintersection> x(new gintersection(l.Get(), m.Get(), p.Get()));
  EXPECT_EQ(x->kind(), gk_intersection);
  EXPECT_EQ(x->ce_type(), ce_intersection);
  EXPECT_EQ(x->step_class(), sc_intersection);
  std::unique_ptr<construction> step;
  EXPECT_FALSE(x->choose_construction(step, true));
  // The two lines are found in either order, here swapped against the constructor. A line and the
  // point do not make such a pair, and the answer is then null.
  EXPECT_EQ(x->third_member(m.Get(), l.Get()), p.Get());
  EXPECT_EQ(x->third_member(l.Get(), p.Get()), nullptr);

  // Flag-derived only when all three members are flagged or flag-derived.
  l->set_c(gobject::c_flagged, true);
  m->set_c(gobject::c_flag_derived, true);
  x->propagate_flag_derived();
  EXPECT_FALSE(x->has_c(gobject::c_flag_derived));
  p->set_c(gobject::c_flagged, true);
  x->propagate_flag_derived();
  EXPECT_TRUE(x->has_c(gobject::c_flag_derived));

  // Cloned once, members first.
  gob_list target;
  gobject* copy = x->clone_into(target);
  ASSERT_NE(copy, nullptr);
  // Each object remembers its clone, so a second call returns the first copy. The next check
  // relies on this too: asking p for its clone yields the one already made for the record.
  EXPECT_EQ(x->clone_into(target), copy);
  EXPECT_EQ(static_cast<gintersection*>(copy)->member3.Get(), p->clone_into(target));
  // The remembered clones are dropped for the record and for each of its three members, since
  // cloning the record cloned them as well.
  for (gobject* o : {static_cast<gobject*>(x.Get()), static_cast<gobject*>(l.Get()),
                     static_cast<gobject*>(m.Get()), static_cast<gobject*>(p.Get())})
    o->forget_clone();

  EXPECT_FALSE(x->propagate_removal());
  m->set_a(gobject::a_removal_mark, true);
  // The return value reports a new mark, not the state: true on the call that marks the record,
  // false once it is marked.
  EXPECT_TRUE(x->propagate_removal()) << "a member removed takes the record";
  EXPECT_FALSE(x->propagate_removal()) << "marked once";
  EXPECT_TRUE(x->replace_member(p.Get(), l.Get()));
  EXPECT_EQ(x->member3.Get(), l.Get());
}

// A relation that carries a complete value for its vertex.
class carrying : public figpts::relation {
 public:
  carrying(gobject* target, const geometry_value& v) : relation(target, nullptr), value_(v) {}
  // The pointer refers to the copy held in this object, so it is good only as long as the relation
  // lives.
  const geometry_value* carried_value() const override { return &value_; }

 private:
  geometry_value value_;
};

TEST(DerivedPointSteps, ADefinitionRelationGivesItsValue) {
  auto p = at(s_point(1, 2));
  // The defined bit is cleared first so that the later check can show the step copying the value
  // without setting that bit.
  p->set_a(gobject::a_defined, false);
  geometry_value v;
  v.set(s_point(-3, 4));
  v.c[3] = ZQReal(0.25);
  RefCountPtr<carrying> definition(new carrying(p.Get(), v));
  construct_ob_definition step(definition.Get(), p.Get());
  ASSERT_TRUE(step.inputs_ready());
  step.compute();
  EXPECT_EQ(p->value, v);
  EXPECT_EQ(p->value.c[3].value, 0.25);
  // The previous value takes the point's old place, (1, 2), unlike the step onto a curve, which
  // stores the new position there.
  EXPECT_EQ(p->previous_value.as_point(), s_point(1, 2));
  EXPECT_FALSE(p->is_defined()) << "the bits are not touched";
  EXPECT_TRUE(step.valid());

  // A line value is not a point's: the point is left undetermined, not turned into a line.
  geometry_value l;
  l.set(s_line(0, 1, -1));
  RefCountPtr<carrying> wrong(new carrying(p.Get(), l));
  // The bit is switched on again so that the mismatch can be seen to clear it.
  p->set_a(gobject::a_defined, true);
  construct_ob_definition mismatch(wrong.Get(), p.Get());
  mismatch.compute();
  EXPECT_EQ(p->value.kind, geometry_value::point);
  EXPECT_FALSE(p->is_defined());
  EXPECT_FALSE(mismatch.valid());
  // A relation that carries nothing does the same.
  RefCountPtr<figpts::relation> plain(new figpts::relation(p.Get(), nullptr));
  construct_ob_definition nothing(plain.Get(), p.Get());
  nothing.compute();
  EXPECT_FALSE(nothing.valid());
}

}  // namespace

}  // namespace construct_derived_test
