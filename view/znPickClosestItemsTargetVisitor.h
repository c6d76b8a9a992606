// Every target whose outline lies under a small box, best first, from the shapes recorded at
// the last paint.
#pragma once

#include <limits>
#include <list>
#include <memory>

#include <wx/gdicmn.h>

#include "render/renderers/znItemTarget.h"
#include "view/znImageVisitor.h"
#include "view/znItemExtentStore.h"

class znItemLookup;

class znPickClosestItemsTargetVisitor : public znImageVisitor {
 public:
  // Flag 2 lets hidden items be picked too and keeps every hit whatever its class.
  znPickClosestItemsTargetVisitor(znDrawView* drawView, int pickFlags, const wxRect& pickBox);

  // Meant to be walked bottom first: the front is then the topmost hit of the lowest class.
  void VisitImage(const znItemHandle& item, znItemImage& renderer) override;
  // Envelopes are never offered.
  void VisitEnvelope(znEnvelope&, const znItemHandle&) override {}

  int flags;
  wxRect box;
  std::list<std::shared_ptr<znItemTarget>> result;
  int bestClass = -1;
  // Without flag 2, once a hit is kept, its class: an item of a higher class adds nothing.
  int classBar = kNoBar;
  static constexpr int kNoBar = std::numeric_limits<int>::max();
  std::shared_ptr<znItemLookup> lookup;
  // The entry of the item VisitRecordedNear hands over, so the visit need not look it up.
  const znItemExtentStore::Entry* visiting = nullptr;
  // The box grown by the widest highlight any category draws: an item recorded wholly outside
  // it cannot be hit.
  wxRect reach;
};
