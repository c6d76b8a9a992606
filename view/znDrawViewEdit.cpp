// The start of an in-place edit: the item's editable value found on the canvas, its request and
// the editor its kind names.
#include <memory>

#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocUndo.h"
#include "document/znItem.h"
#include "render/drawing/tqExtentRecorder.h"
#include "render/renderers/znEditRequest.h"
#include "render/renderers/znItemImage.h"
#include "render/renderers/znItemTarget.h"
#include "view/geometry/znViewGeometry.h"
#include "view/znDrawView.h"

bool znDrawView::StartTargetEdit(const std::shared_ptr<znEditRequest>& request,
                                 const std::shared_ptr<znDocUndo>& undo,
                                 const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                                 wxKeyEvent* typed, bool resetToSelect) {
  if (!request || !request->item.lock()) return false;
  if (resetToSelect) SetSelectMode();
  if (!editStarter) return false;
  EditStart start;
  start.request = request;
  start.undo = undo;
  start.resolveScope = resolveScope;
  start.resetToSelect = resetToSelect;
  if (typed) start.typed = typed->GetUnicodeKey();
  return editStarter(start);
}

bool znDrawView::EditNewItem(const znItemHandle& item, const std::shared_ptr<znDocUndo>& undo,
                             const std::shared_ptr<znDocResolveConstraints>& resolveScope,
                             wxKeyEvent* typed, bool resetToSelect) {
  // The measuring pass of a paint records where the item's value is drawn now.
  PaintCanvasNow();
  const std::shared_ptr<znItem> locked = item.lock();
  if (!locked) return false;
  znItemImage* renderer = images.GetFor(*locked);
  if (!renderer) return false;
  const int key = renderer->EditTargetIndex();
  if (key < 0) return false;
  tqExtentRecorder shapes;
  if (!itemExtents.Get(item, shapes)) return false;
  const wxRect bounds = shapes.GetKeyBounds(key);
  if (bounds.IsEmpty()) return false;
  std::shared_ptr<znItemTarget> target;
  renderer->CreateTarget(target, item, bounds, key);
  znDoc* document = GetDoc();
  if (!target || !document) return false;
  const znViewGeometry* inUse = GetGeometry();
  const znViewGeometry copy = inUse ? znViewGeometry(*inUse) : znViewGeometry();
  std::shared_ptr<znEditRequest> request;
  target->CreateEditRequest(request, document, &copy);
  if (!request) return false;
  request->SetItem(item);
  return StartTargetEdit(request, undo, resolveScope, typed, resetToSelect);
}
