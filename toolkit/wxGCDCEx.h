// The anti-aliased drawing context: a graphics context whose bounding box covers rectangles,
// lines, polygons and arcs, and whose bitmap blits can go to the plain context underneath.
#pragma once

#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "toolkit/wxDiscStamp.h"

class wxMemoryDC;
class wxWindowDC;
class wxPrinterDC;

class wxGCDCImplEx : public wxGCDCImpl {
 public:
  wxGCDCImplEx(wxDC* owner, const wxWindowDC& dc) : wxGCDCImpl(owner, dc) {}
  wxGCDCImplEx(wxDC* owner, const wxMemoryDC& dc) : wxGCDCImpl(owner, dc) {}
  wxGCDCImplEx(wxDC* owner, const wxPrinterDC& dc) : wxGCDCImpl(owner, dc) {}
  explicit wxGCDCImplEx(wxDC* owner) : wxGCDCImpl(owner) {}
  // For a derived context that sets its graphics context straight after: the toolkit's measuring
  // context, made and dropped again at once, is not made.
  struct ContextToCome {};
  wxGCDCImplEx(wxDC* owner, ContextToCome) : wxGCDCImpl(owner, 0) {}

  // The graphics context's pen and brush for a pen or brush set before are the ones made then:
  // renderers set a few styles over and over, and the toolkit makes a new one each time.
  void SetPen(const wxPen& pen) override;
  void SetBrush(const wxBrush& brush) override;
  void SetGraphicsContext(wxGraphicsContext* context) override;

  // A line goes straight onto cairo's context: the toolkit would build it in a path of its own,
  // on a context of its own, and copy it over.
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
  // So does a circle or ellipse while the context only moves by whole pixels.
  void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
  void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
  void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override;
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                     wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;
  void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override;
  bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
              wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop = wxCOPY, bool useMask = false,
              wxCoord xsrcMask = -1, wxCoord ysrcMask = -1) override;

  // A disc of the brush ringed by the pen, centred on (x, y), as DrawEllipse would draw it in the
  // box (x - radius, y - radius, 2 radius, 2 radius), but stamped from kept masks: within one step
  // per channel of the path. False, drawing nothing, where a stamp would not be that: see
  // DiscInk; or the context draws onto anything but an image in memory.
  virtual bool DrawDisc(wxCoord x, wxCoord y, int radius);

  // The box an arc drawn counter-clockwise from (x1, y1) to (x2, y2) around (xc, yc) covers, as
  // its two corners.
  static void ArcBoundingBox(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc,
                             wxPoint& topLeft, wxPoint& bottomRight);

  // Not owned; the plain context that the graphics context draws onto.
  wxDC* blitTarget = nullptr;

 protected:
  // What a stamp of the disc paints on `cr` with the current pen and brush; false where it would
  // not match the path: a pen not solid or of another width than points' rings, a brush
  // not solid, another raster operation or cairo operator, a context that scales, turns or moves
  // by part of a pixel, anti-aliasing or tolerance of its own, a radius past the stamps'.
  bool DiscInk(cairo_t* cr, int radius, wxDiscStampInk& ink) const;

 private:
  // What the graphics context makes a pen or brush of (a pen of plain dashes, a brush of a
  // colour or hatch): colour, width, style, cap, join and quality; colour and style.
  using ToolKey = std::array<std::uint32_t, 6>;
  static ToolKey KeyOf(const wxPen& pen);
  static ToolKey KeyOf(const wxBrush& brush);
  // The last few pens or brushes given to the graphics context and what it made of each.
  template <typename Made>
  struct MadeTools {
    static constexpr std::size_t kKept = 16;
    std::vector<std::pair<ToolKey, Made>> kept;
    std::size_t next = 0;  // the place the next one takes once all are filled
    const Made* Find(const ToolKey& key) const;
    const Made& Keep(const ToolKey& key, Made made);
  };
  wxDiscStamps stamps_;
  MadeTools<wxGraphicsPen> pens_;
  MadeTools<wxGraphicsBrush> brushes_;
  // An empty path of cairo's renderer: stroked, it strokes what is built on the context's path.
  wxGraphicsPath nothing_;
  // Cairo's context when lines may go straight onto it, else null; the offset odd widths take.
  void* DirectContext(double& offset);
};

class wxGCDCEx : public wxDC {
 public:
  explicit wxGCDCEx(const wxWindowDC& dc);
  explicit wxGCDCEx(const wxMemoryDC& dc);
  explicit wxGCDCEx(const wxPrinterDC& dc);
  wxGCDCEx();

  // Blits then reach `dc` directly, past the graphics context's transformation.
  void SetBlitTarget(wxDC* dc);
  // Null also when the implementation is not ours.
  wxDC* GetBlitTarget() const;

 protected:
  // For a context whose implementation refines ours; it must be made with this as its owner.
  explicit wxGCDCEx(wxGCDCImplEx* impl) : wxDC(impl) {}

 private:
  wxDECLARE_NO_COPY_CLASS(wxGCDCEx);
};
