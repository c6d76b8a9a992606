// Tests of the symbolic transformations: exact maps against the numeric ones, their predicates,
// the centre test of the rotation and the value part of the central transformations.
#include "geometry/symbolic/SymGTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "geometry/numeric/transform.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymGDilatation.h"
#include "geometry/symbolic/SymGReflection.h"
#include "geometry/symbolic/SymGRotation.h"
#include "geometry/symbolic/SymGTranslation.h"

namespace {

SymScalar GTransformVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar Num(double x) {
  return SymScalar(ZQReal(x));
}

SymVector VarVec(const wchar_t* x, const wchar_t* y, double vx, double vy) {
  return SymVector(GTransformVar(x, vx), GTransformVar(y, vy), false);
}

double GTransformValue(const SymScalar& s) {
  return s.Value().value;
}

struct Made {
  gobject_ptr object;
  gtransform* numeric;
  SymGTransform* exact;
};

template <class T>
Made Keep(T* t) {
  return Made{gobject_ptr(t), t, t};
}

// Each transformation with its defining data in variables, at a scale s of the figure.
struct TransformCase {
  const char* what;
  std::function<Made(double s)> make;
  bool translation, scales, reverses;
};

const TransformCase kTransforms[] = {
    {"translation",
     [](double s) {
       return Keep(new SymGTranslation(nullptr, VarVec(L"vx", L"vy", 1.5 * s, -2.25 * s)));
     },
     true, false, false},
    {"reflection, non-unit normal",
     [](double s) {
       return Keep(
           new SymGReflection(nullptr, SymLine(GTransformVar(L"a", 3), GTransformVar(L"b", 4),
                                               GTransformVar(L"c", -10 * s), false)));
     },
     false, false, true},
    {"reflection, unit normal",
     [](double s) {
       return Keep(new SymGReflection(
           nullptr, SymLine(SymVector(Num(0.6), Num(-0.8), true), GTransformVar(L"c", 2 * s))));
     },
     false, false, true},
    {"rotation about a point",
     [](double s) {
       const SymScalar t = GTransformVar(L"t", 0.8);
       return Keep(new SymGRotation(nullptr, VarVec(L"cx", L"cy", 2 * s, -1 * s), t, t.Value()));
     },
     false, false, false},
    {"rotation about the origin",
     [](double) {
       const SymScalar t = GTransformVar(L"t", -2.1);
       return Keep(
           new SymGRotation(nullptr, SymVector(SymScalar(0), SymScalar(0), false), t, t.Value()));
     },
     false, false, false},
    {"dilatation",
     [](double s) {
       const SymScalar k = GTransformVar(L"k", -1.75);
       return Keep(
           new SymGDilatation(nullptr, VarVec(L"cx", L"cy", -3 * s, 0.5 * s), k, k.Value()));
     },
     false, true, false},
};

const double kScales[] = {1e-3, 1, 1e3};

void ExpectNear(double got, double want, double size, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-9 * size) << what;
}

TEST(SymGTransform, ImagesAgreeWithTheNumericTransform) {
  for (const auto& c : kTransforms)
    for (double s : kScales) {
      const Made m = c.make(s);
      const transform t = m.numeric->get_transform();
      const SymTransform& e = m.exact->Transform();
      const std::string what = std::string(c.what) + " at scale " + std::to_string(s);

      // A point, and back under the inverse.
      const s_point p(0.3 * s, 1.7 * s);
      SymBasicGeomObj point(nullptr);
      point.SetPoint(SymPoint(Num(p.x.value), Num(p.y.value)));
      point.ApplyTransform(e);
      const s_point q = t.apply(p);
      ExpectNear(GTransformValue(point.SymbolicPoint().GetX()), q.x.value, s, what + " point x");
      ExpectNear(GTransformValue(point.SymbolicPoint().GetY()), q.y.value, s, what + " point y");
      SymBasicGeomObj back(nullptr);
      back.SetPoint(SymPoint(SymScalar(0), SymScalar(0)));
      point.StoreTransformedInto(back, e, true, 0);
      ExpectNear(GTransformValue(back.SymbolicPoint().GetX()), p.x.value, s, what + " inverse x");
      ExpectNear(GTransformValue(back.SymbolicPoint().GetY()), p.y.value, s, what + " inverse y");

      // A line 2x - y + 0.5 s = 0: the same line as the numeric image, normals the same way.
      SymBasicGeomObj line(nullptr);
      line.SetLine(SymLine(Num(2), Num(-1), Num(0.5 * s), false));
      line.ApplyTransform(e);
      const s_line want = transformed(s_line(2, -1, 0.5 * s), t);
      const s_line got = line.SymbolicLine().ToNumericNormalized();
      ExpectNear(got.normal.x.value, want.normal.x.value, 1, what + " line a");
      ExpectNear(got.normal.y.value, want.normal.y.value, 1, what + " line b");
      ExpectNear(got.c.value, want.c.value, s, what + " line c");

      // A circle: the centre maps, the radius scales by the length factor.
      SymBasicGeomObj circle(nullptr);
      circle.SetCircle(SymCircle(Num(-0.4 * s), Num(0.9 * s), Num(1.3 * s)));
      circle.ApplyTransform(e);
      const s_point centre = t.apply(s_point(-0.4 * s, 0.9 * s));
      const SymCircle image = circle.SymbolicCircle();
      ExpectNear(GTransformValue(image.CenterPoint().GetX()), centre.x.value, s,
                 what + " centre x");
      ExpectNear(GTransformValue(image.CenterPoint().GetY()), centre.y.value, s,
                 what + " centre y");
      ExpectNear(GTransformValue(image.Radius()), 1.3 * s * t.scale().value, s, what + " radius");
    }
}

