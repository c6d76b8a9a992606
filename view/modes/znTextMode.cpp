// Placing a text box.
#include "view/modes/znTextMode.h"

#include <algorithm>
#include <cstdlib>

#include <wx/intl.h>

#include "document/edit/znBoxSettings.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znBoxContentDialogs.h"
#include "view/modes/znCursorTable.h"
#include "view/modes/znModeHost.h"

// Turns the dragged rectangle into a rich text box. CreateBoxItem refuses an oversized rectangle,
// enlarges one that is too small, runs the text editor and adds the box only if BodyOf finds
// something between the body tags. BodyOf needs both tags in order and otherwise keeps the whole
// text: for "<body>Hi</body>" the tags are at 0 and 8, so it takes 8 - 0 - 6 = 2 characters from
// position 6.
wxString znTextMode::BodyOf(const wxString& html) {
  wxString body = html;
  const int open = html.Find("<body>");
  const int close = html.Find("</body>");
  if (open != wxNOT_FOUND && close != wxNOT_FOUND && close >= open + 6)
    body = html.Mid(open + 6, close - open - 6);
  body.Replace("\r\n", "");
  return body;
}

void znTextMode::CreateBoxItem() {
  znDoc* document = view ? view->GetDoc() : nullptr;
  const znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!document || !geometry) return;
  znDocUndo undo(document, wxGetTranslation("Add Text"));
  wxRealRect page = PageRectangle();
  // The limits themselves are refused too: a width of exactly 215.9 ends here, before any dialog
  // opens.
  if (!(page.width < kMaxPageWidth && page.height < kMaxPageHeight)) return;
  // The box's pixels at zoom 1, both corners included.
  znViewGeometry unzoomed(*geometry);
  unzoomed.SetZoomAndPan(ZQReal(1), s_vector(0, 0));
  const wxPoint p = unzoomed.PageToDevice(s_point(page.x, page.y));
  const wxPoint q = unzoomed.PageToDevice(s_point(page.x + page.width, page.y + page.height));
  wxRect device(std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x) + 1,
                std::abs(q.y - p.y) + 1);
  // A side is raised on its own: corners at x 10 and 49 give a width of 40, which becomes 80 and
  // puts the far corner at 10 + 80 - 1 = 89.
  if (device.width < kMinWidth || device.height < kMinHeight) {
    device.width = std::max(device.width, kMinWidth);
    device.height = std::max(device.height, kMinHeight);
    // The box keeps its top-left and grows to the right and downwards.
    const s_point topLeft = unzoomed.DeviceToPage(device.GetTopLeft());
    const s_point far =
        unzoomed.DeviceToPage(wxPoint(device.x + device.width - 1, device.y + device.height - 1));
    // The corner is in pixels of the real view, so it goes through geometry with its zoom and pan,
    // not through unzoomed.
    corner = geometry->PageToDevice(far);
    page = wxRealRect(
        std::min(topLeft.x.value, far.x.value), std::min(topLeft.y.value, far.y.value),
        std::abs(far.x.value - topLeft.x.value), std::abs(far.y.value - topLeft.y.value));
  }
  znBoxContentDialogs* dialogs = znBoxContentDialogs::Get();
  wxString text;
  if (dialogs && dialogs->EditNewText(page, device, text) && !BodyOf(text).empty()) {
    znTextSettings settings;
    settings.rectangle = page;
    settings.text = text;
    if (document->AddText(settings)) undo.discard = 0;
    document->UpdateAllViews();
  }
}

wxString znTextMode::GetPrompt() {
  return wxGetTranslation("Inserting Text");
}

const wxCursor* znTextMode::GetCursor() {
  return znCursorTable::Get()->GetCursor(znCursorTable::kText);
}
