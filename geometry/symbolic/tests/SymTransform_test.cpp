// Tests of symbolic transforms: construction, derived values, composition and inversion applied to
// points, vectors and lines.
#include "geometry/symbolic/SymTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Makes a named symbol with a value, so that formulas built on it stay symbolic instead of folding
// to a constant. The value belongs to the scalar and not to the name: one test uses the name a
// both for an angle of 2.0 and for a line coefficient of 3.0.
SymScalar TransformVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

// The checks compare plain doubles, so the finiteness flag of the ZQReal is dropped here; tests
// that care about it read Value() themselves.
double TransformValue(const SymScalar& s) {
  return s.Value().value;
}

// The false says that the vector is not known to be of length one, even where its numbers happen
// to make it so.
SymVector Vec(double x, double y) {
  return SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
}

// The affine map p -> M p + t with its true inverse, determinant and scale.
SymTransform Affine(double m00, double m01, double m10, double m11, double tx, double ty) {
  // The determinant must not be zero, since every inverse entry is divided by it. Affine(1, 2, -1,
  // 3, 5, -7) has determinant 3 + 2 = 5 and inverse rows (0.6, -0.4) and (0.2, 0.2).
  const double det = m00 * m11 - m10 * m01;
  const double i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
  // The constructor takes the matrix rows and translation, then the inverse rows and translation,
  // then determinant and scale, and the values handed in must agree with each other. The inverse
  // translation is minus the inverse matrix times t: for the example above (-5.8, 0.4).
  return SymTransform(Vec(m00, m01), Vec(m10, m11), Vec(tx, ty), Vec(i00, i01), Vec(i10, i11),
                      Vec(-(i00 * tx + i01 * ty), -(i10 * tx + i11 * ty)), SymScalar(ZQReal(det)),
                      SymScalar(ZQReal(std::sqrt(std::fabs(det)))));
}

void ExpectPoint(const SymPoint& p, double x, double y, const char* what) {
  // The tolerance is relative for large coordinates and falls back to 1e-9 near zero, where a
  // purely relative one would accept nothing but an exact match.
  EXPECT_NEAR(TransformValue(p.GetX()), x, 1e-9 * (1 + std::fabs(x))) << what;
  EXPECT_NEAR(TransformValue(p.GetY()), y, 1e-9 * (1 + std::fabs(y))) << what;
}

TEST(SymTransform, IdentityAndRotation) {
  const SymTransform identity;
  // IsOne and IsZero ask about the scalar itself, without a tolerance, so the identity has to hold
  // true constants and not merely values close to them.
  EXPECT_TRUE(identity.Determinant().IsOne());
  EXPECT_TRUE(identity.Scale().IsOne());
  const SymTransform inverse = identity.Inverse();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(inverse.Element(i, j).IsOne(), i == j);
      EXPECT_EQ(inverse.Element(i, j).IsZero(), i != j);
    }
  // An index outside the matrix, such as row 3 or column -1, reads as zero.
  EXPECT_TRUE(identity.Element(3, 0).IsZero());
  EXPECT_TRUE(identity.InverseElement(0, -1).IsZero());

  const SymScalar theta = TransformVar(L"theta", 0.7);
  const SymTransform r = SymTransform::Rotation(theta);
  // The angle is a symbol here, yet determinant and scale are one outright and not an unsimplified
  // sum of squares.
  EXPECT_TRUE(r.Determinant().IsOne());
  EXPECT_TRUE(r.Scale().IsOne());
  const SymPoint e(SymScalar(1), SymScalar(0));
  // A positive angle turns (1, 0) towards the y axis, to (cos, sin); the inverse turns it the
  // other way, which flips only the sign of y.
  ExpectPoint(SymTransform::Apply(r, e), std::cos(0.7), std::sin(0.7), "rotation");
  ExpectPoint(SymTransform::Apply(r.Inverse(), e), std::cos(0.7), -std::sin(0.7),
              "inverse rotation");
}

