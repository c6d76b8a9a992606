// The cached picture of one typeset formula.
#include "render/drawing/znMath2DImageBuffer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

#include <algorithm>

#include "document/results/znValueObject.h"
#include "render/drawing/AngleMode.h"
#include "render/drawing/tqMath2D.h"
#include "render/drawing/tqTextLabel.h"
#include "toolkit/wxGCDCEx.h"

znMath2DImageBuffer::~znMath2DImageBuffer() = default;

void znMath2DImageBuffer::Render(const SymExpression& expression, const tqMathStyle& style,
                                 const wxColour* background, const wxSize* padding,
                                 const wxSize* minimum) {
  StoreStyleKey(style);
  // Measured on a throw-away context of the same kind as the picture's, so the sizes agree.
  wxBitmap one(1, 1);
  wxMemoryDC memory(one);
  wxGCDCEx measuring(memory);
  tqDC measure(&measuring);
  tqMath2D math(&measure, style);
  const tqTextLabel label(&math, expression, wxPoint(0, 0), 1, style);
  labelWidth_ = label.width;
  labelHeight_ = label.height;
  if (labelWidth_ <= 0 || labelHeight_ <= 0) {
    Reset();
    return;
  }
  wxSize size(labelWidth_, labelHeight_);
  if (padding) size += *padding;
  if (minimum) size.IncTo(*minimum);

  tqMathStyle drawing = style;
  if (!drawing.colour.IsOk()) drawing.colour = *wxBLACK;
  tqDC* dc = nullptr;
  if (background) {
    const wxBrush brush(*background);
    dc = &Begin(size, &brush);
  } else if (ScreenWantsMasks()) {
    // In its colour on white, which turns transparent; white ink goes on black, or it would
    // vanish with the background.
    const bool whiteInk = drawing.colour.GetRGB() == wxWHITE->GetRGB();
    dc = &BeginMasked(size, whiteInk ? wxBLACK_BRUSH : wxWHITE_BRUSH);
  } else {
    // Drawn in black; the darkness becomes the style colour's alpha.
    dc = &BeginTinted(size, drawing.colour);
    drawing.colour = *wxBLACK;
  }
  if (!dc->GetDC()) return;
  dc->IsRecording = false;
  tqMath2D painter(dc, drawing);
  painter.caretShown = false;
  dc->DrawLabel(painter, label, drawing);
  Finish();
}

void znMath2DImageBuffer::Update(const std::shared_ptr<znValueObject>& value,
                                 const tqMathStyle& style) {
  serial_ = GetValueSerial(value);
  Render(GetValueExpression(value, GetAngleMode()), style);
}

bool znMath2DImageBuffer::Matches(const std::shared_ptr<znValueObject>& value,
                                  const tqMathStyle& style) const {
  return !IsEmpty() && serial_ == GetValueSerial(value) && IsStyleCurrent(style);
}
