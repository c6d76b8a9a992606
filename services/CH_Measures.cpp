// The commands of the command language that store exact measurements of the current engine.
#include "services/CH_Measures.h"

#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"

void CH_MeasureArea::Run(znXMLAttributeMap& attributes) {
  gobject* object = parser->FindObject(attributes[L"obj"]);
  // Both checks come before the measurement, so nothing is computed without a place to store it.
  // The found object also guarantees the engine used below.
  if (!object || attributes[L"dest"].empty()) return;
  StoreResult(attributes, parser->CurrentEngine()->Measurements().symbolic_area(object));
}

void CH_MeasureDistance::Run(znXMLAttributeMap& attributes) {
  gobject* a = parser->FindObject(attributes[L"obj1"]);
  if (!a) return;
  gobject* b = parser->FindObject(attributes[L"obj2"]);
  if (!b || attributes[L"dest"].empty()) return;
  // The value stays symbolic: it is stored as measured, with no conversion to a double.
  StoreResult(attributes, parser->CurrentEngine()->Measurements().symbolic_distance(a, b));
}
