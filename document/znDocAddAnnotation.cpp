// The annotation adds of the document: marks that show a quantity without fixing it, each after
// the search for an equal item and inside the add scope; the arc distance's inside its own step
// only.
#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znSelectionTypeTests.h"
#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleAnnotation.h"
#include "document/items/znArc.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znCircleRadiusAnnotation.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znCoordinateAnnotation.h"
#include "document/items/znDirectionAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znItemCast.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentAngleVisitor.h"
#include "document/znDocFindEquivalentArcDistanceVisitor.h"
#include "document/znDocFindEquivalentCircleRadiusVisitor.h"
#include "document/znDocFindEquivalentCoordinateVisitor.h"
#include "document/znDocFindEquivalentDirectionVisitor.h"
#include "document/znDocFindEquivalentDistanceVisitor.h"
#include "document/znDocFindEquivalentGroupVisitor.h"
#include "document/znDocFindEquivalentVectorVisitor.h"

namespace znDocAddAnnotationLocal {

using znDocAddParts::Objects;

// The engine objects of the items when the selection they make passes the test and the document
// has its item set; nothing is searched or added otherwise.
template <class Test, class... Items>
bool SelectionObjects(const znDoc& document, Test fits, std::vector<gobject_ptr>& objects,
                      const Items&... items) {
  // ClassifyItems gets the whole pack with one type, so a test such as IsDistanceSelection judges
  // the pair together, not one item at a time.
  znSelectionType type;
  ClassifyItems(type, items...);
  // The tests short-circuit from left to right, so Objects is not called when the selection is
  // refused or there is no item set. Callers index the vector straight after a true result,
  // objects[0] for the first item and objects[1] for the second, so true has to mean that the
  // engine objects are there in argument order.
  return fits(type) && document.itemSet && Objects({&items...}, objects);
}

// The search's item shown when hidden, or else the annotation the maker builds, added inside
// its own add scope.
template <class Search, class Make>
std::shared_ptr<znItem> Annotate(znDoc& document, Search& search, const wxString& name, Make make) {
  // The search runs before the scope opens, so reusing an item starts no add step. An empty or
  // expired find locks to null and falls through to the add.
  document.Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    // The reused item keeps its own content: make is not called on this path, so a formula the
    // caller captured goes unused.
    document.SetItemHidden(found, false);
    return found;
  }
  // The scope stays open until the function returns, so make, AddItem and Added run within it in
  // that order. Added needs the item that AddItem returns, so it has to come last.
  znDocAddScope scope(&document.AddEditContext(), name);
  const std::shared_ptr<znItem> annotation = document.AddItem(make());
  scope.Added(annotation);
  return annotation;
}

}  // namespace znDocAddAnnotationLocal

std::shared_ptr<znItem> znDoc::AddDistanceAnnotation(const znItemHandle& a, const znItemHandle& b,
                                                     const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsDistanceSelection, objects, a, b)) return nullptr;
  FindEquivalentDistanceAnnotationVisitor search(this, objects[0], objects[1]);
  // The new item is built from the handles; the engine objects serve the search alone. The lambda
  // captures by reference, which holds because Annotate calls it before returning and does not
  // keep it.
  return Annotate(*this, search, wxGetTranslation("Add Distance Annotation"),
                  [&] { return std::make_shared<znDistanceAnnotation>(a, b, formula); });
}

std::shared_ptr<znItem> znDoc::AddCircleRadiusAnnotation(const znItemHandle& circle,
                                                         const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  // One item goes in, so objects[0] is the only entry to read; the other one-item adds below rely
  // on the same rule.
  if (!SelectionObjects(*this, IsCircleRadiusSelection, objects, circle)) return nullptr;
  FindEquivalentCircleRadiusAnnotationVisitor search(this, objects[0]);
  return Annotate(*this, search, wxGetTranslation("Add Circle Radius Annotation"),
                  [&] { return std::make_shared<znCircleRadiusAnnotation>(circle, formula); });
}

std::shared_ptr<znItem> znDoc::AddCoordinateAnnotation(const znItemHandle& point,
                                                       const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  // The selection test is the one AddCoordinateConstraint uses, but here no value has to be
  // unpacked and no relation is requested from the engine.
  if (!SelectionObjects(*this, IsPointSelection, objects, point)) return nullptr;
  FindEquivalentCoordinateAnnotationVisitor search(this, objects[0]);
  return Annotate(*this, search, wxGetTranslation("Add Coordinate Annotation"),
                  [&] { return std::make_shared<znCoordinateAnnotation>(point, formula); });
}

std::shared_ptr<znItem> znDoc::AddDirectionAnnotation(const znItemHandle& line, int mode,
                                                      const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsDirectionSelection, objects, line)) return nullptr;
  // The search is built from the line alone; the mode reaches just the step's name and the new
  // item.
  FindEquivalentDirectionAnnotationVisitor search(this, objects[0]);
  // Mode 0 names the step after the slope and any other value after the direction, so mode 2 gives
  // "Add Direction Annotation". The number itself is passed on unchanged to the item.
  const wxString name = mode == 0 ? wxGetTranslation("Add Slope Annotation")
                                  : wxGetTranslation("Add Direction Annotation");
  return Annotate(*this, search, name, [&] {
    return std::make_shared<znDirectionAnnotation>(line, std::int32_t(mode), formula);
  });
}

