// While it lives, the drawing view draws through its own export geometry, a copy of the
// canvas's, with the selection and every highlight hidden; afterwards the canvas, its geometry,
// the recorded shapes, the selection and the highlights are as they were.
#pragma once

#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "document/items/znItemVisitor.h"
#include "view/znItemExtentStore.h"

class znDrawView;
class znDrawViewMode;
class znViewGeometry;

class znExportRenderScope {
 public:
  // `endMode`: the current mode's gesture ends first, as before any export; a copy of the
  // selection itself keeps the mode.
  znExportRenderScope(znDrawView& view, bool endMode);
  ~znExportRenderScope();
  znExportRenderScope(const znExportRenderScope&) = delete;
  znExportRenderScope& operator=(const znExportRenderScope&) = delete;

  // False without a canvas geometry: nothing was changed then.
  bool IsOk() const { return ok_; }
  // The geometry the view draws through meanwhile; starts as the canvas's.
  znViewGeometry& Geometry();

 private:
  znDrawView& view_;
  bool ok_ = false;
  bool previousOverride_ = false;
  std::unique_ptr<znViewGeometry> previousGeometry_;
  std::list<znItemHandle> selection_;
  std::vector<std::pair<znItemHandle, int>> highlights_;
  znItemExtentStore extents_;
  std::shared_ptr<znDrawViewMode> pushedSelect_;
};
