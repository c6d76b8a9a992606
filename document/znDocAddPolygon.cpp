// The polygon adds of the document: polygons from the flagged path, from a vertex list and from
// stored side records, and regular polygons with their vertex and side items.
#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znLine.h"
#include "document/items/znNgon.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentNgonVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGNgon.h"

namespace znDocAddPolygonLocal {

// Turns an item handle into its geometry object, but only when that object is a gpoint. An expired
// handle, an item without geometry and an item of another kind all come back as null, so callers
// need a single test.
gobject_ptr PointObject(const znItemHandle& handle) {
  const auto item = handle.lock();
  gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  return Is<gpoint>(object.Get()) ? object : gobject_ptr();
}

// The side of one record, or null when the record is unusable.
gpolygon_segment_ptr SideOf(gcurvilinear_polygon& polygon, const znPolygonSideRecord& record) {
  // Each kind of side needs two live end points; only curve and ngon sides also need a carrier.
  const gobject_ptr from = PointObject(record.from), to = PointObject(record.to);
  if (!from || !to) return gpolygon_segment_ptr();
  if (record.kind == znPolygonSideRecord::straight) return polygon.make_side(from.Get(), to.Get());
  const auto via = record.via.lock();
  // The carrier is a raw pointer, so via stays locked to the end of the function to keep its item
  // alive while the side is made.
  gobject* carrier = via ? via->GetGeometry().Get() : nullptr;
  if (record.kind == znPolygonSideRecord::curve)
    if (auto* approximation = As<gcurve_approximation>(carrier))
      return polygon.make_curve_side(from.Get(), to.Get(), *approximation);
  if (record.kind == znPolygonSideRecord::ngon)
    if (auto* ngon = As<gngon>(carrier)) return polygon.make_ngon_side(from.Get(), to.Get(), *ngon);
  // Reached when the carrier is missing or its type does not match the recorded kind, for example
  // a curve record whose via item holds a gngon.
  return gpolygon_segment_ptr();
}

}  // namespace znDocAddPolygonLocal

// Builds the polygon from vertex objects that are already loaded, and reports through skipped how
// many entries were not points. The caller may pass null for skipped.
std::shared_ptr<znItem> znDoc::LoadPolygon(const std::vector<gobject_ptr>& vertices,
                                           const std::vector<std::shared_ptr<znItem>>& neighbours,
                                           int* skipped) {
  if (skipped) *skipped = 0;
  if (!itemSet || !GetEngine()) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Polygon"));
  znDocResolveConstraints lock(this);
  std::vector<gobject*> list;
  for (const gobject_ptr& vertex : vertices) {
    const bool point = Is<gpoint>(vertex.Get());
    if (!point && skipped) ++*skipped;
    // An entry that is not a point goes in as null instead of being dropped, so the list keeps the
    // length and order of the input: point, line, point becomes point, null, point with skipped at
    // 1.
    list.push_back(point ? vertex.Get() : nullptr);
  }
  const gobject_ptr object = engine->add_polygon(list);
  if (!object) return nullptr;
  auto polygon = std::make_shared<znPolygon>(object);
  znDocAddParts::Place(AddEditContext(), polygon, neighbours);
  undo.discard = 0;
  return polygon;
}

// Starts from an empty polygon object and appends one side for each usable record, in record
// order. Bad records are counted and passed over; the load fails only if no side at all can be
// made.
std::shared_ptr<znItem> znDoc::LoadPolygonWithSegments(
    const std::vector<znPolygonSideRecord>& sides,
    const std::vector<std::shared_ptr<znItem>>& neighbours, int* skipped) {
  if (skipped) *skipped = 0;
  if (!itemSet || !GetEngine()) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Polygon"));
  znDocResolveConstraints lock(this);
  const gobject_ptr object = engine->add_empty_polygon();
  auto* polygon = As<gcurvilinear_polygon>(object.Get());
  if (!polygon) return nullptr;
  int made = 0;
  for (const znPolygonSideRecord& record : sides) {
    if (const gpolygon_segment_ptr side = znDocAddPolygonLocal::SideOf(*polygon, record)) {
      // SideOf only makes the side; this append puts it into the polygon. With three records of
      // which the second has an expired end point, made ends at 2, skipped at 1, and the polygon
      // is kept.
      polygon->sides.append(side.Get());
      ++made;
    } else if (skipped) {
      ++*skipped;
    }
  }
  // Without a single side there is no region: the empty object leaves again.
  if (made == 0) {
    engine->remove_object(object.Get(), nullptr, false);
    return nullptr;
  }
  auto item = std::make_shared<znPolygon>(object);
  znDocAddParts::Place(AddEditContext(), item, neighbours);
  undo.discard = 0;
  return item;
}

