// The target of a measure's label that edits the name of the measure's output, whatever part
// was hit.
#pragma once

#include "render/renderers/znItemTarget.h"

class znOutputNameTarget : public znItemTargetWithRequest {
 public:
  using znItemTargetWithRequest::znItemTargetWithRequest;

  // A name editor bound to the item, opening over the rectangle.
  static std::shared_ptr<znOutputNameTarget> Make(const znItemHandle& item, const wxRect& bounds,
                                                  std::int32_t index);
};
