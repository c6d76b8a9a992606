// A document figure with a pendulum: a pivot fixed at the origin, a bob on a line through it at
// a fixed distance, carrying a mass; the line's direction is the constraint to free.
#pragma once

#include <cmath>
#include <memory>

#include "document/items/znDisplayDefaults.h"
#include "document/tests/support/QuantityFigure.h"

class PendulumFigure : public QuantityFigure {
 protected:
  PendulumFigure() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~PendulumFigure() override {
    if (ownTable_) znDisplayDefaults::Free();
  }
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }

  void Pendulum() {
    pivot = Fixed(0, 0);
    line = Add<znLineInfinite>(
        Engine().add_line(Real(-std::sin(0.4)), Real(std::cos(0.4)), Real(0), false));
    Engine().add_incidence(pivot->GetGeometry().Get(), line->GetGeometry().Get());
    bob = Point(1.5 * std::cos(0.4) + 0.01, 1.5 * std::sin(0.4) - 0.01);
    Engine().add_incidence(bob->GetGeometry().Get(), line->GetGeometry().Get());
    Settle();
    direction = document.AddDirectionConstraint(line, 1, Number(0.4));
    ASSERT_NE(document.AddDistanceConstraint(pivot, bob, Number(1.5)), nullptr);
    ASSERT_NE(direction, nullptr);
    ASSERT_NE(document.AddMass(bob, Number(2)), nullptr);
    Settle();
  }

  std::shared_ptr<znPoint> pivot, bob;
  std::shared_ptr<znLineInfinite> line;
  std::shared_ptr<znItem> direction;

 private:
  const bool ownTable_;
};
