// Tests of the symbolic record of graph objects: storing, rebuilding, transforming and copying.
#include "geometry/symbolic/SymBasicGeomObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

double BasicGeomObjValue(const SymScalar& s) {
  return s.Value().value;
}

SymScalar R(double v) {
  return SymScalar(ZQReal(v));
}

// x' = s·x + tx, y' = s·y + ty, with its inverse.
SymTransform ScaleAndShift(double s, double tx, double ty) {
  return SymTransform(SymVector(R(s), R(0), false), SymVector(R(0), R(s), false),
                      SymVector(R(tx), R(ty), false), SymVector(R(1 / s), R(0), false),
                      SymVector(R(0), R(1 / s), false), SymVector(R(-tx / s), R(-ty / s), false),
                      R(s * s), R(s));
}

TEST(SymBasicGeomObj, PointIsStoredAsGiven) {
  SymGCirc record(nullptr);
  const SymScalar x(std::wstring(L"x"), ZQReal(3), false);
  record.SetPoint(SymPoint(x, SymScalar(4)));
  EXPECT_EQ(record.ValueKind(), SymBasicGeomObj::kPoint);
  EXPECT_TRUE(record.Parameter(2).IsZero());
  const SymPoint p = record.SymbolicPoint();
  EXPECT_EQ(p.GetX().AsString(15), x.AsString(15));
  EXPECT_EQ(BasicGeomObjValue(p.GetY()), 4);
}

TEST(SymBasicGeomObj, PolarLineKeepsItsRepresentation) {
  SymGBasicLine record(nullptr);
  const double angle = M_PI / 3;
  // Normal of length 2 at 60 degrees, constant -4: the foot point is (4 / 4)·n = (1, sqrt 3).
  record.SetLine(SymLine(SymVector(std::make_unique<SymPolarVector>(R(2), R(angle))), R(-4)));
  EXPECT_EQ(record.ValueKind(), SymBasicGeomObj::kLine);
  EXPECT_EQ(record.Mode(), 2);
  const SymLine line = record.SymbolicLine();
  EXPECT_EQ(line.Normal().Representation().Kind(), SymBaseVector::kPolar);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(line.C()), -4);
  const SymPoint foot = record.SymbolicPoint();
  EXPECT_NEAR(BasicGeomObjValue(foot.GetX()), 1, 1e-12);
  EXPECT_NEAR(BasicGeomObjValue(foot.GetY()), std::sqrt(3.0), 1e-12);
}

struct SizeCase {
  int mode;
  double stored;
  double radius, area, circumference;
};

const SizeCase kSizes[] = {
    {2, 4 * M_PI, 2, 4 * M_PI, 4 * M_PI},
    {3, 6 * M_PI, 3, 9 * M_PI, 6 * M_PI},
    {1, 2, 2, 4 * M_PI, 4 * M_PI},
    {0, 5, 5, 25 * M_PI, 10 * M_PI},
};

TEST(SymBasicGeomObj, CircleSizeReadByMode) {
  for (const auto& c : kSizes) {
    SymGCirc record(nullptr);
    record.SetCircle(SymCircle(R(1), R(-1), R(7)));
    record.SetSize(R(c.stored), c.mode);
    EXPECT_NEAR(BasicGeomObjValue(record.SymbolicRadius()), c.radius, 1e-12) << "mode " << c.mode;
    EXPECT_NEAR(BasicGeomObjValue(record.SymbolicArea()), c.area, 1e-12) << "mode " << c.mode;
    EXPECT_NEAR(BasicGeomObjValue(record.SymbolicCircumference()), c.circumference, 1e-12)
        << "mode " << c.mode;
    const SymCircle circle = record.SymbolicCircle();
    EXPECT_NEAR(BasicGeomObjValue(circle.Radius()), c.radius, 1e-12);
    EXPECT_NEAR(BasicGeomObjValue(circle.F()), 2 - c.radius * c.radius, 1e-12);

    // A transform stores the circle by its radius from then on.
    record.ApplyTransform(ScaleAndShift(2, 1, 0));
    EXPECT_EQ(record.Mode(), 1);
    EXPECT_NEAR(BasicGeomObjValue(record.Parameter(2)), 2 * c.radius, 1e-12);
    EXPECT_NEAR(BasicGeomObjValue(record.Parameter(0)), 3, 1e-12);
    EXPECT_NEAR(BasicGeomObjValue(record.Parameter(1)), -2, 1e-12);
  }
}

TEST(SymBasicGeomObj, SetCircleLeavesTheSizeMode) {
  SymGCirc record(nullptr);
  record.SetSize(R(4 * M_PI), 2);
  record.SetCircle(SymCircle(R(0), R(0), R(3)));
  EXPECT_EQ(record.Mode(), 2);
  EXPECT_EQ(BasicGeomObjValue(record.Parameter(2)), 3);
  EXPECT_EQ(record.ValueKind(), SymBasicGeomObj::kCircle);
}

