// The area and perimeter measures of a circle, polygon, regular polygon or (area only) central
// conic, each reused when the shape already has one.
#pragma once

#include <memory>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/items/znItem.h"

class znEditAddContext;

class znDocAddShapeMeasure {
 public:
  explicit znDocAddShapeMeasure(znEditAddContext& context) : context_(context) {}

  std::shared_ptr<znItem> AddArea(const znItemHandle& shape, const znDocMeasureStart& start);
  std::shared_ptr<znItem> AddPerimeter(const znItemHandle& shape, const znDocMeasureStart& start);

 private:
  template <class Measure>
  std::shared_ptr<znItem> Add(const znItemHandle& shape, const znDocMeasureStart& start);

  znEditAddContext& context_;
};
