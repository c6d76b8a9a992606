// The title band of plot and table boxes: the title in its font scaled by the zoom, shortened
// with "..." to the box's width, centred with a tenth of its height above and below.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class tqDC;

struct znBoxTitle {
  // Sets the scaled font on the context and measures the fitted title; an empty title or a font
  // that is not valid gives no band.
  static znBoxTitle Fit(tqDC& dc, const wxString& title, const wxFont& font, double factor,
                        const wxRect& box);

  // Whether there is a band at all; its height is `height` + 2 `margin`.
  bool band = false;
  wxString text;
  int width = 0;
  int height = 0;
  int margin = 0;
  // Whether the fitted title fits the box's width and height.
  bool fits = false;

  int BandHeight() const { return band ? height + 2 * margin : 0; }
  // The title centred at the box's top in the colour at the alpha, when it fits.
  void Draw(tqDC& dc, const wxColour& colour, int alpha, const wxRect& box) const;
};
