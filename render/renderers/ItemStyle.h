// The fonts and pens every renderer draws an item with, scaled to the view.
#pragma once

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

#include "render/drawing/tqMathStyle.h"

class tqDC;
class znDisplayProperties;
class znItem;
class znViewGeometry;

// The item's text font for its category; its point size times the view's scale with zoom,
// truncated and at least 1. Unscaled without a geometry.
wxFont MakeItemFont(znItem& item, const znViewGeometry* geometry);
// The width of one character of that font on the context, whose font is left as it was; 0
// without a context.
int GetItemCharWidth(tqDC* dc, const znViewGeometry* geometry, znItem& item);
// The category's line pen, its width times the view's scale, truncated and at least 1. The
// last pen made is handed out again (sharing its data) while what it was made from stays the
// same: a paint draws item after item with few pens.
wxPen MakeItemPen(const znDisplayProperties& properties, int category,
                  const znViewGeometry* geometry);
// The same pen, made anew.
wxPen MakeItemPenAfresh(const znDisplayProperties& properties, int category,
                        const znViewGeometry* geometry);
// A solid pen of the width and a solid brush, both of the colour; the last ones made are handed
// out again while the colour and width stay.
struct SolidInk {
  wxColour colour;
  int width = 0;
  wxPen pen;
  wxBrush brush;
};
const SolidInk& MakeSolidInk(const wxColour& colour, int width);
// The typeset style of the item's labels: its font as MakeItemFont gives it, its text colour,
// the number format of the "Math" category (16) and the view's scale with zoom (at least 1).
// The caller sets the mode.
tqMathStyle MakeItemMathStyle(znItem& item, const znViewGeometry* geometry);
