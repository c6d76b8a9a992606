// The measurers through which the mechanics model differentiates a quantity of one object: its
// perimeter, its radius or its area, exactly and as a number.
#pragma once

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gobject.h"

class figure_engine;

class ZQQuantityMeasurer {
 public:
  explicit ZQQuantityMeasurer(gobject_ptr object) : object_(std::move(object)) {}
  virtual ~ZQQuantityMeasurer() = default;
  // Zero without a facade engine or an object.
  virtual SymScalar Measure(figure_engine* engine) = 0;
  virtual ZQReal MeasureNumeric(figure_engine* engine) = 0;

 protected:
  gobject_ptr object_;
};

class ZQPerimeterMeasurer : public ZQQuantityMeasurer {
 public:
  using ZQQuantityMeasurer::ZQQuantityMeasurer;
  SymScalar Measure(figure_engine* engine) override;
  ZQReal MeasureNumeric(figure_engine* engine) override;
};

class ZQRadiusMeasurer : public ZQQuantityMeasurer {
 public:
  using ZQQuantityMeasurer::ZQQuantityMeasurer;
  SymScalar Measure(figure_engine* engine) override;
  ZQReal MeasureNumeric(figure_engine* engine) override;
};

class ZQAreaMeasurer : public ZQQuantityMeasurer {
 public:
  using ZQQuantityMeasurer::ZQQuantityMeasurer;
  SymScalar Measure(figure_engine* engine) override;
  ZQReal MeasureNumeric(figure_engine* engine) override;
};
