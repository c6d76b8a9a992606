// One plotted result: the curve of its expression over the plot's variable, re-sampled for the
// visible region at every drawing, with its label and the samples the trace follows.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "dialogs/znPlotWidget.h"
#include "document/items/znLineCacheItem.h"
#include "document/results/znResult.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/GraphDrawTarget.h"
#include "geometry/numeric/s_region.h"

// Pixels and plot points of an area of which only the size counts; plot y grows upwards. A
// pixel is the plot position plus one half, truncated toward zero, held within ±2^30.
wxPoint PlotToPixelInArea(const wxRealPoint& point, const wxRect& area, double centreX,
                          double centreY, double scaleX, double scaleY);
// A zero scale gives the centre's coordinate.
wxRealPoint PixelToPlotInArea(const wxPoint& pixel, const wxRect& area, double centreX,
                              double centreY, double scaleX, double scaleY);

// A value range widened by a twentieth of its length each way; a flat one to one either side.
void PadRange(ZQReal& min, ZQReal& max);

// Collects what a graph samples for one drawing of a plot area.
class znPlotTarget : public GraphDrawTarget {
 public:
  // Pieces with a coordinate beyond this are dropped, as poles give them.
  static constexpr double kLimit = 10000000.0;

  znPlotTarget(wxDC* dc, const wxRect& area, const s_point& centre, ZQReal scaleX, ZQReal scaleY);

  // Pieces with an end that is not finite, or beyond kLimit, are dropped: the curve breaks.
  void DrawSegment(const s_point& a, const s_point& b, ZQReal ta, ZQReal tb) override;
  ZQReal Resolution() override;
  s_region VisibleRegion() override { return region_; }
  znSegmentList TakeSegments() const { return segments_; }

 private:
  wxDC* dc_;
  wxRect area_;
  s_point centre_;
  ZQReal scaleX_, scaleY_;
  s_region region_;
  znSegmentList segments_;
};

class znVariablePlot : public mpLayer {
 public:
  znVariablePlot() = default;
  // The curve of the result over the variable of the name; the range sets the bounding box.
  znVariablePlot(const wxString& variable, const wxString& name, const znResult& result,
                 double minX, double maxX);

  void Init(const wxString& variable, const wxString& name, const znResult& result, double minX,
            double maxX);
  // The expression is the result's when it holds a scalar; the variable node is found in it.
  void SetResult(const znResult& result);
  // Only a result of the layer's name is taken.
  void UpdateResult(const znResult& result);
  void RenameResult(const wxString& from, const wxString& to);

  // The expression's value with the plot variable at x; 0 when the variable is not in it.
  ZQReal ValueAt(double x) const;

  bool HasBBox() const override { return true; }
  double GetMinX() const override { return minX_; }
  double GetMaxX() const override { return maxX_; }
  double GetMinY() const override { return minY_; }
  double GetMaxY() const override { return maxY_; }

  void PlotInArea(wxDC& dc, const wxRect& area, double centreX, double centreY, double scaleX,
                  double scaleY, int alpha) override;
  // Only a plot window draws it.
  void Plot(wxDC& dc, mpWindow& window) override;

  // The point of the last drawing's samples nearest to the point; false when there are none.
  bool NearestPointOnCurve(const wxRealPoint& point, wxRealPoint& out) const;
  // The name, typeset, beside the curve near the area's right edge.
  void DrawLabel(wxDC& dc, const wxRect& area, double centreX, double centreY, double scaleX,
                 double scaleY);

  const znSegmentList& Segments() const { return segments_; }
  const znResult& GetResult() const { return result_; }

 private:
  znResult result_;
  wxString variable_;
  SymScalar variableSymbol_;
  SymScalar expression_;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  znSegmentList segments_;
};
