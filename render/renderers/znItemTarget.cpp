// The part of a drawn item that a click hit: the base of every renderer's targets.
#include "render/renderers/znItemTarget.h"

#include "document/items/znItem.h"

// Gives targets their default behaviour. The item is reached through a handle locked at the time
// of asking, so a target can outlive its item. A request for an editor passes from the overload
// with the view to the one without, which derived targets override.
void znItemTarget::Activate(znDoc*) {}

bool znItemTarget::IsSelected() const {
  const std::shared_ptr<znItem> locked = item.lock();
  return locked && locked->IsSelected();
}

void znItemTarget::SetSelected(bool selected) {
  if (const std::shared_ptr<znItem> locked = item.lock()) locked->SetSelected(selected);
}

void znItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc* document,
                                     const znViewGeometry*) {
  CreateEditRequest(request, document);
}

void znItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& request, znDoc*) {
  // Clears whatever the caller's pointer held before.
  request.reset();
}

int znItemTarget::GetItemClass() const {
  const std::shared_ptr<znItem> locked = item.lock();
  return locked ? static_cast<int>(locked->GetItemClass()) : 99;
}

void znItemTargetWithRequest::CreateEditRequest(std::shared_ptr<znEditRequest>& out, znDoc*) {
  out = request;
}
