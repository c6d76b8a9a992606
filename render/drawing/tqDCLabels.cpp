// The drawing context's labels: formulas, names and values typeset at anchors, measured, and
// drawn through the canvas's cache of value pictures.
#include <wx/brush.h>
#include <wx/pen.h>

#include "document/results/znValueObject.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/FormulaEditor.h"
#include "render/drawing/AngleMode.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "render/drawing/tqTextLabel.h"
#include "render/drawing/tqValueBufferCache.h"
#include "render/drawing/znMath2DImageBuffer.h"
#include "render/drawing/znNameImageBuffer.h"

namespace tqDCLabels_cpp {

// A colour that is not set draws black rather than failing in the toolkit.
wxColour UsableColour(const wxColour& colour) {
  return colour.IsOk() ? colour : *wxBLACK;
}

}  // namespace tqDCLabels_cpp

// Painting and recording are independent: a context that only records still files the label's
// rectangle.
void tqDC::DrawLabel(tqMath2D& math, const tqTextLabel& label, const tqMathStyle& style) {
  const wxRect r = label.GetRect();
  if (IsDrawing && target_) {
    const wxColour colour = tqDCLabels_cpp::UsableColour(style.colour);
    wxPen pen(colour, 1, wxPENSTYLE_SOLID);
    // A line width of 0 or less is raised to 1.
    pen.SetWidth(std::max(1, style.lineWidth));
    SetPen(pen);
    SetBrush(*wxTRANSPARENT_BRUSH);
    SetTextForeground(colour);
    // Mode 1 paints the label's plain text and other modes its laid-out formula. A label without a
    // formula paints nothing in those modes, but its rectangle is still recorded.
    if (style.mode == 1) {
      math.DrawText(label.text, 0, r.x, r.y);
    } else if (label.formula) {
      // A named local, so that it lasts through the Draw call; a temporary would be gone before
      // the formula is drawn.
      tqMathDisplayScope scope(&math);
      label.formula->Draw(r.x, r.y);
    }
  }
  if (IsRecording) RecordRect(r.x, r.y, r.width, r.height);
}

// Takes a numeric anchor and, with clipToVisible on, leaves out a label outside the view. The
// overload for device points makes no such test.
void tqDC::DrawExpression(const SymExpression& expression, const s_point& anchor,
                          const tqMathStyle& style) {
  if (!IsDrawablePoint(anchor) || !target_) return;
  const wxPoint p = ToDevicePoint(anchor);
  // Declared before the label, which is given its address and so must not outlive it.
  tqMath2D math(this, style);
  const tqTextLabel label(&math, expression, p, 0, style);
  if (clipToVisible) {
    const wxRect r = label.GetRect();
    s_region region;
    GetVisibleRegion(region);
    // The label's rectangle is tested by its diagonal, with the far corner added in double to
    // avoid int overflow. A label rejected here is not recorded either.
    if (!region.meets_segment(
            s_point(ZQReal(r.x), ZQReal(r.y)),
            s_point(ZQReal(double(r.x) + r.width), ZQReal(double(r.y) + r.height))))
      return;
  }
  DrawLabel(math, label, style);
}

void tqDC::DrawExpression(const SymExpression& expression, const wxPoint& anchor,
                          const tqMathStyle& style) {
  if (!target_) return;
  tqMath2D math(this, style);
  const tqTextLabel label(&math, expression, anchor, 0, style);
  DrawLabel(math, label, style);
}

void tqDC::DrawLayout(const MUIObjectPtr& layout, const wxPoint& anchor, const tqMathStyle& style) {
  if (!target_) return;
  tqMath2D math(this, style);
  const tqTextLabel label(&math, layout, anchor, 0, style);
  DrawLabel(math, label, style);
}

void tqDC::DrawName(const ZQName& name, const wxPoint& topLeft, const wxFont* font,
                    const wxColour& colour) {
  const MUIObjectPtr layout = name.ToMUIObject();
  // An empty name neither draws nor records, and leaves the pen, brush and text colour alone.
  if (!target_ || layout->IsEmpty()) return;
  tqMathStyle style;
  style.SetColour(colour);
  // Without a font the style keeps the one it was built with.
  if (font) style.font = font;
  tqMath2D math(this, style);
  tqMathDisplayScope scope(&math);
  FormulaEditor editor(layout);
  // Needed even when nothing is painted, because the recorded rectangle comes from the measured
  // box.
  editor.Measure();
  const wxColour ink = tqDCLabels_cpp::UsableColour(colour);
  SetPen(wxPen(ink, 1, wxPENSTYLE_SOLID));
  SetBrush(*wxTRANSPARENT_BRUSH);
  // The name's text in its own colour too, not whatever the last caller left.
  SetTextForeground(ink);
  if (IsDrawing) editor.Draw(topLeft.x, topLeft.y);
  const MUIBox& box = editor.Root()->Box();
  if (IsRecording) RecordRect(topLeft.x, topLeft.y, box.width + 1, box.height + 1);
}

wxRect tqDC::GetExpressionRect(const SymExpression& expression, const wxPoint& anchor,
                               const tqMathStyle& style) {
  // With no target there is nothing to measure with, so the result is an empty rectangle at the
  // anchor.
  if (!target_) return wxRect(anchor, wxSize(0, 0));
  tqMath2D math(this, style);
  return tqTextLabel(&math, expression, anchor, 0, style).GetRect();
}

wxSize tqDC::MeasureExpression(const SymExpression& expression, const tqMathStyle& style) {
  // Only the size is used, so any anchor would do.
  return GetExpressionRect(expression, wxPoint(0, 0), style).GetSize();
}

