// The placement rules written once over what each stores: a rule derives from
// znPlacementRule<itself, its placement>, which clones the rule and copies the placement.
#pragma once

#include <memory>

#include "document/items/znAttachedItemBehavior.h"

// A rule's clone, and the copy of its placement from a rule of its class (or one derived from
// it); any other rule leaves the placement as it is. What Rule stores beyond the Placement (a
// preset, a remembered point) is not copied.
template <class Rule, class Placement>
class znPlacementRule : public znAttachedItemBehavior, public Placement {
 public:
  std::shared_ptr<znAttachedItemBehavior> Clone() const override {
    return std::make_shared<Rule>(static_cast<const Rule&>(*this));
  }
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override {
    if (const auto* same = dynamic_cast<const Rule*>(other.get()))
      static_cast<Placement&>(*this) = static_cast<const Placement&>(*same);
  }
};

// An offset from a point the parents give, in model units.
struct znOffsetPlacement {
  s_vector offset = s_vector(0, 0);
};

// Parent 0's position, (0, 0) when it has none; false when the parent is gone.
bool ParentAnchor(const znAttachedItem& item, s_vector& anchor);

// Hangs the item on parent 0's anchor point with the offset: the offset is kept while the parent
// is gone, and scales with the view.
template <class Rule>
class znAnchorOffsetRule : public znPlacementRule<Rule, znOffsetPlacement> {
 public:
  s_point GetPosition(const znAttachedItem& item, bool) override {
    s_vector anchor(0, 0);
    if (!ParentAnchor(item, anchor)) return s_point(0, 0);
    return anchor + this->offset;
  }
  void SetPosition(const znAttachedItem& item, const s_point& point, bool) override {
    s_vector anchor(0, 0);
    if (ParentAnchor(item, anchor)) this->offset = point - anchor;
  }
  void Scale(ZQReal factor) override { this->offset *= factor; }
};
