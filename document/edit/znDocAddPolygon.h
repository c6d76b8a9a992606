// The polygon adds: polygons from the flagged path, from a vertex list and from stored side
// records, and regular polygons with their vertex and side items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "document/items/znPolygonSideRecord.h"

class SymScalar;
class znEditAddContext;

class znDocAddPolygon {
 public:
  explicit znDocAddPolygon(znEditAddContext& context) : context_(context) {}

  // The reader's: a vertex that is not a point goes to the engine as a null entry, a side
  // record with a gone or non-point corner or a carrier of the wrong kind adds nothing;
  // skipped, when given, counts those entries.
  std::shared_ptr<znItem> Load(const std::vector<gobject_ptr>& vertices,
                               const std::vector<std::shared_ptr<znItem>>& neighbours,
                               int* skipped);
  std::shared_ptr<znItem> LoadWithSegments(const std::vector<znPolygonSideRecord>& sides,
                                           const std::vector<std::shared_ptr<znItem>>& neighbours,
                                           int* skipped);
  // From the engine's flagged path, drawn below the live given items.
  std::shared_ptr<znItem> AddFromFlagged(const std::vector<znItemHandle>& items);
  // About the centre through the radius point with the count of sides; the equal one already
  // there when there is one.
  std::shared_ptr<znItem> AddNGon(const znItemHandle& centre, const znItemHandle& radiusPoint,
                                  const SymScalar& count, const std::vector<znItemHandle>& vertices,
                                  std::int32_t maxIndex, bool lastSegment);

 private:
  znEditAddContext& context_;
};
