// The plot window over a plot description: its axes and one curve per result, its view, its
// paint into a buffer and its drawing into another context's area; and the hidden frame that
// holds the window a plot box draws through.
#pragma once

#include <memory>

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

#include "dialogs/znPlotWidget.h"
#include "dialogs/znVariablePlot.h"
#include "document/items/znPlotData.h"
#include "document/items/znPlotDisplayProperties.h"

class wxMouseEvent;
class wxPaintEvent;
class wxSizeEvent;

class znPlot : public mpWindow {
 public:
  // A mouse tool of the window; the base draws nothing and ignores the mouse.
  class PlotMode {
   public:
    explicit PlotMode(znPlot* window) : window_(window) {}
    virtual ~PlotMode() = default;
    virtual void OnMouse(wxMouseEvent&) {}
    virtual void DrawUnder(wxDC&) {}
    virtual void DrawOver(wxDC&) {}
    virtual wxCursor GetCursor();

   protected:
    znPlot* window_;
  };

  znPlot();
  znPlot(wxWindow* parent, const std::shared_ptr<znPlotData>& data,
         const znPlotDisplayProperties& properties, const wxPoint& position, const wxSize& size,
         long style);
  ~znPlot() override;

  std::shared_ptr<znPlotData> GetPlotData() const { return data_; }
  void SetPlotData(const std::shared_ptr<znPlotData>& data);
  const znPlotDisplayProperties& GetProperties() const { return properties_; }
  // The pens, fonts and colours the layers take at the next Rebuild.
  void SetProperties(const znPlotDisplayProperties& properties) { properties_ = properties; }

  std::shared_ptr<PlotMode> GetMode() const { return mode_; }
  void SetPanMode();
  void SetZoomBoxMode();
  void SetTraceMode();
  void UpdateCursor();

  // The axes and a curve per result; a plot without a stored region stores the curves' box.
  void Rebuild();
  // The centre and scales of the description.
  void TakeView();
  // Every layer into the area of another context at the window's view, fonts scaled.
  void DrawLayers(wxDC& dc, const wxRect& area, double fontScale, int alpha);
  void DrawBoxFrame(wxDC& dc);
  // The selection scaled to the box frame and centred.
  void ZoomToRect(const wxRect& rect);
  wxRealPoint PixelToPlot(const wxPoint& pixel) const;
  wxPoint PlotToPixel(const wxRealPoint& point) const;

  bool UsesVariable(const variable_array& variables) const;
  void UpdateVariables(const variable_array& variables);
  void UpdateResult(const znResult& result);
  void RenameResult(const wxString& from, const wxString& to);
  void RemoveResult(const znResult& result);
  // The description's results that lost the variable leave; whether none is left.
  bool RemoveVanishedResults();
  // The curve point nearest to the point among those in the search region; ties keep the
  // earlier layer.
  bool FindTracePoint(const wxRealPoint& point, wxRealPoint& out, znVariablePlot& curve,
                      const znPlotViewRegion& search) const;

  // The region the figure's box shows, outlined in the edit window.
  znPlotViewRegion boxRegion;
  wxRect boxFrame;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMouseEvent(wxMouseEvent& event);
  template <class Mode>
  void SetMode();

  std::shared_ptr<znPlotData> data_;
  znPlotDisplayProperties properties_;
  std::shared_ptr<PlotMode> mode_;

  wxDECLARE_DYNAMIC_CLASS(znPlot);
};

// Posted to the plot window by its tools, never sent from inside the mouse event: a zoom box
// done, and a traced point whose text the event carries. The window leaves both to its parent.
wxDECLARE_EVENT(znEVT_PLOT_ZOOM_BOX_DONE, wxCommandEvent);
wxDECLARE_EVENT(znEVT_PLOT_TRACE_POSITION, wxCommandEvent);

// The tools of the edit window (dialogs/znPlotTools.cpp).
class znPlotPanMode : public znPlot::PlotMode {
 public:
  using PlotMode::PlotMode;
  wxCursor GetCursor() override;
  // The picture follows the pointer while the left button is down.
  void OnMouse(wxMouseEvent& event) override;
  int lastX = 0, lastY = 0;
  bool dragging = false;
};

class znPlotZoomBoxMode : public znPlot::PlotMode {
 public:
  using PlotMode::PlotMode;
  wxCursor GetCursor() override;
  // The dragged box, both end pixels included, is zoomed to on release.
  void OnMouse(wxMouseEvent& event) override;
  void DrawOver(wxDC& dc) override;
  bool active = false;
  wxPoint start, end, current;
};

class znPlotTraceMode : public znPlot::PlotMode {
 public:
  using PlotMode::PlotMode;
  wxCursor GetCursor() override;
  // A cross at the pointer, or at the nearest curve point within 6 pixels with that curve
  // highlighted beneath the layers.
  void OnMouse(wxMouseEvent& event) override;
  void DrawUnder(wxDC& dc) override;
  void DrawOver(wxDC& dc) override;
  int x = 0, y = 0;
  bool active = false, found = false;
  znVariablePlot curve;
};

// Never shown: it only gives the plot window of a plot box a parent.
class znPlotFrame : public wxFrame {
 public:
  znPlotFrame() = default;
  ~znPlotFrame() override;
  bool Create(const std::shared_ptr<znPlotData>& data, const znPlotDisplayProperties& properties,
              wxWindowID id, const wxPoint& position, const wxSize& size);
  znPlot* GetPlot() const { return plot_; }

 private:
  znPlot* plot_ = nullptr;
};