// The shape comes from what is flagged in the engine, so the path must be flagged before the call.
// The items given here serve only as parents for placing the new polygon, and expired handles
// among them are left out.
std::shared_ptr<znItem> znDoc::AddPolygon(const std::vector<znItemHandle>& items) {
  if (!itemSet || !GetEngine()) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Polygon"));
  znDocResolveConstraints lock(this);
  const gobject_ptr object = engine->add_polygon_from_flagged(true);
  if (!object) return nullptr;
  std::vector<std::shared_ptr<znItem>> parents;
  for (const znItemHandle& handle : items)
    if (auto item = handle.lock()) parents.push_back(std::move(item));
  auto polygon = std::make_shared<znPolygon>(object);
  znDocAddParts::Place(AddEditContext(), polygon, parents);
  undo.discard = 0;
  return polygon;
}

// With no vertices given, the engine builds the whole regular polygon; otherwise it builds up to
// maxIndex and the given points are tied on afterwards. An equivalent found for the same centre
// and radius point is returned before any undo step opens.
std::shared_ptr<znItem> znDoc::AddNGon(const znItemHandle& centre, const znItemHandle& radiusPoint,
                                       const SymScalar& count,
                                       const std::vector<znItemHandle>& vertices,
                                       std::int32_t maxIndex, std::int32_t maxVertex,
                                       bool lastSegment) {
  using namespace znDocAddPolygonLocal;
  const auto centreItem = centre.lock(), radiusItem = radiusPoint.lock();
  const gobject_ptr c = PointObject(centre), r = PointObject(radiusPoint);
  if (!itemSet || !c || !r || !count.Node() || !GetEngine()) return nullptr;
  znSelectionType type;
  ClassifyItems(type, centre, radiusPoint);
  if (!type.Has(11)) return nullptr;
  FindEquivalentNgonVisitor search(c, r);
  Accept(search, false);
  if (auto found = search.GetFound().lock()) return found;

  znDocUndo undo(this, wxGetTranslation("Add N-gon"));
  znDocResolveConstraints lock(this);
  // The vertices and sides the engine makes itself become items, in the order it makes them.
  std::vector<std::shared_ptr<znItem>> madePoints, madeSides;
  // Must be set before the engine call, since that call creates the points and segments. The
  // lambda refers to local vectors, so it must be cleared before this function returns, and
  // clearing it right after the call also keeps add_count from feeding it.
  creationCapture = [&](const gobject_ptr&, const gobject_ptr& created) {
    if (Is<gpoint>(created.Get()))
      madePoints.push_back(AddItem(std::make_shared<znPoint>(created)));
    else if (Is<gsegment>(created.Get()))
      madeSides.push_back(AddItem(std::make_shared<znLineSegment>(created)));
  };
  const gobject_ptr object = vertices.empty()
                                 ? engine->add_regular_polygon(c.Get(), r.Get(), count)
                                 : engine->add_regular_polygon_with_count(c.Get(), r.Get(), count,
                                                                          0, maxIndex, lastSegment);
  creationCapture = nullptr;
  if (!object) return nullptr;
  const gobject_ptr companion = engine->add_count(object.Get(), count);
  auto ngon = std::make_shared<znNgon>(object, companion, this, count, centre, radiusPoint);
  znDocAddParts::Place(AddEditContext(), ngon, {centreItem, radiusItem});
  // The index passed is the place in vertices, not a running count: if the second of three handles
  // is expired, the others are still tied as 0 and 2.
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (const gobject_ptr vertex = PointObject(vertices[i]))
      engine->add_ngon_vertex_edge(vertex.Get(), object.Get(), static_cast<std::int32_t>(i));
  (void)maxVertex;
  // Each vertex above the side made just before it.
  for (const auto& point : madePoints) itemSet->Arrange({point}, 1);
  // The radius point leads the member list, so the loop over the given vertices leaves it out to
  // avoid listing it twice.
  ngon->pointMembers.push_back(radiusPoint);
  for (const auto& point : madePoints) ngon->pointMembers.push_back(point);
  for (const auto& v : vertices)
    if (v.lock() != radiusItem) ngon->pointMembers.push_back(v);
  for (const auto& side : madeSides) ngon->segmentMembers.push_back(side);
  // An unselected regular polygon protects its members.
  ngon->SetSelected(false);
  ngon->AttachLabelBehavior(ngon);
  undo.discard = 0;
  return ngon;
}
