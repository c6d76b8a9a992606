// The base of the distance items.
#include "document/items/znDistance.h"

#include <memory>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znLineLineAttachment.h"
#include "document/items/znPoint.h"
#include "document/items/znPointLineAttachment.h"
#include "document/items/znTwoPointAttachment.h"

namespace znDistanceFile {

// The attachment for the parents' kinds; none for any other pair.
std::shared_ptr<znAttachedItemBehavior> AttachmentFor(const znItemHandle& parent0,
                                                      const znItemHandle& parent1) {
  // Each handle is locked once, so all four kind tests below look at the same two objects.
  const std::shared_ptr<znItem> a = parent0.lock(), b = parent1.lock();
  const bool pointA = Is<znPoint>(a);
  const bool pointB = Is<znPoint>(b);
  const bool lineA = Is<znLine>(a);
  const bool lineB = Is<znLine>(b);
  if (pointA && pointB) return std::make_shared<znTwoPointAttachment>();
  // Either order gives the same attachment, and nothing passed here says which parent is the
  // point.
  if ((pointA && lineB) || (lineA && pointB)) return std::make_shared<znPointLineAttachment>();
  if (lineA && lineB) return std::make_shared<znLineLineAttachment>();
  return nullptr;
}

}  // namespace znDistanceFile

// The attachment is chosen once, from the same two handles that fill slots 0 and 1.
znDistance::znDistance(const znItemHandle& parent0, const znItemHandle& parent1) {
  SetParent(parent0, 0);
  SetParent(parent1, 1);
  SetAttachment(znDistanceFile::AttachmentFor(parent0, parent1));
}

znDistance::~znDistance() = default;

s_point znDistance::GetEndPoint(int index) const {
  s_point point(0, 0);
  const auto attachment = std::dynamic_pointer_cast<znTwoPointAttachment>(GetAttachment());
  // The failed call may already have written to point, so a fresh origin is returned.
  if (!attachment || !attachment->GetEndPoint(*this, point, index)) return s_point(0, 0);
  return point;
}

bool znDistance::Connects(const gobject_ptr& a, const gobject_ptr& b) const {
  const gobject_ptr first = GetParentGeometry(0), second = GetParentGeometry(1);
  // Without this test, two missing parents would match two null arguments.
  if (!first || !second) return false;
  // Objects are compared by address, so equal coordinates do not make a match.
  return (first.Get() == a.Get() && second.Get() == b.Get()) ||
         (first.Get() == b.Get() && second.Get() == a.Get());
}
