// The renderer of the table box: a framed white panel, the title band and the table's cells
// below it, all at the box's transparency; its target opens the table editor.
#include "render/renderers/znTableBoxImage.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/intl.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znTableBox.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znBoxEditors.h"
#include "render/renderers/znBoxPainter.h"
#include "render/renderers/znBoxTitle.h"

namespace znTableBoxImage_cpp {

// Paints a table box in layers and edits its table through the installed editor. DrawContent fills
// the panel, adds the title band if one fits, and passes the rectangle that remains to
// znBoxPainter for the cells. CreateTarget hands out the target whose CreateEditRequest shows the
// editor and, once accepted, writes the result back to the item.
wxColour WithAlpha(const wxColour& c, int alpha) {
  return wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alpha));
}

}  // namespace znTableBoxImage_cpp

template <>
void znTableBoxItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                             znDoc* document, const znViewGeometry*) {
  // The request stays empty on every path, because the whole edit takes place inside this call.
  request.reset();
  znDocUndo undo(document, wxGetTranslation("Edit Table"));
  const auto table = AsPtr<znTableBox>(item.lock());
  znBoxEditors* editors = znBoxEditors::Get();
  if (!table || !editors || !table->GetTableData()) return;
  const std::shared_ptr<znPlotData> data = table->GetTableData();
  // The editor works on a copy: Cancel leaves the table's data as it was.
  const auto copy = std::make_shared<znPlotData>(*data);
  const znTableDisplayProperties shown =
      table->GetDisplayProperties()->GetTableProperties(znTableBoxImage::kCategory);
  std::shared_ptr<znPlotData> edited;
  znTableDisplayProperties properties = shown;
  if (!editors->EditTable(document, copy, shown.title, edited, properties)) return;
  // The whole record is copied and only the table properties are replaced, so the item's other
  // display properties survive the edit.
  znDisplayProperties record = *table->GetDisplayProperties();
  record.SetTableProperties(properties);
  table->SetDisplayProperties(record);
  // Assigned into the existing object, so whoever shares the table's data pointer sees the new
  // values. A null result leaves the data alone while the changed properties still apply.
  if (edited) *data = *edited;
  if (document) document->Modify(true);
  // Reached only after an accepted edit; a cancelled one, or a missing table or editor, returns
  // earlier with the flag untouched.
  undo.discard = 0;
}

void znTableBoxImage::DrawContent(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto table = LockAs<znTableBox>(item);
  if (!table) return;
  const wxRect r = DeviceRect(*table, *geometry, nullptr, nullptr);
  if (r.width <= 0 || r.height <= 0) return;
  const double factor = geometry->ScaleToDevice().value;
  // Refreshed before the painter receives the table, since DrawTable is passed no scale of its
  // own.
  table->scale = factor;
  dc->SetTargetKey(kBodyIndex);
  // The single pieces are drawn unrecorded; the full rectangle is recorded once at the end under
  // the body's key, so the box counts as one area. The flag must be restored before that call.
  const bool recording = dc->IsRecording;
  dc->IsRecording = false;
  if (wxDC* target = dc->GetDC()) {
    const znDisplayProperties& record = *table->GetDisplayProperties();
    const znTableDisplayProperties properties = record.GetTableProperties(kCategory);
    const int alpha = znDisplayProperties::TransparencyToAlpha(record.GetTransparency(kCategory));
    const wxBrush panel(znTableBoxImage_cpp::WithAlpha(*wxWHITE, alpha), wxBRUSHSTYLE_SOLID);
    dc->SetBrush(panel);
    dc->SetPen(
        wxPen(znTableBoxImage_cpp::WithAlpha(*wxBLACK, alpha), kFrameWidth, wxPENSTYLE_SOLID));
    dc->DrawRectangle(r);
    wxRect cells = r;
    cells.Deflate(kInset);
    const znBoxTitle title =
        znBoxTitle::Fit(*dc, properties.title, properties.titleFont, factor, r);
    if (title.band) {
      znBoxPainter* painter = znBoxPainter::Get();
      const wxColour background = painter ? painter->TableBackground(*table) : *wxWHITE;
      dc->SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
      dc->DrawRectangle(r);
      dc->SetBrush(panel);
      title.Draw(*dc, properties.titleColour, alpha, r);
      cells.y += title.BandHeight();
      // A box at y = 50 with height 200 leaves cells at 52 with height 196; a band of 30 makes
      // that 82 and 166. A band taller than the rest gives 0, and the table is then skipped.
      cells.height = std::max(0, cells.height - title.BandHeight());
    }
    znBoxPainter* painter = znBoxPainter::Get();
    if (painter && cells.width > 0 && cells.height > 0) {
      const wxPoint origin = target->GetDeviceOrigin();
      // The painter draws with (0, 0) as the top-left of the cells. The offset is added to the
      // origin already set, which is put back afterwards so that later drawing does not shift.
      target->SetDeviceOrigin(origin.x + cells.x, origin.y + cells.y);
      painter->DrawTable(*table, *target, cells.GetSize(), alpha, properties);
      target->SetDeviceOrigin(origin.x, origin.y);
    }
  }
  dc->IsRecording = recording;
  dc->RecordRect(r.x, r.y, r.width, r.height);
}

void znTableBoxImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                   const wxRect& bounds, int index) {
  znResizeableBoxImage::CreateTarget(target, item, bounds, index);
  // A target made by the base class takes precedence; the table's own is created only where none
  // was set and the handle still leads to a table box.
  if (!target && LockAs<znTableBox>(item))
    target = std::make_shared<znTableBoxItemTarget>(item, index);
}
