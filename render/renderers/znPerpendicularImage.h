// The renderer of the perpendicular constraint: a square 2w wide in one of the four angles at
// the lines' crossing where the mark has room on both lines, with dashed extensions from the
// crossing to a segment's nearer end; the base of the annotation's and the tangency's marks.
#pragma once

#include <memory>

#include "render/renderers/znMemberLineMarkImage.h"
#include "render/renderers/znRightAngleMark.h"

class znLine;

class znPerpendicularImage : public znMemberLineMarkImage {
 public:
  explicit znPerpendicularImage(int pixelMargin = 2)
      : znPerpendicularImage(znRendererKind::PerpendicularConstraint, pixelMargin) {}

  // The whole mark under key 0: its two outer sides, the extensions and the icon at the outer
  // corner; nothing when no quadrant has room.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The lines' crossing; false for parallel or missing lines.
  virtual bool GetCorner(const znItemHandle& item, s_point& corner);
  // The square from the corner along the first arm and toward the second arm's side.
  virtual void ComputeCorners(const znViewGeometry* geometry, ZQReal size, znRightAngleMark& mark);
  // The mark to draw; false when there is none.
  virtual bool ComputeMark(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           znRightAngleMark& mark);
  // The item's remembered quadrant; false for an item that keeps none.
  virtual bool SetQuadrant(const znItemHandle& item, const tqAngleQuadrant& quadrant);
  virtual bool GetQuadrant(const znItemHandle& item, tqAngleQuadrant& quadrant);
  // The constraint's two lines (null when gone); false when the item is no perpendicular.
  virtual bool GetLines(const znItemHandle& item, std::shared_ptr<znLine>& first,
                        std::shared_ptr<znLine>& second);

  // Two character widths as a model length; 0 without a context, geometry or item.
  static ZQReal GetMarkSize(tqDC* dc, const znViewGeometry* geometry, znItem* item);
  // How far the arm runs ahead of the corner: unbounded without a far point, -1 when the far
  // point lies behind the corner.
  static double GetReach(const s_point& corner, const tqAngleArm& arm);
  // The smaller reach less the clearance, or -1 when either arm has none.
  static double GetRoom(const s_point& corner, const tqAngleArm& arm1, const tqAngleArm& arm2,
                        double clearance);
  // The quadrant with the most room (the lowest on ties); false when none has positive room.
  bool FindQuadrant(const znItemHandle& item, const s_point& corner, double clearance,
                    tqAngleQuadrant& quadrant, tqAngleArm& arm1, tqAngleArm& arm2);
  // The item's quadrant while it has room, else the best one found. The item keeps its own
  // quadrant: painting changes nothing in the document, and the mark goes back to the
  // remembered angle once it has room there again.
  bool ChooseQuadrant(const znItemHandle& item, const s_point& corner, ZQReal size,
                      tqAngleQuadrant& quadrant, tqAngleArm& arm1, tqAngleArm& arm2);
  // The arms of a quadrant; false when the lines are not both there.
  bool GetLineRecords(const znItemHandle& item, const tqAngleQuadrant& quadrant, tqAngleArm& arm1,
                      tqAngleArm& arm2);
  // From the corner back to the arm's start when the corner lies behind it.
  static znRightAngleExtension MakeExtension(const s_point& corner, const tqAngleArm& arm);

 protected:
  znPerpendicularImage(znRendererKind kind, int pixelMargin)
      : znMemberLineMarkImage(kind, pixelMargin) {}
};
