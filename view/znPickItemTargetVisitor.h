// The single best target under a small box, from the shapes recorded at the last paint.
#pragma once

#include <limits>
#include <memory>

#include <wx/gdicmn.h>

#include "document/items/znItem.h"
#include "render/renderers/znItemTarget.h"
#include "view/znImageVisitor.h"
#include "view/znItemExtentStore.h"
#include "view/znPickedItem.h"

class znItemLookup;

class znPickItemTargetVisitor : public znImageVisitor {
 public:
  // Flag 2 lets hidden items be picked too.
  znPickItemTargetVisitor(znDrawView* drawView, int pickFlags, const wxRect& pickBox);

  // Meant to be walked topmost first: a later item of equal rank never takes over.
  void VisitImage(const znItemHandle& item, znItemImage& renderer) override;

  int flags;
  wxRect box;
  std::shared_ptr<znItemTarget> target;
  znPickedItem picked;
  int bestPriority = -1;  // -1: nothing held
  bool bestNeedsInflation = true;
  std::shared_ptr<znItemLookup> lookup;
  // The entry of the item VisitRecordedNear hands over, so the visit need not look it up.
  const znItemExtentStore::Entry* visiting = nullptr;
  // Set once an exact hit of the lowest rank any renderer gives is held: no later item can take
  // over, so the walk may stop.
  bool settled = false;
  // While an exact hit is held, its rank: a later item takes over only by ranking strictly
  // lower, so one whose rank floor is not below this cannot (no bar without an exact hit).
  int rankBar = kNoBar;
  static constexpr int kNoBar = std::numeric_limits<int>::max();
  // Ranks are class codes (or fixed ranks above them): none is below the point's.
  static constexpr int kLowestRank = static_cast<int>(znItemClass::point);
  // The box grown by the widest highlight any category draws: an item recorded wholly outside
  // it cannot be hit.
  wxRect reach;
};
