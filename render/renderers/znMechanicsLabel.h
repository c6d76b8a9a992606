// The value label of a mass or a moment: the value typeset beside its symbol, clear of it by the
// symbol's radius and half the label's diagonal, moved by the user's offset; and its editor.
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "geometry/numeric/s_vector.h"

class tqDC;
class znEditRequest;
class znItem;
class znItemImage;
class znResult;
class znViewGeometry;

namespace znMechanicsLabel {

// Under index 1, with the value icon beside it; the centre lies `radius` + half the diagonal
// from the symbol's centre along the unit direction, plus the device offset.
void Draw(znItemImage& image, tqDC* dc, const znViewGeometry* geometry, znItem& item,
          const znResult& value, const s_point& centre, const s_vector& direction, double radius,
          const s_vector& offset, int flags);
// The symbolic editor of the item's value over the rectangle, starting from the text.
std::shared_ptr<znEditRequest> ValueRequest(const znItemHandle& item, const wxRect& bounds,
                                            const wxString& text);

}  // namespace znMechanicsLabel
