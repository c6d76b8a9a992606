// Tests of the exact images under transformations placed by their defining objects: the image's
// exact value is the map of its source's, in the figure's own symbols, for other values of them.
#include "geometry/symbolic/SymConstructTransformationImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "geometry/solver/TransformedObjectCreationHandler.h"
#include "geometry/solver/gobject.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstruction.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGTransform.h"
#include "geometry/symbolic/tests/support/TestVariable.h"
#include "support/ExactChecks.h"

namespace {

using symbolic_test::Var;
using Values = std::map<std::wstring, double>;

struct ImageTPoint {
  double x, y;
};

class ImageTHandler : public TransformedObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr&, const gobject_ptr& created) override {
    made.push_back(created);
  }
  std::vector<gobject_ptr> made;
};

// A rational near v, so that the exact values stay short.
SymScalar ImageTConstant(double v) {
  return SymScalar(static_cast<int>(std::lround(v * 8))) / SymScalar(8);
}

double ImageTRounded(double v) {
  return std::lround(v * 8) / 8.0;
}

// The transformation kinds, each with the independent numeric map it stands for. The defining
// points hold coordinates in the user variables u, v (and w, z for the second one).
struct ImageTKind {
  const char* name;
  std::function<gobject_ptr(SymFigureEngine&, gobject* p, gobject* q)> make;
  std::function<ImageTPoint(const Values&, ImageTPoint)> map;
};

ImageTPoint ImageTAt(const Values& s, const wchar_t* x, const wchar_t* y) {
  return {s.at(x), s.at(y)};
}

std::vector<ImageTKind> ImageTKinds(double angle, double factor) {
  return {
      {"rotation",
       [angle](SymFigureEngine& e, gobject* p, gobject*) {
         return e.add_rotation(p, ImageTConstant(angle));
       },
       [angle](const Values& s, ImageTPoint x) {
         const double a = ImageTRounded(angle);
         const ImageTPoint c = ImageTAt(s, L"u", L"v");
         const double dx = x.x - c.x, dy = x.y - c.y;
         return ImageTPoint{c.x + std::cos(a) * dx - std::sin(a) * dy,
                            c.y + std::sin(a) * dx + std::cos(a) * dy};
       }},
      {"dilatation",
       [factor](SymFigureEngine& e, gobject* p, gobject*) {
         return e.add_dilatation(p, ImageTConstant(factor));
       },
       [factor](const Values& s, ImageTPoint x) {
         const double k = ImageTRounded(factor);
         const ImageTPoint c = ImageTAt(s, L"u", L"v");
         return ImageTPoint{c.x + k * (x.x - c.x), c.y + k * (x.y - c.y)};
       }},
      {"reflection in the perpendicular bisector",
       [](SymFigureEngine& e, gobject* p, gobject* q) {
         const gobject_ptr line = e.add_line(SymScalar(1), SymScalar(0), SymScalar(0), false);
         e.add_perpendicular_bisector(p, q, line.Get());
         return e.add_reflection(line.Get());
       },
       [](const Values& s, ImageTPoint x) {
         const ImageTPoint a = ImageTAt(s, L"u", L"v"), b = ImageTAt(s, L"w", L"z");
         const double nx = b.x - a.x, ny = b.y - a.y;
         const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
         const double t = 2 * ((x.x - mx) * nx + (x.y - my) * ny) / (nx * nx + ny * ny);
         return ImageTPoint{x.x - t * nx, x.y - t * ny};
       }},
      {"translation",
       [](SymFigureEngine& e, gobject* p, gobject* q) {
         const gobject_ptr vector = e.add_vector(p, q, false);
         return e.add_translation(vector.Get());
       },
       [](const Values& s, ImageTPoint x) {
         const ImageTPoint a = ImageTAt(s, L"u", L"v"), b = ImageTAt(s, L"w", L"z");
         return ImageTPoint{x.x + b.x - a.x, x.y + b.y - a.y};
       }},
  };
}

gobject_ptr ImageTPointAt(SymFigureEngine& e, const wchar_t* x, const wchar_t* y, Values& s) {
  const gobject_ptr p = e.add_point_xy(SymScalar(ZQReal(s[x])), SymScalar(ZQReal(s[y])), false);
  e.add_coordinate(p.Get(), Var(x, s[x]), Var(y, s[y]));
  return p;
}

Values ImageTDraw(std::mt19937& random, double scale) {
  std::uniform_real_distribution<double> coordinate(-5, 5);
  Values s;
  for (const wchar_t* name : {L"a", L"b", L"u", L"v", L"w", L"z"})
    s[name] = ImageTRounded(coordinate(random)) * scale;
  return s;
}

