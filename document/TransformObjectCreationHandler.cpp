// Turns each object the engine creates while it applies a transformation into an item of the
// document, with its source's display properties, and records source and image in the
// transform item.
#include "document/TransformObjectCreationHandler.h"

#include "document/items/znCartesianFunction.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znLocus.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/items/znTransform.h"
#include "document/znDoc.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

TransformObjectCreationHandler::TransformObjectCreationHandler(
    znDoc* document, std::shared_ptr<znTransform> transform)
    : document_(document), transform_(std::move(transform)) {}

void TransformObjectCreationHandler::object_left(gobject& object) {
  if (document_) document_->Notify(object);
}

namespace TransformObjectCreationHandlerLocal {

std::pair<ZQReal, ZQReal> Domain(const gobject_ptr& object) {
  if (const auto* curve = dynamic_cast<const SymGAbstractParametricCurve*>(object.Get()))
    return {curve->DomainStart(), curve->DomainEnd()};
  return {ZQReal(0), ZQReal(0)};
}

template <class Item>
std::shared_ptr<Item> Curve(const gobject_ptr& object) {
  const auto [start, end] = Domain(object);
  auto item = std::make_shared<Item>(object, start, end);
  item->transformFlag = true;
  return item;
}

int SideCount(const gobject_ptr& object) {
  int n = 0;
  if (const auto* polygon = As<gcurvilinear_polygon>(object.Get()))
    for (gob_cursor walk = polygon->sides.cursor(); gob_list::first_unlocked(walk);) ++n;
  return n;
}

}  // namespace TransformObjectCreationHandlerLocal

std::shared_ptr<znItem> TransformObjectCreationHandler::MakeImage(
    const gobject_ptr& created, const std::shared_ptr<znItem>& sourceItem, int& moves) {
  using namespace TransformObjectCreationHandlerLocal;
  moves = 0;
  std::shared_ptr<znItem> image;
  switch (created->kind()) {
    case gk_point: return document_->AddImagePoint(created, sourceItem);
    case gk_circle:
      image = std::make_shared<znCircle>(created);
      moves = 4;
      break;
    case gk_line: image = std::make_shared<znLineInfinite>(created); break;
    case gk_curvilinear_polygon:
      image = std::make_shared<znPolygon>(created);
      moves = 2 * SideCount(sourceItem ? sourceItem->GetGeometry() : gobject_ptr());
      break;
    case gk_segment:
      image = std::make_shared<znLineSegment>(created);
      moves = 4;
      break;
    case gk_vector:
      image = std::make_shared<znVector>(created);
      moves = 4;
      break;
    case gk_function: image = Curve<znCartesianFunction>(created); break;
    case gk_polar_function:
    case gk_parametric_curve:
    case gk_draggable_parametric_curve: image = Curve<znParametricCurve>(created); break;
    case gk_central_conic: {
      // Only a conic item's image is a conic item.
      const auto conic = AsPtr<znConic>(sourceItem);
      if (!conic) return nullptr;
      image = std::make_shared<znConic>(created);
      moves = conic->GetConicKind() == znConicKind::parabola ? 4 : 6;
      break;
    }
    case gk_locus:
    case gk_envelope:
    case gk_circle_envelope: {
      const auto [start, end] = Domain(created);
      image = std::make_shared<znLocus>(created, start, end);
      break;
    }
    default: return nullptr;
  }
  document_->AddItem(image);
  return image;
}

void TransformObjectCreationHandler::object_created(const gobject_ptr& source,
                                                    const gobject_ptr& created) {
  if (!document_ || !transform_ || !created) return;
  // A fresh run of notices begins.
  if (transform_->images.empty()) transform_->sources.clear();
  const bool explicitFlag = source && source->is_flagged();
  const std::shared_ptr<znItem> sourceItem =
      source ? document_->FindItem(source.Get(), false).lock() : nullptr;
  transform_->sources.push_back({sourceItem, explicitFlag});
  int moves = 0;
  const std::shared_ptr<znItem> image = MakeImage(created, sourceItem, moves);
  for (int i = 0; i < moves && image; ++i) document_->itemSet->Arrange({image}, 3);
  if (image && sourceItem) image->SetDisplayProperties(*sourceItem->GetDisplayProperties());
  transform_->images.push_back({image, explicitFlag});
}
