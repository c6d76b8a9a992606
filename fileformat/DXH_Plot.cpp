// The readers of a plot box.
#include "fileformat/DXH_Plot.h"

#include <cmath>
#include <memory>

#include "document/items/znItemCast.h"
#include "document/items/znPlotBox.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace {
namespace DXH_PlotParts {

constexpr int kPlotCategory = 30;
const std::wstring kSlotKey = L"plot_layer_properties";

// Finds the plot through the reader's last item, so a layer must be read while its plot box is
// still that item. Null when the item is gone or is not a plot box.
std::shared_ptr<znPlotData> DataOfCurrentPlot(znDocXmlReader& reader) {
  const auto box = AsPtr<znPlotBox>(reader.GetLastItem().lock());
  return box ? box->GetPlotData() : nullptr;
}

}  // namespace DXH_PlotParts
}  // namespace

using namespace DXH_PlotParts;

void DXH_Plot::StartElement(const std::wstring& name, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::plot;
  const auto data = std::make_shared<znPlotData>(wxString(a[e::var]));
  data->xScale = ReadScale(a[e::x_scale]);
  data->yScale = ReadScale(a[e::y_scale]);
  data->xPan = ReadReal(a[e::x_pan], 0);
  data->yPan = ReadReal(a[e::y_pan], 0);
  data->minimum = ReadReal(a[e::min], znPlotData::kPlotMinimum);
  data->maximum = ReadReal(a[e::max], znPlotData::kPlotMaximum);
  // NaN marks a missing number, since 0 is a possible coordinate. The region is set only when all
  // four numbers are finite: with three of them given, the view region keeps its default.
  const double nan = std::nan("");
  const znPlotViewRegion region{ReadReal(a[e::boundary_x], nan), ReadReal(a[e::boundary_y], nan),
                                ReadReal(a[e::boundary_width], nan),
                                ReadReal(a[e::boundary_height], nan)};
  if (std::isfinite(region.x) && std::isfinite(region.y) && std::isfinite(region.width) &&
      std::isfinite(region.height))
    data->viewRegion = region;
  StartBox(Kind::plot, name, a, data);
}

void DXH_PlotLayer::StartElement(const std::wstring& name, znXMLAttributeMap& a) {
  if (!Document()) return;
  const auto data = DataOfCurrentPlot(Reader());
  if (!data) return;
  const std::wstring& output = a[znDocXml::plot_layer::layer_exp];
  znResult result;
  // An output that cannot be found adds no entry, and the layers that follow are still read.
  if (FindOutput(name, output, result)) data->entries.push_back({output, result});
}

void DXH_PlotProperties::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::plot_properties;
  // The record starts from the category's defaults, so a colour or font the element leaves out
  // keeps its default. It is held in record_ until EndElement, when the series of the layers are
  // known.
  record_ = Reader().GetCategoryDefaults(kPlotCategory).GetPlotProperties(kPlotCategory);
  ReadTitle(a, record_.titleText, record_.titleColour, record_.titleFont);
  if (!a[e::axes_color].empty()) record_.axesColour = ParseColour(a[e::axes_color]);
  if (!a[e::axes_font_color].empty()) record_.axesFontColour = ParseColour(a[e::axes_font_color]);
  // The size decides for the whole font: a family or weight written without a size is ignored.
  if (!a[e::size].empty())
    record_.axesFont =
        ParseFont(a[e::size], a[e::family], a[e::style], a[e::weight], a[e::underline], a[e::name]);
  ReadInt(a[e::axes_width], record_.axesPenWidth);
  ReadInt(a[e::axes_style], record_.axesPenStyle);
}

void DXH_PlotProperties::EndElement(const std::wstring&, std::wstring) {
  if (!Document()) return;
  znDocXmlReader& reader = Reader();
  // The series wait as references under one key for each slot, "plot_layer_properties_0" for the
  // first, put there by DXH_PlotLayerProperties. A slot without exactly three entries keeps its
  // default, and an id outside the range of slots is never looked up.
  for (int slot = 0; slot < znPlotDisplayProperties::kLayers; ++slot) {
    const std::wstring key = kSlotKey + L"_" + std::to_wstring(slot);
    if (reader.CountReferences(key) != 3) continue;
    const std::wstring colour = reader.GetReference(key, 0);
    int width = 0, style = 0;
    // All three parts must be readable before the series is set, so a slot is never changed by
    // half.
    if (IsColour(colour) && ReadInt(reader.GetReference(key, 1), width) &&
        ReadInt(reader.GetReference(key, 2), style))
      record_.SetSeries(slot, ParseColour(colour), width, style);
  }
  const std::shared_ptr<znItem> item = reader.GetLastItem().lock();
  if (!item || !item->GetDisplayProperties()) return;
  // A copy is changed and set back, which keeps the item's other properties. The reader's current
  // properties get the same copy, so the two agree from here on.
  znDisplayProperties properties = *item->GetDisplayProperties();
  properties.SetPlotProperties(record_);
  reader.SetCurrentProperties(properties);
  item->SetDisplayProperties(properties);
}

void DXH_PlotLayerProperties::StartElement(const std::wstring&, znXMLAttributeMap& a) {
  if (!Document()) return;
  using e = znDocXml::plot_layer_properties;
  // The id goes into the key as text and must match the number as EndElement writes it: "2" is
  // found, "02" is not.
  const std::wstring key = kSlotKey + L"_" + a[e::id];
  // Clearing the key first lets the last of two elements with the same id win. Without it the slot
  // would hold six references and EndElement would skip it. The order below, colour, width, style,
  // is the one EndElement reads by index.
  Reader().RemoveReferences(key);
  for (const wchar_t* attribute : {e::layer_color, e::layer_width, e::layer_style})
    Reader().AddReference(key, a[attribute]);
}