TEST(SymTransform, UnitVectorsStayUnitOnlyUnderAScaleOfOne) {
  // The true declares the vector to be of length one; 0.6 and 0.8 do satisfy that, as 0.36 + 0.64
  // = 1.
  const SymVector unit(TransformVar(L"x", 0.6), TransformVar(L"y", 0.8), true);
  const SymVector rotated =
      SymTransform::ApplyLinear(SymTransform::Rotation(TransformVar(L"a", 1.1)), unit);
  // Both the kind and the exact length are checked, because later formulas can leave out a
  // division by the length only while the vector is still known to be unit.
  EXPECT_EQ(rotated.Representation().Kind(), SymBaseVector::kUnit);
  EXPECT_TRUE(rotated.Length().IsOne());
  // This map has determinant 4 and scale 2, so keeping the unit kind would state a wrong length.
  // The image is (1.2, 1.6), of length 2.
  const SymVector stretched = SymTransform::ApplyLinear(Affine(2, 0, 0, 2, 0, 0), unit);
  EXPECT_EQ(stretched.Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_NEAR(TransformValue(stretched.Length()), 2.0, 1e-15);
}

TEST(SymTransform, PointsGetTheTranslationVectorsDoNot) {
  const SymTransform t = Affine(1, 2, -1, 3, 5, -7);
  const SymPoint p(SymScalar(1), SymScalar(1));
  // The point goes to (8, -5). The same coordinates taken as a vector go to (3, 2), without the
  // translation (5, -7).
  ExpectPoint(SymTransform::Apply(t, p), 1 + 2 + 5, -1 + 3 - 7, "point");
  const SymVector v = SymTransform::ApplyLinear(t, p);
  EXPECT_NEAR(TransformValue(v.GetX()), 3.0, 1e-15);
  EXPECT_NEAR(TransformValue(v.GetY()), 2.0, 1e-15);
  // A general affine map does not keep the polar form of a point, so the image comes back in
  // Cartesian coordinates.
  const SymPoint polar(std::make_unique<SymPolarVector>(SymScalar(1), TransformVar(L"t", 0.0)));
  EXPECT_EQ(SymTransform::Apply(t, polar).Representation().Kind(), SymBaseVector::kCartesian);
}

TEST(SymTransform, DerivedValuesAndASingularMap) {
  SymTransform t(Vec(2, 0), Vec(0, 3), Vec(0, 0), Vec(1, 0), Vec(0, 1), Vec(0, 0), SymScalar(1),
                 SymScalar(1));
  // The determinant and scale given to the constructor were placeholders of 1; this call works
  // them out again from the matrix rows, 2 · 3 = 6 and √6.
  t.UpdateDerived();
  EXPECT_NEAR(TransformValue(t.Determinant()), 6.0, 1e-15);
  EXPECT_NEAR(TransformValue(t.Scale()), std::sqrt(6.0), 1e-15);
  SymTransform tiny(Vec(1e-7, 0), Vec(0, 1e-7), Vec(0, 0), Vec(1, 0), Vec(0, 1), Vec(0, 0),
                    SymScalar(1), SymScalar(1));
  // The determinant is 1e-14 and its root would be 1e-7, but a determinant this small counts as
  // zero and the scale becomes exactly zero.
  tiny.UpdateDerived();
  EXPECT_TRUE(tiny.Scale().IsZero());
  // Inverting the singular map gives non-finite cached values and no exception.
  SymTransform singular(Vec(1, 2), Vec(2, 4), Vec(0, 0), Vec(0, 0), Vec(0, 0), Vec(0, 0),
                        SymScalar(1), SymScalar(1));
  // The second row is twice the first, so the determinant is 1 · 4 - 2 · 2 = 0.
  singular.UpdateDerived();
  EXPECT_TRUE(singular.Scale().IsZero());
  EXPECT_NO_THROW(singular.Invert());
  for (const SymScalar& s : {singular.Scale(), singular.Determinant()}) {
    const ZQReal value = s.Value();
    // The flag of the ZQReal and the double inside it are looked at together: it is enough that
    // one of them reports a value that is not finite.
    EXPECT_FALSE(value.IsFinite() && std::isfinite(value.value)) << value.value;
  }
}

TEST(SymTransform, CompositionAppliesTheSecondFirstAndInvertsByProducts) {
  // This map has determinant 0.5 + 3 = 3.5 and the next one -3 - 0.5 = -3.5, so the composition
  // has -12.25 and also covers a map that mirrors.
  const SymTransform a = Affine(0.5, -2, 1.5, 1, 3, -1);
  const SymTransform b = Affine(-1, 0.25, 2, 3, -4, 2);
  const SymTransform ab = SymTransform::Compose(a, b);
  // Only the point changes size; the maps and their translations stay the same, so at 1e-3 the
  // translation dominates the result and at 1e5 the matrix does.
  for (double scale : {1e-3, 1.0, 1e5}) {
    const SymPoint p(SymScalar(ZQReal(0.3 * scale)), SymScalar(ZQReal(-1.7 * scale)));
    // Applying b and then a step by step gives the reference for the composed map, which fixes the
    // order of the arguments: the second one acts first.
    const SymPoint expected = SymTransform::Apply(a, SymTransform::Apply(b, p));
    ExpectPoint(SymTransform::Apply(ab, p), TransformValue(expected.GetX()),
                TransformValue(expected.GetY()), "a after b");
    // Composition with the inverse, either way round, is the identity on points.
    const SymPoint there = SymTransform::Apply(ab, p);
    // The inverse of a composition is checked by a round trip, so the matrix and the inverse
    // stored beside it have to belong together.
    ExpectPoint(SymTransform::Apply(ab.Inverse(), there), TransformValue(p.GetX()),
                TransformValue(p.GetY()), "inverse");
    ExpectPoint(SymTransform::Apply(SymTransform::Compose(ab.Inverse(), ab), p),
                TransformValue(p.GetX()), TransformValue(p.GetY()), "composed with its inverse");
  }
  EXPECT_NEAR(TransformValue(ab.Determinant()),
              TransformValue(a.Determinant()) * TransformValue(b.Determinant()), 1e-12);
  // Determinants multiply, so a map composed with its inverse must come back to 1 although the map
  // itself has -12.25.
  EXPECT_NEAR(TransformValue(SymTransform::Compose(ab, ab.Inverse()).Determinant()), 1.0, 1e-12);
  EXPECT_NEAR(TransformValue(SymTransform::Compose(ab, ab.Inverse()).Scale()), 1.0, 1e-12);
}

TEST(SymTransform, LinesMoveWithTheirPoints) {
  // A general affine map, a plain rotation, and a rotation applied after a translation by (10,
  // 20).
  const SymTransform maps[] = {
      Affine(0.5, -2, 1.5, 1, 3, -1), SymTransform::Rotation(TransformVar(L"a", 2.0)),
      SymTransform::Compose(SymTransform::Rotation(TransformVar(L"a", -0.4)),
                            Affine(1, 0, 0, 1, 10, 20))};
  const SymLine line(TransformVar(L"a", 3.0), TransformVar(L"b", -1.0), TransformVar(L"c", 2.0),
                     false);
  for (const SymTransform& t : maps) {
    const SymLine image = SymTransform::Apply(t, line);
    for (double s : {-2.0, 0.0, 3.5}) {
      SymScalar x, y;
      line.PointAt(SymScalar(ZQReal(s)), x, y);
      const SymPoint moved = SymTransform::Apply(t, SymPoint(x, y));
      // A line's coefficients are fixed only up to a common factor, so the test puts a moved point
      // into the image's equation and expects zero instead of comparing coefficients.
      const double residual = TransformValue(image.A()) * TransformValue(moved.GetX()) +
                              TransformValue(image.B()) * TransformValue(moved.GetY()) +
                              TransformValue(image.C());
      EXPECT_NEAR(residual, 0.0, 1e-9);
    }
    // The inverse carries the image back onto the line's own points.
    const SymLine back = SymTransform::Apply(t.Inverse(), image);
    // One point of the original line is put into the equation of the line carried there and back;
    // the coefficients themselves may come back multiplied by a factor.
    SymScalar x, y;
    line.PointAt(SymScalar(1), x, y);
    EXPECT_NEAR(TransformValue(back.A()) * TransformValue(x) +
                    TransformValue(back.B()) * TransformValue(y) + TransformValue(back.C()),
                0.0, 1e-9);
  }
  const SymLine unit(TransformVar(L"a", 0.6), TransformVar(L"b", 0.8), SymScalar(1), true);
  // A rotation has scale one, so the normal is still known to be unit and its length is exactly
  // one. The doubling map below has scale 2 and must lose that.
  EXPECT_TRUE(SymTransform::Apply(SymTransform::Rotation(TransformVar(L"a", 0.3)), unit)
                  .Normal()
                  .Length()
                  .IsOne());
  EXPECT_FALSE(SymTransform::Apply(Affine(2, 0, 0, 2, 0, 0), unit).Normal().Length().IsOne());
}

// Every entry of the matrix and of the stored inverse, and the derived values, against the
// numeric map built by the numeric layer's own composition of simpler maps.
void ExpectSameMap(const SymTransform& sym, const transform& num, const std::string& what) {
  // Two rows are compared, since the third row of an affine map is always (0, 0, 1). Column 2
  // holds the translation.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) {
      const double m = num.matrix_entry(i, j).value, n = num.inverse_entry(i, j).value;
      EXPECT_NEAR(TransformValue(sym.Element(i, j)), m, 1e-9 * (1 + std::fabs(m)))
          << what << " " << i << j;
      EXPECT_NEAR(TransformValue(sym.InverseElement(i, j)), n, 1e-9 * (1 + std::fabs(n)))
          << what << " inverse " << i << j;
    }
  // The derived values are compared separately, because they are stored beside the entries and
  // could disagree with a correct matrix.
  EXPECT_NEAR(TransformValue(sym.Determinant()), num.determinant().value,
              1e-9 * (1 + std::fabs(num.determinant().value)))
      << what;
  EXPECT_NEAR(TransformValue(sym.Scale()), num.scale().value, 1e-9 * (1 + num.scale().value))
      << what;
}

