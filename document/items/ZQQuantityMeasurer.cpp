// The measurers of perimeters, radii and areas.
#include "document/items/ZQQuantityMeasurer.h"

#include "geometry/symbolic/SymFigureEngine.h"

namespace ZQQuantityMeasurerFile {

// Each measurer asks the symbolic facade engine for one quantity of the object it holds, as an
// exact scalar or as a number. The methods share one path: the cast here gives null for a null
// engine or another kind of engine, and a null facade or an empty object turns the answer into
// zero.
SymFigureEngine* Facade(figure_engine* engine) {
  return dynamic_cast<SymFigureEngine*>(engine);
}

}  // namespace ZQQuantityMeasurerFile

SymScalar ZQPerimeterMeasurer::Measure(figure_engine* engine) {
  auto* facade = ZQQuantityMeasurerFile::Facade(engine);
  // The conjunction binds tighter than the conditional, so the facade is dereferenced only when
  // both the cast and the object hold. Zero therefore stands both for a true zero and for nothing
  // to measure.
  return facade && object_ ? facade->Measurements().symbolic_perimeter(object_.Get())
                           : SymScalar(0);
}

ZQReal ZQPerimeterMeasurer::MeasureNumeric(figure_engine* engine) {
  auto* facade = ZQQuantityMeasurerFile::Facade(engine);
  return facade && object_ ? facade->Measurements().numeric_perimeter(object_.Get()) : ZQReal(0);
}

SymScalar ZQRadiusMeasurer::Measure(figure_engine* engine) {
  auto* facade = ZQQuantityMeasurerFile::Facade(engine);
  return facade && object_ ? facade->Measurements().symbolic_radius(object_.Get()) : SymScalar(0);
}

ZQReal ZQRadiusMeasurer::MeasureNumeric(figure_engine* engine) {
  auto* facade = ZQQuantityMeasurerFile::Facade(engine);
  return facade && object_ ? facade->Measurements().numeric_radius(object_.Get()) : ZQReal(0);
}

SymScalar ZQAreaMeasurer::Measure(figure_engine* engine) {
  auto* facade = ZQQuantityMeasurerFile::Facade(engine);
  return facade && object_ ? facade->Measurements().symbolic_area(object_.Get()) : SymScalar(0);
}

ZQReal ZQAreaMeasurer::MeasureNumeric(figure_engine* engine) {
  auto* facade = ZQQuantityMeasurerFile::Facade(engine);
  return facade && object_ ? facade->Measurements().numeric_area(object_.Get()) : ZQReal(0);
}
