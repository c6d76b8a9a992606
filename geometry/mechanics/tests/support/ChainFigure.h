// Test support: a chain of pendulum links on a facade. O is fixed at the origin by a coordinates
// relation; link k is a line through the previous point with a direction relation (the angle
// from the x axis) and the next point on it at a distance from the previous one.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/SymScalar.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace chain_figure {

struct Link {
  double angle;
  double length;
  double mass;
};

// Names the lengths and masses as user variables L1, m1, L2, m2, ... when asked, so that exact
// results hold them; the angles are numbers unless named too (theta1, ...).
class ChainFigure {
 public:
  ChainFigure(const std::vector<Link>& links, bool symbolic_lengths, bool symbolic_angles = false)
      : model_(std::make_unique<MechanicsModel>(engine)) {
    origin = engine.add_point_xy(SymScalar(0), SymScalar(0), true);
    originCoordinates = engine.add_coordinate(origin.Get(), SymScalar(0), SymScalar(0));
    EXPECT_TRUE(originCoordinates);
    gobject_ptr previous = origin;
    double x = 0, y = 0;
    for (std::size_t k = 0; k < links.size(); ++k) {
      const Link& link = links[k];
      const std::wstring index = std::to_wstring(k + 1);
      const SymScalar angle =
          symbolic_angles ? Variable(L"theta" + index, link.angle) : SymScalar(ZQReal(link.angle));
      const SymScalar length =
          symbolic_lengths ? Variable(L"L" + index, link.length) : SymScalar(ZQReal(link.length));
      const double c = std::cos(link.angle), s = std::sin(link.angle);
      const gobject_ptr line = engine.add_line(SymScalar(ZQReal(-s)), SymScalar(ZQReal(c)),
                                               SymScalar(ZQReal(s * x - c * y)), false);
      EXPECT_TRUE(engine.add_incidence(previous.Get(), line.Get()));
      const gobject_ptr direction = engine.add_direction(line.Get(), angle, false);
      EXPECT_TRUE(direction);
      x += link.length * c;
      y += link.length * s;
      // Drawn slightly off, on the side the angle points to.
      const gobject_ptr point =
          engine.add_point_xy(SymScalar(ZQReal(x + 0.01)), SymScalar(ZQReal(y - 0.01)), true);
      EXPECT_TRUE(engine.add_incidence(point.Get(), line.Get()));
      distances.push_back(engine.add_distance(previous.Get(), point.Get(), length));
      EXPECT_TRUE(distances.back());
      lines.push_back(line);
      directions.push_back(direction);
      points.push_back(point);
      lengths.push_back(length);
      angles.push_back(angle);
      masses.push_back(symbolic_lengths ? Variable(L"m" + index, link.mass)
                                        : SymScalar(ZQReal(link.mass)));
      previous = point;
    }
    EXPECT_EQ(engine.solve(false), constraint_engine::solved);
  }

  MechanicsModel& model() { return *model_; }

  SymScalar Variable(const std::wstring& name, double value) {
    SymScalar v(name, ZQReal(value), true);
    engine.variables().variables().Add(v);
    return v;
  }

  // A mass on each point, in order.
  void AddMasses() {
    for (std::size_t k = 0; k < points.size(); ++k) {
      const gobject_ptr mass(new MassObject(points[k], masses[k]));
      EXPECT_TRUE(model_->AddForce(mass));
      massObjects.push_back(mass);
    }
  }
  FreeConstraint& Free(std::size_t k) { return FreeOn(directions[k]); }
  FreeConstraint& FreeOn(const gobject_ptr& relation) {
    const gobject_ptr free(new FreeConstraint(relation, *model_));
    EXPECT_TRUE(model_->AddObject(free));
    frees.push_back(free);
    return static_cast<FreeConstraint&>(*free);
  }
  Motor& Drive(std::size_t k, const SymScalar& velocity, const SymScalar& acceleration) {
    const gobject_ptr motor(new Motor(*model_, directions[k], velocity, acceleration));
    EXPECT_TRUE(model_->AddObject(motor));
    motors.push_back(motor);
    return static_cast<Motor&>(*motor);
  }

  SymFigureEngine engine;
  gobject_ptr origin, originCoordinates;
  std::vector<gobject_ptr> lines, directions, points, distances;
  std::vector<SymScalar> lengths, angles, masses;
  std::vector<gobject_ptr> massObjects, frees, motors;

 private:
  std::unique_ptr<MechanicsModel> model_;
};

}  // namespace chain_figure