wxRect tqDC::GetLayoutRect(const MUIObjectPtr& layout, const wxPoint& anchor,
                           const tqMathStyle& style) {
  if (!target_) return wxRect(anchor, wxSize(0, 0));
  tqMath2D math(this, style);
  return tqTextLabel(&math, layout, anchor, 0, style).GetRect();
}

wxSize tqDC::MeasureLayout(const MUIObjectPtr& layout, const tqMathStyle& style) {
  return GetLayoutRect(layout, wxPoint(0, 0), style).GetSize();
}

// Returns the cached picture of a name, rendering it on first use. A null result tells
// DrawNameLabel to typeset the name directly.
std::shared_ptr<znNameImageBuffer> tqDC::NamePicture(const ZQName& name, const tqMathStyle& style) {
  if (!valueBuffers_ || !target_ || !style.font || !style.font->IsOk()) return nullptr;
  // A picture copied onto a scaled target would be scaled as a bitmap, not typeset at scale.
  double sx = 1, sy = 1;
  target_->GetUserScale(&sx, &sy);
  if (sx != 1 || sy != 1) return nullptr;
  const CEString text = name.ToString();
  if (auto found = valueBuffers_->FindName(text, style)) return found;
  auto picture = std::make_shared<znNameImageBuffer>();
  picture->Render(name, style);
  // An empty picture is not stored, so the next call renders again instead of finding a useless
  // entry.
  if (picture->IsEmpty()) return nullptr;
  valueBuffers_->StoreName(picture);
  return picture;
}

// Returns the label's size whether or not it draws, so a caller can measure with draw set to false
// and paint later.
wxSize tqDC::DrawNameLabel(const ZQName& name, const wxPoint& topLeft, const tqMathStyle& style,
                           bool draw) {
  if (const auto picture = NamePicture(name, style)) {
    if (draw) {
      // The state DrawName leaves behind.
      const wxColour ink = tqDCLabels_cpp::UsableColour(style.colour);
      SetPen(wxPen(ink, 1, wxPENSTYLE_SOLID));
      SetBrush(*wxTRANSPARENT_BRUSH);
      SetTextForeground(ink);
      picture->Draw(*this, topLeft.x, topLeft.y);
    }
    return picture->GetSize();
  }
  // No picture could be used, so the name is measured and drawn through its layout.
  const wxSize size = MeasureLayout(name.ToMUIObject(), style);
  if (draw) DrawName(name, topLeft, style.font, style.colour);
  return size;
}

// The buffer returned may be empty, either new or reset; PreparedValueBuffer is what fills it. It
// is null only when the context has no cache.
std::shared_ptr<znImageBuffer> tqDC::GetValueBuffer(const std::shared_ptr<znValueObject>& value,
                                                    const tqMathStyle& style) {
  std::shared_ptr<znImageBuffer> buffer;
  if (!valueBuffers_) return buffer;
  // Only mode 0 looks for an existing picture; other modes store a new buffer on each call.
  if (style.mode == 0) {
    buffer = valueBuffers_->Find(GetValueSerial(value));
    if (buffer) {
      // A buffer of another type counts as stale too, since it cannot be compared with the value
      // and style.
      const auto* picture = dynamic_cast<const znMath2DImageBuffer*>(buffer.get());
      // A stale picture keeps its slot and is drawn again below.
      if (!picture || !picture->Matches(value, style)) buffer->Reset();
      return buffer;
    }
  }
  buffer = std::make_shared<znMath2DImageBuffer>();
  // Stored while still empty; the picture is drawn into it later through the shared pointer.
  valueBuffers_->Store(buffer, value);
  return buffer;
}

std::shared_ptr<znImageBuffer> tqDC::PreparedValueBuffer(
    const std::shared_ptr<znValueObject>& value, const tqMathStyle& style) {
  std::shared_ptr<znImageBuffer> buffer = GetValueBuffer(value, style);
  if (!buffer) return buffer;
  // Only an empty picture is updated, so one that still matches is reused without drawing.
  if (auto* picture = dynamic_cast<znMath2DImageBuffer*>(buffer.get());
      picture && picture->IsEmpty())
    picture->Update(value, style);
  // If the update produced no picture, null sends the callers to their expression path. This drops
  // only the local pointer.
  if (buffer->IsEmpty()) buffer.reset();
  return buffer;
}

void tqDC::DrawValue(const std::shared_ptr<znValueObject>& value, const wxPoint& centre,
                     const tqMathStyle& style) {
  if (!target_) return;
  if (const auto buffer = PreparedValueBuffer(value, style)) {
    const wxSize size = buffer->GetSize();
    // Half the size is taken off to centre the picture; an odd width of 15 moves it left by 7.
    buffer->Draw(*this, centre.x - size.x / 2, centre.y - size.y / 2);
    return;
  }
  // Without a picture the value is typeset as an expression, whose form depends on the current
  // angle mode.
  DrawExpression(GetValueExpression(value, GetAngleMode()), centre, style);
}

wxSize tqDC::MeasureValue(const std::shared_ptr<znValueObject>& value, const tqMathStyle& style) {
  if (!target_) return wxSize(0, 0);
  // Makes the same choice between picture and expression as DrawValue, so the size belongs to what
  // that method would draw.
  if (const auto buffer = PreparedValueBuffer(value, style)) return buffer->GetSize();
  return MeasureExpression(GetValueExpression(value, GetAngleMode()), style);
}
