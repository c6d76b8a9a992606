// What draws inside the figure's plot and table boxes: each box's data gets a hidden plot or
// table window, made at its first drawing, rebuilt when the data or its record changed and let
// go with the data.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/znPlot.h"
#include "dialogs/znTableWindows.h"
#include "render/renderers/znBoxPainter.h"

class znPlotBoxPainter : public znBoxPainter {
 public:
  znPlotBoxPainter() = default;
  znPlotBoxPainter(const znPlotBoxPainter&) = delete;
  znPlotBoxPainter& operator=(const znPlotBoxPainter&) = delete;
  ~znPlotBoxPainter() override;

  // The view stored with the plot fitted to the area; a plot without one stores its curves' box.
  void FitView(znPlotBox& plot, const wxSize& area) override;
  // The axes and curves at the plot's view, inside the area only.
  void DrawPlot(znPlotBox& plot, wxDC& dc, const wxRect& area, int alpha, double factor,
                const znPlotDisplayProperties& properties) override;
  // The table's grid at its scroll position, inside the cells' rectangle only
  // (dialogs/znTableWindows.cpp).
  void DrawTable(znTableBox& table, wxDC& dc, const wxSize& cells, int alpha,
                 const znTableDisplayProperties& properties) override;

  // The window over the data, made or rebuilt as needed; null without data.
  znPlot* WindowFor(const std::shared_ptr<znPlotData>& data,
                    const znPlotDisplayProperties& properties);
  // The windows kept, after those of data no box holds any more are let go.
  std::size_t WindowCount();
  znTableWindows& Tables() { return tables_; }

 private:
  // What a window was built from: a change of any of it rebuilds the window.
  struct Built {
    wxString variable;
    double minimum = 0, maximum = 0;
    std::vector<std::pair<wxString, const void*>> results;
    bool operator==(const Built&) const = default;
  };
  struct Slot {
    std::weak_ptr<znPlotData> data;
    znPlotFrame* frame = nullptr;
    znPlotDisplayProperties properties;
    Built built;
  };
  static Built BuiltFrom(const znPlotData& data);
  void Prune();

  std::vector<Slot> slots_;
  znTableWindows tables_;
};
