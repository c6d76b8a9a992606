// The base renderer of the parallel items: chevrons on each marked line, every line of a group
// pointing its chevrons the way the first one does; drawn through the item lookup.
#pragma once

#include "render/renderers/znMemberLineMarkImage.h"

class znParallelImage : public znMemberLineMarkImage {
 public:
  // The marks need the items behind graph objects: only the lookup's draw draws.
  void Draw(tqDC*, const znViewGeometry*, const znItemHandle&) override {}

  // The chevrons on one shown line item: from a segment's midpoint toward its second end, from
  // a line's base point along it, turned to agree with the group's reference direction, which
  // then becomes this line's.
  static void DrawLineMarks(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                            const std::shared_ptr<znItem>& line, int count, s_vector& reference,
                            s_vector& direction, const znItemLookup* lookup);
  // count open heads (half-angle 30 degrees, arms 2w) 2w apart, the first tip on the start.
  static void DrawChevrons(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                           const s_point& start, const s_vector& direction, int count);

 protected:
  znParallelImage(znRendererKind kind, int pixelMargin)
      : znMemberLineMarkImage(kind, pixelMargin) {}
};