// Every kind of transformation, placed by points held by coordinates in user variables, maps a
// point held the same way: its image's exact point is the independent map of the source for the
// solved values and for other values of all six variables, at several scales.
TEST(SymConstructTransformationImage, PointImagesFollowTheDefiningPointsExactly) {
  std::mt19937 random(42);
  std::uniform_real_distribution<double> angle(-3, 3), factor(-2.5, 2.5);
  for (const double scale : {0.01, 1.0, 250.0}) {
    for (int round = 0; round < 2; ++round) {
      for (const ImageTKind& kind : ImageTKinds(angle(random), factor(random) + 0.1)) {
        SymFigureEngine e;
        Values s = ImageTDraw(random, scale);
        const gobject_ptr p = ImageTPointAt(e, L"u", L"v", s);
        const gobject_ptr q = ImageTPointAt(e, L"w", L"z", s);
        const gobject_ptr source = ImageTPointAt(e, L"a", L"b", s);
        const gobject_ptr t = kind.make(e, p.Get(), q.Get());
        ASSERT_TRUE(t) << kind.name;
        e.clear_flags();
        e.flag_object(*source);
        ImageTHandler handler;
        e.transform_flagged(*t, &handler);
        ASSERT_EQ(handler.made.size(), 1u) << kind.name;
        ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
        const gobject_ptr image = handler.made[0];
        EXPECT_TRUE(SymConstruction::IsDetermined(image.Get())) << kind.name;
        const SymPoint exact = SymBasicGeomObj::ForObject(image.Get())->SymbolicPoint();
        const double tolerance = 1e-9 * scale;
        const ImageTPoint want = kind.map(s, {s[L"a"], s[L"b"]});
        EXPECT_NEAR(image->position().x.value, want.x, tolerance) << kind.name;
        EXPECT_NEAR(image->position().y.value, want.y, tolerance) << kind.name;
        for (int other = 0; other < 3; ++other) {
          const Values moved = ImageTDraw(random, scale);
          const ImageTPoint at = kind.map(moved, {moved.at(L"a"), moved.at(L"b")});
          EXPECT_NEAR(exact_checks::ValueWith(exact.GetX(), moved), at.x, tolerance)
              << kind.name << " scale " << scale;
          EXPECT_NEAR(exact_checks::ValueWith(exact.GetY(), moved), at.y, tolerance)
              << kind.name << " scale " << scale;
        }
      }
    }
  }
}

// Lines and circles under each kind: the exact image is the numeric image of the solved figure
// (a line up to its scale, with the normal the numeric step kept), and is marked determined.
TEST(SymConstructTransformationImage, LineAndCircleImagesAreTheNumericImages) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(-3, 3), factor(0.3, 2.5);
  for (const ImageTKind& kind : ImageTKinds(angle(random), factor(random))) {
    SymFigureEngine e;
    Values s = ImageTDraw(random, 1);
    const gobject_ptr p = ImageTPointAt(e, L"u", L"v", s);
    const gobject_ptr q = ImageTPointAt(e, L"w", L"z", s);
    const gobject_ptr centre = ImageTPointAt(e, L"a", L"b", s);
    const gobject_ptr on = e.add_point_xy(SymScalar(1), SymScalar(2), false);
    e.add_coordinate(on.Get(), SymScalar(1), SymScalar(2));
    const gobject_ptr circle = e.add_circle(centre.Get(), on.Get(), false);
    const gobject_ptr line = e.add_line(SymScalar(3), SymScalar(-4), SymScalar(5), false);
    const gobject_ptr t = kind.make(e, p.Get(), q.Get());
    ASSERT_TRUE(t) << kind.name;
    e.clear_flags();
    e.flag_object(*circle);
    e.flag_object(*line);
    ImageTHandler handler;
    e.transform_flagged(*t, &handler);
    ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
    int lines = 0, circles = 0;
    for (const gobject_ptr& image : handler.made) {
      SymBasicGeomObj* record = SymBasicGeomObj::ForObject(image.Get());
      if (!record) continue;
      if (record->ValueKind() == SymBasicGeomObj::kLine) {
        ++lines;
        EXPECT_TRUE(SymConstruction::IsDetermined(image.Get())) << kind.name;
        const SymLine exact = record->SymbolicLine();
        const double a = exact.A().Value().value, b = exact.B().Value().value,
                     c = exact.C().Value().value;
        const s_line n = image->as_line();
        const double norm = std::hypot(a, b);
        EXPECT_NEAR(a / norm, n.normal.x.value, 1e-9) << kind.name;
        EXPECT_NEAR(b / norm, n.normal.y.value, 1e-9) << kind.name;
        EXPECT_NEAR(c / norm, n.c.value, 1e-9) << kind.name;
      } else if (record->ValueKind() == SymBasicGeomObj::kCircle) {
        ++circles;
        EXPECT_TRUE(SymConstruction::IsDetermined(image.Get())) << kind.name;
        const SymCircle exact = record->SymbolicCircle();
        EXPECT_NEAR(exact.CenterPoint().GetX().Value().value, image->position().x.value, 1e-9);
        EXPECT_NEAR(exact.CenterPoint().GetY().Value().value, image->position().y.value, 1e-9);
        EXPECT_NEAR(std::abs(exact.Radius().Value().value), image->radius().value, 1e-9);
      }
    }
    EXPECT_EQ(lines, 1) << kind.name;
    EXPECT_EQ(circles, 1) << kind.name;
  }
}

