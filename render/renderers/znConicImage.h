// The renderer of conic items: ellipses as 180 chords (filled when whole), hyperbolas as four
// quarter branches and parabolas as two half branches sampled over the part the view can show,
// pairs of lines cut to the view; optionally only between two curve parameters, and the conic
// at another value of a swept variable.
#pragma once

#include <wx/brush.h>
#include <wx/pen.h>

#include <vector>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_region.h"
#include "geometry/numeric/transform.h"
#include "render/renderers/znItemImage.h"

class gellipse;
class znConic;

class znConicImage : public znItemImage {
 public:
  explicit znConicImage(int pixelMargin = 2) : znItemImage(znRendererKind::Conic, pixelMargin) {}

  // The whole conic, fill allowed, under key 1.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The conic built from its defining points with the variable at the value, never filled; the
  // item is left untouched.
  void DrawAtValue(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                   const znItemLookup* lookup, const SymScalar& variable, ZQReal value) override;

  // The part between two curve parameters (equal values: the whole conic), for the trace mode.
  void DrawConicRange(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                      const ZQReal& start, const ZQReal& end);
  static void DrawConic(tqDC* dc, const znViewGeometry* geometry, znConic& conic,
                        const ZQReal& start, const ZQReal& end, bool noFill);
  // The curve drawn in the conic's kind and style.
  static void DrawConicCurve(tqDC* dc, const znViewGeometry* geometry, znConic& conic,
                             const gellipse& curve, const ZQReal& start, const ZQReal& end,
                             bool noFill);
  // The ellipse through 180 chords of 2 degrees in the pen and brush; without a geometry its
  // coordinates are device pixels. Whole (equal range ends) it is one closed polygon, filled
  // unless the brush is transparent; a range draws open runs that end exactly at its ends.
  static void DrawEllipseOutline(tqDC* dc, const znViewGeometry* geometry, const s_ellipse& ellipse,
                                 const ZQReal& start, const ZQReal& end, const wxPen& pen,
                                 const wxBrush& brush);

  // The parameter interval [u0, u1] (u at least 0) in which the canonical quarter branch
  // (cosh u, sinh u) or half branch (u, u²) can lie in the region under the placement; false
  // when there is none.
  static bool VisibleBranchInterval(bool hyperbola, const transform& placement,
                                    const s_region& region, double& u0, double& u1);
  // One placed quarter branch of a hyperbola in 16 chords over its visible interval; nothing
  // when the interval is 1e-12 wide or less.
  static void DrawHyperbolaQuarter(tqDC* dc, const znViewGeometry* geometry, const gellipse& curve,
                                   const transform& placement, const s_region& region,
                                   const ZQReal& start, const ZQReal& end);
  // One placed half branch of a parabola: 32 chords, or 32 on [u0, 3] and 32 on [3, u1] when
  // the visible interval runs from below 3 to above 5.
  static void DrawParabolaHalf(tqDC* dc, const znViewGeometry* geometry, const gellipse& curve,
                               const transform& placement, const s_region& region,
                               const ZQReal& start, const ZQReal& end);
  // Cuts the chord P–Q, whose curve parameters are a and b, to the range [start, end] through
  // the curve's points there; false when nothing of it is drawn.
  static bool ClipSegmentToRange(const gellipse& curve, const ZQReal& start, const ZQReal& end,
                                 ZQReal a, ZQReal b, s_point& p, s_point& q);
};
