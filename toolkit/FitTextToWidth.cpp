// The shortening of a text with an ellipsis to fit a width on a device context.
#include "toolkit/FitTextToWidth.h"

#include <wx/dc.h>

wxString FitTextToWidth(const wxString& text, wxDC* dc, int maxWidth) {
  if (!dc) return wxString();
  if (dc->GetTextExtent(text).GetWidth() <= maxWidth) return text;
  const wxString ellipsis = L"...";
  if (dc->GetTextExtent(ellipsis).GetWidth() > maxWidth) return wxString();
  // From the longest head down: kerning can make a shorter head wider, so no bisection.
  for (size_t n = text.length(); n >= 1; --n) {
    const wxString candidate = text.Left(n) + ellipsis;
    if (dc->GetTextExtent(candidate).GetWidth() <= maxWidth) return candidate;
  }
  return ellipsis;
}