TEST(SymTransformBuilders, ClosedFormsAgreeWithTheNumericMaps) {
  // With a fixed seed a failing round comes up again on the next run. The values depend on the
  // order of the draws, so an added draw changes all the later ones.
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // The size applies to positions and to line constants; angles and factors keep the same range at
  // every size.
  for (double size : {1e-3, 1.0, 1e3}) {
    for (int round = 0; round < 6; ++round) {
      // The angle runs over ±3.2, slightly more than half a turn either way.
      const double t = 3.2 * unit(random), x = size * unit(random), y = size * unit(random);
      // Here a lies between 0.2 and 2.2 and b between -1.3 and -0.3. Neither comes near zero,
      // which keeps the inverse scaling finite and the line normal (a, b) nonzero, and the
      // negative b makes the scaling mirror.
      const double a = 0.2 + 2 * std::fabs(unit(random)), b = -0.3 - std::fabs(unit(random));
      // Even rounds use a negative factor and odd rounds a positive one, so both signs are met at
      // every size.
      const double k = round % 2 ? 1.7 * a : -a;
      const std::string tag = "size " + std::to_string(size) + " round " + std::to_string(round);
      ExpectSameMap(
          SymTransform::RotationAbout(TransformVar(L"t", t),
                                      SymPoint(TransformVar(L"x", x), TransformVar(L"y", y))),
          transform::rotation_about(t, s_point(x, y)), "rotation about, " + tag);
      const double p = 0.7 * unit(random), q = -1.1 * unit(random);
      // Both directions have length one, but they are handed to RotationOnto with the unit flag
      // off, so the builder is not told their length.
      const s_vector u(std::cos(p), std::sin(p)), v(std::cos(q), std::sin(q));
      ExpectSameMap(
          SymTransform::RotationOnto(
              SymVector(TransformVar(L"a", u.x.value), TransformVar(L"b", u.y.value), false),
              SymVector(TransformVar(L"c", v.x.value), TransformVar(L"d", v.y.value), false)),
          transform::rotation_between(u, v), "rotation onto, " + tag);
      ExpectSameMap(SymTransform::Scaling(TransformVar(L"a", a), TransformVar(L"b", b)),
                    transform::scaling(a, b), "scaling, " + tag);
      ExpectSameMap(SymTransform::UniformScaling(TransformVar(L"k", k)),
                    transform::uniform_scaling(k), "uniform scaling, " + tag);
      // The vector given to Dilatation is the position of the fixed point, as the numeric
      // scaling_about shows.
      ExpectSameMap(
          SymTransform::Dilatation(TransformVar(L"k", k),
                                   SymVector(TransformVar(L"x", x), TransformVar(L"y", y), false)),
          transform::scaling_about(k, s_point(x, y)), "dilatation, " + tag);
      ExpectSameMap(
          SymTransform::Translation(SymVector(TransformVar(L"x", x), TransformVar(L"y", y), false)),
          transform::translation(s_vector(x, y)), "translation, " + tag);
      // Reflections in a line given with a unit normal and with a normal of any length.
      const double c = size * unit(random);
      // The numeric side gets the line with its normal brought to unit length, while the symbolic
      // side gets a, b and c as they are and has to allow for the length itself.
      const s_line numericLine = numeric_scale::unit_line(s_line(a, b, c));
      ExpectSameMap(SymTransform::Reflection(SymLine(TransformVar(L"a", a), TransformVar(L"b", b),
                                                     TransformVar(L"c", c), false)),
                    transform::reflection(numericLine), "reflection, " + tag);
      // The flag is now true and cos and sin make it so; a normal of another length under this
      // flag would give a wrong reflection.
      ExpectSameMap(SymTransform::Reflection(SymLine(TransformVar(L"a", std::cos(p)),
                                                     TransformVar(L"b", std::sin(p)),
                                                     TransformVar(L"c", c), true)),
                    transform::reflection(s_line(std::cos(p), std::sin(p), c)),
                    "reflection, unit normal, " + tag);
    }
  }
}

