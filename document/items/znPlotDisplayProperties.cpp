// How a plot box draws itself: a pen per plotted layer, the axes' pen and font, the title.
#include "document/items/znPlotDisplayProperties.h"

namespace {

// Black, blue, green, red, then the toolkit's named colours light grey, cyan, turquoise,
// lime green, orange and yellow, by value so that no colour database is needed.
const unsigned char kLayerColours[znPlotDisplayProperties::kLayers][3] = {
    {0, 0, 0},     {0, 0, 255},     {0, 255, 0},   {255, 0, 0},   {192, 192, 192},
    {0, 255, 255}, {173, 234, 234}, {50, 204, 50}, {204, 50, 50}, {255, 255, 0},
};

// Made once each (a new font asks the toolkit's font list for its family); records share them
// until they set their own.
const wxFont& PlotSwissFont(int points) {
  static const wxFont axes(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
  static const wxFont title(wxFontInfo(14).Family(wxFONTFAMILY_SWISS));
  return points == 14 ? title : axes;
}

}  // namespace

znPlotDisplayProperties::znPlotDisplayProperties()
    : axesColour(0, 0, 0),
      axesFont(PlotSwissFont(10)),
      axesFontColour(0, 0, 0),
      titleFont(PlotSwissFont(14)) {
  for (const auto& rgb : kLayerColours)
    layers.push_back({wxColour(rgb[0], rgb[1], rgb[2]), 100, 2});
}

std::int32_t znPlotDisplayProperties::GetStyle(int index) const {
  return index >= kLayers ? 100 : layers[index].style;
}

std::int32_t znPlotDisplayProperties::GetWidth(int index) const {
  return index >= kLayers ? 2 : layers[index].width;
}

wxColour znPlotDisplayProperties::GetColour(int index) const {
  return index >= kLayers ? wxColour() : layers[index].colour;
}

void znPlotDisplayProperties::SetSeries(int index, const wxColour& colour, std::int32_t width,
                                        std::int32_t style) {
  if (index < 0 || index >= kLayers) return;
  layers[index] = {colour, style, width};
}

bool znPlotDisplayProperties::operator==(const znPlotDisplayProperties& o) const {
  if (layers.size() != o.layers.size()) return false;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].colour != o.layers[i].colour || layers[i].style != o.layers[i].style ||
        layers[i].width != o.layers[i].width)
      return false;
  return axesColour == o.axesColour && axesFont == o.axesFont &&
         axesFontColour == o.axesFontColour && titleFont == o.titleFont &&
         titleColour == o.titleColour && titleText == o.titleText &&
         axesPenStyle == o.axesPenStyle && axesPenWidth == o.axesPenWidth;
}
