// Tests of loci and envelopes: the curves derived from a traced point and from families of
// lines and circles, checked at many parameter values, and their place in the figure.
#include "geometry/symbolic/SymGLocus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/variable_array.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGCircle.h"
#include "geometry/symbolic/SymGLine.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "geometry/symbolic/SymGPoint.h"
#include "support/ExactChecks.h"

namespace {

SymScalar LocusTInt(int v) {
  return SymScalar(v);
}

class LocusTRecorder : public ZQObjectCreationHandler {
 public:
  void object_left(gobject& object) override { left.insert(&object); }
  void object_created(const gobject_ptr&, const gobject_ptr&) override {}
  std::set<const gobject*> left;
};

// Every image made, with its source.
class LocusTMaking : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr& owner, const gobject_ptr& created) override {
    made.push_back({owner, created});
  }
  std::vector<std::pair<gobject_ptr, gobject_ptr>> made;
};

class SymGLocusTest : public ::testing::Test {
 protected:
  SymFigureEngine engine;
  SymScalar t{std::wstring(L"t"), ZQReal(0.5), true};
};

TEST_F(SymGLocusTest, TheLocusOfTAndTSquaredIsThatCurve) {
  const gobject_ptr p(new SymGPoint(engine.Formula(), SymVector(t, t * t, false)));
  SymGLocus locus(engine.Formula(), p.Get(), t, ZQReal(-2), ZQReal(2));
  locus.DeriveCurve();
  for (double u : {-2.0, -0.5, 0.0, 1.25, 2.0}) {
    const s_point q = locus.point_at(ZQReal(u));
    EXPECT_NEAR(q.x.value, u, 1e-12);
    EXPECT_NEAR(q.y.value, u * u, 1e-12);
  }
  EXPECT_FALSE(locus.may_depend_on(*p));
}

TEST_F(SymGLocusTest, TheEnvelopeOfTheTangentsOfTheUnitCircleIsTheCircle) {
  const gobject_ptr line(
      new SymGLine(engine.Formula(), SymLine(cos(t), sin(t), LocusTInt(-1), false)));
  SymGEnvelope envelope(engine.Formula(), line.Get(), t, ZQReal(0), ZQReal(6.3));
  envelope.DeriveCurve();
  for (double u : {0.0, 0.4, 1.5, 3.0, 5.5}) {
    const s_point q = envelope.point_at(ZQReal(u));
    EXPECT_NEAR(q.x.value, std::cos(u), 1e-9) << u;
    EXPECT_NEAR(q.y.value, std::sin(u), 1e-9) << u;
  }
}

TEST_F(SymGLocusTest, EqualCirclesAlongTheAxisEnvelopeTheLinesOneAndMinusOne) {
  const gobject_ptr centre(new SymGPoint(engine.Formula(), SymVector(t, LocusTInt(0), false)));
  const gobject_ptr on(new SymGPoint(engine.Formula(), SymVector(t, LocusTInt(1), false)));
  const gobject_ptr circle(new SymGCircle(engine.Formula(), centre.Get(), on.Get()));
  for (int branch : {1, -1}) {
    SymGCircleEnvelope envelope(engine.Formula(), circle.Get(), branch, t, ZQReal(-3), ZQReal(3));
    envelope.DeriveCurve();
    std::set<int> sides;
    for (double u : {-3.0, -1.0, 0.0, 2.5}) {
      const s_point q = envelope.point_at(ZQReal(u));
      EXPECT_NEAR(q.x.value, u, 1e-9) << branch << " " << u;
      EXPECT_NEAR(std::abs(q.y.value), 1, 1e-9) << branch << " " << u;
      sides.insert(q.y.value > 0 ? 1 : -1);
    }
    // One branch keeps to one side.
    EXPECT_EQ(sides.size(), 1u);
  }
  // The two branches are the two lines.
  SymGCircleEnvelope up(engine.Formula(), circle.Get(), 1, t, ZQReal(-3), ZQReal(3));
  SymGCircleEnvelope down(engine.Formula(), circle.Get(), -1, t, ZQReal(-3), ZQReal(3));
  up.DeriveCurve();
  down.DeriveCurve();
  EXPECT_NEAR(up.point_at(ZQReal(1)).y.value + down.point_at(ZQReal(1)).y.value, 0, 1e-9);
}