TEST(SymTransformBuilders, ExactFormsOfSimpleCases) {
  const SymScalar zero(0), one(1);
  // About the origin the rotation has no translation.
  const SymTransform r = SymTransform::RotationAbout(TransformVar(L"t", 0.8), SymPoint(zero, zero));
  EXPECT_TRUE(r.Element(0, 2).IsZero());
  EXPECT_TRUE(r.Element(1, 2).IsZero());
  // The x axis with a unit normal: rows (1, 0), (0, -1), no translation, determinant -1.
  const SymTransform xAxis = SymTransform::Reflection(SymLine(zero, one, zero, true));
  EXPECT_TRUE(xAxis.Element(0, 0).IsOne());
  EXPECT_TRUE(xAxis.Element(0, 1).IsZero());
  EXPECT_TRUE(xAxis.Element(1, 0).IsZero());
  EXPECT_EQ(TransformValue(xAxis.Element(1, 1)), -1);
  EXPECT_TRUE(xAxis.Element(0, 2).IsZero());
  EXPECT_TRUE(xAxis.Element(1, 2).IsZero());
  EXPECT_EQ(TransformValue(xAxis.Determinant()), -1);
  // The scale is the root of the determinant's absolute value, so a mirroring map with determinant
  // -1 still has scale one.
  EXPECT_TRUE(xAxis.Scale().IsOne());
  // The line x + y = 0: every entry over 2, so (x, y) goes to (-y, x).
  const SymTransform diagonal = SymTransform::Reflection(SymLine(one, one, zero, false));
  // With normal (1, 1) the squared length is 2: the diagonal entry is 1 - 2 · 1/2 = 0 and the
  // other one -2 · 1/2 = -1.
  EXPECT_EQ(TransformValue(diagonal.Element(0, 0)), 0);
  EXPECT_EQ(TransformValue(diagonal.Element(0, 1)), -1);
  // A reflection undoes itself, so the stored inverse has the same entries as the matrix.
  EXPECT_EQ(TransformValue(diagonal.InverseElement(1, 0)), -1);
  // The rows give 0 · 3 - 1 · 5 = -5 and -1 · 3 + 0 · 5 = -3.
  const SymPoint moved = SymTransform::Apply(diagonal, SymPoint(SymScalar(3), SymScalar(5)));
  ExpectPoint(moved, -5, -3, "reflected in x + y = 0");
  // Scaling by a symbol: the scale follows from the matrix.
  const SymTransform s = SymTransform::Scaling(TransformVar(L"a", 4), TransformVar(L"b", 9));
  EXPECT_NEAR(TransformValue(s.Determinant()), 36, 1e-12);
  EXPECT_NEAR(TransformValue(s.Scale()), 6, 1e-12);
  // A negative factor still stretches lengths by its size.
  EXPECT_NEAR(TransformValue(SymTransform::UniformScaling(TransformVar(L"k", -2)).Scale()), 2,
              1e-12);
  // The determinant is 0.25 whatever the fixed point is, so the scale is 0.5.
  EXPECT_NEAR(TransformValue(SymTransform::Dilatation(TransformVar(L"k", -0.5), Vec(1, 2)).Scale()),
              0.5, 1e-12);
}