TEST(SymBasicGeomObj, TransformsByValueKind) {
  const SymTransform t = ScaleAndShift(2, 1, 2);
  SymGCirc point(nullptr);
  point.SetPoint(SymPoint(R(3), R(4)));
  point.ApplyTransform(t);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(point.Parameter(0)), 7);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(point.Parameter(1)), 10);

  // The line x = 1 maps to x = 3.
  SymGBasicLine line(nullptr);
  line.SetLine(SymLine(R(1), R(0), R(-1), false));
  line.ApplyTransform(t);
  const SymLine image = line.SymbolicLine();
  EXPECT_NEAR(BasicGeomObjValue(image.A()) * 3 + BasicGeomObjValue(image.C()), 0, 1e-12);
  EXPECT_NEAR(BasicGeomObjValue(image.B()), 0, 1e-12);

  // A vector takes only the linear part.
  SymGBasicLine vector(nullptr);
  vector.SetVector(SymVector(R(1), R(-1), false));
  vector.ApplyTransform(t);
  EXPECT_EQ(vector.ValueKind(), SymBasicGeomObj::kVector);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(vector.SymbolicDirection().GetX()), 2);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(vector.SymbolicDirection().GetY()), -2);
}

TEST(SymBasicGeomObj, StoreTransformedInto) {
  const SymTransform t = ScaleAndShift(2, 1, 2);
  SymGCirc point(nullptr);
  point.SetPoint(SymPoint(R(3), R(4)));

  SymGCirc image(nullptr);
  point.StoreTransformedInto(image, t, false, 0);
  EXPECT_EQ(image.ValueKind(), SymBasicGeomObj::kPoint);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(image.Parameter(0)), 7);
  point.StoreTransformedInto(image, t, true, 0);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(image.Parameter(0)), 1);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(image.Parameter(1)), 1);
  // The source is untouched.
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(point.Parameter(0)), 3);

  // Index -1: the reversed line of the image's line, whatever the kind: the point (7, 10) read
  // as a normal with constant 0 gives (-7, -10, 0).
  SymGBasicLine reversed(nullptr);
  point.StoreTransformedInto(reversed, t, false, -1);
  EXPECT_EQ(reversed.ValueKind(), SymBasicGeomObj::kLine);
  EXPECT_EQ(reversed.Mode(), 0);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(reversed.Parameter(0)), -7);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(reversed.Parameter(1)), -10);
  EXPECT_DOUBLE_EQ(BasicGeomObjValue(reversed.Parameter(2)), 0);
}

TEST(SymBasicGeomObj, CopiesLeaveTheVisibilityBehind) {
  SymGCirc record(nullptr);
  record.SetCircle(SymCircle(R(1), R(2), R(3)));
  record.SetFourthParameter(R(9));
  record.Condition() = SymScalar(std::wstring(L"a"), ZQReal(1), false);

  SymBasicGeomObj copy(record);
  EXPECT_EQ(copy.ValueKind(), SymBasicGeomObj::kCircle);
  EXPECT_EQ(BasicGeomObjValue(copy.Parameter(3)), 9);
  EXPECT_TRUE(copy.Condition().IsZero());
  EXPECT_FALSE(copy.HasCondition());

  SymGCirc other(nullptr);
  other.Condition() = SymScalar(std::wstring(L"b"), ZQReal(0), false);
  other = record;
  EXPECT_EQ(BasicGeomObjValue(other.Parameter(2)), 3);
  EXPECT_EQ(other.Condition().AsString(15), L"b");

  auto& self = record;
  record = self;
  EXPECT_EQ(BasicGeomObjValue(record.Parameter(0)), 1);
  EXPECT_EQ(record.Condition().AsString(15), L"a");
}

struct TwinPoint : gobject, SymGCirc {
  TwinPoint() : SymGCirc(this) {}
};

TEST(SymBasicGeomObj, ForObjectFindsTheRecord) {
  RefCountPtr<gobject> plain(new gobject);
  EXPECT_EQ(SymBasicGeomObj::ForObject(plain.Get()), nullptr);
  RefCountPtr<gobject> twin(new TwinPoint);
  SymBasicGeomObj* found = SymBasicGeomObj::ForObject(twin.Get());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Owner(), twin.Get());
}

// Every kind of object a figure holds: the twins' records are their own, other objects have none.
TEST(SymBasicGeomObj, ForObjectFindsEachTwinsOwnRecord) {
  SymFigureEngine engine;
  const gobject_ptr p = engine.add_point_xy(SymScalar(0), SymScalar(0), false);
  const gobject_ptr q = engine.add_point_xy(SymScalar(3), SymScalar(4), false);
  struct Case {
    const char* what;
    gobject_ptr object;
    bool twin;
  };
  const Case cases[] = {
      {"point", p, true},
      {"segment", engine.add_segment(p.Get(), q.Get(), false), true},
      {"line", engine.add_line(SymScalar(1), SymScalar(-1), SymScalar(2), false), true},
      {"circle", engine.add_circle(p.Get(), q.Get(), false), true},
      {"vector", engine.add_vector(p.Get(), q.Get(), false), true},
      {"distance", engine.add_distance(p.Get(), q.Get(), SymScalar(5)), false},
      {"plain object", gobject_ptr(new gobject), false},
      {"twin of a test kind", gobject_ptr(new TwinPoint), true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.object) << c.what;
    SymBasicGeomObj* found = SymBasicGeomObj::ForObject(c.object.Get());
    EXPECT_EQ(found, dynamic_cast<SymBasicGeomObj*>(c.object.Get())) << c.what;
    EXPECT_EQ(found != nullptr, c.twin) << c.what;
    if (found) {
      EXPECT_EQ(found->Owner(), c.object.Get()) << c.what;
    }
  }
  EXPECT_EQ(SymBasicGeomObj::ForObject(nullptr), nullptr);
}

}  // namespace
