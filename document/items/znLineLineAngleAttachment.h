// Places the label of an angle between two lines on a ray from their crossing: a turn from the
// bisector of the angle's sector and a distance from the vertex.
#pragma once

#include <cstdint>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAttachedItemBehavior.h"
#include "geometry/numeric/s_line.h"

// What the angle attachments place a label from: the two lines, the sector's bounding
// directions (anticlockwise from the first to the second), the angle of its bisector and the
// vertex.
struct znAngleGeometry {
  s_line line1;
  s_line line2;
  s_vector dir1 = s_vector(1, 0);
  s_vector dir2 = s_vector(1, 0);
  ZQReal bisectorAngle = 0;
  s_point vertex = s_point(0, 0);
};

class znLineLineAngleAttachment : public znAttachedItemBehavior {
 public:
  explicit znLineLineAngleAttachment(const tqAngleQuadrant& quadrant);

  std::shared_ptr<znAttachedItemBehavior> Clone() const override;
  // A drop closer than the clearance stays where it was dropped until the parents change.
  void Translate(znAttachedItem& item, const s_vector& displacement) override;
  void OnParentsChanged(znAttachedItem& item) override;
  s_point GetPosition(const znAttachedItem& item, bool withoutClearance) override;
  void SetPosition(const znAttachedItem& item, const s_point& point,
                   bool withoutClearance) override;
  // Without the extra radius: the arc's size comes from the view, and SetPosition folds
  // whatever it is given into the radius, so keeping it would push the label out on each reload.
  s_point GetStoredPosition(const znAttachedItem& item) override;
  void Scale(ZQReal factor) override;
  // The turn, the radius and the quadrant.
  void CopyPlacementFrom(const std::shared_ptr<znAttachedItemBehavior>& other) override;
  // False when the parents give no sector or no vertex (parallel lines).
  virtual bool GetAngleGeometry(const znAttachedItem& item, znAngleGeometry& record) const;

  const tqAngleQuadrant& GetQuadrant() const { return quadrant_; }
  // Another sector of the same lines; keeping the direction turns the offset by the change of
  // the bisector, so the label's ray stays.
  void SetQuadrant(const znAttachedItem& item, const tqAngleQuadrant& quadrant, bool keepDirection);

  // The turn of the label's ray from the bisector, anticlockwise, in [-pi, pi].
  ZQReal angleOffset = 0;
  // From the vertex, before the clearance.
  ZQReal radius = 0;
  // Around the label box in constant-clearance mode; the renderers set it.
  ZQReal labelMargin = 0;
  bool clampNegative = true;
  // Two lines: 1 the label stands in the sector, 0 in the vertically opposite one. One line:
  // 1 the horizontal bounds the sector first.
  std::uint8_t orientation = 1;
  // Added when the position is read; the angle renderer sizes the arc with it.
  ZQReal extraRadius = 0;

 protected:
  // The sector of the two parent lines (everything but the vertex); false without two lines.
  bool GetSector(const znAttachedItem& item, const tqAngleQuadrant& quadrant,
                 znAngleGeometry& record) const;
  // The angle of the label's ray for a turn from the bisector.
  virtual ZQReal RayAngle(const znAngleGeometry& record, ZQReal offset) const;
  // The turn from the bisector that gives a ray angle.
  virtual ZQReal OffsetOf(const znAngleGeometry& record, ZQReal rayAngle) const;
  virtual bool UsesExtraRadius() const { return true; }
  // The distance from the label's centre to the edge of its grown, rounded box along the ray in
  // constant-clearance mode; otherwise 0.
  ZQReal Clearance(const znAttachedItem& item, ZQReal rayAngle, bool withoutClearance) const;
  bool MeasuresClearance(const znAttachedItem& item, bool withoutClearance) const;

  tqAngleQuadrant quadrant_;
};
