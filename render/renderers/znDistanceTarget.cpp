// The targets of a distance's parts: the label's value editor; the dimension (key 0) opens
// none of its own.
#include "render/renderers/znDistanceTarget.h"

void znDistanceTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc* document) {
  if (index == 0) {
    out.reset();
    return;
  }
  znItemTargetWithRequest::CreateEditRequest(out, document);
}
