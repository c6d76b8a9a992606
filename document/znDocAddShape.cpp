// The shape adds of the document: segments, vectors, circles and conics made from point items,
// each after the search for an equal shape.
#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znLine.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentCircleVisitor.h"
#include "document/znDocFindEquivalentConicVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

namespace znDocAddShapeLocal {

using znDocAddParts::Objects;

// An empty list passes, so the count is the caller's concern; the adds here pass two or three
// objects, already known to be non-null.
bool AllPoints(const std::vector<gobject_ptr>& objects) {
  for (const gobject_ptr& object : objects)
    if (!Is<gpoint>(object.Get())) return false;
  return true;
}

// The item on the object the engine made, inside its own step; nothing when it made none.
template <class Item>
std::shared_ptr<znItem> AddMade(znDoc& document, const wxString& name,
                                gobject_ptr (*make)(SymFigureEngine&,
                                                    const std::vector<gobject_ptr>&),
                                const std::vector<gobject_ptr>& objects) {
  // The undo step is declared before the lock, so the lock ends first and its solve still falls
  // inside the step. The order of these two lines matters wherever the pair appears.
  znDocUndo undo(&document, name);
  znDocResolveConstraints lock(&document);
  // The engine is used without a test, so callers must have checked GetEngine first. The maker is
  // a plain function pointer: the lambdas passed in cannot capture and get their objects through
  // the list.
  const gobject_ptr object = make(*document.engine, objects);
  if (!object) return nullptr;
  auto item = std::make_shared<Item>(object);
  document.AddItem(item);
  // Reached only once the item is in the document. The early return above leaves the discard mark
  // as it was.
  undo.discard = 0;
  return item;
}

}  // namespace znDocAddShapeLocal

// Wraps a segment object that already exists in the engine, so no equal segment is looked for
// here. AddLineSegment makes that search before it calls this.
std::shared_ptr<znItem> znDoc::AddLineSegmentForObject(
    const gobject_ptr& object, const std::vector<std::shared_ptr<znItem>>& neighbours) {
  if (!itemSet || !object) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Line Segment"));
  znDocResolveConstraints lock(this);
  auto segment = std::make_shared<znLineSegment>(object);
  znDocAddParts::Place(AddEditContext(), segment, neighbours);
  undo.discard = 0;
  return segment;
}

// No equal line is looked for, so each successful call makes a new line. The tangent add relies on
// the null result: with the point and the centre both at (3, 4), its normal is (0, 0) and no line
// is made.
std::shared_ptr<znItem> znDoc::AddLineInfinite(
    const s_line& start, const std::vector<std::shared_ptr<znItem>>& neighbours) {
  if (!itemSet || !GetEngine()) return nullptr;
  // Without a normal the equation holds everywhere or nowhere: no line.
  if (start.normal.x == ZQReal(0) && start.normal.y == ZQReal(0)) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Line Infinite"));
  znDocResolveConstraints lock(this);
  const gobject_ptr object = engine->add_line(SymScalar(start.normal.x), SymScalar(start.normal.y),
                                              SymScalar(start.c), false);
  if (!object) return nullptr;
  auto line = std::make_shared<znLineInfinite>(object);
  znDocAddParts::Place(AddEditContext(), line, neighbours);
  undo.discard = 0;
  return line;
}

// Both handles must be point items; an equal segment is shown and returned before any step opens.
std::shared_ptr<znItem> znDoc::AddLineSegment(const znItemHandle& a, const znItemHandle& b) {
  using namespace znDocAddShapeLocal;
  std::vector<gobject_ptr> objects;
  if (!itemSet || !Objects({&a, &b}, objects) || !GetEngine()) return nullptr;
  if (!AllPoints(objects)) return nullptr;
  if (auto found = znDocAddParts::ShowFound(AddEditContext(),
                                            FindEquivalentLineSegment(objects[0], objects[1])))
    return found;
  // This outer step opens before the engine makes the segment, so the object and its item fall
  // under one step. AddLineSegmentForObject opens its own step inside it.
  znDocUndo undo(this, wxGetTranslation("Add Line Segment"));
  znDocResolveConstraints lock(this);
  const gobject_ptr object = engine->add_segment(objects[0].Get(), objects[1].Get(), false);
  if (!object) return nullptr;
  // The two end items go along as the neighbours used to place the new segment.
  std::shared_ptr<znItem> segment = AddLineSegmentForObject(object, {a.lock(), b.lock()});
  // The outer step has its own discard mark, separate from the one cleared inside the call, so it
  // must be cleared here too.
  if (segment) undo.discard = 0;
  return segment;
}

