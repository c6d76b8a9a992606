// The targets of a direction's mark and label, each selecting its own part; the annotation's
// and the constraint's label hand out their value editor.
#include "render/renderers/znDirectionTarget.h"

#include "document/items/znDirection.h"
#include "document/items/znItemCast.h"

bool znDirectionItemTarget::IsSelected() const {
  const auto direction = AsPtr<znDirection>(item.lock());
  if (!direction) return false;
  if (index == 1) return direction->markerGrabbed;
  if (index == 2) return direction->IsOwnSelected();
  return direction->markerGrabbed || direction->IsOwnSelected();
}

void znDirectionItemTarget::SetSelected(bool selected) {
  const auto direction = AsPtr<znDirection>(item.lock());
  if (!direction) return;
  if (index != 2) direction->markerGrabbed = selected;
  if (index != 1) direction->SetOwnSelected(selected);
}

void znDirectionValueTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) {
  if (index == 2 || index == -1)
    out = request;
  else
    out.reset();
}
