// The text and place of one axis tick label: plain numbers, degrees and fractions of pi.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

struct znTickLabel {
  // Value modes: plain, degrees, fractions of pi with denominators up to 32, fractions of pi
  // with denominators 6 or 3.
  enum Mode { kPlain = 0, kDegrees = 1, kPiFractions = 2, kPiSixths = 3 };

  // The label of the tick at `value` on an axis whose ticks are `step` apart. Numbers are
  // spelled in the C locale's way, and large values never wrap.
  static wxString Format(double value, double step, int mode);

  // Where the text's top-left corner goes for a tick at `anchor`: placement 0 left of the tick,
  // 1 right, 2 above, 3 below; above and below, a staggered label wider than the tick spacing
  // moves one text height further out.
  static wxPoint Place(int placement, const wxPoint& anchor, const wxSize& text,
                       const wxSize& character, int spacing, bool stagger);
};
