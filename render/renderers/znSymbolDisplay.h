// The relation signs of result labels (similar, double arrow, colon), drawn as their Unicode
// characters in DejaVu Sans.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class tqDC;

class znSymbolDisplay {
 public:
  // The process-wide display, made on first use. GUI thread only.
  static znSymbolDisplay& Get();

  // The sign's character: code 1 the similar sign, 2 the double right arrow, 3 the colon;
  // empty for any other code.
  static wxString SymbolText(int code);
  // Draws the sign with its top-left at (x, y) in the given point size; the context's font is
  // left as it was. Other codes draw nothing.
  void Draw(tqDC* dc, int x, int y, int code, int pointSize = 12);
  // The sign's size; 0 x 0 for other codes or without a context.
  wxSize Measure(tqDC* dc, int code, int pointSize = 12);

 private:
  znSymbolDisplay() = default;
  wxFont FontOfSize(int pointSize) const;
};