// Q(x, y) of the conic's exact six over the size of its terms, the symbols of s set.
double ImageTConicResidual(const SymGBasicEllipse& conic, ImageTPoint p, const Values& s) {
  SymScalar k[6];
  conic.Coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
  double v[6];
  for (int i = 0; i < 6; ++i) v[i] = exact_checks::ValueWith(k[i], s);
  const double terms[6] = {v[0] * p.x * p.x, v[1] * p.y * p.y, 2 * v[2] * p.x * p.y,
                           2 * v[3] * p.x,   2 * v[4] * p.y,   v[5]};
  double sum = 0, size = 0;
  for (double t : terms) {
    sum += t;
    size += std::abs(t);
  }
  return size > 0 ? sum / size : 1;
}

// Conics under each kind: the ellipse x²/25 + y²/9 = 1 by its foci and a vertex, all held by
// constant coordinates, maps to an image whose exact conic passes through the mapped rational
// points of the ellipse, for the solved values and for other values of the defining points'
// variables (so the image step, not a stand-in, placed it); a hyperbola the same way.
TEST(SymConstructTransformationImage, ConicImagesPassThroughTheMappedPoints) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> angle(-3, 3), factor(0.3, 2.5);
  const struct {
    conic_type type;
    ImageTPoint f1, f2, on;
    std::vector<ImageTPoint> points;
  } conics[] = {
      {conic_type::ellipse,
       {-4, 0},
       {4, 0},
       {5, 0},
       {{5, 0}, {-5, 0}, {0, 3}, {0, -3}, {3, 2.4}, {-4, -1.8}}},
      // x²/9 - y²/16 = 1, foci (±5, 0).
      {conic_type::hyperbola,
       {-5, 0},
       {5, 0},
       {3, 0},
       {{3, 0}, {-3, 0}, {5, 16.0 / 3}, {-5, -16.0 / 3}}},
  };
  for (const auto& c : conics) {
    for (const ImageTKind& kind : ImageTKinds(angle(random), factor(random))) {
      SymFigureEngine e;
      Values s = ImageTDraw(random, 1);
      const gobject_ptr p = ImageTPointAt(e, L"u", L"v", s);
      const gobject_ptr q = ImageTPointAt(e, L"w", L"z", s);
      gobject_ptr given[3];
      const ImageTPoint at[3] = {c.f1, c.f2, c.on};
      for (int i = 0; i < 3; ++i) {
        given[i] = e.add_point_xy(SymScalar(ZQReal(at[i].x)), SymScalar(ZQReal(at[i].y)), false);
        e.add_coordinate(given[i].Get(), SymScalar(ZQReal(at[i].x)), SymScalar(ZQReal(at[i].y)));
      }
      const gobject_ptr conic =
          e.add_central_conic(given[0].Get(), given[1].Get(), given[2].Get(), c.type, false);
      ASSERT_TRUE(conic);
      const gobject_ptr t = kind.make(e, p.Get(), q.Get());
      ASSERT_TRUE(t) << kind.name;
      e.clear_flags();
      e.flag_object(*conic);
      ImageTHandler handler;
      e.transform_flagged(*t, &handler);
      ASSERT_EQ(e.solve(false), constraint_engine::solved) << kind.name;
      const SymGBasicEllipse* image = nullptr;
      for (const gobject_ptr& made : handler.made)
        if (const SymGBasicEllipse* found = SymGBasicEllipse::ForObject(made.Get())) image = found;
      ASSERT_NE(image, nullptr) << kind.name;
      for (int round = 0; round < 3; ++round) {
        const Values with = round == 0 ? s : ImageTDraw(random, 1);
        for (const ImageTPoint& x : c.points)
          EXPECT_NEAR(ImageTConicResidual(*image, kind.map(with, x), with), 0, 1e-9)
              << kind.name << " round " << round << " at " << x.x << ", " << x.y;
      }
    }
  }
}

}  // namespace
