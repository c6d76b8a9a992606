// The polygon adds: polygons from the flagged path, from a vertex list and from stored side
// records, and regular polygons with their vertex and side items.
#include "document/edit/znDocAddPolygon.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znLine.h"
#include "document/items/znNgon.h"
#include "document/items/znPoint.h"
#include "document/items/znPolygon.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymGNgon.h"

namespace znDocAddPolygonLocal {

// An empty handle, an item that is gone, an item without geometry and geometry that is not a
// gpoint all come back as null, so callers need one test instead of four.
gobject_ptr PointObject(const znItemHandle& handle) {
  const auto item = handle.lock();
  gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  return Is<gpoint>(object.Get()) ? object : gobject_ptr();
}

// The side of one record, or null when the record is unusable.
gpolygon_segment_ptr SideOf(gcurvilinear_polygon& polygon, const znPolygonSideRecord& record) {
  const gobject_ptr from = PointObject(record.from), to = PointObject(record.to);
  // Both corners are tested before the kind, so one unusable corner refuses the record whatever
  // its kind, and the make calls below can pass both pointers on without another test.
  if (!from || !to) return gpolygon_segment_ptr();
  // A straight side needs no carrier, so record.via is not looked at and may be empty.
  if (record.kind == znPolygonSideRecord::straight) return polygon.make_side(from.Get(), to.Get());
  const auto via = record.via.lock();
  gobject* carrier = via ? via->GetGeometry().Get() : nullptr;
  // The stored kind and the class of the carrier must agree. An ngon record whose via holds a
  // gcurve_approximation skips this branch, fails the cast in the next one and ends as null, not
  // as a side of the other kind.
  if (record.kind == znPolygonSideRecord::curve)
    if (auto* approximation = As<gcurve_approximation>(carrier))
      return polygon.make_curve_side(from.Get(), to.Get(), *approximation);
  if (record.kind == znPolygonSideRecord::ngon)
    if (auto* ngon = As<gngon>(carrier)) return polygon.make_ngon_side(from.Get(), to.Get(), *ngon);
  return gpolygon_segment_ptr();
}

// The polygon item on the object the maker asks of the engine, in its own step, below the first
// live neighbour; null when the document has no item set or the maker no object.
template <class Make>
std::shared_ptr<znItem> AddStep(znEditAddContext& context,
                                const std::vector<std::shared_ptr<znItem>>& neighbours, Make make) {
  SymFigureEngine* const engine = context.HasItemSet() ? context.FigureEngine() : nullptr;
  if (!engine) return nullptr;
  // Declared before the lock and so destroyed after it: the lock ends while the undo step is still
  // open. Swapping the two would close the step first.
  znDocUndo undo(context.StepDocument(), wxGetTranslation("Add Polygon"));
  znEditSolveLock lock(&context);
  const gobject_ptr object = make(*engine);
  // A maker that returns null leaves here with undo.discard untouched. It is cleared only after
  // the item has been placed, so an add that made nothing is not marked as a step to keep.
  if (!object) return nullptr;
  auto polygon = std::make_shared<znPolygon>(object);
  znDocAddParts::Place(context, polygon, neighbours);
  undo.discard = 0;
  return polygon;
}

}  // namespace znDocAddPolygonLocal

std::shared_ptr<znItem> znDocAddPolygon::Load(
    const std::vector<gobject_ptr>& vertices,
    const std::vector<std::shared_ptr<znItem>>& neighbours, int* skipped) {
  // Reset before AddStep, so the caller reads 0 even when AddStep returns without running the
  // maker.
  if (skipped) *skipped = 0;
  return znDocAddPolygonLocal::AddStep(context_, neighbours, [&](SymFigureEngine& engine) {
    std::vector<gobject*> list;
    for (const gobject_ptr& vertex : vertices) {
      const bool point = Is<gpoint>(vertex.Get());
      if (!point && skipped) ++*skipped;
      // The null keeps its place, so the list is as long as vertices and later points keep their
      // index. With four vertices of which the third is no point, the engine gets p0, p1, null, p3
      // and skipped is 1.
      list.push_back(point ? vertex.Get() : nullptr);
    }
    return engine.add_polygon(list);
  });
}

std::shared_ptr<znItem> znDocAddPolygon::LoadWithSegments(
    const std::vector<znPolygonSideRecord>& sides,
    const std::vector<std::shared_ptr<znItem>>& neighbours, int* skipped) {
  if (skipped) *skipped = 0;
  return znDocAddPolygonLocal::AddStep(context_, neighbours, [&](SymFigureEngine& engine) {
    const gobject_ptr object = engine.add_empty_polygon();
    auto* polygon = As<gcurvilinear_polygon>(object.Get());
    if (!polygon) return gobject_ptr();
    // Counted apart from skipped, because skipped may be null and the test after the loop needs
    // the number of sides in any case.
    int made = 0;
    for (const znPolygonSideRecord& record : sides) {
      if (const gpolygon_segment_ptr side = znDocAddPolygonLocal::SideOf(*polygon, record)) {
        // Sides go in by record order and an unusable record leaves no gap, unlike the null
        // entries of Load. Three records with a gone corner in the second give two sides, made 2
        // and skipped 1.
        polygon->sides.append(side.Get());
        ++made;
      } else if (skipped) {
        ++*skipped;
      }
    }
    // Without a single side there is no region: the empty object leaves again.
    if (made == 0) {
      // The polygon was made before any side was known, so it must be taken out by hand; the null
      // returned next only stops AddStep from building an item on it.
      engine.remove_object(object.Get(), nullptr, false);
      return gobject_ptr();
    }
    return object;
  });
}

