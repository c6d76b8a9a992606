// The fonts and pens every renderer draws an item with, scaled to the view.
#pragma once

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
// The category's line pen, its width times the view's scale, truncated and at least 1.
wxPen MakeItemPen(const znDisplayProperties& properties, int category,
                  const znViewGeometry* geometry);
// The typeset style of the item's labels: its font as MakeItemFont gives it, its text colour,
// the number format of the "Math" category (16) and the view's scale with zoom (at least 1).
// The caller sets the mode.
tqMathStyle MakeItemMathStyle(znItem& item, const znViewGeometry* geometry);
