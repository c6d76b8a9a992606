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
#include "document/items/znNgon.h"
#include "document/items/znParametricCurve.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/items/znTransform.h"
#include "document/znDoc.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"
#include "geometry/symbolic/SymGLocus.h"
#include "geometry/symbolic/SymGNgon.h"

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

// The item of each kind of image, with the number of arrange passes it takes; no item for kinds
// that have none.
class ImageItemVisitor final : public gobjectVisitor {
 public:
  ImageItemVisitor(znDoc* document, const gobject_ptr& created,
                   const std::shared_ptr<znItem>& sourceItem)
      : document_(document), created_(created), sourceItem_(sourceItem) {}

  std::shared_ptr<znItem> image;
  int moves = 0;
  // The document has the item already.
  bool added = false;

  void visit(gobject&) override {}

  void visit_point(gobject&) override {
    image = document_->AddImagePoint(created_, sourceItem_);
    added = true;
  }

  void visit_circle(gobject&) override { Make<znCircle>(4); }
  void visit_line(gobject&) override { Make<znLineInfinite>(0); }
  void visit_segment(gobject&) override { Make<znLineSegment>(4); }
  void visit_vector(gobject&) override { Make<znVector>(4); }

  void visit_curvilinear_polygon(gobject&) override {
    Make<znPolygon>(2 * SideCount(sourceItem_ ? sourceItem_->GetGeometry() : gobject_ptr()));
  }

  void visit_function(gobject&) override { image = Curve<znCartesianFunction>(created_); }
  // Polar graphs and parametric curves, dragged or not.
  void visit_curve_family(gobject&) override { image = Curve<znParametricCurve>(created_); }
  void visit_locus(gobject&) override { Locus(); }
  void visit_envelope(gobject&) override { Locus(); }
  // A circle envelope's item keeps the side its curve follows, as the add made it.
  void visit_circle_envelope(gobject& object) override {
    const auto* envelope = dynamic_cast<const SymGCircleEnvelope*>(&object);
    Locus(envelope ? (envelope->Branch() == 1 ? 0 : 1) : -1);
  }

  // A regular polygon on the items of its centre and first vertex, with the count relation the
  // document edits; its other vertices and sides come after it and join its members.
  void visit_ngon(gobject& object) override {
    const auto* ngon = As<gngon>(&object);
    if (!ngon || !document_->engine) return;
    const auto* symbolic = dynamic_cast<const SymGNgon*>(ngon);
    const SymScalar count = symbolic ? symbolic->ParameterScalar() : SymScalar(ngon->corner_count);
    const znItemHandle centre = document_->FindItem(ngon->centre.Get(), false);
    const znItemHandle radiusPoint = document_->FindItem(ngon->corner.Get(), false);
    const gobject_ptr companion = document_->engine->add_count(created_.Get(), count);
    auto item =
        std::make_shared<znNgon>(created_, companion, document_, count, centre, radiusPoint);
    item->pointMembers.push_back(radiusPoint);
    // An unselected regular polygon protects its members.
    item->SetSelected(false);
    item->AttachLabelBehavior(item);
    image = item;
  }

  // Only a conic item's image is a conic item.
  void visit_central_conic(gobject&) override {
    const auto conic = AsPtr<znConic>(sourceItem_);
    if (!conic) return;
    Make<znConic>(conic->GetConicKind() == znConicKind::parabola ? 4 : 6);
  }

 private:
  template <class Item>
  void Make(int arrangeMoves) {
    image = std::make_shared<Item>(created_);
    moves = arrangeMoves;
  }

  void Locus(std::int32_t side = -1) {
    const auto [start, end] = Domain(created_);
    image = std::make_shared<znLocus>(created_, start, end, side);
  }

  znDoc* document_;
  gobject_ptr created_;
  std::shared_ptr<znItem> sourceItem_;
};

}  // namespace TransformObjectCreationHandlerLocal

std::shared_ptr<znItem> TransformObjectCreationHandler::MakeImage(
    const gobject_ptr& created, const std::shared_ptr<znItem>& sourceItem, int& moves) {
  TransformObjectCreationHandlerLocal::ImageItemVisitor make(document_, created, sourceItem);
  created->Accept(make);
  moves = make.moves;
  if (make.added) return make.image;
  if (make.image) document_->AddItem(make.image);
  return make.image;
}

void TransformObjectCreationHandler::JoinNgon(const gobject_ptr& created,
                                              const std::shared_ptr<znItem>& image) {
  const bool point = Is<gpoint>(created), side = Is<gsegment>(created);
  if (!point && !side) return;
  for (const std::weak_ptr<znNgon>& held : ngons_) {
    const auto ngon = held.lock();
    const auto* object = ngon ? dynamic_cast<const SymGNgon*>(ngon->GetGeometry().Get()) : nullptr;
    if (!object) continue;
    // The vertices made so far: the range grows only once they all are.
    const auto isVertex = [object](const gobject* p) {
      const sorted_by_ce_type_gob_list* edges = object->incident_edges();
      if (!p || !edges) return false;
      for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);)
        if (const auto* e = As<gngon_point>(o); e && e->other_end(object) == p) return true;
      return false;
    };
    if (point && isVertex(created.Get())) {
      ngon->pointMembers.push_back(image);
      return;
    }
    const auto* segment = side ? As<gsegment>(created.Get()) : nullptr;
    if (segment && isVertex(segment->end1.Get()) && isVertex(segment->end2.Get())) {
      ngon->segmentMembers.push_back(image);
      return;
    }
  }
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
  if (const auto ngon = AsPtr<znNgon>(image))
    ngons_.push_back(ngon);
  else if (image)
    JoinNgon(created, image);
  for (int i = 0; i < moves && image; ++i) document_->itemSet->Arrange({image}, 3);
  if (image && sourceItem) image->SetDisplayProperties(*sourceItem->GetDisplayProperties());
  transform_->images.push_back({image, explicitFlag});
}
