// The drawing surface of every renderer: a toolkit device context with a drawing switch, a
// shape recorder, a clip stack and the view's visible rectangle.
#pragma once

#include <wx/dc.h>
#include <wx/object.h>

#include <memory>
#include <vector>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_region.h"
#include "geometry/numeric/s_vector.h"
#include "render/drawing/tqExtentRecorder.h"
#include "render/drawing/tqTextMetrics.h"

class MUIObjectPtr;
class SymExpression;
class ZQName;
class tqMath2D;
class tqTextLabel;
class tqValueBufferCache;
class tqEnvelopeBufferCache;
class znImageBuffer;
class znNameImageBuffer;
class znValueObject;
class wxGCDCImplEx;
struct tqMathStyle;

// Rounded half away from zero, clamped to ±2^30.
wxPoint ToDevicePoint(const s_point& p);
s_point RoundDevicePoint(const s_point& p);
// Both coordinates of the finite kind with finite values.
bool IsDrawablePoint(const s_point& p);

class tqDC : public wxObject {
 public:
  tqDC() = default;
  explicit tqDC(wxDC* dc) { SetDC(dc); }
  ~tqDC() override = default;
  tqDC(const tqDC&) = delete;
  tqDC& operator=(const tqDC&) = delete;

  // A pointer other than the owned target drops the ownership.
  void SetDC(wxDC* dc);
  void SetDC(std::shared_ptr<wxDC> dc);
  wxDC* GetDC() const { return target_; }

  // The canvas's cache of value pictures, lent for the paint.
  void SetValueBufferSet(std::shared_ptr<tqValueBufferCache> set) {
    valueBuffers_ = std::move(set);
  }
  const std::shared_ptr<tqValueBufferCache>& GetValueBufferSet() const { return valueBuffers_; }
  void SetEnvelopeBufferSet(std::shared_ptr<tqEnvelopeBufferCache> set, bool envelopes) {
    envelopeBuffers_ = std::move(set);
    envelopeFlag_ = envelopes;
  }
  const std::shared_ptr<tqEnvelopeBufferCache>& GetEnvelopeBufferSet() const {
    return envelopeBuffers_;
  }
  bool GetEnvelopeFlag() const { return envelopeFlag_; }

