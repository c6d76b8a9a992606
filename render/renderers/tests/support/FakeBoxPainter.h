// A plot and table painter for tests: it draws nothing and keeps what it was given.
#pragma once

#include <vector>

#include <wx/dc.h>

#include "render/renderers/znBoxPainter.h"

// Appends the area or size of each call to a list, so the number and order of paints can be
// checked, while alpha and factor hold only the latest values.
class FakeBoxPainter : public znBoxPainter {
 public:
  void FitView(znPlotBox&, const wxSize& area) override { fitted.push_back(area); }
  void DrawPlot(znPlotBox&, wxDC&, const wxRect& area, int plotAlpha, double plotFactor,
                const znPlotDisplayProperties&) override {
    plots.push_back(area);
    alpha = plotAlpha;
    factor = plotFactor;
  }
  void DrawTable(znTableBox&, wxDC& dc, const wxSize& cells, int cellAlpha,
                 const znTableDisplayProperties&) override {
    // The call brings a size but no position, so the table's place is read from the context's
    // origin; the size goes under the same index.
    tableOrigins.push_back(dc.GetDeviceOrigin());
    tableSizes.push_back(cells);
    alpha = cellAlpha;
  }

  std::vector<wxSize> fitted;
  std::vector<wxRect> plots;
  std::vector<wxPoint> tableOrigins;
  std::vector<wxSize> tableSizes;
  int alpha = -1;
  double factor = 0;
};
