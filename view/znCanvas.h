// The child window in which a drawing view shows its figure: it owns the window's geometry and
// buffer caches, paints through a buffered anti-aliased context and hands its input to the view.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

class tqDC;
class wxDC;
class wxView;
class tqBandedPainter;
class znDrawView;
class znEnvelopeBufferSet;
class znItem;
class znValueBufferSet;
class znViewGeometry;

class znCanvas : public wxPanel {
 public:
  znCanvas(wxView* view, wxWindow* parent, const wxPoint& position = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL | wxWANTS_CHARS);
  ~znCanvas() override;

  // Draws the figure on `dc`; exports pass their own contexts and choose the caches.
  virtual void Draw(wxDC& dc, bool useValueBuffers, bool useEnvelopeBuffers);
  // The paint path's body: clears `dc` to white and draws through an anti-aliased context.
  void PaintOn(wxWindowDC& dc);

  // Every item's shapes recorded for the view as a paint's measuring walk records them, with
  // nothing drawn: a new label's size is known before it is next painted.
  void MeasureFigure();
  // A tqDC for one drawing: empty when `dc` is null, else lent the chosen caches.
  std::shared_ptr<tqDC> CreateDC(wxDC* dc, bool useValueBuffers, bool useEnvelopeBuffers);
  // The same, sharing the ownership of the context.
  std::shared_ptr<tqDC> CreateDC(std::shared_ptr<wxDC> dc, bool useValueBuffers,
                                 bool useEnvelopeBuffers);

  znViewGeometry* GetGeometry() const { return geometry.get(); }
  // Cut from its view when the view closes: the canvas then paints nothing of it.
  void DetachView() {
    view = nullptr;
    drawView = nullptr;
  }
  // The size of the size handler's bitmap for a client area: at least 1 pixel a side.
  static wxSize BufferSizeFor(const wxSize& client);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxView* view;
  znDrawView* drawView;
  std::unique_ptr<znViewGeometry> geometry;
  std::shared_ptr<wxBitmap> bitmap;
  std::shared_ptr<wxMemoryDC> memoryDC;
  std::shared_ptr<znValueBufferSet> valueBuffers;
  std::shared_ptr<znEnvelopeBufferSet> envelopeBuffers;
  // Made at the first paint into the bitmap; its threads live as long as the canvas.
  std::unique_ptr<tqBandedPainter> painter;

  // The cached picture of one envelope goes (its properties changed).
  void DiscardEnvelopeBuffer(const std::weak_ptr<znItem>& envelope);
  // The pictures of the envelopes tracing the item go; whether any did.
  bool DiscardDependentEnvelopeBuffers(const std::weak_ptr<znItem>& item);
  // Every cached envelope picture goes (a document variable or a function changed).
  void DiscardAllEnvelopeBuffers();

 private:
  // The context's visible rectangle from the view's geometry.
  void SetVisibleRect(tqDC& paint) const;
  // Mouse, window scroll and idle events go through the view's own event table.
  void ForwardMouseEvent(wxEvent& event);
  void ForwardMouse(wxMouseEvent& event) { ForwardMouseEvent(event); }
  void ForwardScroll(wxScrollWinEvent& event) { ForwardMouseEvent(event); }
  void ForwardIdle(wxIdleEvent& event) { ForwardMouseEvent(event); }
  void ForwardChar(wxKeyEvent& event);
  void ForwardKeyDown(wxKeyEvent& event);
  void ForwardKeyUp(wxKeyEvent& event);

  wxDECLARE_EVENT_TABLE();
};
