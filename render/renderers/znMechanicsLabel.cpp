// The value label of a mass or a moment: the value typeset beside its symbol, clear of it by the
// symbol's radius and half the label's diagonal, moved by the user's offset; and its editor.
#include "render/renderers/znMechanicsLabel.h"

#include <cmath>

#include "document/results/znResult.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

namespace znMechanicsLabel {

void Draw(znItemImage& image, tqDC* dc, const znViewGeometry* geometry, znItem& item,
          const znResult& value, const s_point& centre, const s_vector& direction, double radius,
          const s_vector& offset, int flags) {
  tqMathStyle style = MakeItemMathStyle(item, geometry);
  style.mode = 0;
  dc->SetTargetKey(1);
  wxRect label = MeasureResultLabel(dc, value, wxPoint(0, 0), style, flags);
  const int diagonal = static_cast<int>(
      std::sqrt(double(label.width) * label.width + double(label.height) * label.height));
  const double clear = radius + diagonal / 2;
  const s_point at(centre.x.value + clear * direction.x.value + offset.x.value,
                   centre.y.value + clear * direction.y.value + offset.y.value);
  label.Offset(static_cast<int>(at.x.value), static_cast<int>(at.y.value));
  image.DrawIconBeside(dc, &item, label);
  DrawResultLabelAt(dc, value, at, style, flags);
}

std::shared_ptr<znEditRequest> ValueRequest(const znItemHandle& item, const wxRect& bounds,
                                            const wxString& text) {
  auto request = std::make_shared<znEditRequestSymbolic>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(text);
  return request;
}

}  // namespace znMechanicsLabel
