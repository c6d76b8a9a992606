// The renderer of the coordinate axes: the axis cut to the drawing area, an arrow with the
// axis's name at its far end, and the view's ticks along it.
#pragma once

#include <wx/string.h>

#include "render/renderers/znLineInfiniteImage.h"

class znAxisTicksView;

class znLineAxisImage : public znLineInfiniteImage {
 public:
  explicit znLineAxisImage(znAxisTicksView* ticksView = nullptr, int pixelMargin = 2)
      : znLineInfiniteImage(znRendererKind::LineAxis, pixelMargin), view(ticksView) {}

  // Under index 0: a horizontal axis ends right in an arrow with "X", a vertical one at the top
  // with "Y", each asking the view for its ticks; a slanted axis gets the line only.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The arrow into the device end along the unit direction, and with placement 2 the label;
  // nothing for other placements.
  static void DrawAxisEnd(tqDC* dc, const s_point& end, const s_vector& direction,
                          const wxString& label, int placement);

  // Where the axis's ticks are drawn; the view sets itself.
  znAxisTicksView* view;
};
