// Carrying view-geometry changes into the items: attachments scaled with the geometry, and the
// document's whole-model transforms.
#include <cmath>

#include "document/items/znAttachedItem.h"
#include "document/items/znAttachedItemBehavior.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znLine.h"
#include "document/znDoc.h"
#include "document/znDocEvents.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "render/geometry/znViewGeometry.h"
#include "view/znDrawView.h"

namespace znDrawViewTransform_cpp {

void ScaleAttachment(znItem& item, double ratio) {
  auto* attached = AsPtr<znAttachedItem>(&item);
  if (!attached) return;
  if (const auto attachment = attached->GetAttachment()) attachment->Scale(ratio);
}

// Label offsets kept in model units follow the scale; distance marks keep theirs.
class AdjustAttachedItemsForScaleVisitor : public znItemVisitor {
 public:
  explicit AdjustAttachedItemsForScaleVisitor(double ratio) : ratio_(ratio) {}
  void VisitItem(znItem& item, const znItemHandle&) override { ScaleAttachment(item, ratio_); }
  void VisitDistanceConstraint(znDistanceConstraint&, const znItemHandle&) override {}
  void VisitDistanceMeasure(znDistanceMeasure&, const znItemHandle&) override {}

 private:
  double ratio_;
};

class ModelTransformedVisitor : public znItemVisitor {
 public:
  ModelTransformedVisitor(double scale, const transform& t, znDoc* document)
      : scale_(scale), transform_(t), document_(document) {}
  void VisitItem(znItem& item, const znItemHandle&) override { ScaleAttachment(item, scale_); }
  void VisitLineAxis(znLineAxis& axis, const znItemHandle&) override {
    if (!document_ || !document_->Replan()) return;
    auto* line = dynamic_cast<gbasic_geomobj*>(axis.GetGeometry().Get());
    if (line) line->set_line(transformed(axis.GetLineGeometry(), transform_.inverse()));
  }

 private:
  double scale_;
  transform transform_;
  znDoc* document_;
};

}  // namespace znDrawViewTransform_cpp

void znDrawView::AdjustAttachedItemsForScale(double oldScale, double newScale) {
  znDoc* document = GetDoc();
  if (!document || !(std::fabs(newScale) >= 1e-8)) return;
  znDrawViewTransform_cpp::AdjustAttachedItemsForScaleVisitor visitor(oldScale / newScale);
  document->Accept(visitor, false);
}

bool znDrawView::SetGeometryScaleXY(double sx, double sy, bool update) {
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  if (!geometry || !document || !geometry->SetModelScale(sx, sy)) return false;
  if (update) {
    document->Modify(true);
    UpdateScrollbars();
    OnUpdate(nullptr, nullptr);
  }
  return true;
}

void znDrawView::OnModelTransformed(znDocTransformEvent& event) {
  ApplyModelTransform(event.record);
}

void znDrawView::ApplyModelTransform(const znDocTransformRecord& record) {
  znViewGeometry* geometry = GetGeometry();
  const double scale = record.scale.value;
  if (!geometry || scale == 0 || !std::isfinite(scale)) return;
  // The record's point, the old origin's image, lands where the old origin stood on the page, so
  // that the figure keeps its place and size on the screen wherever the page puts the origin.
  const s_point origin = geometry->GetModelOrigin();
  SetGeometryScaleUniform(geometry->GetModelScale() / scale);
  const s_point image = geometry->ModelToPage(s_point(record.offset.x, record.offset.y));
  geometry->TranslateModel(origin - image);
  if (znDoc* document = GetDoc()) {
    znDrawViewTransform_cpp::ModelTransformedVisitor visitor(scale, record.whole, document);
    document->Accept(visitor, false);
  }
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
}
