// The cursor table: image files, hot spots and the arrow fallback.
#include "view/modes/znCursorTable.h"

#include <algorithm>

#include <wx/image.h>
#include <wx/log.h>

#include "toolkit/ResourcePath.h"
#include "toolkit/wxImageFS.h"

namespace {

// Loads a fixed set of cursor images once per process and hands out pointers to them by id. The
// first Get builds the table and runs LoadAll, which sends each row through LoadCursor; there the
// hot spot is clamped to the image and the finished cursor is stored in the map. GetCursor only
// reads that map and falls back to the arrow. The table owns its cursors, so a pointer to the
// table or to one of them must not be used after Free.
struct CursorTableRow {
  int id;
  const char* file;
  int hotSpotX;
  int hotSpotY;
};

// In loading order.
constexpr CursorTableRow kCursorTableRows[] = {
    {znCursorTable::kCopyMarquee, "CUR_copy_marquee.png", 9, 9},
    {znCursorTable::kDragGeometry, "CUR_drag_geometry.png", 16, 16},
    {znCursorTable::kDragGrid, "CUR_drag_grid.png", 16, 16},
    {znCursorTable::kEdit, "CUR_edit.png", 4, 13},
    {znCursorTable::kEditSymbolic, "CUR_edit_symbolic.png", 4, 13},
    {znCursorTable::kExpression, "CUR_expression.png", 9, 9},
    {znCursorTable::kHideShow, "CUR_hide_show.png", 4, 7},
    {znCursorTable::kPicture, "CUR_picture.png", 9, 9},
    {znCursorTable::kPlot, "CUR_plot.png", 9, 9},
    {znCursorTable::kScaleSelect, "CUR_scale_select.png", 9, 9},
    {znCursorTable::kTable, "CUR_table.png", 9, 9},
    {znCursorTable::kText, "CUR_text.png", 9, 9},
    {znCursorTable::kZoomSelect, "CUR_zoom_select.png", 9, 9},
};

std::unique_ptr<znCursorTable>& TheCursorTable() {
  static std::unique_ptr<znCursorTable> table;
  return table;
}

}  // namespace

znCursorTable* znCursorTable::Get() {
  std::unique_ptr<znCursorTable>& table = TheCursorTable();
  if (!table) {
    table.reset(new znCursorTable);
    table->LoadAll();
  }
  return table.get();
}

// A later Get builds a new table and loads the images again.
void znCursorTable::Free() {
  TheCursorTable().reset();
}

void znCursorTable::LoadAll() {
  for (const CursorTableRow& row : kCursorTableRows)
    LoadCursor(row.id, GetResourcePath(row.file), row.hotSpotX, row.hotSpotY);
}

const wxCursor* znCursorTable::GetCursor(int id) const {
  const auto found = cursors_.find(id);
  return found == cursors_.end() ? wxSTANDARD_CURSOR : found->second.get();
}

// In an 8 by 8 image the spot (4, 13) becomes (4, 7), since the last valid index is the size minus
// one; (-1, -1) becomes (4, 4).
wxPoint znCursorTable::ClampHotSpot(const wxSize& image, int x, int y) {
  x = x < 0 ? image.x / 2 : std::min(x, image.x - 1);
  y = y < 0 ? image.y / 2 : std::min(y, image.y - 1);
  return wxPoint(x, y);
}

bool znCursorTable::LoadCursor(int id, const wxString& path, int hotSpotX, int hotSpotY) {
  // Through the file system: in a packed program the path names an entry of the resource archive.
  wxImageFS image;
  {
    // A missing image is no error: the mode shows the arrow.
    wxLogNull quiet;
    if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk()) return false;
  }
  const wxPoint hotSpot = ClampHotSpot(image.GetSize(), hotSpotX, hotSpotY);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpot.x);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpot.y);
  // An id loaded twice keeps the later cursor, and the earlier one is destroyed.
  cursors_[id] = std::make_unique<wxCursor>(image);
  return true;
}
