// The targets of an angle's arc and label, each selecting its own part; the annotation's and
// the constraint's targets hand out their value editor for the label or the whole item.
#include "render/renderers/znAngleTarget.h"

#include "document/items/znAngle.h"
#include "document/items/znItemCast.h"

bool znAngleItemTarget::IsSelected() const {
  const auto angle = AsPtr<znAngle>(item.lock());
  if (!angle) return false;
  if (index == 1) return angle->arcGrabbed;
  if (index == 2) return angle->IsOwnSelected();
  return angle->arcGrabbed || angle->IsOwnSelected();
}

void znAngleItemTarget::SetSelected(bool selected) {
  const auto angle = AsPtr<znAngle>(item.lock());
  if (!angle) return;
  if (index != 2) angle->arcGrabbed = selected;
  if (index != 1) angle->SetOwnSelected(selected);
}

void znAngleValueTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) {
  if (index == 2 || index == -1)
    out = request;
  else
    out.reset();
}
