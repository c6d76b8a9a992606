// Formulas, names and texts measured or drawn into bitmaps for windows other than the figure.
#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include "engine/layout/MUIObject.h"

class ZQName;

// The name's formula at (0, 0) of the bitmap, after clearing it with the brush when one is
// given; a null font keeps the context's.
void RenderNameToBitmap(wxBitmap& bitmap, const ZQName& name, const wxFont* font,
                        const wxColour& colour, const wxBrush* background);
void RenderTextToBitmap(wxBitmap& bitmap, const wxString& text, const wxFont* font,
                        const wxColour& colour, const wxBrush* background);
// The layout's size plus 1 each way, measured on the anti-aliased context.
wxSize MeasureFormula(const MUIObjectPtr& layout, const wxFont* font);
wxSize MeasureName(const ZQName& name, const wxFont* font);