TEST(SymGTransform, PredicatesNameTheKind) {
  for (const auto& c : kTransforms) {
    const Made m = c.make(1);
    EXPECT_EQ(m.exact->IsTranslation(), c.translation) << c.what;
    EXPECT_EQ(m.exact->ScalesLengths(), c.scales) << c.what;
    EXPECT_EQ(m.exact->ReversesOrientation(), c.reverses) << c.what;
    EXPECT_EQ(m.object->kind(), c.translation ? gk_translation
                                : c.reverses  ? gk_reflection
                                : c.scales    ? gk_dilatation
                                              : gk_rotation)
        << c.what;
    // The translation and the reflection never bind their visibility part.
    EXPECT_FALSE(m.object->HasBinding()) << c.what;
  }
}

TEST(SymGRotation, OnlyTheExactOriginUsesTheRotationAboutTheOrigin) {
  // t = 0.5 as a number; about (x0, 0) the map's x shift is x0 (1 - cos t).
  const SymScalar t = Num(0.5);
  RefCountPtr<SymGRotation> origin(
      new SymGRotation(nullptr, SymVector(SymScalar(0), SymScalar(0), false), t, t.Value()));
  EXPECT_TRUE(origin->Transform().Element(0, 2).IsZero());
  EXPECT_TRUE(origin->Transform().Element(1, 2).IsZero());

  // A variable a whose value is 0 is no exact 0: the map follows a.
  const SymScalar a = GTransformVar(L"a", 0);
  RefCountPtr<SymGRotation> about(
      new SymGRotation(nullptr, SymVector(a, SymScalar(0), false), t, t.Value()));
  const SymScalar shift = about->Transform().Element(0, 2);
  EXPECT_FALSE(shift.IsZero());
  EXPECT_NEAR(GTransformValue(shift), 0, 1e-12);
  EXPECT_NEAR(shift.ValueAt(a, ZQReal(2)).value, 2 * (1 - std::cos(0.5)), 1e-12);
  EXPECT_NEAR(about->Transform().Element(1, 2).ValueAt(a, ZQReal(2)).value, -2 * std::sin(0.5),
              1e-12);
  // The numeric rotation took the angle.
  EXPECT_NEAR(about->get_transform().matrix_entry(1, 0).value, std::sin(0.5), 1e-15);
}

TEST(SymGTransform, ImagesOfTwinsUseTheExactMap) {
  // A rotation by a variable angle: the map handed to the twins' images follows the variable.
  const SymScalar t = GTransformVar(L"t", 0.5);
  RefCountPtr<SymGRotation> r(
      new SymGRotation(nullptr, SymVector(Num(1), Num(0), false), t, t.Value()));
  SymTransform map;
  ASSERT_TRUE(ExactTransformOf(*r, map));
  EXPECT_NEAR(map.Element(1, 0).ValueAt(t, ZQReal(1.2)).value, std::sin(1.2), 1e-12);
  // A plain transform vertex still gives its numbers.
  RefCountPtr<grotation> plain(new grotation(s_point(1, 0), ZQReal(0.5)));
  ASSERT_TRUE(ExactTransformOf(*plain, map));
  EXPECT_NEAR(map.Element(1, 0).Value().value, std::sin(0.5), 1e-15);
}

TEST(SymGRotation, ValuePartIsTheAngle) {
  RefCountPtr<SymGRotation> r(
      new SymGRotation(nullptr, SymVector(Num(1), Num(2), false), Num(0.25), ZQReal(0.25)));
  EXPECT_NEAR(r->NumericValue().value, 0.25, 1e-15);
  r->SetNumericValue(ZQReal(1.5));
  EXPECT_EQ(r->ValueRef().Value().value, 1.5);
  EXPECT_EQ(r->parameter().value, 1.5);
  EXPECT_EQ(r->NumericValue().value, 1.5);
  EXPECT_TRUE(r->IsBindable());
  // The centre is handed out as a copy.
  SymPoint c = r->Centre();
  c.SetComponents(Num(7), Num(8));
  EXPECT_EQ(GTransformValue(r->Centre().GetX()), 1);
  EXPECT_EQ(GTransformValue(r->Centre().GetY()), 2);
}

TEST(SymGDilatation, NumericFactorNearZeroGivesTheFactorsOwnNumber) {
  struct Case {
    double numeric, cached, want;
  };
  const Case kCases[] = {{2.5, 3, 2.5}, {0, 1e-9, 1e-9}, {5e-9, 0.125, 0.125}, {-2e-8, 4, -2e-8}};
  for (const auto& c : kCases) {
    RefCountPtr<SymGDilatation> d(new SymGDilatation(nullptr, SymVector(Num(1), Num(1), false),
                                                     Num(c.cached), ZQReal(c.cached)));
    // As a numeric step leaves it.
    d->set_parameter(ZQReal(c.numeric));
    EXPECT_EQ(d->NumericValue().value, c.want) << c.numeric << " " << c.cached;
  }
}

TEST(SymGTranslation, VectorIsHandedOutAsACopyAndFollowsTheNumericUpdate) {
  RefCountPtr<SymGTranslation> t(new SymGTranslation(nullptr, SymVector(Num(1), Num(2), false)));
  SymVector v = t->TranslationVector();
  v.SetComponents(Num(5), Num(6));
  EXPECT_EQ(GTransformValue(t->TranslationVector().GetX()), 1);
  EXPECT_EQ(t->direction().x.value, 1);
  t->SetTranslationVector(SymVector(Num(-4), Num(3), false));
  t->set_vector(s_vector(-4, 3));
  t->update_transform();
  EXPECT_EQ(GTransformValue(t->Transform().Element(0, 2)), -4);
  EXPECT_EQ(t->get_transform().matrix_entry(1, 2).value, 3);
}

}  // namespace