std::shared_ptr<znItem> znDoc::AddAngleAnnotation(const tqAngleQuadrant& quadrant,
                                                  const znItemHandle& a, const znItemHandle& b,
                                                  const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsAngleSelection, objects, a, b)) return nullptr;
  // Two crossing lines form four angles, so the pair of objects does not say which one is meant.
  // The quadrant therefore goes to the search as well as to the new item.
  FindEquivalentAngleAnnotationVisitor search(this, quadrant, objects[0], objects[1]);
  return Annotate(*this, search, wxGetTranslation("Add Angle Annotation"),
                  [&] { return std::make_shared<znAngleAnnotation>(quadrant, a, b, formula); });
}

// Takes the same selections as AddAngleAnnotation and builds the same znAngleAnnotation from the
// same arguments; the two methods differ in the search they run and in the name of the step.
std::shared_ptr<znItem> znDoc::AddAngleCongruenceAnnotation(const tqAngleQuadrant& quadrant,
                                                            const znItemHandle& a,
                                                            const znItemHandle& b,
                                                            const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsAngleSelection, objects, a, b)) return nullptr;
  // Every role: an angle measure or constraint already marks the angle.
  struct AnyAngle final : FindEquivalentAngleVisitor {
    using FindEquivalentAngleVisitor::FindEquivalentAngleVisitor;
  } search(this, quadrant, objects[0], objects[1]);
  // The result may be an existing measure or constraint of the angle, so callers must not assume
  // that it is a znAngleAnnotation.
  return Annotate(*this, search, wxGetTranslation("Add Angle Congruence Annotation"),
                  [&] { return std::make_shared<znAngleAnnotation>(quadrant, a, b, formula); });
}

// Repeats the search-then-add order of Annotate by hand, because that helper would open an add
// scope. The checks and the search still come before the undo step, so a refused or reused arc
// opens none.
std::shared_ptr<znItem> znDoc::AddArcDistanceAnnotation(const znItemHandle& arc,
                                                        const MUIObjectPtr& formula) {
  znSelectionType type;
  ClassifyItems(type, arc);
  if (!IsArcDistanceSelection(type) || !itemSet) return nullptr;
  // The selection test works on the type, but the new item needs the arc's end points, so the item
  // itself must be a znArc; an expired handle or another class ends here with null.
  const auto item = AsPtr<znArc>(arc.lock());
  if (!item) return nullptr;
  const gobject_ptr object = item->GetGeometry();
  if (!object) return nullptr;
  FindEquivalentArcDistanceVisitor search(this, object);
  Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }
  // A step of its own that neither solves nor reports; its name is the measure's.
  znDocUndo undo(this, wxGetTranslation("Add Arc Distance Measure"));
  // The annotation gets the arc's own start and end points along with the arc handle, so the
  // caller passes the arc alone.
  const std::shared_ptr<znItem> annotation = AddItem(std::make_shared<znArcDistanceAnnotation>(
      item->GetStartPoint(), item->GetEndPoint(), arc, formula));
  // Clearing discard is what keeps the step, so it must follow the add and come before the return.
  undo.discard = 0;
  return annotation;
}

std::shared_ptr<znItem> znDoc::AddCoefficientAnnotation(const znItemHandle& vector,
                                                        const MUIObjectPtr& formula) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsCoefficientSelection, objects, vector)) return nullptr;
  FindEquivalentVectorAnnotationVisitor search(this, objects[0]);
  return Annotate(*this, search, wxGetTranslation("Add Coefficient Annotation"),
                  [&] { return std::make_shared<znVectorCoefficientAnnotation>(vector, formula); });
}

std::shared_ptr<znItem> znDoc::AddCongruenceAnnotation(const znItemHandle& segment) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsCongruenceAnnotationSelection, objects, segment)) return nullptr;
  // A congruence group that holds the segment already marks it.
  FindEquivalentCongruenceVisitor search(this, objects[0]);
  // No formula is taken, as the mark carries no quantity. When the search finds a group, that
  // group's item is shown and returned in place of a new znCongruenceAnnotation.
  return Annotate(*this, search, wxGetTranslation("Add Congruence Annotation"),
                  [&] { return std::make_shared<znCongruenceAnnotation>(segment); });
}

std::shared_ptr<znItem> znDoc::AddParallelAnnotation(const znItemHandle& line) {
  using namespace znDocAddAnnotationLocal;
  std::vector<gobject_ptr> objects;
  if (!SelectionObjects(*this, IsParallelAnnotationSelection, objects, line)) return nullptr;
  // One line is enough for the search and for the mark; the caller names no second line that it is
  // parallel to.
  FindEquivalentParallelVisitor search(this, objects[0]);
  return Annotate(*this, search, wxGetTranslation("Add Parallel Annotation"),
                  [&] { return std::make_shared<znParallelAnnotation>(line); });
}
