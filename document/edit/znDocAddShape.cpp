// The shape adds: free lines, and segments, vectors, circles and conics made from point items,
// each after the search for an equal shape.
#include "document/edit/znDocAddShape.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

using znDocAddParts::Objects;

// An empty list counts as all points, so the caller must have collected its objects first, as
// PointsEngine does.
bool AllPoints(const std::vector<gobject_ptr>& objects) {
  for (const gobject_ptr& object : objects)
    if (!Is<gpoint>(object.Get())) return false;
  return true;
}

// The engine, when the document can hold a new item and the items' objects are all points.
SymFigureEngine* PointsEngine(znEditAddContext& context,
                              std::initializer_list<const znItemHandle*> items,
                              std::vector<gobject_ptr>& objects) {
  // Objects is called only when the document has an item set. Callers may index objects only after
  // a non-null return, since a failed call can leave it incomplete.
  if (!context.HasItemSet() || !Objects(items, objects)) return nullptr;
  SymFigureEngine* const engine = context.FigureEngine();
  return engine && AllPoints(objects) ? engine : nullptr;
}

// The equal shape shown again, or else the item on the object the engine made, inside its own
// step; nothing when it made none.
template <class Item, class Make>
std::shared_ptr<znItem> FoundOrMade(znEditAddContext& context, const znItemHandle& equal,
                                    const wxString& name, Make make) {
  // A hit returns before the undo step is opened, so showing an existing shape adds nothing to the
  // undo history.
  if (auto found = znDocAddParts::ShowFound(context, equal)) return found;
  // The step opens before make runs, so the engine object is created within it. The lock is
  // declared second and therefore ends first, while the step is still open.
  znDocUndo undo(context.StepDocument(), name);
  znEditSolveLock lock(&context);
  const gobject_ptr object = make();
  // Leaves discard as it was; it is cleared only once the item has been placed.
  if (!object) return nullptr;
  auto item = std::make_shared<Item>(object);
  znDocAddParts::Place(context, item, {});
  undo.discard = 0;
  return item;
}

}  // namespace

// Wraps an object the engine has already made. It neither searches for an equal segment nor checks
// the kind of the object, so the caller must pass a segment that has no item yet. AddLineSegment
// calls it from within its own step.
std::shared_ptr<znItem> znDocAddShape::AddLineSegmentForObject(
    const gobject_ptr& object, const std::vector<std::shared_ptr<znItem>>& neighbours) {
  if (!context_.HasItemSet() || !object) return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Line Segment"));
  znEditSolveLock lock(&context_);
  auto segment = std::make_shared<znLineSegment>(object);
  znDocAddParts::Place(context_, segment, neighbours);
  undo.discard = 0;
  return segment;
}

// Builds the line from its normal and constant, with no search for an equal line. A zero normal is
// refused before the step opens: with a constant of 0 each point would satisfy the equation, with
// a constant of 5 none would.
std::shared_ptr<znItem> znDocAddShape::AddLineInfinite(
    const s_line& start, const std::vector<std::shared_ptr<znItem>>& neighbours) {
  if (!context_.HasItemSet()) return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  // Without a normal the equation holds everywhere or nowhere: no line.
  if (start.normal.x == ZQReal(0) && start.normal.y == ZQReal(0)) return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Line Infinite"));
  znEditSolveLock lock(&context_);
  const gobject_ptr object = engine->add_line(SymScalar(start.normal.x), SymScalar(start.normal.y),
                                              SymScalar(start.c), false);
  if (!object) return nullptr;
  auto line = std::make_shared<znLineInfinite>(object);
  znDocAddParts::Place(context_, line, neighbours);
  undo.discard = 0;
  return line;
}

std::shared_ptr<znItem> znDocAddShape::AddLineSegment(const znItemHandle& a,
                                                      const znItemHandle& b) {
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = PointsEngine(context_, {&a, &b}, objects);
  // Null here covers a document without an item set or engine, a handle that yields no object and
  // an object that is not a point, so objects[0] and objects[1] are usable below.
  if (!engine) return nullptr;
  if (auto found = znDocAddParts::ShowFound(
          context_,
          context_.FindEquivalentShape(znEditShape::line_segment, objects[0], objects[1])))
    return found;
  // AddLineSegmentForObject opens a step of its own, but only after add_segment has run. This
  // outer step is needed to take in the creation of the engine object as well.
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Line Segment"));
  znEditSolveLock lock(&context_);
  const gobject_ptr object = engine->add_segment(objects[0].Get(), objects[1].Get(), false);
  if (!object) return nullptr;
  // Goes through the shared wrapper instead of FoundOrMade, because the segment is placed relative
  // to its two end points, while FoundOrMade passes no neighbours.
  std::shared_ptr<znItem> segment = AddLineSegmentForObject(object, {a.lock(), b.lock()});
  if (segment) undo.discard = 0;
  return segment;
}

