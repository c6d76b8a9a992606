// Places the label of a line's direction on a ray from a point of the line, measured against the
// horizontal through that point.
#pragma once

#include <cstdint>

#include "document/items/znLineLineAngleAttachment.h"

class znLineAngleAttachment : public znLineLineAngleAttachment {
 public:
  // Reference 0: the label follows the bisector between the line and the horizontal; 1: the
  // horizontal, on the side the line points to.
  explicit znLineAngleAttachment(std::int32_t referenceKind);

  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  void Scale(ZQReal factor) override;
  // From another line attachment only: the base's placement, the orientation and the shift.
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;
  bool GetAngleGeometry(const znAttachedItem& item, znAngleGeometry& record) const override;
  // Moves the vertex along the parent line by the displacement's share along it.
  void SlideAlongLine(const znAttachedItem& item, const s_vector& displacement);

  std::int32_t referenceKind;
  // Of the vertex from the line's anchor point, along the line.
  ZQReal shift = 0;

 protected:
  ZQReal RayAngle(const znAngleGeometry& record, ZQReal offset) const override;
  ZQReal OffsetOf(const znAngleGeometry& record, ZQReal rayAngle) const override;
  bool UsesExtraRadius() const override { return false; }

 private:
  // Following the horizontal, a line that rises to the left (or falls to the right) mirrors the
  // turn, so the label keeps to the line's side.
  bool IsMirrored(const znAngleGeometry& record) const;
};