std::shared_ptr<znItem> znDocAddPolygon::AddFromFlagged(const std::vector<znItemHandle>& items) {
  // These items only decide where the polygon is placed; its corners come from the path flagged in
  // the engine. Gone handles are left out, so the list may be empty.
  std::vector<std::shared_ptr<znItem>> parents;
  for (const znItemHandle& handle : items)
    if (auto item = handle.lock()) parents.push_back(std::move(item));
  return znDocAddPolygonLocal::AddStep(context_, parents, [](SymFigureEngine& engine) {
    return engine.add_polygon_from_flagged(true);
  });
}

std::shared_ptr<znItem> znDocAddPolygon::AddNGon(const znItemHandle& centre,
                                                 const znItemHandle& radiusPoint,
                                                 const SymScalar& count,
                                                 const std::vector<znItemHandle>& vertices,
                                                 std::int32_t maxIndex, bool lastSegment) {
  using namespace znDocAddPolygonLocal;
  const auto centreItem = centre.lock(), radiusItem = radiusPoint.lock();
  const gobject_ptr c = PointObject(centre), r = PointObject(radiusPoint);
  if (!context_.HasItemSet() || !c || !r || !count.Node()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  znSelectionType type;
  ClassifyItems(type, centre, radiusPoint);
  if (!type.Has(11)) return nullptr;
  // The lookup comes before the undo step and the lock, so a hit returns the existing item and
  // opens no step.
  if (auto found = context_.FindEquivalentShape(znEditShape::ngon, c, r).lock()) return found;

  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add N-gon"));
  znEditSolveLock lock(&context_);
  // The vertices and sides the engine makes itself become items, in the order it makes them.
  std::vector<std::shared_ptr<znItem>> madePoints, madeSides;
  const auto adopt = [&](std::shared_ptr<znItem> item, std::vector<std::shared_ptr<znItem>>& made) {
    znDocAddParts::Hold(context_, item);
    made.push_back(std::move(item));
  };
  // The callback holds references to madePoints and madeSides, so it may be installed only while
  // this function runs. Created objects that are neither points nor segments get no item here.
  context_.CaptureCreations([&](const gobject_ptr&, const gobject_ptr& created) {
    if (Is<gpoint>(created.Get()))
      adopt(std::make_shared<znPoint>(created), madePoints);
    else if (Is<gsegment>(created.Get()))
      adopt(std::make_shared<znLineSegment>(created), madeSides);
  });
  // Without given vertices the engine makes the whole figure. With them it is told the highest
  // index and whether the last segment exists, and the given points are tied on further down.
  const gobject_ptr object = vertices.empty()
                                 ? engine->add_regular_polygon(c.Get(), r.Get(), count)
                                 : engine->add_regular_polygon_with_count(c.Get(), r.Get(), count,
                                                                          0, maxIndex, lastSegment);
  // Taken off before the null test, so that no return leaves a callback pointing at dead locals,
  // and before add_count, so that the companion is not offered to it.
  context_.CaptureCreations(nullptr);
  if (!object) return nullptr;
  const gobject_ptr companion = engine->add_count(object.Get(), count);
  auto ngon = std::make_shared<znNgon>(object, companion, &context_.ItemDocument(), count, centre,
                                       radiusPoint);
  znDocAddParts::Place(context_, ngon, {centreItem, radiusItem});
  // The index passed on is the position in vertices, not a running count of usable points. If the
  // second of three is gone, the other two are still tied with indices 0 and 2.
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (const gobject_ptr vertex = PointObject(vertices[i]))
      engine->add_ngon_vertex_edge(vertex.Get(), object.Get(), static_cast<std::int32_t>(i));
  // Each vertex above the side made just before it.
  for (const auto& point : madePoints) context_.BringForward(point);
  ngon->pointMembers.push_back(radiusPoint);
  for (const auto& point : madePoints) ngon->pointMembers.push_back(point);
  // The radius point already heads the list, so it is passed over here and is not entered twice:
  // given R, V1, V2 the members are R, V1, V2.
  for (const auto& v : vertices)
    if (v.lock() != radiusItem) ngon->pointMembers.push_back(v);
  for (const auto& side : madeSides) ngon->segmentMembers.push_back(side);
  // An unselected regular polygon protects its members.
  ngon->SetSelected(false);
  ngon->AttachLabelBehavior(ngon);
  undo.discard = 0;
  return ngon;
}
