// The renderer of the text box: its rich text laid out at the box's page width and drawn scaled
// by the view's zoom, so lines break at the same words at every zoom; its target opens the
// rich-text editor.
#include "render/renderers/znTextImage.h"

#include <cmath>
#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/pen.h>
#include <wx/richtext/richtextbuffer.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znText.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znBoxEditors.h"
#include "toolkit/wxGCDCEx.h"
#include "toolkit/wxRichTextXMLHandlerEx.h"

namespace znTextImage_cpp {

int CountOurHandlers() {
  int count = 0;
  for (auto node = wxRichTextBuffer::GetHandlers().GetFirst(); node; node = node->GetNext())
    if (dynamic_cast<wxRichTextXMLHandlerEx*>(node->GetData())) ++count;
  return count;
}

wxRichTextAttr TextStyle(const wxFont& font, const wxColour& colour) {
  wxRichTextAttr style;
  if (font.IsOk()) style.SetFont(font);
  if (colour.IsOk()) style.SetTextColour(colour);
  return style;
}

}  // namespace znTextImage_cpp

template <>
void znTextItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document,
                                         const znViewGeometry* geometry) {
  request.reset();
  znDocUndo undo(document, wxGetTranslation("Edit Text"));
  const auto text = AsPtr<znText>(item.lock());
  znBoxEditors* editors = znBoxEditors::Get();
  if (!text || !geometry || !editors) return;
  // The box's pixels at 100 %, both corners held.
  const wxRealRect& page = text->GetRect();
  const double unit = geometry->GetDeviceUnitsPerPageUnit();
  const wxRect device(0, 0, static_cast<int>(std::lround(std::abs(page.width * unit))) + 1,
                      static_cast<int>(std::lround(std::abs(page.height * unit))) + 1);
  const znDisplayProperties& properties = *text->GetDisplayProperties();
  const wxRichTextAttr style =
      znTextImage_cpp::TextStyle(properties.GetTextFont(znTextImage::kCategory),
                                 properties.GetTextColour(znTextImage::kCategory));
  wxString edited;
  if (!editors->EditText(page, device, text->GetText(), style, edited)) return;
  // A text the item refuses changes nothing.
  if (!text->SetHtml(edited)) return;
  // Restyled with its record as an added or read text is, so that undo, redo and a reread
  // give back this very text.
  text->SetDisplayProperties(text->displayProperties);
  undo.discard = 0;
  if (document) document->Modify(true);
}

znTextImage::znTextImage(int) : znResizeableBoxImage(znRendererKind::Text, kCategory) {
  RegisterHandler();
}

int znTextImage::RegisterHandler() {
  // The list owns the handler and frees it at shut-down.
  if (znTextImage_cpp::CountOurHandlers() == 0)
    wxRichTextBuffer::AddHandler(new wxRichTextXMLHandlerEx);
  return znTextImage_cpp::CountOurHandlers();
}

void znTextImage::DrawRichText(wxDC& target, wxDC& measure, const wxRect& box, double factor,
                               double unit, const znText& text, const wxFont& font,
                               const wxColour& colour) {
  if (!(factor > 0) || !std::isfinite(factor)) return;
  double sx = 1, sy = 1;
  target.GetUserScale(&sx, &sy);
  const wxPoint origin = target.GetDeviceOrigin();
  // The box's size in pixels at 100 %, taken from the page rectangle itself: the device
  // rectangle holds both corners, so its width over the zoom differs from zoom to zoom by up to
  // a pixel, and so would the line breaks.
  const wxRealRect& page = text.GetRect();
  const wxSize layout(static_cast<int>(page.width * unit), static_cast<int>(page.height * unit));
  const unsigned char alpha = colour.IsOk() ? colour.Alpha() : wxALPHA_OPAQUE;
  wxRichTextBuffer& buffer = cache.Prepare(text.GetText(), alpha, font, colour, measure, layout);
  target.SetUserScale(factor * sx, factor * sy);
  target.SetDeviceOrigin(static_cast<wxCoord>(std::lround(box.x * sx + origin.x)),
                         static_cast<wxCoord>(std::lround(box.y * sy + origin.y)));
  wxRichTextDrawingContext context(&buffer);
  const wxRect rect(0, 0, layout.x, layout.y);
  buffer.Draw(target, context, buffer.GetOwnRange(), wxRichTextSelection(), rect, 0,
              wxRICHTEXT_DRAW_IGNORE_CACHE);
  target.SetDeviceOrigin(origin.x, origin.y);
  target.SetUserScale(sx, sy);
}

void znTextImage::DrawContent(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !geometry) return;
  const auto text = LockAs<znText>(item);
  if (!text) return;
  const wxRect r = DeviceRect(*text, *geometry, nullptr, nullptr);
  dc->SetTargetKey(kBodyIndex);
  const bool recording = dc->IsRecording;
  // The glyphs record nothing: the box is the hit area.
  dc->IsRecording = false;
  const znDisplayProperties& properties = *text->GetDisplayProperties();
  const wxFont font = properties.GetTextFont(kCategory);
  const wxColour colour = properties.GetTextColour(kCategory);
  if (colour.IsOk()) dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  wxDC* target = dc->GetDC();
  if (target && dc->IsDrawing) {
    const double factor = geometry->ScaleToDevice().value;
    const double unit = geometry->GetDeviceUnitsPerPageUnit();
    auto* screen = dynamic_cast<wxGCDCEx*>(target);
    if (wxDC* plain = screen ? screen->GetBlitTarget() : nullptr) {
      DrawRichText(*target, *plain, r, factor, unit, *text, font, colour);
    } else {
      // Exports and printing: measured on a context of the target's resolution, drawn on the
      // target itself.
      wxBitmap scratch(1, 1);
      wxMemoryDC measure(scratch);
      const wxSize ppi = target->GetPPI(), own = measure.GetPPI();
      if (ppi.x > 0 && ppi.y > 0 && own.x > 0 && own.y > 0)
        measure.SetUserScale(static_cast<double>(own.x) / ppi.x,
                             static_cast<double>(own.y) / ppi.y);
      DrawRichText(*target, measure, r, factor, unit, *text, font, colour);
    }
  }
  dc->IsRecording = recording;
  dc->RecordRect(r.x, r.y, r.width, r.height);
}

void znTextImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                               const wxRect& bounds, int index) {
  znResizeableBoxImage::CreateTarget(target, item, bounds, index);
  if (!target && LockAs<znText>(item)) target = std::make_shared<znTextItemTarget>(item, index);
}
