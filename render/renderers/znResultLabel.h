// Result labels: a result's name, relation sign and value typeset beside the figure, placed by
// label flags and recorded as one clickable rectangle.
#pragma once

#include <wx/gdicmn.h>

#include <memory>

#include "document/results/znResult.h"
#include "document/results/znResultSettings.h"
#include "engine/nodes/ZQName.h"
#include "geometry/numeric/s_vector.h"
#include "render/drawing/tqMathStyle.h"

class tqDC;
class znLabelImageBuffer;

// Label flags.
enum : int {
  kLabelHasName = 0x01,           // the name and the relation sign
  kLabelCentred = 0x02,           // centred on the anchor, else the anchor is the top-left corner
  kLabelOutputVisibility = 0x08,  // the value's visibility is the output window's
  kLabelSignWhenHidden = 0x10,    // the relation sign even when the value is hidden
  kLabelNoNameText = 0x20,        // never the name's text; no name part while the value is hidden
};

// Whether the label shows the result's value: the output window's rule with
// kLabelOutputVisibility, else the figure's.
bool IsResultValueShown(const znResultSettings& settings, int flags);
// The result's show-intermediate setting into the style.
void SetStyleFromResult(tqMathStyle& style, const znResult& result);

// The label's name part, made per call.
class znResultLabelName {
 public:
  znResultLabelName(int labelFlags, const znResult& result, int symbol)
      : flags(labelFlags), name(result.name), settings(result.settings), symbolCode(symbol) {}

  // Draws (or only measures) the name, the relation sign, a space and, in mode 1, the similar
  // sign, from the top-left point; answers their width and the largest height.
  wxSize Draw(tqDC* dc, const wxPoint& topLeft, const tqMathStyle& style, bool draw) const;

  int flags;
  ZQName name;
  znResultSettings settings;
  int symbolCode;
};

// Where a label's parts go.
struct znResultLabelLayout {
  wxRect label;
  wxRect name;
  wxRect value;

  // The parts' sizes placed about the anchor by the flags (integer halves).
  static znResultLabelLayout Place(const wxPoint& anchor, int flags, const wxSize& name,
                                   const wxSize& value);
};

// Draws the value centred on the point (or only measures it): "(Stopped)" and
// "(Calculating...)" while there is none, the stored text when there is one; 0 x 0 when the
// value is hidden.
wxSize DrawResultValue(tqDC* dc, const znResult& result, const wxPoint& centre,
                       const tqMathStyle& style, int flags, bool draw);
znResultLabelLayout LayoutResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                                      const tqMathStyle& style, int flags,
                                      const znResultLabelName& name);
// The sizes of a label's name part and value, measured once: a renderer that sizes its label
// before placing it draws it from them without typesetting the name again.
struct znResultLabelParts {
  wxSize name;
  wxSize value;

  wxSize Size() const {
    return znResultLabelLayout::Place(wxPoint(0, 0), 0, name, value).label.GetSize();
  }
};
znResultLabelParts MeasureResultLabelParts(tqDC* dc, const znResult& result,
                                           const tqMathStyle& style, int flags);
// Draws the label and files everything recorded under the current index as one rectangle;
// answers the label's rectangle (empty without a context).
wxRect DrawResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                       const tqMathStyle& style, int flags);
// The same with the parts as measured for the result, style and flags.
wxRect DrawResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                       const tqMathStyle& style, int flags, const znResultLabelParts& parts);
// The anchor rounded half away from zero.
wxRect DrawResultLabelAt(tqDC* dc, const znResult& result, const s_point& anchor,
                         const tqMathStyle& style, int flags);
wxRect DrawResultLabelAt(tqDC* dc, const znResult& result, const s_point& anchor,
                         const tqMathStyle& style, int flags, const znResultLabelParts& parts);
// The label composed once into a picture of the context's lent cache from its parts as drawn
// with it, found again while nothing it shows changes; empty where the label is drawn from its
// parts (no cache, no font in the style, a scaled target, the numeric text of mode 1, nothing
// to show).
std::shared_ptr<znLabelImageBuffer> ResultLabelPicture(tqDC* dc, const znResult& result,
                                                       const tqMathStyle& style, int flags);
// The picture's parts' sizes.
znResultLabelParts PartsOf(const znLabelImageBuffer& picture);
// As DrawResultLabelAt with the picture's parts: the picture copied, what drawing the parts
// records recorded, the context left as drawing them leaves it.
wxRect DrawResultLabelPictureAt(tqDC* dc, const znLabelImageBuffer& picture, const znResult& result,
                                const s_point& anchor, const tqMathStyle& style, int flags);
wxRect MeasureResultLabel(tqDC* dc, const znResult& result, const wxPoint& anchor,
                          const tqMathStyle& style, int flags);
wxSize GetResultLabelSize(tqDC* dc, const znResult& result, const tqMathStyle& style, int flags);