std::shared_ptr<znItem> znDocAddShape::AddVector(const znItemHandle& tail,
                                                 const znItemHandle& head) {
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = PointsEngine(context_, {&tail, &head}, objects);
  if (!engine) return nullptr;
  // The lookup uses the same line_segment kind as AddLineSegment, with the tail before the head as
  // in the engine call. A found item is returned as it is, so callers should not assume that they
  // get a znVector.
  return FoundOrMade<znVector>(
      context_, context_.FindEquivalentShape(znEditShape::line_segment, objects[0], objects[1]),
      wxGetTranslation("Add Vector"),
      [&] { return engine->add_vector(objects[0].Get(), objects[1].Get(), false); });
}

std::shared_ptr<znItem> znDocAddShape::AddCircle(const znItemHandle& centre,
                                                 const znItemHandle& point) {
  znSelectionType type;
  ClassifyItems(type, centre, point);
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = PointsEngine(context_, {&centre, &point}, objects);
  // The type was worked out before the objects were fetched but is judged only here, so either
  // refusal comes before the search and the undo step.
  if (!engine || !type.Has(11)) return nullptr;
  // The centre is the first operand and the point on the circle the second, in the lookup and in
  // the engine call alike; the two roles are not interchangeable.
  return FoundOrMade<znCircle>(
      context_, context_.FindEquivalentShape(znEditShape::circle, objects[0], objects[1]),
      wxGetTranslation("Add Circle"),
      [&] { return engine->add_circle(objects[0].Get(), objects[1].Get(), false); });
}

std::shared_ptr<znItem> znDocAddShape::AddCentralConic(const znItemHandle& a, const znItemHandle& b,
                                                       const znItemHandle& c, int kind) {
  // Only 0 for an ellipse and 1 for a hyperbola are accepted. Without this test any other number
  // would be taken for a hyperbola, since the code below only asks whether kind is 0.
  if (kind != 0 && kind != 1) return nullptr;
  znSelectionType type;
  ClassifyItems(type, a, b, c);
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = PointsEngine(context_, {&a, &b, &c}, objects);
  if (!engine || !type.Has(16)) return nullptr;
  const bool ellipse = kind == 0;
  // A third point that is the first or the second makes the engine build the parabola through
  // the first two: that parabola is the equal shape, or every such add would make another.
  const bool parabola = objects[2] == objects[0] || objects[2] == objects[1];
  // With points P, Q, P the third equals the first, so the search is for a parabola with Q, P,
  // reversed as in AddParabola. With three different points P, Q, R it is for the chosen conic in
  // the given order.
  const znItemHandle equal =
      parabola
          ? context_.FindEquivalentShape(znEditShape::parabola, objects[1], objects[0])
          : context_.FindEquivalentShape(ellipse ? znEditShape::ellipse : znEditShape::hyperbola,
                                         objects[0], objects[1], objects[2]);
  // Each outcome becomes a znConic, so the parabola case needs no item class of its own. The step
  // name follows kind alone, so that case still appears as an ellipse or a hyperbola in the undo
  // text.
  return FoundOrMade<znConic>(
      context_, equal,
      ellipse ? wxGetTranslation("Add Ellipse") : wxGetTranslation("Add Hyperbola"), [&] {
        return engine->add_central_conic(objects[0].Get(), objects[1].Get(), objects[2].Get(),
                                         ellipse ? conic_type::ellipse : conic_type::hyperbola,
                                         false);
      });
}

std::shared_ptr<znItem> znDocAddShape::AddParabola(const znItemHandle& a, const znItemHandle& b) {
  znSelectionType type;
  ClassifyItems(type, a, b);
  std::vector<gobject_ptr> objects;
  SymFigureEngine* const engine = PointsEngine(context_, {&a, &b}, objects);
  // Two point objects are not enough: the pair must also carry the selection code tested here, the
  // same one that AddCircle asks for.
  if (!engine || !type.Has(11)) return nullptr;
  // The lookup names a parabola's points in the reverse of the order the engine keeps them.
  return FoundOrMade<znConic>(
      context_, context_.FindEquivalentShape(znEditShape::parabola, objects[1], objects[0]),
      wxGetTranslation("Add Parabola"),
      [&] { return engine->add_parabola(objects[0].Get(), objects[1].Get(), false); });
}
