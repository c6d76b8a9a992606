// The point a drawing tool places: at a position, on the objects under the pointer, with its
// name label; the temporary incidence of the hover preview; the shown point inside a region.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class ZQReal;
class s_line;
class s_point;
class s_region;
class znEditAddContext;

class znDocAddPointOnObjects {
 public:
  explicit znDocAddPointOnObjects(znEditAddContext& context) : context_(context) {}

  // A point at the position (a hidden one within the tolerance reused) with its label,
  // incident with each object given; two straight objects that already meet in a shown point
  // give that point, two parallel ones only the first incidence. One "Add Point" step; made,
  // when given, tells whether a new point item was made.
  std::shared_ptr<znItem> Add(const s_point& position, const gobject_ptr& first,
                              const gobject_ptr& second, const ZQReal& tolerance, bool* made);
  // The point's name label at zero offset, unless it has one.
  void AddLabel(const std::shared_ptr<znItem>& point);
  // An incidence of a point with a line or curve over an edge of its own, neither in the engine
  // nor in the document; empty for any other pair.
  static std::shared_ptr<znItem> MakeTempIncidence(const znItemHandle& a, const znItemHandle& b,
                                                   const s_line& line);
  // The first shown point lying in the region; empty when none.
  znItemHandle FindPointInRegion(const s_region& region);

 private:
  znEditAddContext& context_;
};
