// The point item: a figure point over one point object of the constraint graph.
#include "document/items/znPoint.h"

#include <wx/intl.h>

#include "document/items/znItemCast.h"

znPoint::znPoint(const gobject_ptr& object) : object_(object) {}

znPoint::~znPoint() = default;

wxString znPoint::GetTypeName() const {
  return _("point");
}

bool znPoint::GetNumericPosition(s_vector& at) const {
  // Without a point object the caller's vector is left untouched.
  if (!object_) return false;
  at = object_->position();
  return true;
}

bool znPoint::FindAnchorPoint(s_point& anchor) const {
  if (!object_) return false;
  anchor = object_->position();
  return true;
}

bool znPoint::IsEquivalentTo(const znItemHandle& other) const {
  const std::shared_ptr<znItem> item = other.lock();
  const auto* point = AsPtr<const znPoint>(item.get());
  // The item itself is excluded, so a point is not its own duplicate.
  return point && point != this && IsAtSamePosition(point->object_);
}

bool znPoint::IsAtSamePosition(const gobject_ptr& point) const {
  // A missing point object on either side stands for the origin, so two missing ones count as the
  // same position.
  const s_point there = point ? point->position() : s_point(0, 0);
  const s_point here = object_ ? object_->position() : s_point(0, 0);
  const ZQReal gap = (there - here).length();
  // A gap that is not finite never counts as the same position.
  return gap.IsFinite() && gap.value == 0;
}
