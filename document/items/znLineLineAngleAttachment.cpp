// Places the label of an angle between two lines on a ray from their crossing: a turn from the
// bisector of the angle's sector and a distance from the vertex.
#include "document/items/znLineLineAngleAttachment.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "document/items/znAttachedItem.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"

namespace znLineLineAngleAttachmentDetail {
// Outside constant clearance the label keeps this much from the vertex.
constexpr double kVertexGap = 0.0001;
}  // namespace znLineLineAngleAttachmentDetail

znLineLineAngleAttachment::znLineLineAngleAttachment(const tqAngleQuadrant& quadrant)
    : quadrant_(quadrant) {}

std::shared_ptr<znAttachedItemBehavior> znLineLineAngleAttachment::Clone() const {
  return std::make_shared<znLineLineAngleAttachment>(*this);
}

void znLineLineAngleAttachment::Translate(znAttachedItem& item, const s_vector& displacement) {
  znAttachedItemBehavior::Translate(item, displacement);
  clampNegative = false;
}

void znLineLineAngleAttachment::OnParentsChanged(znAttachedItem&) {
  clampNegative = true;
}

bool znLineLineAngleAttachment::GetSector(const znAttachedItem& item,
                                          const tqAngleQuadrant& quadrant,
                                          znAngleGeometry& record) const {
  const auto first = item.GetParent(0).lock(), second = item.GetParent(1).lock();
  const auto* line1 = AsPtr<const znLine>(first.get());
  const auto* line2 = AsPtr<const znLine>(second.get());
  if (!line1 || !line2) return false;
  record.line1 = line1->GetLineGeometry();
  record.line2 = line2->GetLineGeometry();
  std::tie(record.dir1, record.dir2) = quadrant.GetArmDirections(record.line1, record.line2);
  // The bisector of the inner sector (the two directions before a reflex swap): their sum up to
  // a right angle, beyond it their difference turned a quarter turn clockwise, which stays well
  // defined for nearly opposite directions. The reflex sector's bisector is its opposite,
  // whatever the inner angle.
  const s_vector& a = quadrant.swap ? record.dir2 : record.dir1;
  const s_vector& b = quadrant.swap ? record.dir1 : record.dir2;
  s_vector bisector = !(dot(a, b) < ZQReal(0)) ? a + b : s_vector(b.y - a.y, a.x - b.x);
  if (quadrant.swap) bisector = -bisector;
  if (orientation == 0) {
    std::swap(record.dir1, record.dir2);
    bisector = -bisector;
  }
  record.bisectorAngle = atan2(bisector.y, bisector.x);
  return true;
}

bool znLineLineAngleAttachment::GetAngleGeometry(const znAttachedItem& item,
                                                 znAngleGeometry& record) const {
  if (!GetSector(item, quadrant_, record)) return false;
  const auto first = item.GetParent(0).lock(), second = item.GetParent(1).lock();
  return static_cast<const znLine&>(*first).GetCornerPoint(static_cast<const znLine&>(*second),
                                                           record.vertex);
}

ZQReal znLineLineAngleAttachment::RayAngle(const znAngleGeometry& record, ZQReal offset) const {
  return record.bisectorAngle + offset;
}

ZQReal znLineLineAngleAttachment::OffsetOf(const znAngleGeometry& record, ZQReal rayAngle) const {
  return ReduceAngleToMinusPiToPi(rayAngle - record.bisectorAngle);
}

bool znLineLineAngleAttachment::MeasuresClearance(const znAttachedItem& item,
                                                  bool withoutClearance) const {
  return !withoutClearance && item.GetAttachMode() == znAttachMode::constant_clearance;
}