TEST(SymTransformBuilders, AZeroFactorGivesInfiniteInverseEntries) {
  const SymScalar zero(0);
  // The zero factor comes both as a constant and as a symbol whose value is 0, since the two can
  // take different ways through simplification.
  for (const SymTransform& t :
       {SymTransform::UniformScaling(zero), SymTransform::Dilatation(zero, Vec(1, 2)),
        SymTransform::Scaling(zero, TransformVar(L"b", 3)),
        SymTransform::Scaling(TransformVar(L"k", 0), SymScalar(2))}) {
    // The first inverse entry is one over the factor, which is not finite here. The map itself
    // stays usable: its scale is a finite zero and its determinant is zero.
    EXPECT_FALSE(t.InverseElement(0, 0).Value().IsFinite());
    EXPECT_TRUE(t.Scale().Value().value == 0 && t.Scale().Value().IsFinite());
    EXPECT_EQ(TransformValue(t.Determinant()), 0);
  }
}

TEST(SymTransformBuilders, ImageLinesUnderTheBuilders) {
  const SymLine unit(TransformVar(L"a", 0.6), TransformVar(L"b", 0.8), TransformVar(L"c", -2),
                     true);
  // A dilatation by 2 leaves a Cartesian normal; a rotation keeps the unit one.
  EXPECT_NE(SymTransform::Apply(SymTransform::Dilatation(SymScalar(2), Vec(1, 1)), unit)
                .Normal()
                .Representation()
                .Kind(),
            SymBaseVector::kUnit);
  // The centre (1, 2) adds a translation, but that moves only the line's constant and leaves the
  // normal's length alone.
  EXPECT_EQ(SymTransform::Apply(
                SymTransform::RotationAbout(TransformVar(L"t", 1),
                                            SymPoint(TransformVar(L"x", 1), TransformVar(L"y", 2))),
                unit)
                .Normal()
                .Representation()
                .Kind(),
            SymBaseVector::kUnit);
  // Image points lie on the image line under each builder.
  const SymTransform maps[] = {
      SymTransform::Dilatation(TransformVar(L"k", -1.5), Vec(2, -1)),
      SymTransform::Reflection(
          SymLine(TransformVar(L"a", 1), TransformVar(L"b", 2), TransformVar(L"c", 3), false)),
      SymTransform::Scaling(TransformVar(L"a", 2), TransformVar(L"b", 0.25))};
  for (const SymTransform& t : maps) {
    // Under unequal scaling the image's normal is not the scaled normal: it has to be divided by
    // the factors, so (0.6, 0.8) turns into a multiple of (0.3, 3.2). Testing points against the
    // image line catches a normal moved like a vector.
    const SymLine image = SymTransform::Apply(t, unit);
    for (double s : {-1.0, 2.5}) {
      SymScalar x, y;
      unit.PointAt(SymScalar(ZQReal(s)), x, y);
      const SymPoint p = SymTransform::Apply(t, SymPoint(x, y));
      EXPECT_NEAR(TransformValue(image.A()) * TransformValue(p.GetX()) +
                      TransformValue(image.B()) * TransformValue(p.GetY()) +
                      TransformValue(image.C()),
                  0, 1e-9);
    }
  }
}

