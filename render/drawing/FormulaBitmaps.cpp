// Formulas, names and texts measured or drawn into bitmaps.
#include "render/drawing/FormulaBitmaps.h"

#include <wx/dcmemory.h>
#include <wx/pen.h>

#include "engine/nodes/ZQName.h"
#include "engine/parser/FormulaEditor.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"
#include "toolkit/wxGCDCEx.h"

namespace FormulaBitmaps_cpp {

// Draws into the bitmap through a memory context set up with the font, brush and colour; the
// callback gets the drawing context and the style.
template <typename Paint>
void PaintBitmap(wxBitmap& bitmap, const wxFont* font, const wxColour& colour,
                 const wxBrush* background, Paint paint) {
  // If the bitmap is not valid or cannot be selected into the context, paint is not called and
  // nothing changes.
  if (!bitmap.IsOk()) return;
  wxMemoryDC memory(bitmap);
  if (!memory.IsOk()) return;
  // An invalid colour falls back to black, and the same ink then serves the pen, the plain text
  // and the formula style.
  const wxColour ink = colour.IsOk() ? colour : *wxBLACK;
  if (font && font->IsOk()) memory.SetFont(*font);
  if (background) memory.SetBackground(*background);
  memory.SetPen(wxPen(ink, 1, wxPENSTYLE_SOLID));
  memory.SetTextForeground(ink);
  tqDC dc(&memory);
  tqMathStyle style;
  style.SetColour(ink);
  if (font) style.font = font;
  paint(dc, style);
  // Taking the bitmap out of the context ends the context's hold on it, so the caller can read it
  // or select it elsewhere.
  memory.SelectObject(wxNullBitmap);
}

}  // namespace FormulaBitmaps_cpp

void RenderNameToBitmap(wxBitmap& bitmap, const ZQName& name, const wxFont* font,
                        const wxColour& colour, const wxBrush* background) {
  const MUIObjectPtr layout = name.ToMUIObject();
  // An empty name returns before any painting, so the bitmap is not cleared either, even when a
  // brush is given.
  if (layout->IsEmpty()) return;
  FormulaBitmaps_cpp::PaintBitmap(bitmap, font, colour, background,
                                  [&](tqDC& dc, const tqMathStyle& style) {
                                    tqMath2D math(&dc, style);
                                    math.caretShown = false;
                                    tqMathDisplayScope scope(&math);
                                    FormulaEditor editor(layout);
                                    // The layout is measured in the same context, font and style
                                    // that Draw then uses.
                                    editor.Measure();
                                    if (background) dc.Clear();
                                    if (dc.IsDrawing) editor.Draw(0, 0);
                                  });
}

// There is no layout to be empty here, so an empty text still clears the bitmap when a brush is
// given.
void RenderTextToBitmap(wxBitmap& bitmap, const wxString& text, const wxFont* font,
                        const wxColour& colour, const wxBrush* background) {
  FormulaBitmaps_cpp::PaintBitmap(bitmap, font, colour, background,
                                  [&](tqDC& dc, const tqMathStyle&) {
                                    if (background) dc.Clear();
                                    dc.DrawText(text, 0, 0);
                                  });
}

wxSize MeasureFormula(const MUIObjectPtr& layout, const wxFont* font) {
  if (layout->IsEmpty()) return wxSize(0, 0);
  // Nothing is drawn: the one-pixel bitmap only gives the memory context a surface to measure on.
  wxBitmap one(1, 1);
  wxMemoryDC memory(one);
  wxGCDCEx graphics(memory);
  tqDC dc(&graphics);
  tqMathStyle style;
  if (font) style.font = font;
  tqMath2D math(&dc, style);
  tqMathDisplayScope scope(&math);
  FormulaEditor editor(layout);
  editor.Measure();
  const MUIBox& box = editor.Root()->Box();
  // A box of 40 by 12 gives 41 by 13; an empty layout has already returned 0 by 0.
  return wxSize(box.width + 1, box.height + 1);
}

wxSize MeasureName(const ZQName& name, const wxFont* font) {
  return MeasureFormula(name.ToMUIObject(), font);
}