ZQReal znLineLineAngleAttachment::Clearance(const znAttachedItem& item, ZQReal rayAngle,
                                            bool withoutClearance) const {
  if (!MeasuresClearance(item, withoutClearance)) return ZQReal(0);
  constexpr double pi = std::numbers::pi;
  const s_vector extent = item.GetLabelExtent();
  const double hx = extent.x.value / 2, hy = extent.y.value / 2, e = labelMargin.value;
  // The ray folded into the first quadrant: the box is symmetric about both axes.
  double psi = std::fabs(ReduceAngleToMinusPiToPi(rayAngle).value);
  if (psi > pi / 2) psi = pi - psi;
  const double corner = std::atan2(hy, hx);
  const double phi1 = std::atan2(hy + e, hx), phi2 = std::atan2(hy, hx + e);
  if (psi >= phi2 - 1e-8 && psi <= phi1 + 1e-8) {
    // Out through the rounded corner: the circle of radius e about the box's corner.
    const double h = std::hypot(hx, hy);
    const double delta = std::fabs(std::remainder(psi - corner, 2 * pi));
    const double s = h * std::sin(delta), along = h * std::cos(delta);
    const double rest = e * e - s * s;
    return ZQReal(rest > 0 ? along + std::sqrt(rest) : along);
  }
  const double gx = hx + e, gy = hy + e;
  if (!(gx > 1e-8) || !(gy > 1e-8)) return ZQReal(0);
  const double ux = std::fabs(std::cos(rayAngle.value)), uy = std::fabs(std::sin(rayAngle.value));
  if (!(ux < 1e-8) && gx / ux < std::hypot(gx, gy)) return ZQReal(gx / ux);
  if (!(uy < 1e-8)) return ZQReal(gy / uy);
  return ZQReal(0);
}

s_point znLineLineAngleAttachment::GetPosition(const znAttachedItem& item, bool withoutClearance) {
  znAngleGeometry record;
  if (!GetAngleGeometry(item, record)) return s_point(0, 0);
  const ZQReal ray = RayAngle(record, angleOffset);
  const s_vector u(cos(ray), sin(ray));
  if (clampNegative && radius < ZQReal(0)) radius = ZQReal(0);
  const ZQReal clearance = MeasuresClearance(item, withoutClearance)
                               ? Clearance(item, ray, withoutClearance)
                               : ZQReal(znLineLineAngleAttachmentDetail::kVertexGap);
  ZQReal reach = radius + clearance;
  if (UsesExtraRadius()) reach += extraRadius;
  return record.vertex + u * reach;
}

s_point znLineLineAngleAttachment::GetStoredPosition(const znAttachedItem& item) {
  const ZQReal extra = extraRadius;
  extraRadius = ZQReal(0);
  const s_point place = GetPosition(item, true);
  extraRadius = extra;
  return place;
}

void znLineLineAngleAttachment::SetPosition(const znAttachedItem& item, const s_point& point,
                                            bool withoutClearance) {
  znAngleGeometry record;
  if (!GetAngleGeometry(item, record)) return;
  if (UsesExtraRadius()) extraRadius = ZQReal(0);
  const s_vector d = point - record.vertex;
  const ZQReal reach = d.x.IsFinite() && d.y.IsFinite() ? ZQReal(std::hypot(d.x.value, d.y.value))
                                                        : sqrt(d.x * d.x + d.y * d.y);
  angleOffset = OffsetOf(record, atan2(d.y, d.x));
  if (MeasuresClearance(item, withoutClearance)) {
    radius = reach - Clearance(item, RayAngle(record, angleOffset), withoutClearance);
  } else {
    // The position always keeps the gap, so a place within it (one the position gave, off by
    // rounding) is the gap itself: placing an item where it stands must not move it.
    const ZQReal gap(znLineLineAngleAttachmentDetail::kVertexGap);
    radius = reach >= gap ? reach - gap : ZQReal(0);
  }
}

void znLineLineAngleAttachment::Scale(ZQReal factor) {
  radius = radius * factor;
  labelMargin = labelMargin * factor;
}

void znLineLineAngleAttachment::CopyPlacementFrom(
    const std::shared_ptr<znAttachedItemBehavior>& other) {
  if (const auto* same = dynamic_cast<const znLineLineAngleAttachment*>(other.get())) {
    angleOffset = same->angleOffset;
    radius = same->radius;
    quadrant_ = same->quadrant_;
  }
}

void znLineLineAngleAttachment::SetQuadrant(const znAttachedItem& item,
                                            const tqAngleQuadrant& quadrant, bool keepDirection) {
  znAngleGeometry before, after;
  if (keepDirection && GetSector(item, quadrant_, before) && GetSector(item, quadrant, after))
    angleOffset =
        ReduceAngleToMinusPiToPi(angleOffset - (after.bisectorAngle - before.bisectorAngle));
  quadrant_ = quadrant;
}
