// Tests of the forces that pins transmit to links, exactly and on the numeric road, against
// the balance of the links' free bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/solve_linear_system.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using chain_figure::Link;
using exact_checks::ValueWith;

constexpr double kPinG = 9.80665;

double PinFresh(SymScalar s, MechanicsModel& model) {
  model.ForEachApplyConstraint(s);
  return ValueWith(s, {});
}

// The chain of point masses on massless links at rest: M q'' = Q.
std::vector<double> PinChainAccelerations(const std::vector<Link>& links) {
  const int n = static_cast<int>(links.size());
  auto tail = [&](int i) {
    double m = 0;
    for (int k = i; k < n; ++k) m += links[k].mass;
    return m;
  };
  std::vector<ZQReal> mass(n * n), rhs(n), x(n);
  for (int i = 0; i < n; ++i) {
    rhs[i] = ZQReal(-kPinG * links[i].length * std::cos(links[i].angle) * tail(i));
    for (int j = 0; j < n; ++j)
      mass[i * n + j] = ZQReal(tail(std::max(i, j)) * links[i].length * links[j].length *
                               std::cos(links[i].angle - links[j].angle));
  }
  std::int32_t singular = 0;
  solve_linear_system(n, mass.data(), rhs.data(), x.data(), singular, n);
  std::vector<double> out;
  for (const ZQReal& v : x) out.push_back(v.value);
  return out;
}

// The pivot O on the first link, through its coordinates (a vector relation), and the joint
// P1 on the second link, through its incidence with the first link and the rod from O: each
// transmits what the rest of its link needs, sum of m (a - g) over the bobs beyond the pin.
TEST(PinReaction, APivotAndAJointAgainstTheFreeBodies) {
  for (auto [a, b] : {std::pair(0.4, 2.0)}) {
    const std::vector<Link> links = {{a, 1.5, 2.0}, {b, 1.0, 0.5}};
    ChainFigure f(links, false);
    f.AddMasses();
    f.Free(0);
    f.Free(1);
    const std::vector<double> qdd = PinChainAccelerations(links);
    // The bobs' accelerations at rest: the sum of L_k qdd_k (-sin, cos) along the chain.
    double ax[2], ay[2], x = 0, y = 0;
    for (int k = 0; k < 2; ++k) {
      x += links[k].length * qdd[k] * -std::sin(links[k].angle);
      y += links[k].length * qdd[k] * std::cos(links[k].angle);
      ax[k] = x;
      ay[k] = y;
    }
    struct Case {
      gobject_ptr pin, link;
      int from;
    };
    for (const Case& c : {Case{f.origin, f.lines[0], 0}, Case{f.points[0], f.lines[1], 1}}) {
      double wx = 0, wy = 0;
      for (int k = c.from; k < 2; ++k) {
        wx += links[k].mass * ax[k];
        wy += links[k].mass * (ay[k] + kPinG);
      }
      bool available = false;
      const s_vector numeric = f.model().NumericPinReaction(c.pin, c.link, available);
      EXPECT_TRUE(available);
      EXPECT_NEAR(numeric.x.value, wx, 1e-5) << a << " " << c.from;
      EXPECT_NEAR(numeric.y.value, wy, 1e-5) << a << " " << c.from;
      const SymVector exact = f.model().PinReaction(c.pin, c.link, available);
      EXPECT_TRUE(available);
      EXPECT_NEAR(PinFresh(exact.GetX(), f.model()), wx, 1e-9) << a << " " << c.from;
      EXPECT_NEAR(PinFresh(exact.GetY(), f.model()), wy, 1e-9) << a << " " << c.from;
    }
  }
}

TEST(PinReaction, NotAPointIsNotAvailable) {
  ChainFigure f({{0.4, 1.5, 2.0}}, false);
  f.AddMasses();
  f.Free(0);
  bool available = true;
  EXPECT_TRUE(f.model().PinReaction(f.lines[0], f.lines[0], available).GetX().IsZero());
  EXPECT_FALSE(available);
  available = true;
  EXPECT_EQ(f.model().NumericPinReaction(f.lines[0], f.lines[0], available).x.value, 0.0);
  EXPECT_FALSE(available);
}

}  // namespace
