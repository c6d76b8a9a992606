// The target of a polyline collection's part: the shape (1), the count label (2) or the
// ellipsis (3), each with its own selection; any other index stands for the whole item.
#include "render/renderers/znPolyLineCollectionItemTarget.h"

#include "document/items/znItemCast.h"
#include "document/items/znPolyLineCollection.h"
#include "geometry/solver/gobject.h"

bool znPolyLineCollectionItemTarget::IsPartSelected(const znPolyLineCollection& collection,
                                                    int index) {
  switch (index) {
    case 1: {
      const gobject_ptr shape = collection.GetGeometry();
      return shape && shape->is_flagged();
    }
    case 2: return collection.IsCompanionSelected();
    case 3: return collection.ownSelected;
    default: return false;
  }
}

bool znPolyLineCollectionItemTarget::IsSelected() const {
  const auto collection = AsPtr<znPolyLineCollection>(item.lock());
  if (!collection) return false;
  if (index >= 1 && index <= 3) return IsPartSelected(*collection, index);
  return collection->IsCompanionSelected() || collection->ownSelected;
}

void znPolyLineCollectionItemTarget::SetSelected(bool selected) {
  const auto collection = AsPtr<znPolyLineCollection>(item.lock());
  if (!collection) return;
  switch (index) {
    case 1:
      if (const gobject_ptr shape = collection->GetGeometry())
        shape->set_c(gobject::c_flagged, selected);
      return;
    case 2: collection->SetCompanionSelected(selected); return;
    case 3: collection->ownSelected = selected; return;
    // The whole item: its members' protection follows too.
    default: collection->SetSelected(selected); return;
  }
}

void znPolyLineCollectionItemTarget::CreateEditRequest(std::shared_ptr<znEditRequest>& out,
                                                       znDoc*) {
  if (index == 2 || index == 0)
    out = request;
  else
    out.reset();
}