// With a context the squared length of a non-unit normal becomes one named value under every
// entry; the values are those of the plain reflection.
TEST(SymTransformBuilders, ReflectionNamesTheSquaredLengthInAContext) {
  // The context keeps to the symbol spaces of this engine, so the engine is declared first and is
  // destroyed last.
  figure_engine engine;
  SymVariableContext context(&engine.symbol_spaces());
  const SymLine line(TransformVar(L"a", 1), TransformVar(L"b", 1), TransformVar(L"c", -4), false);
  const SymTransform named = SymTransform::Reflection(line, &context);
  // Naming a part of the formula must not change any value, so the numeric reflection in the same
  // line is again the reference.
  ExpectSameMap(named, transform::reflection(numeric_scale::unit_line(s_line(1, 1, -4))),
                "reflection with a context");
  // The foot of the origin on x + y = 4 is (2, 2), and the image lies as far again beyond it.
  ExpectPoint(SymTransform::Apply(named, SymPoint(SymScalar(0), SymScalar(0))), 4, 4,
              "origin reflected in x + y = 4");
  // Of integer constants the plain entry is a constant -1; the named one only evaluates to it.
  const SymLine exact(SymScalar(1), SymScalar(1), SymScalar(0), false);
  // The plain entry is -2 · 1 · 1 / 2, all integers, and folds to a constant. With the context the
  // 2 stands behind a name, so the entry keeps a reference to that name and is no constant
  // expression.
  const SymScalar plainEntry = SymTransform::Reflection(exact).Element(0, 1);
  const SymScalar namedEntry = SymTransform::Reflection(exact, &context).Element(0, 1);
  EXPECT_EQ(TransformValue(plainEntry), -1);
  EXPECT_EQ(TransformValue(namedEntry), -1);
  EXPECT_TRUE(plainEntry.Node()->IsConstantExpression());
  EXPECT_FALSE(namedEntry.Node()->IsConstantExpression());
  // A unit normal needs no name.
  const SymTransform unit =
      SymTransform::Reflection(SymLine(SymScalar(0), SymScalar(1), SymScalar(0), true), &context);
  // The squared length is already known to be one, so there is nothing to name, and the entry
  // stays a constant even though a context was given.
  EXPECT_TRUE(unit.Element(0, 0).Node()->IsConstantExpression());
}

}  // namespace
