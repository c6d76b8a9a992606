// The target of a measure's label that edits the name of the measure's output, whatever part
// was hit.
#include "render/renderers/znOutputNameTarget.h"

std::shared_ptr<znOutputNameTarget> znOutputNameTarget::Make(const znItemHandle& item,
                                                             const wxRect& bounds,
                                                             std::int32_t index) {
  auto request = std::make_shared<znEditRequestOutputName>();
  request->SetItem(item);
  request->rect = bounds;
  return std::make_shared<znOutputNameTarget>(item, index, std::move(request));
}
