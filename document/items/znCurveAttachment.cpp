// Hangs a label on a point of its parent's curve, at a curve parameter, with an offset: a label
// dragged along the curve slides along it.
#include "document/items/znCurveAttachment.h"

#include "document/items/znArc.h"
#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gobject_cast.h"

namespace znCurveAttachmentDetail {
// Parent 0's graph object (an arc's, its curve's) when it is a curve of any kind: lines and
// circles are curves too.
gobject_ptr CurveOf(const znAttachedItem& item) {
  auto parent = item.GetParent(0).lock();
  // An arc's own object is the approximation of its end points; its points lie on its curve.
  if (const auto* arc = AsPtr<const znArc>(parent.get())) parent = arc->GetCurve().lock();
  gobject_ptr object = parent ? parent->GetGeometry() : gobject_ptr();
  if (!object) return gobject_ptr();
  const bool curve =
      dynamic_cast<const gcurve*>(object.Get()) || InFamily(*object, graph_family::curve) ||
      InFamily(*object, graph_family::round) || InFamily(*object, graph_family::straight);
  return curve ? object : gobject_ptr();
}
}  // namespace znCurveAttachmentDetail

s_point znCurveAttachment::GetPosition(const znAttachedItem& item, bool) {
  const gobject_ptr curve = znCurveAttachmentDetail::CurveOf(item);
  if (!curve) return s_point(0, 0);
  return curve->point_at(parameter) + offset;
}

void znCurveAttachment::SetPosition(const znAttachedItem& item, const s_point& point, bool) {
  const gobject_ptr curve = znCurveAttachmentDetail::CurveOf(item);
  if (!curve) return;
  parameter = nearest_curve_parameter(*curve, point);
  offset = point - curve->point_at(parameter);
}

void znCurveAttachment::Scale(ZQReal factor) {
  offset *= factor;
}
