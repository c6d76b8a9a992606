// The drawing view's canvas: paint path, cache lending and input forwarding.
#include "view/znCanvas.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cstdlib>

#include "render/drawing/tqBandedPainter.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znEnvelopeBufferSet.h"
#include "render/geometry/znValueBufferSet.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxGCDCEx.h"
#include "view/znDrawView.h"

// clang-format off
wxBEGIN_EVENT_TABLE(znCanvas, wxPanel)
  EVT_MOUSE_EVENTS(znCanvas::ForwardMouse)
  EVT_SCROLLWIN(znCanvas::ForwardScroll)
  EVT_SIZE(znCanvas::OnSize)
  EVT_CHAR(znCanvas::ForwardChar)
  EVT_KEY_DOWN(znCanvas::ForwardKeyDown)
  EVT_KEY_UP(znCanvas::ForwardKeyUp)
  EVT_PAINT(znCanvas::OnPaint)
  EVT_IDLE(znCanvas::ForwardIdle)
wxEND_EVENT_TABLE()
    // clang-format on

    znCanvas::znCanvas(wxView* owner, wxWindow* parent, const wxPoint& position, const wxSize& size,
                       long style)
    : wxPanel(parent, wxID_ANY, position, size, style, "panel"),
      view(owner),
      drawView(dynamic_cast<znDrawView*>(owner)),
      geometry(std::make_unique<znViewGeometry>(this)),
      valueBuffers(std::make_shared<znValueBufferSet>(geometry.get())),
      envelopeBuffers(std::make_shared<znEnvelopeBufferSet>(geometry.get())) {
  SetBackgroundColour(*wxWHITE);
  // The paint covers every pixel: an erase before it would only flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
}

znCanvas::~znCanvas() {
  if (memoryDC) memoryDC->SelectObject(wxNullBitmap);
}

void znCanvas::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  PaintOn(dc);
}

void znCanvas::PaintOn(wxWindowDC& dc) {
  // Drawn in the size handler's bitmap, in memory, and copied to the window in one blit: under
  // GTK 3 the paint context is a pixmap of the X server's, on which every shape is a request
  // the server renders, several times slower than the same shapes drawn in memory.
  // The figure is recorded here and rasterised in bands over the painter's threads.
  const wxSize client = dc.GetSize();
  if (memoryDC && bitmap && bitmap->IsOk() && memoryDC->IsOk() && bitmap->GetSize() == client) {
    if (!painter) painter = std::make_unique<tqBandedPainter>();
    if (!painter->Paint(*memoryDC, *wxWHITE, [this](wxDC& frame) { Draw(frame, true, true); })) {
      memoryDC->SetBackground(*wxWHITE_BRUSH);
      memoryDC->Clear();
      wxGCDCEx gcdc(*memoryDC);
      Draw(gcdc, true, true);
    }
    dc.Blit(0, 0, client.x, client.y, memoryDC.get(), 0, 0);
    return;
  }
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // Destroyed before the buffered context, which then blits to the window.
  wxGCDCEx gcdc(dc);
  Draw(gcdc, true, true);
}

void znCanvas::Draw(wxDC& dc, bool useValueBuffers, bool useEnvelopeBuffers) {
  if (!drawView) {
    if (view) view->OnDraw(&dc);
    return;
  }
  std::shared_ptr<tqDC> paint = CreateDC(&dc, useValueBuffers, useEnvelopeBuffers);
  SetVisibleRect(*paint);
  drawView->LayOutFigure(*paint);
  drawView->DrawFigure(*paint);
}

void znCanvas::SetVisibleRect(tqDC& paint) const {
  // An export draws through the view's own geometry.
  if (const znViewGeometry* inUse = drawView ? drawView->GetGeometry() : nullptr) {
    const s_region visible = inUse->GetVisibleRegion();
    const wxPoint a = inUse->ModelToDevice(visible.corner1());
    const wxPoint b = inUse->ModelToDevice(visible.corner2());
    paint.visibleRect =
        wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  }
}

void znCanvas::MeasureFigure() {
  if (!drawView) return;
  // The same kind of context as a paint's, so that text measures as it will draw.
  wxBitmap one(1, 1);
  wxMemoryDC pixel(one);
  wxGCDCEx context(pixel);
  std::shared_ptr<tqDC> measuring = CreateDC(&context, true, true);
  measuring->IsDrawing = false;
  SetVisibleRect(*measuring);
  drawView->LayOutFigure(*measuring);
  drawView->MeasureFigure(*measuring);
}

std::shared_ptr<tqDC> znCanvas::CreateDC(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers) {
  auto made = std::make_shared<tqDC>();
  if (!dc) return made;
  if (useValueBuffers) made->SetValueBufferSet(valueBuffers);
  made->SetEnvelopeBufferSet(useEnvelopeBuffers ? envelopeBuffers : nullptr, useEnvelopeBuffers);
  made->SetDC(dc);
  return made;
}

std::shared_ptr<tqDC> znCanvas::CreateDC(std::shared_ptr<wxDC> dc, bool useValueBuffers,
                                         bool useEnvelopeBuffers) {
  std::shared_ptr<tqDC> made = CreateDC(dc.get(), useValueBuffers, useEnvelopeBuffers);
  if (dc) made->SetDC(std::move(dc));
  return made;
}

wxSize znCanvas::BufferSizeFor(const wxSize& client) {
  return wxSize(std::max(1, client.x), std::max(1, client.y));
}

void znCanvas::OnSize(wxSizeEvent&) {
  if (memoryDC) memoryDC->SelectObject(wxNullBitmap);
  bitmap.reset();
  bitmap = std::make_shared<wxBitmap>(BufferSizeFor(GetClientSize()));
  if (!memoryDC) memoryDC = std::make_shared<wxMemoryDC>();
  memoryDC->SelectObject(*bitmap);
  if (geometry) geometry->OnWindowResized();
  Refresh(true);
}

void znCanvas::ForwardMouseEvent(wxEvent& event) {
  if (drawView)
    drawView->ProcessEvent(event);
  else
    event.Skip();
}

void znCanvas::ForwardChar(wxKeyEvent& event) {
  if (drawView)
    drawView->OnChar(event);
  else
    event.Skip();
}

void znCanvas::ForwardKeyDown(wxKeyEvent& event) {
  if (drawView)
    drawView->OnKeyDown(event);
  else
    event.Skip();
}

void znCanvas::ForwardKeyUp(wxKeyEvent& event) {
  if (drawView)
    drawView->OnKeyUp(event);
  else
    event.Skip();
}

void znCanvas::DiscardEnvelopeBuffer(const std::weak_ptr<znItem>& envelope) {
  if (envelopeBuffers) envelopeBuffers->Remove(envelope);
}

bool znCanvas::DiscardDependentEnvelopeBuffers(const std::weak_ptr<znItem>& item) {
  return envelopeBuffers && envelopeBuffers->RemoveDependentsOf(item);
}

void znCanvas::DiscardAllEnvelopeBuffers() {
  if (envelopeBuffers) envelopeBuffers->Clear();
}