  // Forwarded to the target; only the first two respect the drawing switch.
  void DrawBitmapLabel(const wxString& text, const wxBitmap& bitmap, const wxRect& rect,
                       int alignment = wxALIGN_LEFT | wxALIGN_TOP, int indexAccel = -1,
                       wxRect* bounding = nullptr);
  void Clear();
  bool StartDoc(const wxString& message) { return target_->StartDoc(message); }
  void EndDoc() { target_->EndDoc(); }
  void StartPage() { target_->StartPage(); }
  void EndPage() { target_->EndPage(); }
  // On a graphics context, setting the font or text colour it has already is left out: the
  // toolkit makes the context's font again on every set.
  void SetFont(const wxFont& font);
  void SetPen(const wxPen& pen) { target_->SetPen(pen); }
  void SetBrush(const wxBrush& brush) { target_->SetBrush(brush); }
  const wxFont& GetFont() const { return target_->GetFont(); }
  const wxPen& GetPen() const { return target_->GetPen(); }
  const wxBrush& GetBrush() const { return target_->GetBrush(); }
  void SetBackground(const wxBrush& brush) { target_->SetBackground(brush); }
  void SetBackgroundMode(int mode) { target_->SetBackgroundMode(mode); }
  void SetPalette(const wxPalette& palette) { target_->SetPalette(palette); }
  // Also empties the clip stack.
  void DestroyClippingRegion();
  // Sizes of text are measured once per text, font and scale while the target stays.
  int GetCharHeight() const { return metrics_.CharHeight(*target_); }
  int GetCharWidth() const { return metrics_.CharWidth(*target_); }
  void GetMultiLineTextExtent(const wxString& text, wxCoord* width, wxCoord* height,
                              wxCoord* lineHeight = nullptr, const wxFont* font = nullptr) const {
    target_->GetMultiLineTextExtent(text, width, height, lineHeight, font);
  }
  void GetTextExtent(const wxString& text, wxCoord* width, wxCoord* height) const {
    const wxSize size = metrics_.TextExtent(*target_, text);
    if (width) *width = size.x;
    if (height) *height = size.y;
  }
  // In `font`, or in the target's font when null.
  wxSize GetTextExtent(const wxString& text, const wxFont* font) const {
    return metrics_.TextExtent(*target_, text, font);
  }
  bool CanDrawBitmap() const { return target_->CanDrawBitmap(); }
  bool CanGetTextExtent() const { return target_->CanGetTextExtent(); }
  int GetDepth() const { return target_->GetDepth(); }
  wxSize GetPPI() const { return target_->GetPPI(); }
  bool IsOk() const { return target_ && target_->GetImpl() && target_->IsOk(); }
  void SetTextForeground(const wxColour& colour);
  void SetTextBackground(const wxColour& colour) { target_->SetTextBackground(colour); }
  void SetMapMode(wxMappingMode mode) { target_->SetMapMode(mode); }
  void GetUserScale(double* x, double* y) const { target_->GetUserScale(x, y); }
  void SetUserScale(double x, double y) { target_->SetUserScale(x, y); }
  void GetLogicalScale(double* x, double* y) const { target_->GetLogicalScale(x, y); }
  void SetLogicalScale(double x, double y) { target_->SetLogicalScale(x, y); }
  void SetLogicalOrigin(wxCoord x, wxCoord y) { target_->SetLogicalOrigin(x, y); }
  void SetDeviceOrigin(wxCoord x, wxCoord y) { target_->SetDeviceOrigin(x, y); }
  void SetAxisOrientation(bool xLeftRight, bool yBottomUp) {
    target_->SetAxisOrientation(xLeftRight, yBottomUp);
  }
  void SetLogicalFunction(wxRasterOperationMode function) { target_->SetLogicalFunction(function); }
  void CalcBoundingBox(wxCoord x, wxCoord y) { target_->CalcBoundingBox(x, y); }

  // Recording scopes: the recorder starts at the outermost begin and stops at its end.
  void BeginExtentRecording(int key);
  // The depth left.
  int EndExtentRecording();
  tqExtentRecorder& GetExtentRecorder() { return recorder_; }
  const tqExtentRecorder& GetExtentRecorder() const { return recorder_; }
  // Which key the following shapes go under.
  void SetTargetKey(int key) { recorder_.SetCurrentKey(key); }

  void PushClip(const wxRect& r);
  void PushClip(int x, int y, int width, int height) { PushClip(wxRect(x, y, width, height)); }
  void PopClip();
  const std::vector<wxRect>& GetClipStack() const { return clipStack_; }

  // The visible rectangle, or (-100, -100, 100000, 100000) while it is not set.
  void GetVisibleRect(wxRect& r) const;
  wxRect GetVisibleRect() const;
  // The visible rectangle inflated by 50 pixels a side.
  void GetClipRect(wxRect& r) const;
  // The clip rectangle's pixel coordinates as a numeric region.
  void GetVisibleRegion(s_region& region) const;

