// The base of the angle items: two line parents and the quadrant that picks one of the angles
// they make, with the arc the user drags around the vertex to pick another.
#pragma once

#include <cstdint>
#include <memory>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znQuantityItem.h"
#include "document/items/znSelectionMark.h"

class znLine;

class znAngle : public znQuantityItem {
 public:
  // Which frame GetAngleFrame gives: the applied quadrant, turned by the pending drag, or the
  // quadrant a drag released now would choose.
  enum FrameMode : int { applied = 0, dragged = 1, proposed = 2 };

  znAngle(const tqAngleQuadrant& quadrant, const znItemHandle& line0, const znItemHandle& line1);
  // What the constructor takes, for the roles built on the quantity.
  using Parents = void(const tqAngleQuadrant&, const znItemHandle&, const znItemHandle&);
  ~znAngle() override;

  znQuantityFamilyId GetFamily() const override { return znQuantityFamilyId::angle; }
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  // A single drag moves the label when it is the selected part, else drags the arc.
  void TranslateFromTo(const s_point& from, const s_point& to, int movedCount, int flip) override;
  // The end of a drag: the label's attachment hears of it, an arc drag is committed.
  void Notify(int event) override;
  bool HasAngleValue() const override { return true; }
  bool IsSelected() const override { return IsOwnSelected() || arcGrabbed; }
  void SetSelected(bool selected) override;
  s_vector GetLabelExtent() const override { return labelExtent; }

  virtual bool IsOppositeSector() const { return false; }
  // The quadrant changes and the label keeps its direction.
  virtual void SetQuadrant(const tqAngleQuadrant& quadrant);
  virtual void OnQuadrantApplied() {}

  // (1, 1, 0) without the two-line attachment.
  tqAngleQuadrant GetQuadrant() const;
  // The sector's first and second directions (anticlockwise from first to second) and the
  // vertex; false without the attachment or a vertex.
  bool GetAngleFrame(int mode, s_vector& first, s_vector& second, s_point& vertex) const;
  // The quadrant whose bisector lies nearest the current one turned by the sweep, once the
  // sweep passes an eighth of a turn; the sweep loses the turn between the two bisectors.
  tqAngleQuadrant NearestQuadrant(ZQReal& sweep) const;
  bool GetPendingQuadrant(tqAngleQuadrant& quadrant) const;
  // Applied without keeping the label's direction: the label moved with the drag.
  void ApplyPendingQuadrant(bool apply);
  void SetLabelMargin(const ZQReal& margin);
  bool GetOrientation() const;
  void SetOrientation(bool orientation);
  std::shared_ptr<znLine> GetLine(int index) const;
  gobject_ptr GetLineGeometry(int index) const;
  bool Connects(const gobject_ptr& a, const gobject_ptr& b) const;
  // The quadrant as seen from a before b: the forward flags exchanged, reflex dropped, when
  // the parents' order is the other one.
  tqAngleQuadrant GetQuadrantFor(const gobject_ptr& a, const gobject_ptr& b) const;
  bool MatchesRequest(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                      const gobject_ptr& b) const;
  bool LinesIntersect() const;
  // How far the quadrant's sector is from a picked point: the angle to its bisector, and a
  // half turn more when the point lies outside the sector.
  ZQReal ScoreQuadrant(const tqAngleQuadrant& quadrant, const s_point& point) const;
  void SetLabelExtent(const s_vector& extent) { labelExtent = extent; }

  ZQReal pendingSweep = ZQReal(0);
  znSelectionFlag arcGrabbed;
  s_vector labelExtent = s_vector(0, 0);
  tqAngleQuadrant pendingQuadrant = tqAngleQuadrant(true, true, false);
  bool quadrantPending = false;
  ZQReal arcRadius = ZQReal(0);
  bool arcRadiusSet = false;
  bool flipRequest = false;
  // The layout's choice of the small form (two short outer arcs), kept between paints so the
  // form does not flicker; display state, never saved.
  bool smallMark = false;
  // The same for the preview of a dragged arc, which starts from the main mark's.
  bool previewSmallMark = false;

 private:
  void DragArc(const s_point& from, const s_point& to, bool flip);
  void CommitArcDrag();
};

// Two quadrants are one when all three flags agree.
bool SameQuadrant(const tqAngleQuadrant& a, const tqAngleQuadrant& b);
