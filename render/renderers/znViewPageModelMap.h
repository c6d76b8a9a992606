// The view geometry as the page-and-model map that page-placed items (formulas, boxes) use.
#pragma once

#include "document/items/znExpressionAnnotation.h"
#include "render/geometry/znViewGeometry.h"

class znViewPageModelMap : public znPageModelMap {
 public:
  explicit znViewPageModelMap(const znViewGeometry& geometry) : geometry_(geometry) {}

  s_point PageToModel(const s_point& page) const override { return geometry_.PageToModel(page); }
  s_point ModelToPage(const s_point& model) const override { return geometry_.ModelToPage(model); }

 private:
  const znViewGeometry& geometry_;
};