  // Integer primitives: they paint while drawing is on and record always.
  void DrawRectangle(const wxRect& r, bool record = true);
  void DrawText(const wxString& text, int x, int y);
  void DrawCircle(const wxPoint& centre, int radius);
  void DrawCircle(int x, int y, int radius) { DrawCircle(wxPoint(x, y), radius); }
  void DrawEllipse(const wxPoint& topLeft, const wxSize& size);
  void DrawArc(int x1, int y1, int x2, int y2, int xc, int yc);
  void DrawEllipticArc(const wxPoint& topLeft, const wxSize& size, double startAngle,
                       double endAngle, bool record = true);
  void DrawLines(int n, const wxPoint points[], int xoffset = 0, int yoffset = 0);
  void DrawLines(const wxPointList& points, int xoffset = 0, int yoffset = 0);
  void DrawPolygon(int n, const wxPoint points[], int xoffset, int yoffset, bool solid,
                   wxPolygonFillMode fillRule = wxODDEVEN_RULE);
  void DrawPolygon(const wxPointList& points, int xoffset, int yoffset, bool solid,
                   wxPolygonFillMode fillRule = wxODDEVEN_RULE);
  void DrawLine(const wxPoint& p, const wxPoint& q) { DrawLine(p.x, p.y, q.x, q.y); }
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawBitmap(const wxBitmap& bitmap, const wxPoint& topLeft, bool useMask = false);
  void DrawRoundedRectangle(const wxRect& r, double radius);
  bool Blit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
            wxCoord ysrc, wxRasterOperationMode rop = wxCOPY, bool useMask = false,
            wxCoord xsrcMask = wxDefaultCoord, wxCoord ysrcMask = wxDefaultCoord);

  // Numeric primitives in device pixels; a point that is not finite draws and records nothing.
  // The segment is cut to the visible region.
  void DrawSegment(const s_point& p, const s_point& q);
  // Nothing when the circle misses the visible region; else the whole circle.
  void DrawCircle(const s_point& centre, ZQReal radius);
  // A point's disc: DrawCircle, but on an anti-aliased context over an image the disc may be
  // stamped from kept masks, within one step per channel of the circle (wxGCDCImplEx::DrawDisc).
  void DrawDot(const s_point& centre, ZQReal radius);
  // Nothing when the text's box misses the visible region.
  void DrawText(const wxString& text, const s_point& position);
  void DrawArc(const s_point& start, const s_point& end, const s_point& centre);

  // Arrows (tqDCArrows.cpp). Head styles: 0 two barbs, 1 a filled triangle, others none.
  // False, drawing nothing, for an arrow shorter than its head or whose head is out of view.
  bool DrawArrow(const s_point& tail, const s_point& head, int style, int halfWidth, int length);
  // The head sized from the current font: half-width w / 2, length 3w / 2.
  bool DrawArrow(const s_point& tail, const s_point& head, int style);
  // As DrawArrow, but an arrow shorter than its head still gets its head (without a shaft), so
  // that a short vector stays visible and pickable.
  bool DrawArrowHeadAlways(const s_point& tail, const s_point& head, int style, int halfWidth,
                           int length);
  // Barbs of `barbLength` times the direction, `halfAngle` degrees either side of −direction.
  void DrawArrowHead(const s_point& tip, const s_vector& direction, double halfAngle,
                     int barbLength, int style);
  void DrawArrowHead(const wxPoint& tip, const s_vector& direction, double halfAngle,
                     int barbLength, int style);
  // The arc of the box's circle from start counter-clockwise (on the screen) to end.
  void DrawCircleArc(const wxPoint& topLeft, const wxSize& size, const s_point& start,
                     const s_point& end, const s_point& centre, bool record);
  // A circle's box: painted whole when it lies in the visible region, else only its visible
  // arcs (and its fill cut to the region), which are recorded as the polylines they are.
  void DrawEllipse(const s_point& topLeft, ZQReal width, ZQReal height);

  // Curves as numeric device points, cut to the visible region (tqDCClippedCurves.cpp). A
  // polygon with a point that is not finite draws nothing; such a point breaks a polyline.
  void DrawClippedPolygon(int n, const s_point points[], int xoffset, int yoffset, bool solid,
                          wxPolygonFillMode fillRule = wxODDEVEN_RULE);
  void DrawClippedPolyline(const std::vector<s_point>& points);
  // The region between the Bézier curve and its closing chord, filled.
  void FillBezier(const std::vector<s_point>& control, int segments);

  // Labels (tqDCLabels.cpp): formulas typeset through a display on this context, centred on
  // their anchor. Each draws while drawing is on and records the label's rectangle always.
  // The text, or the formula, at the label's top-left; leaves the style's pen and a transparent
  // brush set.
  void DrawLabel(tqMath2D& math, const tqTextLabel& label, const tqMathStyle& style);
  // Rounded to the device; with clip-to-visible on, nothing when the label's diagonal misses
  // the visible region.
  void DrawExpression(const SymExpression& expression, const s_point& anchor,
                      const tqMathStyle& style);
  void DrawExpression(const SymExpression& expression, const wxPoint& anchor,
                      const tqMathStyle& style);
  void DrawLayout(const MUIObjectPtr& layout, const wxPoint& anchor, const tqMathStyle& style);
  // The name's formula with its top-left at the point; a null font keeps the context's.
  void DrawName(const ZQName& name, const wxPoint& topLeft, const wxFont* font,
                const wxColour& colour);
  wxRect GetExpressionRect(const SymExpression& expression, const wxPoint& anchor,
                           const tqMathStyle& style);
  wxSize MeasureExpression(const SymExpression& expression, const tqMathStyle& style);
  wxRect GetLayoutRect(const MUIObjectPtr& layout, const wxPoint& anchor, const tqMathStyle& style);
  wxSize MeasureLayout(const MUIObjectPtr& layout, const tqMathStyle& style);
  // The name's layout measured in the style and, when asked, drawn as DrawName draws it in the
  // style's font and colour; answers the layout's size. With a lent cache, a font in the style
  // and an unscaled target, both come from the cache's picture of the name for that style,
  // typeset once; otherwise the name is typeset on each call.
  wxSize DrawNameLabel(const ZQName& name, const wxPoint& topLeft, const tqMathStyle& style,
                       bool draw);
  // The value's picture in the lent cache: a typeset one found under its serial is kept when it
  // still matches the value and style and emptied otherwise (it is drawn again in its slot);
  // other modes get a new picture each time. Empty without a cache.
  std::shared_ptr<znImageBuffer> GetValueBuffer(const std::shared_ptr<znValueObject>& value,
                                                const tqMathStyle& style);
  // Centred on the point: the cached picture, or else the value's form for the angle mode
  // typeset directly.
  void DrawValue(const std::shared_ptr<znValueObject>& value, const wxPoint& centre,
                 const tqMathStyle& style);
  wxSize MeasureValue(const std::shared_ptr<znValueObject>& value, const tqMathStyle& style);

  // Record-only operations.
  void RecordRect(int x, int y, int width, int height);
  void RecordArc(int x1, int y1, int x2, int y2, int xc, int yc, int width);
  void RecordCircle(int cx, int cy, int radius, int width);
  void RecordCircleInBox(const wxRect& box, int width);
  void RecordEllipticArc(const wxRect& box, double startAngle, double endAngle, int width);

  // The width of the target's current pen, and whether its brush is transparent.
  int PenWidth() const;
  bool BrushIsTransparent() const;

  // While false, nothing reaches the device; shapes are still recorded.
  bool IsDrawing = true;
  // While false, the primitives offer no shapes to the recorder.
  bool IsRecording = true;
  wxRect visibleRect;
  bool clipToVisible = true;

 private:
  // The value's picture, drawn when it was empty; empty when there is none to copy.
  std::shared_ptr<znImageBuffer> PreparedValueBuffer(const std::shared_ptr<znValueObject>& value,
                                                     const tqMathStyle& style);

  int recordingDepth_ = 0;
  bool envelopeFlag_ = false;
  tqExtentRecorder recorder_;
  // Measuring leaves the target as it was, so const members fill it.
  mutable tqTextMetrics metrics_;
  std::shared_ptr<wxDC> ownedTarget_;
  wxDC* target_ = nullptr;
  // The target draws through a graphics context, whose text state follows its font and colour.
  bool graphicsTarget_ = false;
  // The target's implementation when it may stamp discs, else null.
  wxGCDCImplEx* stampingTarget_ = nullptr;
  void DrawRound(const s_point& centre, ZQReal radius, bool stamped);
  // The cache's picture of the name for the style, made and stored when missing; empty where
  // DrawNameLabel typesets directly.
  std::shared_ptr<znNameImageBuffer> NamePicture(const ZQName& name, const tqMathStyle& style);

  std::shared_ptr<tqValueBufferCache> valueBuffers_;
  std::shared_ptr<tqEnvelopeBufferCache> envelopeBuffers_;
  std::vector<wxRect> clipStack_;
};