TEST_F(SymGLocusTest, ATracedPointCannotLieOnItsLocusAndTakesItAlongWhenDeleted) {
  const gobject_ptr p = engine.add_point_xy(LocusTInt(1), LocusTInt(2), false);
  const gobject_ptr locus = engine.add_locus(p.Get(), t, ZQReal(0), ZQReal(1));
  ASSERT_TRUE(locus);
  EXPECT_EQ(locus->kind(), gk_locus);
  EXPECT_FALSE(engine.add_incidence(p.Get(), locus.Get()));
  EXPECT_FALSE(engine.can_add_animation(p.Get(), locus.Get()));
  EXPECT_EQ(engine.solve(false), constraint_engine::solved);
  LocusTRecorder handler;
  engine.remove_object(p.Get(), &handler, false);
  EXPECT_EQ(handler.left.count(locus.Get()), 1u);
}

TEST_F(SymGLocusTest, ACircleEnvelopeNeedsACircleAndASide) {
  const gobject_ptr o = engine.add_point_xy(LocusTInt(0), LocusTInt(0), false);
  const gobject_ptr p = engine.add_point_xy(LocusTInt(1), LocusTInt(0), false);
  const gobject_ptr circle = engine.add_circle(o.Get(), p.Get(), false);
  EXPECT_FALSE(engine.add_circle_envelope(o.Get(), t, 0, ZQReal(0), ZQReal(1)));
  EXPECT_FALSE(engine.add_circle_envelope(circle.Get(), t, -1, ZQReal(0), ZQReal(1)));
  EXPECT_TRUE(engine.add_circle_envelope(circle.Get(), t, 0, ZQReal(0), ZQReal(1)));
}

// The point a locus traces stands at the locus's own parameter; any other point has none there.
TEST_F(SymGLocusTest, TheTracedPointsParameterOnItsLocusIsTheLocusParameter) {
  const gobject_ptr p = engine.add_point_xy(LocusTInt(1), LocusTInt(2), false);
  const gobject_ptr q = engine.add_point_xy(LocusTInt(3), LocusTInt(1), false);
  const gobject_ptr locus = engine.add_locus(p.Get(), t, ZQReal(0), ZQReal(1));
  ASSERT_TRUE(locus);
  const SymScalar own = static_cast<SymGLocus*>(locus.Get())->ParameterVariable();
  SymScalar found;
  ASSERT_TRUE(engine.Context().CurveParameterOfPoint(p.Get(), locus.Get(), found));
  EXPECT_EQ(found.AsString(15), own.AsString(15));
  EXPECT_EQ(found.AsString(15), CEString(L"t"));
  SymScalar untouched(7);
  EXPECT_FALSE(engine.Context().CurveParameterOfPoint(q.Get(), locus.Get(), untouched));
  EXPECT_EQ(untouched.AsString(15), CEString(L"7"));
  // An envelope traces no point: the rule is the locus's alone.
  const gobject_ptr line = engine.add_line(t, LocusTInt(1), LocusTInt(-1), false);
  const gobject_ptr envelope = engine.add_envelope(line.Get(), t, ZQReal(0), ZQReal(1));
  ASSERT_TRUE(envelope);
  EXPECT_FALSE(engine.Context().CurveParameterOfPoint(line.Get(), envelope.Get(), untouched));
}

// The locus of a point held at (u, u²) in the user's variable u, translated by the vector from a
// to b: the image is the locus moved by b - a, and follows b when b is dragged.
TEST_F(SymGLocusTest, ATranslatedLocusFollowsItsVector) {
  SymScalar u(std::wstring(L"u"), ZQReal(0.5), true);
  engine.variables().variables().Add(u);
  const gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal(0.5)), SymScalar(ZQReal(0.25)), false);
  ASSERT_TRUE(engine.add_coordinate(p.Get(), u, u * u));
  const gobject_ptr locus = engine.add_locus(p.Get(), u, ZQReal(-2), ZQReal(2));
  ASSERT_TRUE(locus);
  const gobject_ptr a = engine.add_point_xy(LocusTInt(0), LocusTInt(0), false);
  const gobject_ptr b = engine.add_point_xy(LocusTInt(1), LocusTInt(2), false);
  const gobject_ptr shift =
      engine.add_translation(engine.add_vector(a.Get(), b.Get(), false).Get());
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  engine.clear_flags();
  engine.flag_object(*locus);
  engine.transform_flagged(*shift, nullptr);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  gobject* image = nullptr;
  engine.objects().for_each([&](gobject& o) {
    if (&o != locus.Get() && dynamic_cast<SymGParametricCurve*>(&o)) image = &o;
  });
  ASSERT_NE(image, nullptr);
  engine.clear_flags();
  engine.flag_object(*b);
  engine.translate_flagged(ZQReal(2), ZQReal(-1));
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  const double dx = b->position().x.value - a->position().x.value;
  const double dy = b->position().y.value - a->position().y.value;
  EXPECT_NEAR(dx, 3, 1e-9);
  for (const double s : {-1.5, 0.0, 1.0}) {
    const s_point q = image->point_at(ZQReal(s));
    EXPECT_NEAR(q.x.value, s + dx, 1e-9) << s;
    EXPECT_NEAR(q.y.value, s * s + dy, 1e-9) << s;
  }
}

