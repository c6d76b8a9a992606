// The relation signs of result labels (similar, double arrow, colon), drawn as their Unicode
// characters in DejaVu Sans.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

class tqDC;
class znImageBuffer;

class znSymbolDisplay {
 public:
  // The process-wide display, made on first use. GUI thread only.
  static znSymbolDisplay& Get();

  // The sign's character: code 1 the similar sign, 2 the double right arrow, 3 the colon;
  // empty for any other code.
  static wxString SymbolText(int code);
  // Draws the sign with its top-left at (x, y) in the given point size and the context's text
  // colour; the context's font is left as it was. Other codes draw nothing. On a canvas (a
  // context lent the value pictures, unscaled) the sign is copied from a picture typeset once.
  void Draw(tqDC* dc, int x, int y, int code, int pointSize = 12);
  // The sign's size; 0 x 0 for other codes or without a context.
  wxSize Measure(tqDC* dc, int code, int pointSize = 12);

 private:
  znSymbolDisplay() = default;
  wxFont FontOfSize(int pointSize) const;
  // The sign's picture for a canvas, made on first use; null where the sign is typeset.
  std::shared_ptr<znImageBuffer> PictureFor(tqDC* dc, int code, int pointSize);

  // By sign, point size and colour; emptied past kMostPictures.
  std::map<std::tuple<int, int, std::uint32_t>, std::shared_ptr<znImageBuffer>> pictures_;
  static constexpr std::size_t kMostPictures = 256;
};
