// What draws inside the figure's plot boxes: each box's data gets a hidden plot window, made at
// its first drawing, rebuilt when the data or its record changed and let go with the data.
#include "dialogs/znPlotBoxPainter.h"

#include <algorithm>

#include <wx/dc.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znPlotBox.h"

znPlotBoxPainter::~znPlotBoxPainter() {
  for (Slot& slot : slots_)
    if (slot.frame) slot.frame->Destroy();
}

znPlotBoxPainter::Built znPlotBoxPainter::BuiltFrom(const znPlotData& data) {
  Built built{data.variable, data.minimum, data.maximum, {}};
  for (const znPlotData::Entry& entry : data.entries)
    built.results.emplace_back(entry.name, entry.result.GetOriginalValue().get());
  return built;
}

void znPlotBoxPainter::Prune() {
  // The window holds its data too: data that only it holds belongs to no box any more.
  std::erase_if(slots_, [](Slot& slot) {
    if (slot.data.use_count() > 1) return false;
    if (slot.frame) slot.frame->Destroy();
    return true;
  });
}

std::size_t znPlotBoxPainter::WindowCount() {
  Prune();
  return slots_.size();
}

znPlot* znPlotBoxPainter::WindowFor(const std::shared_ptr<znPlotData>& data,
                                    const znPlotDisplayProperties& properties) {
  if (!data) return nullptr;
  Prune();
  const auto found = std::find_if(slots_.begin(), slots_.end(),
                                  [&](const Slot& slot) { return slot.data.lock() == data; });
  if (found == slots_.end()) {
    auto* frame = new znPlotFrame;
    if (!frame->Create(data, properties, wxID_ANY, wxDefaultPosition, wxDefaultSize)) {
      delete frame;
      return nullptr;
    }
    slots_.push_back({data, frame, properties, BuiltFrom(*data)});
    return frame->GetPlot();
  }
  znPlot* plot = found->frame->GetPlot();
  Built built = BuiltFrom(*data);
  if (!(found->properties == properties) || !(found->built == built)) {
    found->properties = properties;
    found->built = std::move(built);
    plot->SetProperties(properties);
    plot->Rebuild();
  }
  return plot;
}

void znPlotBoxPainter::FitView(znPlotBox& plot, const wxSize& area) {
  const std::shared_ptr<znPlotData> data = plot.GetPlotData();
  if (!data || !plot.GetDisplayProperties()) return;
  if (!WindowFor(data, plot.GetDisplayProperties()->GetPlotProperties(plot.GetDisplayCategory())))
    return;
  data->SetViewRegion(data->viewRegion, area);
}

void znPlotBoxPainter::DrawPlot(znPlotBox& plot, wxDC& dc, const wxRect& area, int alpha,
                                double factor, const znPlotDisplayProperties& properties) {
  if (area.width <= 0 || area.height <= 0) return;
  znPlot* window = WindowFor(plot.GetPlotData(), properties);
  if (!window) return;
  window->TakeView();
  wxDCClipper clip(dc, area);
  window->DrawLayers(dc, area, factor, alpha);
}