// The locus's value part is its parameter: consolidated against the user's variable of that
// name, its cached value follows that variable, and the locus never binds it as an expression
// whose value the figure imposes (the user's value stays as set).
TEST_F(SymGLocusTest, ALocusParameterFollowsTheUsersVariableWithoutBindingIt) {
  SymScalar u(std::wstring(L"u"), ZQReal(0.5), true);
  engine.variables().variables().Add(u);
  const gobject_ptr p = engine.add_point_xy(SymScalar(ZQReal(0.5)), SymScalar(ZQReal(0.25)), false);
  ASSERT_TRUE(engine.add_coordinate(p.Get(), u, u * u));
  // A name-alike of the user's variable, as a typed locus parameter arrives.
  const SymScalar typed(std::wstring(L"u"), ZQReal(0), true);
  const gobject_ptr locus = engine.add_locus(p.Get(), typed, ZQReal(-2), ZQReal(2));
  ASSERT_TRUE(locus);
  auto* value = dynamic_cast<QuantitativeSymEdge*>(locus.Get());
  ASSERT_NE(value, nullptr);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  EXPECT_EQ(value->ValueRef().Node(), u.Node());
  EXPECT_NEAR(value->NumericValue().value, 0.5, 1e-12);
  EXPECT_FALSE(locus->HasBinding());
  for (const double w : {1.25, -0.75}) {
    variable_array values;
    values.resize(1);
    values.set_variable(0, u);
    values.set_value(0, ZQReal(w));
    values.set_flag(0, 0);
    engine.set_variable_values(values);
    ASSERT_EQ(engine.solve(false), constraint_engine::solved);
    EXPECT_NEAR(value->NumericValue().value, w, 1e-12);
    EXPECT_NEAR(p->position().x.value, w, 1e-9);
    // The curve itself does not move with the parameter's value.
    EXPECT_NEAR(locus->point_at(ZQReal(1.5)).y.value, 2.25, 1e-9);
  }
  EXPECT_FALSE(value->HasValueBinding());
  // A visibility condition is the other part: with it the locus has a binding.
  engine.set_condition(*locus, u - SymScalar(3));
  EXPECT_TRUE(locus->HasBinding());
  locus->RequeueBinding(engine);
  ASSERT_EQ(engine.solve(false), constraint_engine::solved);
  SymScalar now = u;
  now.Reevaluate();
  EXPECT_NEAR(value->NumericValue().value, now.Value().value, 1e-12);
}

// Each kind of transform over fixed points, and where it takes a point.
struct LocusTKind {
  const char* name;
  std::function<gobject_ptr(SymFigureEngine&)> make;
  std::function<s_point(const s_point&)> map;
};

gobject_ptr LocusTFixed(SymFigureEngine& e, int x, int y) {
  const gobject_ptr p = e.add_point_xy(LocusTInt(x), LocusTInt(y), false);
  e.add_coordinate(p.Get(), LocusTInt(x), LocusTInt(y));
  return p;
}

const LocusTKind kLocusTKinds[] = {
    {"translation",
     [](SymFigureEngine& e) {
       const gobject_ptr a = LocusTFixed(e, 0, 0), b = LocusTFixed(e, 2, -3);
       return e.add_translation(e.add_vector(a.Get(), b.Get(), false).Get());
     },
     [](const s_point& p) { return s_point(p.x.value + 2, p.y.value - 3); }},
    {"rotation",
     [](SymFigureEngine& e) {
       return e.add_rotation(LocusTFixed(e, -1, 1).Get(), Pi() / LocusTInt(2));
     },
     [](const s_point& p) { return s_point(-1 - (p.y.value - 1), 1 + (p.x.value + 1)); }},
    {"reflection",
     [](SymFigureEngine& e) {
       const gobject_ptr a = LocusTFixed(e, 0, -5), b = LocusTFixed(e, 0, 5);
       return e.add_reflection(e.add_segment(a.Get(), b.Get(), false).Get());
     },
     [](const s_point& p) { return s_point(-p.x.value, p.y.value); }},
    {"dilatation",
     [](SymFigureEngine& e) { return e.add_dilatation(LocusTFixed(e, 1, 0).Get(), LocusTInt(3)); },
     [](const s_point& p) { return s_point(1 + 3 * (p.x.value - 1), 3 * p.y.value); }},
};

