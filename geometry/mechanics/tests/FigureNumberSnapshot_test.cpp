// A figure's recorded numbers tell a move beyond rounding from a rounding one, and an undefined
// number that stays undefined from one that changes; what only the solve gives (a curve
// parameter, a vertex recorded without a value) is no move of the stored figure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/mechanics/FigureNumberSnapshot.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace FigureNumberSnapshot_test {

TEST(FigureNumberSnapshot, AMoveBeyondRoundingIsToldAndPutBack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    double recorded, now;
    bool moved;
    int number = 1;  // the y coordinate, or 3 for the curve parameter
    bool unvalued = false;
  } rows[] = {
      {"unchanged", 3.0, 3.0, false},
      {"a rounding move", 3.0, 3.0 + 1e-14, false},
      {"a rounding move of a large number", 4e6, 4e6 * (1 + 1e-13), false},
      {"a move", 3.0, 3.0 + 1e-9, true},
      {"a move of a small number", 0.0, 2e-12, true},
      {"undefined both times", nan, nan, false},
      {"undefined after", 3.0, nan, true},
      {"defined after", nan, 3.0, true},
      {"a curve parameter found again", 0.0, 0.775, false, 3},
      {"a value only the solve gives", 3.0, 5.0, false, 1, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SymFigureEngine engine;
    const gobject_ptr p =
        engine.add_point_xy(SymScalar(ZQReal(1.0)), SymScalar(ZQReal(2.0)), false);
    gbasic_geomobj* vertex = as_geomobj(p.Get());
    ASSERT_NE(vertex, nullptr);
    const auto put = [&](double number) {
      vertex->value.set(s_point(ZQReal(1.0), ZQReal(row.number == 1 ? number : 2.0)));
      vertex->value.c[3] = ZQReal(row.number == 3 ? number : 0.0);
    };
    put(row.recorded);
    if (row.unvalued) vertex->value.kind = geometry_value::none;
    const FigureNumberSnapshot snapshot(engine);
    put(row.now);
    EXPECT_EQ(snapshot.MovedBeyond(1e-12), row.moved);
    snapshot.Restore();
    EXPECT_FALSE(snapshot.MovedBeyond(0));
  }
}

}  // namespace FigureNumberSnapshot_test
