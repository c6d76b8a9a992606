// The base renderer of the angle items: the value label beside the arc and the mark between
// the two lines (legs, arc or small outer arcs, arrowheads, congruence tics), with the preview
// mark of an arc being dragged.
#pragma once

#include <memory>

#include "render/renderers/znAngleMark.h"
#include "render/renderers/znMarkLabelImage.h"

class znAngle;

// Keys: 1 the mark, 2 the value label, 0 the preview while the arc is dragged.
class znAngleImage : public znMarkLabelImage<znAngle> {
 public:
  // The frames a mark is built in: the applied quadrant, that frame turned by the pending drag,
  // or the quadrant a drag released now would choose.
  enum MarkMode : int { applied = 0, dragged = 1, proposed = 2 };

  // The mark in the measures' pen (category 4).
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The label, its icon and, unless the item hides its symbol, the mark in the category's pen.
  void DrawWithCategory(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                        int category);
  // The sector's orientation, the marks' forms, the label's model size and, on the attachment,
  // the mark's radius.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  virtual int GetLabelFlags() const = 0;
  // The value label under key 2 (the item's result); its device rectangle, all zeros when
  // nothing is drawn.
  virtual wxRect DrawValueLabel(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                                tqMathStyle& style);
  // The device size DrawValueLabel draws in; false when it draws nothing.
  virtual bool ValueLabelSize(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                              tqMathStyle& style, wxSize& size);

  // The arc's radius on the label's side: 3.33 character widths, more for tics; a model length.
  static ZQReal GetArcRadius(const znViewGeometry* geometry, tqDC* dc, znAngle& item);
  // The vertex and the two arms' unit directions in the mode's frame; the vertex of parallel
  // lines is the midpoint of their reference points. False without two lines.
  static bool GetMarkFrame(znAngle& item, int mode, s_point& vertex, s_vector& first,
                           s_vector& second);
  // The mark's device points for the radius (a model length) in the mode's frame, in the form
  // the layout chose (the preview's for a dragged frame); false when there is no frame.
  bool BuildMarkGeometry(tqDC* dc, znAngle& item, const znViewGeometry* geometry, ZQReal radius,
                         znAngleMark& mark, int mode) const;
  // The small form of the mode's mark after one with the form `previous`: the form switches with
  // hysteresis so that it does not flicker; `previous` when there is no frame.
  bool NextSmallMark(tqDC* dc, znAngle& item, const znViewGeometry* geometry, ZQReal radius,
                     int mode, bool previous) const;
  // Legs, arcs, heads and tics with the pen and transparent brush the caller selected.
  static void DrawMark(const znAngleMark& mark, tqDC* dc, znAngle& item, int charWidth);
  // The two tic styles: further arcs w apart outside and inside the arc, or radial strokes.
  static void DrawExtraArcs(const znAngleMark& mark, tqDC* dc, znAngle& item, int charWidth,
                            int count);
  static void DrawTicStrokes(const znAngleMark& mark, tqDC* dc, int charWidth, int count);
  // Whether the arc is being dragged: a drag angle undefined or not negligible.
  static bool IsDragPending(const znAngle& item);

 protected:
  znAngleImage(znRendererKind kind, int pixelMargin) : znMarkLabelImage(kind, pixelMargin) {}

  struct MarkFrame;
  bool MeasureMark(tqDC* dc, znAngle& item, const znViewGeometry* geometry, ZQReal radius, int mode,
                   MarkFrame& frame) const;

  // The label's anchor: the attachment's position, the lines' midpoint when they do not meet.
  static s_point LabelAnchor(const znAngle& item);
  static std::shared_ptr<znAngle> LockAngle(const znItemHandle& item);
};