// The locus of (u, u^2) and the envelope of the tangents of the unit circle at (cos u, sin u), each
// transformed by every kind: the image is a curve of its own kind on the traced object's image
// whose points, numeric and exact, are the source's transformed.
TEST(SymGLocusImages, ALocusAndAnEnvelopeKeepTheirKindUnderEveryTransform) {
  const struct {
    const char* name;
    std::int32_t kind;
    std::function<gobject_ptr(SymFigureEngine&, const SymScalar&)> make;
    std::function<s_point(double)> at;
  } curves[] = {
      {"locus", gk_locus,
       [](SymFigureEngine& e, const SymScalar& u) {
         const gobject_ptr p =
             e.add_point_xy(SymScalar(ZQReal(0.5)), SymScalar(ZQReal(0.25)), false);
         e.add_coordinate(p.Get(), u, u * u);
         return e.add_locus(p.Get(), u, ZQReal(-2), ZQReal(2));
       },
       [](double s) { return s_point(s, s * s); }},
      {"envelope", gk_envelope,
       [](SymFigureEngine& e, const SymScalar& u) {
         // The tangent at (cos u, sin u), through that point and one a unit along it.
         const gobject_ptr p = e.add_point_xy(SymScalar(ZQReal(1)), SymScalar(ZQReal(0)), false);
         const gobject_ptr q = e.add_point_xy(SymScalar(ZQReal(1)), SymScalar(ZQReal(1)), false);
         e.add_coordinate(p.Get(), cos(u), sin(u));
         e.add_coordinate(q.Get(), cos(u) - sin(u), sin(u) + cos(u));
         const gobject_ptr line = e.add_segment(p.Get(), q.Get(), false);
         return e.add_envelope(line.Get(), u, ZQReal(0), ZQReal(6));
       },
       [](double s) { return s_point(std::cos(s), std::sin(s)); }},
  };
  for (const auto& curve : curves) {
    for (const LocusTKind& kind : kLocusTKinds) {
      SymFigureEngine engine;
      SymScalar u(std::wstring(L"u"), ZQReal(0.5), true);
      engine.variables().variables().Add(u);
      const gobject_ptr source = curve.make(engine, u);
      ASSERT_TRUE(source) << curve.name;
      const gobject_ptr t = kind.make(engine);
      ASSERT_EQ(engine.solve(false), constraint_engine::solved) << curve.name << " " << kind.name;
      engine.clear_flags();
      engine.flag_object(*source);
      LocusTMaking told;
      engine.transform_flagged(*t, &told);
      ASSERT_EQ(engine.solve(false), constraint_engine::solved) << curve.name << " " << kind.name;
      SymGAbstractLocus* image = nullptr;
      for (const auto& [owner, created] : told.made)
        if (owner == source) image = dynamic_cast<SymGAbstractLocus*>(created.Get());
      ASSERT_NE(image, nullptr) << curve.name << " " << kind.name;
      EXPECT_EQ(image->kind(), curve.kind) << curve.name << " " << kind.name;
      // Traced by the image the handler was told of the source's traced object.
      const gobject* traced = static_cast<SymGAbstractLocus*>(source.Get())->Traced();
      int tracedImages = 0;
      for (const auto& [owner, created] : told.made)
        tracedImages += owner.Get() == traced && created.Get() == image->Traced();
      EXPECT_EQ(tracedImages, 1) << curve.name << " " << kind.name;
      // The transform ties a point's locus to its image, so that it is found, not made again.
      if (curve.kind == gk_locus) {
        EXPECT_EQ(engine.find_object_for_symbolic(*t, *source), image) << kind.name;
      }
      for (const double s : {0.25, 1.0, 1.5}) {
        // The source traces its own curve: an envelope whose derivative lines read as parallel
        // would trace nothing.
        const s_point own = static_cast<SymGAbstractLocus*>(source.Get())->point_at(ZQReal(s));
        EXPECT_NEAR(own.x.value, curve.at(s).x.value, 1e-9) << curve.name << " " << s;
        EXPECT_NEAR(own.y.value, curve.at(s).y.value, 1e-9) << curve.name << " " << s;
        const s_point want = kind.map(curve.at(s));
        const s_point q = image->point_at(ZQReal(s));
        EXPECT_NEAR(q.x.value, want.x.value, 1e-9) << curve.name << " " << kind.name << " " << s;
        EXPECT_NEAR(q.y.value, want.y.value, 1e-9) << curve.name << " " << kind.name << " " << s;
        const SymParametricCurve& exact = image->Curve();
        EXPECT_NEAR(exact_checks::ValueWith(exact.x, {{L"u", s}}), want.x.value, 1e-9)
            << curve.name << " " << kind.name << " " << s;
        EXPECT_NEAR(exact_checks::ValueWith(exact.y, {{L"u", s}}), want.y.value, 1e-9)
            << curve.name << " " << kind.name << " " << s;
      }
    }
  }
}

}  // namespace
