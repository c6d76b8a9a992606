// The curve-approximation adds: a chain of control points along a curve between two points, and
// the reader's rebuild of a stored one from its points.
#include "document/edit/znDocAddCurveApproximation.h"

#include <wx/intl.h>

#include <cmath>

#include "document/edit/znDocAddPoint.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

// Serves as test and getter in one: the result is empty for a null item, for one without geometry
// and for one whose geometry is not a point.
gobject_ptr PointObjectOf(const std::shared_ptr<znItem>& item) {
  gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  return Is<gpoint>(object.Get()) ? object : gobject_ptr();
}

}  // namespace

// Makes the missing ends, lets the engine build the chain between them and wraps what the engine
// created in items, which one approximation item then gathers as its members. Null is returned if
// the curve, the count, an end or the engine fails.
std::shared_ptr<znItem> znDocAddCurveApproximation::Add(const znItemHandle& curve,
                                                        const ZQReal& start, const ZQReal& end,
                                                        const SymScalar& count,
                                                        std::shared_ptr<znItem> startPoint,
                                                        std::shared_ptr<znItem> endPoint) {
  const auto curveItem = curve.lock();
  const gobject_ptr object = curveItem ? curveItem->GetGeometry() : gobject_ptr();
  if (!object || !count.Node() || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  // A parameter matters only where its point has to be made: a given start point passes even with
  // a NaN start. A given item that is not a point counts as missing, so it is replaced by a new
  // point instead of being refused.
  if ((!PointObjectOf(startPoint) && !std::isfinite(start.value)) ||
      (!PointObjectOf(endPoint) && !std::isfinite(end.value)))
    return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Curve Approximation"));
  znEditSolveLock lock(&context_);
  znDocAddPoint points(context_);
  if (!PointObjectOf(startPoint)) startPoint = points.Add(object->point_at(start), 1, ZQReal(0));
  if (!PointObjectOf(endPoint)) endPoint = points.Add(object->point_at(end), 1, ZQReal(0));
  const gobject_ptr first = PointObjectOf(startPoint), last = PointObjectOf(endPoint);
  if (!first || !last) return nullptr;
  // The control points and sides the engine makes itself become items, in the order made.
  std::vector<std::shared_ptr<znItem>> madePoints, madeSides;
  // Each made item joins the item set at once and marks the document modified.
  const auto made = [this](std::shared_ptr<znItem> item) {
    context_.AddItem(item);
    context_.MarkModified();
    return item;
  };
  // Set just before the engine call, since the control points and sides are created inside it.
  // Objects that are neither points nor segments get no item here.
  context_.CaptureCreations([&](const gobject_ptr&, const gobject_ptr& created) {
    if (Is<gpoint>(created.Get()))
      madePoints.push_back(made(std::make_shared<znPoint>(created)));
    else if (Is<gsegment>(created.Get()))
      madeSides.push_back(made(std::make_shared<znLineSegment>(created)));
  });
  const gobject_ptr approximation =
      engine->add_curve_approximation(object.Get(), count, first.Get(), last.Get());
  // Cleared before the null check so that both outcomes drop the callback, which refers to local
  // vectors that end with this call.
  context_.CaptureCreations(nullptr);
  if (!approximation) return nullptr;
  const gobject_ptr companion = engine->add_count(approximation.Get(), count);
  auto item =
      std::make_shared<znCurveApproximation>(approximation, companion, &context_.ItemDocument(),
                                             count, curve, start, end, startPoint, endPoint);
  context_.AddItem(item);
  // Members run in chain order: start, made points, end. With made points P and Q that gives
  // start, P, Q, end; when one point serves as both ends it is listed once, giving start, P, Q.
  item->pointMembers.push_back(startPoint);
  for (const auto& point : madePoints) item->pointMembers.push_back(point);
  if (endPoint != startPoint) item->pointMembers.push_back(endPoint);
  for (const auto& side : madeSides) item->segmentMembers.push_back(side);
  // The control points are drawn above the chain.
  for (const auto& point : madePoints) context_.BringToFront(point);
  // An unselected approximation protects its members.
  item->SetSelected(false);
  // Takes the shared pointer to the item itself, so it has to wait until make_shared has returned.
  item->AttachLabelBehavior(item);
  context_.MarkModified();
  // Reached only on success; every earlier return leaves the step's discard flag as it was.
  undo.discard = 0;
  return item;
}

// Binds points that already exist instead of making any. Creations are not captured here, so no
// side items are made and segmentMembers is not filled.
std::shared_ptr<znItem> znDocAddCurveApproximation::Load(const znItemHandle& curve,
                                                         const SymScalar& count,
                                                         const std::vector<znItemHandle>& points,
                                                         bool closed, std::int32_t highest,
                                                         std::int32_t allocated) {
  const auto curveItem = curve.lock();
  const gobject_ptr object = curveItem ? curveItem->GetGeometry() : gobject_ptr();
  if (!object || !count.Node() || !context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  // All handles are locked and checked before the undo step opens, so one bad point refuses the
  // load with nothing changed. The shared pointers also keep the points alive until they are
  // bound.
  std::vector<std::shared_ptr<znItem>> stored;
  for (const znItemHandle& handle : points) {
    auto point = handle.lock();
    // A stored chain with a gap cannot be bound index by index.
    if (!PointObjectOf(point)) return nullptr;
    stored.push_back(std::move(point));
  }
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Curve Approximation"));
  znEditSolveLock lock(&context_);
  const gobject_ptr approximation =
      engine->add_curve_approximation_with_count(object.Get(), count, closed, highest, allocated);
  if (!approximation) return nullptr;
  const gobject_ptr companion = engine->add_count(approximation.Get(), count);
  // The caller passes neither end parameters nor separate end points, so the item gets 0 and 1
  // with empty handles. Its ends are found through pointMembers instead.
  auto item = std::make_shared<znCurveApproximation>(
      approximation, companion, &context_.ItemDocument(), count, curve, ZQReal(0.0), ZQReal(1.0),
      znItemHandle(), znItemHandle());
  context_.AddItem(item);
  // Point i at index i; an open chain's last point is its end point, index -1.
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Four points of an open chain get the indices 0, 1, 2, -1, those of a closed one 0, 1, 2, 3.
    // The size test keeps the only point of an open chain at index 0, as its start.
    const bool endOfOpenChain = !closed && i + 1 == stored.size() && stored.size() > 1;
    engine->add_curve_point(approximation.Get(), stored[i]->GetGeometry().Get(),
                            endOfOpenChain ? -1 : static_cast<std::int32_t>(i));
    item->pointMembers.push_back(stored[i]);
  }
  item->SetSelected(false);
  item->AttachLabelBehavior(item);
  context_.MarkModified();
  undo.discard = 0;
  return item;
}
