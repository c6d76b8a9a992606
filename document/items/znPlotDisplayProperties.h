// How a plot box draws itself: a pen per plotted layer, the axes' pen and font, the title.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

// The pen of one plotted layer.
struct znPlotLayerStyle {
  wxColour colour;
  std::int32_t style = 100;  // the toolkit's pen style
  std::int32_t width = 2;
};

// A plain value. Every record has exactly kLayers layers; no operation adds or removes one, and
// indices from kLayers on read as the defaults of a later curve and are never written.
class znPlotDisplayProperties {
 public:
  static constexpr int kLayers = 10;

  znPlotDisplayProperties();

  std::int32_t GetStyle(int index) const;
  std::int32_t GetWidth(int index) const;
  // An unset (invalid) colour from index kLayers on.
  wxColour GetColour(int index) const;
  // Does nothing from index kLayers on. The arguments come colour, width, style.
  void SetSeries(int index, const wxColour& colour, std::int32_t width, std::int32_t style);
  int GetCount() const { return static_cast<int>(layers.size()); }

  wxColour GetAxesColour() const { return axesColour; }
  wxFont GetAxesFont() const { return axesFont; }
  wxColour GetAxesFontColour() const { return axesFontColour; }
  wxFont GetTitleFont() const { return titleFont; }
  wxColour GetTitleColour() const { return titleColour; }
  wxString GetTitleText() const { return titleText; }

  bool operator==(const znPlotDisplayProperties&) const;

  std::vector<znPlotLayerStyle> layers;
  wxColour axesColour;
  wxFont axesFont;
  wxColour axesFontColour;
  wxFont titleFont;
  wxColour titleColour;  // unset: the plot's own choice
  wxString titleText;    // empty: the plot's default title
  std::int32_t axesPenStyle = 100;
  std::int32_t axesPenWidth = 1;
};
