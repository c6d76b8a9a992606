// The renderer of the plot box: a framed white panel, the title above the plot area and the plot
// fitted into what is left, all at the box's transparency; its target opens the plot editor.
#include "render/renderers/znPlotBoxImage.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/intl.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znPlotBox.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znBoxEditors.h"
#include "render/renderers/znBoxPainter.h"
#include "render/renderers/znBoxTitle.h"

namespace znPlotBoxImage_cpp {

// Replaces whatever alpha the colour had. The alpha must lie in 0 to 255, since the cast keeps
// only the low eight bits: 256 would become 0.
wxColour WithAlpha(const wxColour& c, int alpha) {
  return wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alpha));
}

}  // namespace znPlotBoxImage_cpp

// Runs the whole edit inside this call through the box editors, so the request is left empty on
// every path, an accepted edit included.
template <>
void znPlotBoxItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request,
                                            znDoc* document, const znViewGeometry* geometry) {
  request.reset();
  // Opened before anything is set on the plot, so the scope spans both the put-back after a cancel
  // and the changes of an accepted edit. Only the accepted path reaches the end, where discard is
  // cleared.
  znDocUndo undo(document, wxGetTranslation("Edit Plot"));
  const auto plot = AsPtr<znPlotBox>(item.lock());
  znBoxEditors* editors = znBoxEditors::Get();
  if (!plot || !editors || !plot->GetPlotData()) return;
  const std::shared_ptr<znPlotData> original = plot->GetPlotData();
  const znPlotDisplayProperties shown =
      plot->GetDisplayProperties()->GetPlotProperties(znPlotBoxImage::kCategory);
  // Stays 0 by 0 when there is no geometry to measure the box with.
  wxSize device;
  if (geometry)
    device = znResizeableBoxImage::DeviceRect(*plot, *geometry, nullptr, nullptr).GetSize();
  // The editor works on a copy: Cancel leaves the plot as it was.
  const auto copy = std::make_shared<znPlotData>(*original);
  std::shared_ptr<znPlotData> edited;
  znPlotDisplayProperties properties = shown;
  const bool ok = editors->EditPlot(document, copy, device, original->Title(shown.titleText),
                                    edited, properties);
  // An OK that hands back no plot counts as a cancel. The original is set again so that the item
  // ends with its old data whatever was set on it while the editor ran.
  if (!ok || !edited) {
    plot->SetPlotData(original);
    return;
  }
  // Starts from the item's whole current record, so settings outside the plot properties survive
  // the edit.
  znDisplayProperties record = *plot->GetDisplayProperties();
  record.SetPlotProperties(properties);
  plot->SetDisplayProperties(record);
  plot->SetPlotData(edited);
  if (document) document->Modify(true);
  undo.discard = 0;
}

// A 200 by 100 box at (0, 0) has an inset of 5 and an area of 190 by 90 at (5, 5). A box 3 wide
// has an inset of 1 and keeps 1 pixel of width.
wxRect znPlotBoxImage::FramedArea(const wxRect& box) {
  const int inset = std::min({kFrameInset, box.width, box.height}) / 2;
  return wxRect(box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset);
}

void znPlotBoxImage::DrawContent(tqDC* dc, const znViewGeometry* geometry,
                                 const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto plot = LockAs<znPlotBox>(item);
  if (!plot) return;
  const double factor = geometry->ScaleToDevice().value;
  const wxRect r = DeviceRect(*plot, *geometry, nullptr, nullptr);
  dc->SetTargetKey(kBodyIndex);
  // Recording is off while the parts are drawn, so the box is filed as one full rectangle under
  // the body key. The former setting must be back before that rectangle is recorded, which happens
  // even when there is no wxDC to paint on.
  const bool recording = dc->IsRecording;
  dc->IsRecording = false;
  if (wxDC* target = dc->GetDC()) {
    const znDisplayProperties& record = *plot->GetDisplayProperties();
    const znPlotDisplayProperties properties = record.GetPlotProperties(kCategory);
    const int alpha = znDisplayProperties::TransparencyToAlpha(record.GetTransparency(kCategory));
    wxRect area = r;
    if (frame) {
      dc->SetBrush(wxBrush(znPlotBoxImage_cpp::WithAlpha(*wxWHITE, alpha), wxBRUSHSTYLE_SOLID));
      dc->SetPen(
          wxPen(znPlotBoxImage_cpp::WithAlpha(*wxBLACK, alpha), kFrameWidth, wxPENSTYLE_SOLID));
      dc->DrawRectangle(r);
      area = FramedArea(area);
    }
    const znBoxTitle title =
        znBoxTitle::Fit(*dc, properties.titleText, properties.titleFont, factor, r);
    if (title.band) {
      title.Draw(*dc, properties.titleColour, alpha, r);
      // The band comes off the top of what the frame left. For a framed 200 by 100 box at y 0 and
      // a band of 20, the area goes from y 5 and height 90 to y 25 and height 70. A band taller
      // than the area leaves height 0.
      area.y += title.BandHeight();
      area.height = std::max(0, area.height - title.BandHeight());
    }
    if (znBoxPainter* painter = znBoxPainter::Get()) {
      // Needs the final area, so it comes after the frame and the title have taken their share.
      painter->FitView(*plot, area.GetSize());
      painter->DrawPlot(*plot, *target, area, alpha, factor, properties);
    }
  }
  dc->IsRecording = recording;
  dc->RecordRect(r.x, r.y, r.width, r.height);
}

void znPlotBoxImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                                  const wxRect& bounds, int index) {
  // The base chooses first; the plot editor's target is made only where the base left the target
  // empty.
  znResizeableBoxImage::CreateTarget(target, item, bounds, index);
  if (!target && LockAs<znPlotBox>(item))
    target = std::make_shared<znPlotBoxItemTarget>(item, index);
}
