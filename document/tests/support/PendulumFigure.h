// A document figure with a pendulum: a pivot fixed at the origin, a bob on a line through it at
// a fixed distance, carrying a mass; the line's direction is the constraint to free.
#pragma once

#include <cmath>
#include <memory>

#include "document/tests/support/DefaultsTable.h"
#include "document/tests/support/QuantityFigure.h"

class PendulumFigure : public QuantityFigure {
 protected:
  // The objects alone: the pivot, the line through it at the angle, the bob on the line near
  // the length.
  void Rod(double angle, double length) {
    pivot = Fixed(0, 0);
    const double c = std::cos(angle), s = std::sin(angle);
    line = Line(-s, c, 0);
    Engine().add_incidence(pivot->GetGeometry().Get(), line->GetGeometry().Get());
    bob = Point(length * c + 0.01, length * s - 0.01);
    incidence = Engine().add_incidence(bob->GetGeometry().Get(), line->GetGeometry().Get());
  }
  // Solved, then the line's direction and the rod's length held by constraint items, and the
  // bob's mass; not solved again.
  void Hang(double angle, double length, double mass) {
    Settle();
    direction = document.AddDirectionConstraint(line, 1, Number(angle));
    distance = document.AddDistanceConstraint(pivot, bob, Number(length));
    ASSERT_NE(direction, nullptr);
    ASSERT_NE(distance, nullptr);
    ASSERT_NE(document.AddMass(bob, Number(mass)), nullptr);
  }
  void Pendulum(double angle = 0.4, double length = 1.5, double mass = 2) {
    Rod(angle, length);
    Hang(angle, length, mass);
    Settle();
  }

  std::shared_ptr<znPoint> pivot, bob;
  std::shared_ptr<znLineInfinite> line;
  std::shared_ptr<znItem> direction, distance;
  // The bob's incidence with the line.
  gobject_ptr incidence;

 private:
  DefaultsTable defaults_;
};
