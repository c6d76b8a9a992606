// What draws inside plot and table boxes, reached through this interface: the plotting layer
// installs its plot and table drawing, tests a fake that logs what it is given.
#pragma once

#include <memory>

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include "document/items/znPlotDisplayProperties.h"
#include "document/items/znTableDisplayProperties.h"
#include "render/renderers/znInstalled.h"

class wxDC;
class znPlotBox;
class znTableBox;

class znBoxPainter : public znInstalled<znBoxPainter> {
 public:
  virtual ~znBoxPainter() = default;

  // Fits the plot's view range into an area of the size.
  virtual void FitView(znPlotBox& plot, const wxSize& area) = 0;
  // The plot into the device area at the alpha; `factor` is the view's page-to-device factor,
  // which scales the plot's own drawing. The area is where its mouse handling works.
  virtual void DrawPlot(znPlotBox& plot, wxDC& dc, const wxRect& area, int alpha, double factor,
                        const znPlotDisplayProperties& properties) = 0;
  // The table's cells into a rectangle of the size at the context's origin, at the alpha.
  virtual void DrawTable(znTableBox& table, wxDC& dc, const wxSize& cells, int alpha,
                         const znTableDisplayProperties& properties) = 0;
  // The colour behind the table's title; white unless the table says otherwise.
  virtual wxColour TableBackground(const znTableBox& table);
};
