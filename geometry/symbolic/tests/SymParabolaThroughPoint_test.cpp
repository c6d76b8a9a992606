// Tests of a parabola placed through a held point: the exact parabola keeps its kind and focus,
// passes through the point, and is the parabola the numeric step places.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gellipse.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "support/ExactChecks.h"

namespace {

using ParabolaSix = std::array<double, 6>;

// The parabola with vertex (0, 0) and focus (0, 1), scaled; the point, in the same units, is
// put on it and held there. Kept focus and axis, a point on the axis in front of the focus has
// no parabola. Some cases also put free points on the parabola, as an arc's ends are: those
// must not decide it.
struct ParabolaPointCase {
  const char* where;
  double x, y;
  std::vector<std::pair<double, double>> loose = {};  // free points put on it
};

const ParabolaPointCase kParabolaPoints[] = {
    {"in front of the focus", 0.5, 3},
    {"behind the vertex", 0, -2},
    {"beside the focus", 2.5, 1},
    {"beside the vertex", -3, 0},
    {"off the axis behind", 1.5, -4},
    {"in front, aside", -2, 7},
    {"far in front", 40, 300},
    {"far behind, aside", -250, -60},
    {"on it, with a free point on it", -8, 16, {{8, 16}}},
    {"aside, with a free point on it", 3, 5, {{-4, 4}}},
    {"behind, with a free point near it", -1, -3, {{6, 8}}},
    {"aside, with two free points on it", 2, 1, {{-6, 9}, {4, 4}}},
};

TEST(SymParabolaThroughPoint, KeepsKindAndFocusAndPassesThroughThePoint) {
  for (const double scale : {0.01, 1.0, 70.0}) {
    for (const ParabolaPointCase& c : kParabolaPoints) {
      SCOPED_TRACE(testing::Message() << c.where << " scale " << scale);
      SymFigureEngine e;
      const auto at = [&](double x, double y) {
        return e.add_point_xy(SymScalar(ZQReal(x * scale)), SymScalar(ZQReal(y * scale)), false);
      };
      const gobject_ptr vertex = at(0, 0), focus = at(0, 1);
      const gobject_ptr parabola = e.add_parabola(vertex.Get(), focus.Get(), false);
      ASSERT_TRUE(parabola);
      ASSERT_EQ(e.solve(false), constraint_engine::solved);
      // Loose from its vertex and focus, the parabola is placed by the points on it alone.
      auto& conic = static_cast<gcentral_conic&>(*parabola);
      e.remove_object(conic.focus_edge1.Get());
      e.remove_object(conic.focus_edge2.Get());
      const gobject_ptr point = at(c.x, c.y);
      ASSERT_TRUE(e.add_coordinate(point.Get(), SymScalar(ZQReal(c.x * scale)),
                                   SymScalar(ZQReal(c.y * scale))));
      ASSERT_TRUE(e.add_incidence(point.Get(), parabola.Get()));
      for (const auto& [qx, qy] : c.loose) {
        const gobject_ptr on = at(qx, qy);
        ASSERT_TRUE(e.add_incidence(on.Get(), parabola.Get()));
      }
      ASSERT_EQ(e.solve(false), constraint_engine::solved);

      const SymEllipse exact = SymGBasicEllipse::ForObject(parabola.Get())->GetEllipse();
      EXPECT_EQ(exact.Kind(), SymCanonicalConic::Parabola);
      if (exact.Kind() != SymCanonicalConic::Parabola) continue;
      const SymPoint f = exact.SecondPoint();
      EXPECT_NEAR(exact_checks::ValueWith(f.GetX(), {}), 0, 1e-9 * scale);
      EXPECT_NEAR(exact_checks::ValueWith(f.GetY(), {}), scale, 1e-9 * scale);

      SymScalar k[6];
      SymGBasicEllipse::ForObject(parabola.Get())->Coefficients(k[0], k[1], k[2], k[3], k[4], k[5]);
      ParabolaSix got;
      for (int i = 0; i < 6; ++i) got[i] = exact_checks::ValueWith(k[i], {});
      const double x = c.x * scale, y = c.y * scale;
      const double terms[6] = {got[0] * x * x, got[1] * y * y, 2 * got[2] * x * y,
                               2 * got[3] * x, 2 * got[4] * y, got[5]};
      double sum = 0, size = 0;
      for (double t : terms) sum += t, size += std::abs(t);
      EXPECT_LE(std::abs(sum), 1e-9 * size);

      const s_ellipse& n = static_cast<gellipse&>(*parabola).ellipse;
      ParabolaSix numeric = {n.A.value, n.B.value, n.C.value, n.D.value, n.E.value, n.F.value};
      got = exact_checks::ScaledToLargest(got);
      numeric = exact_checks::ScaledToLargest(numeric);
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], numeric[i], 1e-8) << i;
    }
  }
}

}  // namespace