std::shared_ptr<znItem> znDoc::AddVector(const znItemHandle& tail, const znItemHandle& head) {
  using namespace znDocAddShapeLocal;
  std::vector<gobject_ptr> objects;
  if (!itemSet || !Objects({&tail, &head}, objects) || !GetEngine()) return nullptr;
  if (!AllPoints(objects)) return nullptr;
  if (auto found = znDocAddParts::ShowFound(AddEditContext(),
                                            FindEquivalentLineSegment(objects[0], objects[1])))
    return found;
  return AddMade<znVector>(
      *this, wxGetTranslation("Add Vector"),
      [](SymFigureEngine& e, const std::vector<gobject_ptr>& o) {
        // The order carries the direction: o[0] is the tail and o[1] the head.
        return e.add_vector(o[0].Get(), o[1].Get(), false);
      },
      objects);
}

std::shared_ptr<znItem> znDoc::AddCircle(const znItemHandle& centre, const znItemHandle& point) {
  using namespace znDocAddShapeLocal;
  znSelectionType type;
  ClassifyItems(type, centre, point);
  std::vector<gobject_ptr> objects;
  if (!itemSet || !Objects({&centre, &point}, objects) || !GetEngine()) return nullptr;
  // The selection code and the point test must both hold. The second looks at the engine objects
  // themselves, which is what the engine call receives.
  if (!type.Has(11) || !AllPoints(objects)) return nullptr;
  // The centre goes first here and in the engine call. A circle about A through B is a different
  // shape from one about B through A, so the order must stay the same in both.
  FindEquivalentCircleVisitor search(this, objects[0], objects[1]);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  return AddMade<znCircle>(
      *this, wxGetTranslation("Add Circle"),
      [](SymFigureEngine& e, const std::vector<gobject_ptr>& o) {
        return e.add_circle(o[0].Get(), o[1].Get(), false);
      },
      objects);
}

std::shared_ptr<znItem> znDoc::AddCentralConic(const znItemHandle& a, const znItemHandle& b,
                                               const znItemHandle& c, int kind) {
  using namespace znDocAddShapeLocal;
  // Kind 0 is an ellipse and kind 1 a hyperbola; any other value is refused before the items are
  // looked at.
  if (kind != 0 && kind != 1) return nullptr;
  znSelectionType type;
  ClassifyItems(type, a, b, c);
  std::vector<gobject_ptr> objects;
  if (!itemSet || !Objects({&a, &b, &c}, objects) || !GetEngine()) return nullptr;
  if (!type.Has(16) || !AllPoints(objects)) return nullptr;
  // The kind is part of the search, because the same three points can carry both an ellipse and a
  // hyperbola.
  FindEquivalentConicVisitor search(this, objects[0], objects[1], objects[2], kind);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  // Each kind has its own lambda, since a function pointer cannot carry the kind along; the step's
  // name differs as well.
  if (kind == 0)
    return AddMade<znConic>(
        *this, wxGetTranslation("Add Ellipse"),
        [](SymFigureEngine& e, const std::vector<gobject_ptr>& o) {
          return e.add_central_conic(o[0].Get(), o[1].Get(), o[2].Get(), conic_type::ellipse,
                                     false);
        },
        objects);
  return AddMade<znConic>(
      *this, wxGetTranslation("Add Hyperbola"),
      [](SymFigureEngine& e, const std::vector<gobject_ptr>& o) {
        return e.add_central_conic(o[0].Get(), o[1].Get(), o[2].Get(), conic_type::hyperbola,
                                   false);
      },
      objects);
}

std::shared_ptr<znItem> znDoc::AddParabola(const znItemHandle& a, const znItemHandle& b) {
  using namespace znDocAddShapeLocal;
  znSelectionType type;
  ClassifyItems(type, a, b);
  std::vector<gobject_ptr> objects;
  if (!itemSet || !Objects({&a, &b}, objects) || !GetEngine()) return nullptr;
  if (!type.Has(11) || !AllPoints(objects)) return nullptr;
  // The lookup names a parabola's points in the reverse of the order the engine keeps them.
  FindEquivalentConicVisitor search(this, objects[1], objects[0]);
  Accept(search, false);
  if (auto found = znDocAddParts::ShowFound(AddEditContext(), search.GetFound())) return found;
  return AddMade<znConic>(
      *this, wxGetTranslation("Add Parabola"),
      [](SymFigureEngine& e, const std::vector<gobject_ptr>& o) {
        return e.add_parabola(o[0].Get(), o[1].Get(), false);
      },
      objects);
}
