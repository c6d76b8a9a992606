// The hidden table windows behind the figure's table boxes, and the painter's table drawing.
#include "dialogs/znTableWindows.h"

#include <algorithm>
#include <vector>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "dialogs/znPlotBoxPainter.h"
#include "document/items/znTableBox.h"

// Keeps one hidden frame with a grid per table data and draws that grid into the figure. DrawTable
// asks WindowFor for the grid, which first prunes slots whose data has no other holder, then makes
// a frame or refills the one it finds. Slots hold the data weakly and the frames by plain pointer,
// so each frame has to be destroyed here or in Prune. The grid is rendered into a bitmap at the
// box's scale and the bitmap is then drawn with the box's transparency.
znTableWindows::~znTableWindows() {
  for (Slot& slot : slots_)
    if (slot.frame) slot.frame->Destroy();
}

// Takes the snapshot WindowFor compares to decide on a refill. The initialiser follows the member
// order of Built, with the results left empty for the loop. Results are noted by address only: the
// snapshot compares them and does not keep them alive.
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
    // A box and the grid make a count of 2, and the slot stays; once the box lets go the count is
    // 1 and the frame is destroyed. Destroying the frame also ends the grid's own hold on the
    // data.
    if (slot.data.use_count() > 1) return false;
    if (slot.frame) slot.frame->Destroy();
    return true;
  });
}

std::size_t znTableWindows::WindowCount() {
  Prune();
  return slots_.size();
}

// The returned grid belongs to its frame and lasts only as long as the slot, so callers should ask
// again for each drawing instead of keeping the pointer.
znTable* znTableWindows::WindowFor(const std::shared_ptr<znPlotData>& data,
                                   const znTableDisplayProperties& properties) {
  if (!data) return nullptr;
  Prune();
  // An expired slot locks to null and cannot match, since the data asked for is not null here.
  const auto found = std::find_if(slots_.begin(), slots_.end(),
                                  [&](const Slot& slot) { return slot.data.lock() == data; });
  if (found == slots_.end()) {
    auto* frame = new znTableFrame;
    if (!frame->Create(data, properties, wxID_ANY, wxDefaultPosition, wxDefaultSize)) {
      // The window was not created, so the object is deleted directly; frames that reach a slot go
      // through Destroy.
      delete frame;
      return nullptr;
    }
    slots_.push_back({data, frame, properties, BuiltFrom(*data)});
    return frame->GetTable();
  }
  znTable* table = found->frame->GetTable();
  Built built = BuiltFrom(*data);
  // An unchanged table costs only this comparison. The record and the snapshot are stored along
  // with the refill, so the next call compares against what the grid now shows.
  if (!(found->properties == properties) || !(found->built == built)) {
    found->properties = properties;
    found->built = std::move(built);
    table->SetProperties(properties);
  }
  return table;
}

namespace znTableWindows_cpp {

// The grid at the box's device scale while it renders: fonts, label sizes, row heights and
// column widths multiplied by the factor, all put back afterwards.
class ScaledGrid {
 public:
  // All sizes are read before the first is changed, and the destructor puts these saved values
  // back instead of dividing by the factor, because scaling truncates: 25 at 1.5 becomes 37, and
  // 37 divided by 1.5 no longer gives 25. The batch opened here is closed in the destructor, so
  // both must test the factor the same way.
  ScaledGrid(znTable& grid, double factor) : grid_(grid), factor_(factor) {
    if (factor_ == 1.0) return;
    grid_.BeginBatch();
    labelFont_ = grid_.GetLabelFont();
    cellFont_ = grid_.GetDefaultCellFont();
    rowLabels_ = grid_.GetRowLabelSize();
    colLabels_ = grid_.GetColLabelSize();
    for (int j = 0; j < grid_.GetNumberRows(); ++j) rows_.push_back(grid_.GetRowSize(j));
    for (int k = 0; k < grid_.GetNumberCols(); ++k) columns_.push_back(grid_.GetColSize(k));
    grid_.SetLabelFont(Scaled(labelFont_));
    grid_.SetDefaultCellFont(Scaled(cellFont_));
    grid_.SetRowLabelSize(Scaled(rowLabels_));
    grid_.SetColLabelSize(Scaled(colLabels_));
    for (int j = 0; j < static_cast<int>(rows_.size()); ++j) grid_.SetRowSize(j, Scaled(rows_[j]));
    for (int k = 0; k < static_cast<int>(columns_.size()); ++k)
      grid_.SetColSize(k, Scaled(columns_[k]));
  }
  ~ScaledGrid() {
    if (factor_ == 1.0) return;
    grid_.SetLabelFont(labelFont_);
    grid_.SetDefaultCellFont(cellFont_);
    grid_.SetRowLabelSize(rowLabels_);
    grid_.SetColLabelSize(colLabels_);
    for (int j = 0; j < static_cast<int>(rows_.size()); ++j) grid_.SetRowSize(j, rows_[j]);
    for (int k = 0; k < static_cast<int>(columns_.size()); ++k) grid_.SetColSize(k, columns_[k]);
    grid_.EndBatch();
  }
  ScaledGrid(const ScaledGrid&) = delete;
  ScaledGrid& operator=(const ScaledGrid&) = delete;

 private:
  int Scaled(int size) const { return static_cast<int>(size * factor_); }
  wxFont Scaled(const wxFont& font) const {
    if (!font.IsOk()) return font;
    wxFont scaled = font;
    // Fractional sizes keep a 9 point font at factor 1.5 at 13.5 points instead of rounding it.
    scaled.SetFractionalPointSize(font.GetFractionalPointSize() * factor_);
    return scaled;
  }

  znTable& grid_;
  const double factor_;
  wxFont labelFont_, cellFont_;
  int rowLabels_ = 0, colLabels_ = 0;
  std::vector<int> rows_, columns_;
};

}  // namespace znTableWindows_cpp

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
    // The inner block ends the memory context before the bitmap is used, since a bitmap should not
    // be drawn or converted while selected into a context. The scaled grid is declared last, so
    // its sizes are restored first.
    wxMemoryDC memory(picture);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    const znTableWindows_cpp::ScaledGrid scaled(*grid, table.scale);
    grid->Render(memory, 0, 0, cells.x, cells.y);
  }
  if (alpha >= 255) {
    dc.DrawBitmap(picture, 0, 0);
    return;
  }
  wxImage image = picture.ConvertToImage();
  // A 24-bit picture has no alpha channel; it must be added before single pixels can be set. Each
  // pixel gets the same value, so background and text fade together.
  image.InitAlpha();
  const unsigned char a = static_cast<unsigned char>(std::clamp(alpha, 0, 255));
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) image.SetAlpha(x, y, a);
  dc.DrawBitmap(wxBitmap(image), 0, 0);
}
