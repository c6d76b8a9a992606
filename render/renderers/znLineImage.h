// The base of the straight-line renderers: the drawing area a line is cut to, the item's pen
// and the arrowheads at a segment's ends or middle.
#pragma once

#include <wx/brush.h>
#include <wx/pen.h>

#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_region.h"
#include "geometry/numeric/s_vector.h"
#include "render/renderers/znItemImage.h"

// Where a line's arrowheads go (the arrow placement property); other values draw none.
enum : int {
  kArrowAtStart = 1,
  kArrowAtEnd = 2,
  kArrowInMiddle = 3,
  kArrowAtBothEnds = 4,
};

class znLineImage : public znItemImage {
 public:
  using znItemImage::znItemImage;

  // The model region lines are cut to: the context's clip rectangle while it clips, else the
  // view's device rectangle.
  static s_region GetDrawingArea(const tqDC* dc, const znViewGeometry* geometry);
  // The part of the line inside the region; false when it misses.
  static bool CutLine(const s_line& line, const s_region& region, s_point& first, s_point& second);
  // The device segment in the item's line pen.
  static void DrawItemLine(tqDC* dc, const znViewGeometry* geometry, znItem& item,
                           const s_point& first, const s_point& second);
  // Filled heads of the length and half-width (truncated) on the device segment from first to
  // second, as the placement puts them: at an end pointing outwards, in the middle pointing
  // from first to second.
  static void DrawArrowHeads(tqDC* dc, const s_point& first, const s_point& second, int placement,
                             double length, double halfWidth);

 protected:
  // The context's pen and brush, put back when the scope ends.
  class SavedPenAndBrush {
   public:
    explicit SavedPenAndBrush(tqDC* dc);
    ~SavedPenAndBrush();
    SavedPenAndBrush(const SavedPenAndBrush&) = delete;
    SavedPenAndBrush& operator=(const SavedPenAndBrush&) = delete;

   private:
    tqDC* dc_;
    wxPen pen_;
    wxBrush brush_;
  };
};
