// The hidden table windows behind the figure's table boxes, and the painter's table drawing.
#include "dialogs/znTableWindows.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "dialogs/znPlotBoxPainter.h"
#include "document/items/znTableBox.h"

znTableWindows::~znTableWindows() {
  for (Slot& slot : slots_)
    if (slot.frame) slot.frame->Destroy();
}

znTableWindows::Built znTableWindows::BuiltFrom(const znPlotData& data) {
  Built built{data.variable, data.minimum,      data.maximum,    data.rows, data.scrollX,
              data.scrollY,  data.columnWidths, data.rowHeights, {},        data.variableUpdates};
  for (const znPlotData::Entry& entry : data.entries)
    built.results.emplace_back(entry.name, entry.result.GetOriginalValue().get());
  return built;
}

void znTableWindows::Prune() {
  // The grid holds its data too: data that only it holds belongs to no box any more.
  std::erase_if(slots_, [](Slot& slot) {
    if (slot.data.use_count() > 1) return false;
    if (slot.frame) slot.frame->Destroy();
    return true;
  });
}

std::size_t znTableWindows::WindowCount() {
  Prune();
  return slots_.size();
}

znTable* znTableWindows::WindowFor(const std::shared_ptr<znPlotData>& data,
                                   const znTableDisplayProperties& properties) {
  if (!data) return nullptr;
  Prune();
  const auto found = std::find_if(slots_.begin(), slots_.end(),
                                  [&](const Slot& slot) { return slot.data.lock() == data; });
  if (found == slots_.end()) {
    auto* frame = new znTableFrame;
    if (!frame->Create(data, properties, wxID_ANY, wxDefaultPosition, wxDefaultSize)) {
      delete frame;
      return nullptr;
    }
    slots_.push_back({data, frame, properties, BuiltFrom(*data)});
    return frame->GetTable();
  }
  znTable* table = found->frame->GetTable();
  Built built = BuiltFrom(*data);
  if (!(found->properties == properties) || !(found->built == built)) {
    found->properties = properties;
    found->built = std::move(built);
    table->SetProperties(properties);
  }
  return table;
}

void znPlotBoxPainter::DrawTable(znTableBox& table, wxDC& dc, const wxSize& cells, int alpha,
                                 const znTableDisplayProperties& properties) {
  if (cells.x <= 0 || cells.y <= 0) return;
  znTable* grid = tables_.WindowFor(table.GetTableData(), properties);
  if (!grid) return;
  grid->SetSize(cells);
  // The grid draws its labels against a context of its own, origin at its corner; the picture
  // then takes the box's transparency.
  wxBitmap picture(cells, 24);
  {
    wxMemoryDC memory(picture);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    grid->Render(memory, 0, 0, cells.x, cells.y);
  }
  if (alpha >= 255) {
    dc.DrawBitmap(picture, 0, 0);
    return;
  }
  wxImage image = picture.ConvertToImage();
  image.InitAlpha();
  const unsigned char a = static_cast<unsigned char>(std::clamp(alpha, 0, 255));
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) image.SetAlpha(x, y, a);
  dc.DrawBitmap(wxBitmap(image), 0, 0);
}
