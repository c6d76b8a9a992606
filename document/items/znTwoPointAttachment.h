// Places a label beside the segment between two end points: its side, its distance from the
// segment's line and its shift from the midpoint; the distance labels and their kin.
#pragma once

#include "document/items/znAttachedItemBehavior.h"

class znTwoPointAttachment : public znAttachedItemBehavior {
 public:
  // The segment's frame: midpoint, unit direction from the first end to the second, unit normal.
  struct Frame {
    s_point origin = s_point(0, 0);
    s_vector direction = s_vector(1, 0);
    s_vector normal = s_vector(0, 1);
  };

  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  // A drag may leave the label closer than its clearance; the clamp is off until the parents
  // change again.
  void Translate(znAttachedItem& item, const s_vector& displacement) override;
  void OnParentsChanged(znAttachedItem& item) override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  void Scale(ZQReal factor) override;
  // Side, distance and shift; the gap and the clamp flags stay.
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;
  // The end point at index 0 or 1: here the position of the point item at that parent index.
  virtual bool GetEndPoint(const znAttachedItem& item, s_point& point, int index) const;
  virtual bool GetFrame(const znAttachedItem& item, Frame& frame) const;

  bool side = true;
  ZQReal distance = 0;
  ZQReal along = 0;
  ZQReal gap = 0;
  bool clampNegative = false;
  bool savedClamp = false;

 protected:
  // Half the label box across the segment plus the gap, in constant-clearance mode only.
  ZQReal Clearance(const znAttachedItem& item, const Frame& frame, bool withoutClearance) const;
};
