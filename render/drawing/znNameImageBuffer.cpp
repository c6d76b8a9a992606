// The cached picture of one typeset name.
#include "render/drawing/znNameImageBuffer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "engine/nodes/ZQName.h"
#include "engine/parser/FormulaEditor.h"
#include "render/drawing/tqMath2D.h"
#include "toolkit/wxGCDCEx.h"

znNameImageBuffer::~znNameImageBuffer() = default;

void znNameImageBuffer::Render(const ZQName& name, const tqMathStyle& style) {
  text_ = name.ToString();
  key_ = tqMathStyleKey(style);
  const MUIObjectPtr layout = name.ToMUIObject();
  // Measured on a throw-away context of the same kind as the picture's, so the sizes agree.
  wxBitmap one(1, 1);
  wxMemoryDC memory(one);
  wxGCDCEx measuring(memory);
  tqDC measure(&measuring);
  const wxSize size = measure.MeasureLayout(layout, style);
  if (layout->IsEmpty() || size.x <= 0 || size.y <= 0) {
    Reset();
    return;
  }
  // Drawn in black; the darkness becomes the colour's alpha.
  tqDC& dc = BeginTinted(size, style.colour.IsOk() ? style.colour : *wxBLACK);
  if (!dc.GetDC()) return;
  dc.IsRecording = false;
  tqMathStyle ink;
  ink.SetColour(*wxBLACK);
  ink.font = style.font;
  tqMath2D math(&dc, ink);
  tqMathDisplayScope scope(&math);
  FormulaEditor editor(layout);
  editor.Measure();
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetTextForeground(*wxBLACK);
  editor.Draw(0, 0);
  Finish();
}
